// How the game reaches the Funmobi plugin: the Funmobi login type through the
// bridge, the "facebook" login type and the facade's CallFunmobiPlugin.
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "FunmobiRig.h"
#include "platforms/CQRVProxyFunmobiPlatformDelegate.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/LogCapture.h"
#include "support/TestPlugins.h"

using QRVProxy::CQRVProxyPluginFunmobi;
using QRVProxy::CQRVProxyPluginManager;
using QRVProxy::QRVProxyParams;
using QRVProxy::QRVProxyUtil;
using qrvtest::JavaRecorder;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const char* const kFunmobiPort = "fport-7";
// The slash, ampersand and space are there to show URL encoding: in the expected login URL this
// word must appear as fw%2F7%26x+y, while the port goes through unchanged.
const char* const kFunmobiWord = "fw/7&x y";

// A delegate in place of the Java one that keeps what Info was given.
class InfoRecorder : public QRVProxy::IQRVProxyFunmobiPlatformDelegate {
public:
    explicit InfoRecorder(std::string id) : m_strId(std::move(id)) {}

    // Appends to the shared PluginCalls list, so calls to several recorders stay in one sequence,
    // and the id in front tells which recorder was reached. For id "tw_android_funmobi" and type
    // "cmd" the entry is "tw_android_funmobi.Info(cmd)".
    void Info(const QRVProxyParams& params, const std::string& type) override
    {
        qrvtest::PluginCalls().push_back(m_strId + ".Info(" + type + ")");
        m_params = params;
    }

    std::string m_strId;
    // Each call overwrites this, so after several calls it holds just the last map.
    QRVProxyParams m_params;
};

class FunmobiRoutes : public qrvtest::FunmobiRig {
protected:
    void SetUp() override
    {
        // The base set-up runs first, and the list is emptied after it, so a test starts without
        // entries left in the shared list.
        FunmobiRig::SetUp();
        qrvtest::PluginCalls().clear();
        qrvtest::RegisterSecret(kFunmobiPort);
        qrvtest::RegisterSecret(kFunmobiWord);
    }

    // Puts a plugin under an id directly, without going through the channel list. The typed
    // pointer is returned so that a test can still change the plugin's fields once the manager has
    // it.
    template <typename Plugin>
    static Plugin* Register(const std::string& id)
    {
        auto* plugin = new Plugin();
        CQRVProxyPluginManager::Instance()->SetPluginType(plugin, id);
        return plugin;
    }

    // A Funmobi plugin under the id whose delegate records Info.
    static InfoRecorder* RegisterRecorded(const std::string& id)
    {
        auto* recorder = new InfoRecorder(id);
        // Replacing the delegate is what diverts Info: the plugin itself is the real class, so
        // lookups that test for the Funmobi class still accept it.
        Register<CQRVProxyPluginFunmobi>(id)->m_pDelegate = recorder;
        return recorder;
    }

    // The server id 7 given here comes back as pSID=7 in the expected login URL.
    static void FunmobiLogin() { Send("event_login", {{"server_id", "7"}, {"login_type", "tw_funmobi_login"}}); }
};

TEST_F(FunmobiRoutes, FunmobiLoginTypeLogsInFirstThenSendsTheFunmobiCredentials)
{
    // The current account plugin is another channel's; the Funmobi path must not use it.
    Start("tw_ios_funmobi,zol_android_xiaomi");
    // Both channels are in the list, so this plugin has to be fetched by its id; the manager's
    // account plugin is the other one, as the assertions below confirm.
    CQRVProxyPluginFunmobi* funmobi = Plugin("tw_ios_funmobi");
    ASSERT_NE(funmobi, nullptr);
    funmobi->m_strPort = kFunmobiPort;
    funmobi->m_strWord = kFunmobiWord;
    auto* other = dynamic_cast<QRVProxy::CQRVProxyPlugin*>(CQRVProxyPluginManager::Instance()->m_pAccountPlugin);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other, funmobi);
    // Distinct values on the other plugin make a mix-up visible: if the route read the account
    // plugin, the URL would carry other-port and other-word.
    other->m_strPort = "other-port";
    other->m_strWord = "other-word";
    JavaRecorder::Clear();

    // With no answer set, IsLogin counts as false, so the first event asks Java to log in and
    // sends nothing to the server.
    FunmobiLogin();
    EXPECT_THAT(MediatorCalls(), ElementsAre(Call("IsLogin"), Call("SendLoginMessageToHandler")));
    EXPECT_THAT(Urls(), IsEmpty());

    JavaRecorder::Clear();
    // Now Java reports a login. The same event then skips the login request and goes straight to
    // the server, with the port and word stored on the Funmobi plugin.
    JavaRecorder::SetReturn(qrvtest::kFunmobiMediator, "IsLogin", true);
    FunmobiLogin();
    EXPECT_THAT(MediatorCalls(), ElementsAre(Call("IsLogin")));
    EXPECT_THAT(Urls(), ElementsAre("http://srv/app/svc/login.do?&pSID=7&pPort=fport-7&pWord=fw%2F7%26x+y"
                                    "&pDevice=d&pMac=m&pModel=x&pVer=1.0&pChannel=tw_ios_funmobi&pExt="));
    EXPECT_TRUE(qrvtest::LogHas("begin _DoGameLogin ===========--------===="));
}

