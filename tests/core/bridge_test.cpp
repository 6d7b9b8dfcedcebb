/*
 * Sends events through the proxy in both directions and compares what comes out: calls on the
 * plugins, lines in the log, and requests and events recorded at the host. A test names a plugin
 * list with InitLua, registers test plugins by id and then sends events with their parameters.
 * Those records accumulate, so a test that sends several events clears them before it compares an
 * exact list. Core state such as the server id and login type also carries over from one event to
 * the next, and several tests depend on that. Log texts and request addresses are compared in
 * full, so their wording and order are part of what is fixed here.
 */
#include <gmock/gmock.h>

#include "BridgeFixture.h"
#include "platforms/CQRVProxyFunmobiPlatformDelegate.h"
#include "platforms/CQRVProxyPluginFunmobi.h"
#include "qrvproxysdk/QRVProxyGameProxyBridge.h"

using namespace QRVProxy;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Bridge : public qrvtest::BridgeFixture {};

// Stands in for the Funmobi Java side: the login state is the test's.
class FunmobiLoginDelegate : public IQRVProxyFunmobiPlatformDelegate {
public:
    bool IsLogin() override { return m_bLogin; }
    // Only notes the call. m_bLogin stays as it was, so the test decides when the login has
    // succeeded by setting it.
    void Login() override { qrvtest::PluginCalls().push_back("tw_ios_funmobi.Login()"); }

    bool m_bLogin = false;
};

TEST_F(Bridge, DispatchesEachGameEventToTheCurrentPlugin)
{
    // The calls are compared as a full list, so an empty one means the plugin must hear nothing.
    // The prices show a conversion: the text 6 is read as a number and reaches the plugin printed
    // as 6.000000, while the product id and name pass through unchanged.
    const struct {
        const char* event;
        std::vector<std::pair<const char*, const char*>> params;
        std::vector<std::string> calls;
    } cases[] = {
        {"event_key_back_clicked", {}, {"full.ShowExitAd()"}},
        {"event_app_will_enter_forground", {}, {}},
        {"event_logout", {}, {"full.Logout()"}},
        {"event_switch_account", {}, {"full.SwitchAccount()"}},
        {"event_send_qa", {}, {"full.ShowQA()"}},
        {"event_pay",
         {{"iap_product_price_rmb", "6"},
          {"iap_product_price_yuanbao", "60"},
          {"iap_product_id", "gem"},
          {"iap_product_quantity", "2"},
          {"iap_product_name", "Gems"}},
         {"full.PayForProduct(6.000000,60.000000,gem,2,Gems)"}},
        // Unreadable numbers are refused, not paid as 0 (pay_refusal_test.cpp has the rule).
        {"event_pay", {{"iap_product_price_rmb", "x"}, {"iap_product_quantity", "2.5"}}, {}},
        {"event_show_user_center", {}, {"full.ShowUserCenter()", "full.ShowMoreGames()"}},
        {"event_authorization_login", {}, {}},
        {"event_game_login_finish", {}, {"full.OnGameLoginFinish()"}},
        {"event_set_extend", {{"extend_name", "other"}}, {"full.SetExtendParams()"}},
        {"event_statistic", {{"Name", "level_up"}}, {"full.Statistic(level_up)"}},
        {"event_game_login_fail", {}, {"full.GameLoginFail()"}},
        {"event_unknown", {}, {}},
    };
    InitLua("full");
    // Registered under the same id that InitLua lists; the event is then routed to this one
    // plugin, whatever part it plays.
    Register<qrvtest::FullPlugin>("full");
    for (const auto& c : cases) {
        // Cleared for each case, or the calls of the earlier events would still be in the list.
        qrvtest::PluginCalls().clear();
        QRVProxyParams params;
        for (const auto& p : c.params)
            params.AddParam(p.first, p.second);
        QRVProxyUtil::OnGameToProxyEvent(c.event, params);
        EXPECT_EQ(qrvtest::PluginCalls(), c.calls) << c.event;
    }
    // Set by one of the events above and not taken back by those after it. The next test sends the
    // logout without a plugin, and there the flag stays false.
    EXPECT_TRUE(QRVProxyUtil::GetLogoutFromGame());
}

TEST_F(Bridge, EventsWithoutTheirPluginOnlyLog)
{
    // The id is listed but no plugin is registered under it, so each handler finds nothing to
    // call.
    InitLua("none");
    for (const char* event : {"event_key_back_clicked", "event_logout", "event_switch_account", "event_send_qa",
                              "event_pay", "event_show_user_center", "event_game_login_finish", "event_set_extend",
                              "event_statistic", "event_game_login_fail", "event_share", "event_login"}) {
        qrvtest::ClearLog();
        Send(event);
        // Only the first line is compared, as what follows differs by event. It is written whether
        // or not a plugin is there to take the event.
        EXPECT_EQ(qrvtest::LogTexts().front(), std::string("OnGameToProxyEvent==>event: ") + event);
    }
    EXPECT_FALSE(QRVProxyUtil::GetLogoutFromGame());
    // A pay without a payment plugin is the one event the game hears of.
    EXPECT_THAT(Recorded(), ElementsAre("event event_pay_refused "
                                        "{\"key\":\"\",\"reason\":\"no_payment_plugin\",\"value\":\"\"}"));
}

