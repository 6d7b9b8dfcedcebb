// Every Android channel plugin of channels.txt against its fixture mediator:
// creation, Init, payment with its order request, the game events that reach
// the mediator, and what happens before Init.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ChannelRig.h"
#include "plugin/CQRVProxyPlugin.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "plugin/QRVProxyPluginProtocols.h"
#include "qrvproxysdk/QRVProxyUtil.h"

using QRVProxy::CQRVProxyPluginManager;
using QRVProxy::QRVProxyParams;
using QRVProxy::QRVProxyUtil;
using qrvtest::ChannelCall;
using qrvtest::ChannelMember;
using qrvtest::JavaCall;
using qrvtest::JavaRecorder;

namespace {

// Runs each test once for each member, with expectations built from its table row. Whole call
// lists are compared in most tests, so an extra, missing or reordered mediator call fails as well
// as a wrong argument.
class ChannelTable : public qrvtest::ChannelRig, public testing::WithParamInterface<ChannelMember> {
protected:
    // Creation, the Init call and, for kind B, the orientation that follows it.
    static std::vector<JavaCall> InitCalls(const ChannelMember& m, int orientation)
    {
        // Creating the mediator object is recorded as a call to "<init>" with no arguments, ahead
        // of the Init call.
        std::vector<JavaCall> calls = {{m.mediator, "<init>", {}}};
        for (const JavaCall& call : Expected(m, {m.init}, Values(m, orientation))) calls.push_back(call);
        // Kind B gets the raw orientation number in a call of its own. For kind A it can only
        // appear through the arguments of the Init row.
        if (m.kind == 'B')
            calls.push_back({m.mediator, "SetDeviceOrientation", {std::to_string(orientation)}});
        return calls;
    }
};

TEST_P(ChannelTable, EveryIdInitialisesAndPays)
{
    const ChannelMember& m = GetParam();
    ASSERT_FALSE(m.ids.empty());
    for (const std::string& id : m.ids) {
        SCOPED_TRACE(id);
        // Each id gets its own proxy but the recorder is shared, so the previous id's payment has
        // to be dropped before the start is checked.
        JavaRecorder::Clear();
        Start(m, id);
        EXPECT_EQ(JavaRecorder::Calls(), InitCalls(m, 1));

        JavaRecorder::Clear();
        Urls().clear();
        m_bridge.m_vecEvents.clear();
        Pay();
        EXPECT_EQ(JavaRecorder::Calls(), Expected(m, {m.pay}, Values(m)));
        if (m.ordered)
            EXPECT_EQ(Urls(), std::vector<std::string>{ExpectedOrderUrl(m, id)});
        else
            EXPECT_TRUE(Urls().empty());
        // Starting a payment sends nothing to the game; a result would have to come later from
        // Java.
        EXPECT_TRUE(m_bridge.m_vecEvents.empty());
    }
}

TEST_P(ChannelTable, InitPassesTheOrientationAsMapped)
{
    const ChannelMember& m = GetParam();
    // The default of 1 is covered by the test above, so these two values complete the set from 0
    // to 2.
    for (int orientation : {0, 2}) {
        SCOPED_TRACE(orientation);
        Start(m, m.ids.front(), orientation);
        EXPECT_EQ(JavaRecorder::Calls(), InitCalls(m, orientation));
        // Cleared after the comparison so that the next orientation's list begins with its own
        // creation call.
        JavaRecorder::Clear();
    }
}

TEST_P(ChannelTable, AbsentInitKeysSendEmptyText)
{
    const ChannelMember& m = GetParam();
    QRVProxyParams params;
    // The plugin name is the only parameter passed, which leaves every key the channel reads for
    // itself absent.
    params.AddParam("PluginName", m.ids.front());
    Start(m.ids.front(), 1, params);

    qrvtest::ChannelValues values = Values(m);
    // Rewrites the expected values to match absent keys: one made only of digits becomes "0", any
    // other becomes empty. So "123" turns into "0" and "key-1" into "". An empty value has no
    // non-digit either and would become "0".
    for (auto& [key, value] : values.params)
        value = value.find_first_not_of("0123456789") == std::string::npos ? "0" : "";
    // Only calls to the Init method are compared, which leaves out the creation and orientation
    // calls around it.
    EXPECT_EQ(JavaRecorder::CallsTo(m.mediator, m.init.method), Expected(m, {m.init}, values));
}

TEST_P(ChannelTable, OnlyKindBRepeatsInit)
{
    const ChannelMember& m = GetParam();
    const std::string& id = m.ids.front();
    Start(m, id);
    JavaRecorder::Clear();

    QRVProxy::CQRVProxyPlugin* plugin = CQRVProxyPluginManager::Instance()->GetPlugin(id);
    ASSERT_NE(plugin, nullptr);
    // Called directly on the plugin that Start has already initialised. A repeat is expected to
    // send the Init call alone, without a new mediator object and, for kind B, without the
    // orientation call.
    plugin->Init(InitParams(m, id));
    // A member with an "init-again" line repeats Init whatever its kind.
    if (m.kind == 'B' || m.initAgain)
        EXPECT_EQ(JavaRecorder::Calls(), Expected(m, {m.init}, Values(m)));
    else
        EXPECT_TRUE(JavaRecorder::Calls().empty());
}

TEST_P(ChannelTable, NothingReachesJavaBeforeInit)
{
    const ChannelMember& m = GetParam();
    Boot(m.ids.front());
    // Creates the plugin without initialising it, so the events below find a plugin in place that
    // must still stay silent.
    ASSERT_NE(QRVProxyUtil::CreatePlugin(m.ids.front()), nullptr);

    QRVProxyParams login;
    login.AddParam("server_id", "s-9");
    Send("event_login", login);
    Send("event_logout");
    Pay();
    CQRVProxyPluginManager* manager = CQRVProxyPluginManager::Instance();
    // Not every member has the account protocol, so the pointer may be null even though the plugin
    // was created.
    if (manager->m_pAccountPlugin != nullptr) {
        EXPECT_FALSE(manager->m_pAccountPlugin->IsLogin());
    }
    EXPECT_TRUE(JavaRecorder::Calls().empty());
    // The payment must stop before its order request too, not just before the mediator call.
    EXPECT_TRUE(Urls().empty());
}

// Game events and the mediator calls they make; channels.txt names them probes.
struct Probe {
    const char* name;
    const char* event;
    std::vector<std::pair<std::string, std::string>> params;
};

TEST_P(ChannelTable, GameEventsReachTheMediator)
{
    const ChannelMember& m = GetParam();
    const std::string& id = m.ids.front();
    // The names must match those used in channels.txt. The share event carries the tested id as
    // share_name.
    const std::vector<Probe> probes = {
        {"login", "event_login", {{"server_id", "s-9"}}},
        {"logout", "event_logout", {}},
        {"switch", "event_switch_account", {}},
        {"usercenter", "event_show_user_center", {}},
        {"loginfinish", "event_game_login_finish", {}},
        {"exitad", "event_key_back_clicked", {}},
        {"statistic", "event_statistic", {{"Name", "stat-1"}}},
        {"loginfail", "event_game_login_fail", {}},
        {"share",
         "event_share",
         {{"share_name", id},
          {"share_title", "title-1"},
          {"share_content", "content-1"},
          {"share_image_path", "image-1"},
          {"share_url", "url-1"}}},
    };
    std::set<std::string> known;
    for (const Probe& probe : probes) known.insert(probe.name);
    // A probe name in the table that is not in the list above would never be run, so it is
    // reported here instead of being passed over.
    for (const auto& named : m.probes) EXPECT_EQ(known.count(named.first), 1u) << "unknown probe " << named.first;

    // Started once for all probes, so they run in list order against the same plugin.
    Start(m, id);
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.name);
        JavaRecorder::Clear();
        QRVProxyParams params;
        for (const auto& [key, value] : probe.params) params.AddParam(key, value);
        Send(probe.event, params);

        auto calls = m.probes.find(probe.name);
        // A probe the member's table rows do not mention is expected to make no call at all, so an
        // event reaching Java unasked fails the test.
        EXPECT_EQ(JavaRecorder::Calls(),
                  Expected(m, calls != m.probes.end() ? calls->second : std::vector<ChannelCall>{}, Values(m)));
    }
}

// Puts the member's name into the test name in place of an index. The names must therefore be
// unique and made of characters gtest accepts.
std::string MemberName(const testing::TestParamInfo<ChannelMember>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Android, ChannelTable, testing::ValuesIn(qrvtest::ChannelMembers()), MemberName);

}  // namespace
