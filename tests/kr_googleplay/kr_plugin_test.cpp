// The plugin's shape: creation for both store ids, the twelve configuration
// texts, and every operation forwarded to the mediator with its arguments.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "KrRig.h"

using QRVProxy::CQRVProxyPluginKr_Googleplay;
using QRVProxy::QRVProxyParams;
using QRVProxy::QRVProxyUtil;

namespace qrvtest {
namespace {

using KrPluginTest = KrRig;

// Runs the same checks for each id and expects one object behind the account, purchase, QA and
// statistic slots, while the blog slot stays null. A slot filled by a second instance would fail
// the pointer comparison.
TEST_F(KrPluginTest, BothStoreIdsCreateThePluginForEveryProtocolSlot)
{
    for (const std::string id : {"kr_googleplay", "kr_onestore"}) {
        // Comes before Start() in every round so that the slots checked for the second id are not
        // the ones the first id filled.
        Fresh();
        Start(id);
        CQRVProxyPluginKr_Googleplay* plugin = Plugin(id);
        // An assertion rather than an expectation, because IsSelfUpdate() is called through this
        // pointer at the end of the round.
        ASSERT_NE(plugin, nullptr) << id;
        EXPECT_EQ(Manager()->m_pAccountPlugin, plugin) << id;
        EXPECT_EQ(Manager()->m_pIAPPlugin, plugin) << id;
        EXPECT_EQ(Manager()->m_pQAPlugin, plugin) << id;
        EXPECT_EQ(Manager()->m_pStatisticPlugin, plugin) << id;
        EXPECT_EQ(Manager()->m_pBlogPlugin, nullptr) << id;
        EXPECT_FALSE(plugin->IsSelfUpdate()) << id;
    }
}

// Three inits in a row on one plugin: the first through the rig, the second with one changed
// value, the third with an empty map. Each comparison covers the whole ordered list of Java calls,
// so an extra, missing or reordered call fails.
TEST_F(KrPluginTest, FirstInitPinsOneMediatorAndEveryInitSendsTheTwelveTexts)
{
    Start();
    // The constructor has to come first, since the other two calls need the object it makes; the
    // orientation goes out last, as the text "1".
    EXPECT_EQ(JavaRecorder::Calls(),
              (std::vector<JavaCall>{Java("<init>"), Java("SendInitMessageToHandler", InitArgs()),
                                     Java("SetDeviceOrientation", {"1"})}));

    // Drops the calls of the first init. Since "<init>" is missing from the next expected list, a
    // second mediator object would be noticed.
    JavaRecorder::Clear();
    Plugin()->Init(InitParams("kr_googleplay", "2"));
    EXPECT_EQ(JavaRecorder::Calls(), (std::vector<JavaCall>{Java("SendInitMessageToHandler", InitArgs("2"))}));

    JavaRecorder::Clear();
    // Missing keys do not shorten the call: an empty map still sends twelve arguments, each an
    // empty text.
    Plugin()->Init(QRVProxyParams());
    EXPECT_EQ(JavaRecorder::Calls(),
              (std::vector<JavaCall>{Java("SendInitMessageToHandler", std::vector<std::string>(12, ""))}));
}

// A table of operations, each paired with the one Java call it must cause. Booleans cross as
// "true" or "false" and orientations as "0" or "1", so the expected arguments are all texts.
TEST_F(KrPluginTest, EveryOperationReachesItsMediatorMethodWithItsArguments)
{
    // The three values differ so that swapped arguments would show. The statistic cases capture
    // this map by reference, so it has to outlive the loop that runs them.
    QRVProxyParams analytics;
    analytics.AddParam("analytics_type", "type-1");
    analytics.AddParam("analytics_name", "name-1");
    analytics.AddParam("analytics_value", "value-1");
    struct Case {
        const char* what;
        std::function<void(CQRVProxyPluginKr_Googleplay&)> op;
        JavaCall expected;
    };
    // The statistic rows show that the name given to Statistic() is not passed to Java: "stat-a"
    // and "stat-b" give the same three arguments, all taken from the map. With an empty map the
    // call is still made, with three empty texts.
    const std::vector<Case> cases = {
        {"orientation 0", [](auto& p) { p.SetDeviceOrientation(QRVProxy::kDeviceOrientationFirst); },
         Java("SetDeviceOrientation", {"0"})},
        {"orientation 1", [](auto& p) { p.SetDeviceOrientation(QRVProxy::kDeviceOrientationSecond); },
         Java("SetDeviceOrientation", {"1"})},
        {"debug on", [](auto& p) { p.SetDebugMode(true); }, Java("SetDebugMode", {"true"})},
        {"debug off", [](auto& p) { p.SetDebugMode(false); }, Java("SetDebugMode", {"false"})},
        {"login", [](auto& p) { p.Login(); }, Java("SendLoginMessageToHandler")},
        {"switch", [](auto& p) { p.SwitchAccount(); }, Java("SendSwitchAccountMessageToHandler")},
        {"logout", [](auto& p) { p.Logout(); }, Java("SendLogoutMessageToHandler")},
        {"user centre", [](auto& p) { p.ShowUserCenter(); }, Java("SendShowUserCenterMessageToHandler")},
        {"leaderboard", [](auto& p) { p.ShowLeaderBoard("lb-1"); }, Java("ShowLeaderboard", {"lb-1"})},
        {"score", [](auto& p) { p.SendScore("lb-2", "990"); }, Java("SendLeaderboardScore", {"lb-2", "990"})},
        {"achievements", [](auto& p) { p.ShowAchievements(); }, Java("OpenAchievements")},
        {"unlock", [](auto& p) { p.GoogleUnLock("ach-1"); }, Java("GoogleUnLock", {"ach-1"})},
        {"finish", [](auto& p) { p.FinishTransaction("tx-1"); }, Java("FinishTransaction", {"tx-1"})},
        {"paying on", [](auto& p) { p.SetIsPaying(true); }, Java("SetIsPaying", {"true"})},
        {"paying off", [](auto& p) { p.SetIsPaying(false); }, Java("SetIsPaying", {"false"})},
        {"qa", [](auto& p) { p.ShowQA(); }, Java("SendShowQA")},
        {"statistic", [&](auto& p) { p.Statistic("stat-a", analytics); },
         Java("sendAnalyticsAction", {"type-1", "name-1", "value-1"})},
        {"statistic, other name", [&](auto& p) { p.Statistic("stat-b", analytics); },
         Java("sendAnalyticsAction", {"type-1", "name-1", "value-1"})},
        {"statistic, empty map", [](auto& p) { p.Statistic("stat-a", QRVProxyParams()); },
         Java("sendAnalyticsAction", {"", "", ""})},
    };
    Ready();
    for (const Case& c : cases) {
        // Without this, calls recorded by Ready() or by the previous row would be counted against
        // the current one.
        JavaRecorder::Clear();
        c.op(*Plugin());
        // Comparing with a one-element list also rejects an operation that makes the right call
        // and then another.
        EXPECT_EQ(JavaRecorder::Calls(), std::vector<JavaCall>{c.expected}) << c.what;
    }
}

// Asks each query under both answers, so an implementation that returned a constant would fail one
// of the two rounds.
TEST_F(KrPluginTest, QueriesAnswerWhatJavaAnswers)
{
    struct Query {
        const char* method;
        std::function<bool(CQRVProxyPluginKr_Googleplay&)> ask;
    };
    const std::vector<Query> queries = {
        {"IsLogin", [](auto& p) { return p.IsLogin(); }},
        {"GetDebugMode", [](auto& p) { return p.GetDebugMode(); }},
        {"GetIsPaying", [](auto& p) { return p.GetIsPaying(); }},
    };
    Ready();
    for (const Query& q : queries) {
        for (bool answer : {true, false}) {
            JavaRecorder::Clear();
            // Set after the Clear() above, so the prepared answer is in place when the query runs.
            JavaRecorder::SetReturn(kKrMediator, q.method, answer);
            EXPECT_EQ(q.ask(*Plugin()), answer) << q.method;
            EXPECT_EQ(JavaRecorder::Calls(), std::vector<JavaCall>{Java(q.method)}) << q.method;
        }
    }
}

// Covers the members that must work without Java even on an initialised plugin. Nothing is cleared
// here, so the test counts on Ready() leaving both the call record and the log empty.
TEST_F(KrPluginTest, TryAccountStopServiceAndGameLoginFinishStayNative)
{
    Ready();
    EXPECT_FALSE(Plugin()->IsTryAccount());
    Plugin()->StopService();
    Plugin()->OnGameLoginFinish();
    EXPECT_TRUE(JavaRecorder::Calls().empty());
    // The full log is compared: OnGameLoginFinish() writes exactly one line and the other two
    // members write none.
    EXPECT_EQ(LogTexts(), std::vector<std::string>{"OnGameLoginFinish"});
}

// Walks through the plugin's operations with no Init() before them. None may crash, call Java or
// request a URL, which is what a game relies on when it calls too early.
TEST_F(KrPluginTest, BeforeInitNothingReachesJavaAndQueriesAnswerFalse)
{
    Jvm::Env();
    // Built directly instead of through Start(), because that would already have initialised it.
    auto plugin = std::make_unique<CQRVProxyPluginKr_Googleplay>();
    // Java is primed to answer true, so the false results expected below can only come from the
    // plugin itself and not from a call that slipped through.
    for (const std::string method : {"IsLogin", "GetDebugMode", "GetIsPaying"})
        JavaRecorder::SetReturn(kKrMediator, method, true);
    plugin->SetDeviceOrientation(QRVProxy::kDeviceOrientationSecond);
    plugin->SetDebugMode(true);
    plugin->Login();
    plugin->SwitchAccount();
    plugin->Logout();
    plugin->ShowUserCenter();
    plugin->StopService();
    plugin->OnGameLoginFinish();
    plugin->SetExtendParams(QRVProxyParams());
    plugin->ShowLeaderBoard("lb");
    plugin->ShowAchievements();
    plugin->SendScore("lb", "1");
    plugin->GoogleUnLock("a");
    plugin->InitTransactionObserver();
    plugin->PayForProduct(6, 60, "gem", 1, "Gem");
    plugin->FinishTransaction("tx");
    plugin->SetIsPaying(true);
    plugin->ShowQA();
    plugin->Statistic("s", QRVProxyParams());
    EXPECT_FALSE(plugin->IsLogin());
    EXPECT_FALSE(plugin->GetDebugMode());
    EXPECT_FALSE(plugin->GetIsPaying());
    EXPECT_FALSE(plugin->IsTryAccount());
    EXPECT_TRUE(JavaRecorder::Calls().empty());
    EXPECT_TRUE(Urls().empty());
    EXPECT_EQ(plugin->m_pDelegate, nullptr);
}

// Sends events as the game would and checks the Java calls at the far end, which covers the whole
// route from event name to plugin operation.
TEST_F(KrPluginTest, GameEventsReachThePluginThroughTheBridge)
{
    // "Name" does not appear among the expected Java arguments; only the three analytics values
    // do.
    QRVProxyParams statistic;
    statistic.AddParam("Name", "stat-1");
    statistic.AddParam("analytics_type", "t");
    statistic.AddParam("analytics_name", "n");
    statistic.AddParam("analytics_value", "v");
    // The expected calls are a list because an event may cause none, one or two: "event_login"
    // first asks IsLogin and then logs in, while "event_game_login_finish" stays native.
    struct Case {
        const char* event;
        QRVProxyParams params;
        std::vector<JavaCall> expected;
    };
    // IsLogin answers false, so "event_login" asks the SDK to log in.
    const std::vector<Case> cases = {
        {"event_login", {}, {Java("IsLogin"), Java("SendLoginMessageToHandler")}},
        {"event_logout", {}, {Java("SendLogoutMessageToHandler")}},
        {"event_switch_account", {}, {Java("SendSwitchAccountMessageToHandler")}},
        {"event_show_user_center", {}, {Java("SendShowUserCenterMessageToHandler")}},
        {"event_send_qa", {}, {Java("SendShowQA")}},
        {"event_statistic", statistic, {Java("sendAnalyticsAction", {"t", "n", "v"})}},
        {"event_game_login_finish", {}, {}},
    };
    Ready();
    for (const Case& c : cases) {
        JavaRecorder::Clear();
        Send(c.event, c.params);
        EXPECT_EQ(JavaRecorder::Calls(), c.expected) << c.event;
    }
}

}  // namespace
}  // namespace qrvtest