TEST_F(FunmobiRoutes, FunmobiLoginTypeWithAnEmptyServerIdStillSendsTheLogin)
{
    Start("tw_ios_funmobi");
    JavaRecorder::SetReturn(qrvtest::kFunmobiMediator, "IsLogin", true);
    // The event has no server_id at all. The route logs this but goes on, so pSID is present and
    // empty in the URL.
    Send("event_login", {{"login_type", "tw_funmobi_login"}});
    EXPECT_TRUE(qrvtest::LogHas("begin strServerID is null ===========--------===="));
    // The size must be asserted, not just expected, because the next check reads element 0.
    ASSERT_EQ(Urls().size(), 1u);
    EXPECT_THAT(Urls()[0], testing::StartsWith("http://srv/app/svc/login.do?&pSID=&pPort="));
}

TEST_F(FunmobiRoutes, FunmobiLoginTypeNeedsTheFunmobiClassUnderTheIosId)
{
    Start("tw_googleplay_funmobi");
    // A plugin of another class takes the iOS id. It is marked as logged in, so a missing login
    // cannot be the reason that nothing happens; what is left is the class.
    auto* plain = Register<qrvtest::AccountPlugin>("tw_ios_funmobi");
    plain->m_bLogin = true;
    JavaRecorder::Clear();
    FunmobiLogin();
    EXPECT_THAT(qrvtest::PluginCalls(), IsEmpty());
    EXPECT_THAT(MediatorCalls(), IsEmpty());
    EXPECT_THAT(Urls(), IsEmpty());
}

TEST_F(FunmobiRoutes, FacebookLoginTypeHandsInfoANewMapOfServerIdAndLoginType)
{
    Start("tw_googleplay_funmobi");
    // The Google Play plugin from Start is registered too, yet the event must reach this recorder,
    // because tw_android_funmobi comes first in the lookup order.
    InfoRecorder* recorder = RegisterRecorded("tw_android_funmobi");
    JavaRecorder::Clear();
    qrvtest::ClearLog();
    qrvtest::RegisterSecret("pw-secret-2");
    Send("event_login", {{"server_id", "3"},
                         {"login_type", "facebook"},
                         {"funmobi_account", "acct-2"},
                         {"funmobi_password", "pw-secret-2"}});
    EXPECT_THAT(qrvtest::PluginCalls(), ElementsAre("tw_android_funmobi.Info(funmobi_login)"));
    // The server id arrives under another key: server_id "3" from the game becomes
    // funmobi_serverID "3" in the new map.
    EXPECT_EQ(recorder->m_params.GetParam("funmobi_serverID"), "3");
    EXPECT_EQ(recorder->m_params.GetParam("login_type"), "facebook");
    // Nothing else of the game's map comes along.
    for (const char* key : {"server_id", "funmobi_account", "funmobi_password"})
        EXPECT_EQ(recorder->m_params.GetParam(key), "") << key;
    // ElementsAre compares the whole log, so an extra line would fail the test. The account line
    // is empty although the game sent acct-2, since the new map has no account in it.
    EXPECT_THAT(qrvtest::LogTexts(), ElementsAre("OnGameToProxyEvent==>event: event_login", "funmobi_account: ",
                                                 "funmobi_serverID: 3"));
    EXPECT_THAT(MediatorCalls(), IsEmpty());
}