TEST_F(Bridge, HandlerLogLinesAreWritten)
{
    InitLua("full");
    Register<qrvtest::FullPlugin>("full");
    qrvtest::ClearLog();
    Send("event_logout");
    EXPECT_THAT(qrvtest::LogTexts(),
                ElementsAre("OnGameToProxyEvent==>event: event_logout", "logout event start", "logout event in",
                            "logout event begin", "logout event begin 2", "logout event begin 3"));
    qrvtest::ClearLog();
    // Names and values are logged as separate entries, so the score arrives as the text 42 after
    // its label.
    Send("event_send_score", {{"leaderboardId", "board"}, {"score", "42"}});
    EXPECT_THAT(qrvtest::LogTexts(),
                ElementsAre("OnGameToProxyEvent==>event: event_send_score", "google send score", "on send score",
                            "strLeaderboardId is", "board", "score is", "42"));
    qrvtest::ClearLog();
    // A share name without special handling: the content is logged once and nothing more follows.
    // The android_qrvshare case below logs the content a second time, then the image and the
    // address.
    Send("event_share", {{"share_name", "somewhere"}, {"share_content", "hello"}});
    EXPECT_THAT(qrvtest::LogTexts(),
                ElementsAre("OnGameToProxyEvent==>event: event_share", "do share a", "_OnShare 0", "_OnShare a",
                            "_OnShare b", "_OnShare somewhere", "strShareContent = hello"));
    qrvtest::ClearLog();
    Send("event_share", {{"share_name", "android_qrvshare"}, {"share_content", "c"}, {"share_image_path", "i"},
                         {"share_url", "u"}});
    EXPECT_THAT(qrvtest::LogTexts(),
                ElementsAre("OnGameToProxyEvent==>event: event_share", "do share a", "_OnShare 0", "_OnShare a",
                            "_OnShare b", "_OnShare android_qrvshare", "strShareContent = c", "strShareContent = c",
                            "strShareImage = i", "strShareUrl = u"));
    qrvtest::ClearLog();
    Send("event_share", {{"share_name", "efun_androida"}});
    EXPECT_EQ(qrvtest::LogTexts().back(), "efuna share start");
}

TEST_F(Bridge, EnterGameStoresServerAndRole)
{
    InitLua("a");
    QRVProxyUtil::SetRoleName("old");
    Send("event_enter_game", {{"server_id", "9"}, {"role_id", "r"}});
    EXPECT_EQ(Core()->ServerID(), "9");
    EXPECT_EQ(Core()->RoleID(), "r");
    // The event carries no role name, and the stored one is emptied rather than kept. A game has
    // to send every value it wants to hold on to.
    EXPECT_EQ(Core()->RoleName(), "");
}

TEST_F(Bridge, LoginAsksTheChannelFirstThenTheGameServer)
{
    qrvtest::RegisterSecret("w0rd-secret");
    InitLua("acc");
    auto* account = Register<qrvtest::AccountPlugin>("acc");
    // The account plugin is not logged in yet, so the event only opens the channel's login. No
    // request goes out, and the game has to send event_login again afterwards.
    Send("event_login", {{"server_id", "7"}});
    EXPECT_THAT(qrvtest::PluginCalls(), ElementsAre("acc.Login()"));
    EXPECT_THAT(Recorded(), IsEmpty());

    // Moves the plugin to the logged-in state; the port and word set here return as pPort and
    // pWord in the request.
    account->m_bLogin = true;
    account->m_strPort = "u1";
    account->m_strWord = "w0rd-secret";
    qrvtest::ClearLog();
    Send("event_login", {{"server_id", "7"}});
    EXPECT_EQ(Core()->ServerID(), "7");
    // The waiting view is shown before the request because the request is synchronous. pSID comes
    // from the event, pPort and pWord from the plugin, and the rest from the values given at
    // initialisation. The ampersand straight after the question mark is part of the expected text.
    EXPECT_THAT(Recorded(), ElementsAre("waiting true",
                                        "sync conn_http_login http://srv/app/svc/login.do?&pSID=7&pPort=u1"
                                        "&pWord=w0rd-secret&pDevice=d&pMac=m&pModel=x&pVer=1.0&pChannel=c&pExt="));
    // The exact list also shows what is left out: neither the request address, which contains the
    // word, nor the reply's text is logged, only its length of 14 bytes. The handler number is
    // matched by prefix so that its value is not fixed here.
    EXPECT_THAT(qrvtest::LogTexts(),
                ElementsAre("OnGameToProxyEvent==>event: event_login", "first on login", "first 2 on login",
                            "first 4 on login", "begin _DoGameLogin ===========--------====",
                            "===========_DoGameLogin=====", "SendLoginMessage!!!", "acc",
                            "SetLoginGameResponse ShowWaiting", "SetLoginGameResponse",
                            testing::StartsWith("m_nfnGetStringSyncFunc2 = "), "SetLoginGameResponse reply bytes: 14"));
}

TEST_F(Bridge, LoginWithoutServerIdSendsNothing)
{
    InitLua("acc");
    Register<qrvtest::AccountPlugin>("acc")->m_bLogin = true;
    // A complete login first, so that a server id and a login type are stored before the bare
    // event is sent.
    Send("event_login", {{"server_id", "7"}, {"login_type", "sdk"}});
    ClearRecorded();
    qrvtest::ClearLog();
    // An empty map keeps the login type and clears the server id.
    Send("event_login");
    EXPECT_EQ(Core()->ServerID(), "");
    auto* bridge = Core()->Bridge();
    EXPECT_EQ(bridge->m_strLoginType, "sdk");
    EXPECT_THAT(qrvtest::LogTexts(), testing::Contains("begin strServerID is null ===========--------===="));
    // The plugin is logged in, so the empty server id alone holds the request back.
    EXPECT_THAT(Recorded(), IsEmpty());
}

TEST_F(Bridge, FacebookLoginGoesToTheFunmobiPluginOnly)
{
    InitLua("acc");
    Register<qrvtest::AccountPlugin>("acc");
    // This id is not in the list given to InitLua; the plugin is found by the id it was registered
    // under. The account plugin is registered too, to show that the facebook type passes it by.
    Register<CQRVProxyPluginFunmobi>("tw_android_funmobi");
    qrvtest::ClearLog();
    Send("event_login", {{"server_id", "3"}, {"login_type", "facebook"}});
    EXPECT_THAT(qrvtest::PluginCalls(), IsEmpty());
    EXPECT_THAT(qrvtest::LogTexts(),
                ElementsAre("OnGameToProxyEvent==>event: event_login", "funmobi_account: ", "funmobi_serverID: 3"));
}

TEST_F(Bridge, FunmobiLoginTypeWithoutItsPluginDoesNothing)
{
    InitLua("acc");
    // Logged in on purpose: if the login type fell back to the account plugin, a request would go
    // out and the check below would fail.
    Register<qrvtest::AccountPlugin>("acc")->m_bLogin = true;
    Send("event_login", {{"server_id", "3"}, {"login_type", "tw_funmobi_login"}});
    EXPECT_THAT(qrvtest::PluginCalls(), IsEmpty());
    EXPECT_THAT(Recorded(), IsEmpty());

    // The pointer is kept so that the login state can be changed between the two events. The first
    // finds it false and asks the delegate to log in; the second finds it true and goes on to the
    // game server with pSID=3.
    auto* funmobi = new FunmobiLoginDelegate();
    Register<CQRVProxyPluginFunmobi>("tw_ios_funmobi")->m_pDelegate = funmobi;
    Send("event_login", {{"server_id", "3"}, {"login_type", "tw_funmobi_login"}});
    EXPECT_THAT(qrvtest::PluginCalls(), ElementsAre("tw_ios_funmobi.Login()"));
    funmobi->m_bLogin = true;
    Send("event_login", {{"server_id", "3"}, {"login_type", "tw_funmobi_login"}});
    EXPECT_THAT(Recorded(), testing::Contains(testing::HasSubstr("login.do?&pSID=3")));
}

TEST_F(Bridge, LoginFinishOfTheMakerPlatformQueriesTheOpenIdFirst)
{
    InitLua("zol_android");
    auto* platform = Register<qrvtest::AccountPlugin>("zol_android");
    platform->m_strPort = "u1";
    // The slash shows that the word is encoded for the address: w/1 becomes w%2F1.
    platform->m_strWord = "w/1";
    // For zol_android itself the open id request goes out before the event is passed on.
    // zol_android_xiaomi, sent next, is passed on without a request, so the id must match in full
    // and not by prefix.
    QRVProxyUtil::OnProxyToGameEvent("event_login_finish", "zol_android");
    QRVProxyUtil::OnProxyToGameEvent("event_login_finish", "zol_android_xiaomi");
    EXPECT_THAT(Recorded(),
                ElementsAre("async conn_http_openid http://srv/app/svc/login.do?pSID=&pPort=u1&pWord=w%2F1&pDevice=d"
                            "&pMac=m&pModel=x&pVer=1.0&pChannel=c&pExt=",
                            "event event_login_finish zol_android", "event event_login_finish zol_android_xiaomi"));
}

TEST_F(Bridge, ResetSilencesTheBaseBridge)
{
    InitLua("a");
    // Reset takes the handler off the bridge, so the finish that would have caused a request and
    // an event in the test above now causes neither.
    QRVProxyUtil::Reset();
    QRVProxyUtil::OnProxyToGameEvent("event_login_finish", "zol_android");
    EXPECT_THAT(Recorded(), IsEmpty());
}

}  // namespace