TEST_F(FunmobiRoutes, FacebookLoginTypeReachesTheRealPluginWithoutJava)
{
    Start("tw_googleplay_funmobi");
    JavaRecorder::Clear();
    qrvtest::ClearLog();
    Send("event_login", {{"server_id", "3"}, {"login_type", "facebook"}});
    // Compared with the recorder case there is one more line, "_type:funmobi_login", which comes
    // from the real Info. For this type it logs and makes no mediator call.
    EXPECT_THAT(qrvtest::LogTexts(), ElementsAre("OnGameToProxyEvent==>event: event_login", "funmobi_account: ",
                                                 "funmobi_serverID: 3", "_type:funmobi_login"));
    EXPECT_THAT(MediatorCalls(), IsEmpty());
    EXPECT_THAT(Urls(), IsEmpty());
}

TEST_F(FunmobiRoutes, CallFunmobiPluginTakesTheFirstOfTheFourIdsInItsOrder)
{
    // Each list names the ids from lowest to highest priority, so the winner is registered last
    // and registration order cannot explain the result. Going down the table, the current winner
    // is dropped each time: android, then googleplay, then googleplay_funmobi_a, then promotion.
    // The iOS id alone finds nothing.
    const struct {
        std::vector<const char*> registered;
        std::vector<std::string> calls;
    } cases[] = {
        {{"tw_funmobi_promotion", "tw_googleplay_funmobi_a", "tw_googleplay_funmobi", "tw_android_funmobi"},
         {"tw_android_funmobi.Info(cmd)"}},
        {{"tw_funmobi_promotion", "tw_googleplay_funmobi_a", "tw_googleplay_funmobi"},
         {"tw_googleplay_funmobi.Info(cmd)"}},
        {{"tw_funmobi_promotion", "tw_googleplay_funmobi_a"}, {"tw_googleplay_funmobi_a.Info(cmd)"}},
        {{"tw_funmobi_promotion"}, {"tw_funmobi_promotion.Info(cmd)"}},
        {{"tw_ios_funmobi"}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        // Each row needs a start without the recorders of the row before; otherwise the last two
        // rows, which expect no call, would still find one.
        Start("tw_android_58play");
        for (const char* id : c.registered) RegisterRecorded(id);
        qrvtest::PluginCalls().clear();
        QRVProxyParams params;
        QRVProxyUtil::CallFunmobiPlugin(&params, "cmd");
        EXPECT_EQ(qrvtest::PluginCalls(), c.calls) << c.registered.size();
    }
}

TEST_F(FunmobiRoutes, CallFunmobiPluginLogsAccountAndServerButNeverThePassword)
{
    Start("tw_android_funmobi");
    JavaRecorder::Clear();
    qrvtest::ClearLog();
    qrvtest::RegisterSecret("pw-secret-3");
    // All four values are given, but each has its own destination: account and server id go to the
    // log, the share info goes to Java, and the password must turn up in neither.
    QRVProxyParams params = Params({{"funmobi_account", "acct-3"},
                                    {"funmobi_serverID", "12"},
                                    {"funmobi_password", "pw-secret-3"},
                                    {"funmobi_share_info", "info-3"}});
    QRVProxyUtil::CallFunmobiPlugin(&params, "funmobi_share");
    EXPECT_THAT(qrvtest::LogTexts(),
                ElementsAre("funmobi_account: acct-3", "funmobi_serverID: 12", "_type:funmobi_share"));
    EXPECT_THAT(MediatorCalls(), ElementsAre(Call("SendFriendShareToHandler", {"info-3"})));
}

TEST_F(FunmobiRoutes, CallFunmobiPluginWithANullMapOrNoFunmobiPluginDoesNothing)
{
    Start("tw_android_funmobi");
    JavaRecorder::Clear();
    qrvtest::ClearLog();
    // A null map ends the call before the first log line, even though a suitable plugin is
    // registered.
    QRVProxyUtil::CallFunmobiPlugin(nullptr, "funmobi_share");
    EXPECT_THAT(qrvtest::LogTexts(), IsEmpty());

    // Only the iOS registration, and a plain plugin under one of the four ids.
    Start("tw_ios_funmobi");
    // This id is one of the four, but the plugin behind it is not a Funmobi plugin. The account
    // line must be missing from the log as well, so the plugin is checked before anything is
    // logged.
    Register<qrvtest::AccountPlugin>("tw_googleplay_funmobi");
    JavaRecorder::Clear();
    qrvtest::ClearLog();
    QRVProxyParams params = Params({{"funmobi_account", "acct-4"}, {"funmobi_share_info", "info-4"}});
    QRVProxyUtil::CallFunmobiPlugin(&params, "funmobi_share");
    EXPECT_THAT(qrvtest::LogTexts(), IsEmpty());
    EXPECT_THAT(MediatorCalls(), IsEmpty());
}

}  // namespace
