// The Taiwan edition against its recording mediator: attribution and init
// keys, payments that always ask the server, the Google-login flag, the level
// and dock statistics and the Google Play games events of the bridge.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HVRig.h"
#include "platforms/CQRVProxyHVPlatformDelegate.h"
#include "platforms/CQRVProxyPluginHV_TW.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/LogCapture.h"

namespace qrvtest {
namespace {

using QRVProxy::QRVProxyParams;
using QRVProxy::QRVProxyUtil;
using testing::ElementsAre;
using testing::IsEmpty;

class HVTWPlugin : public HVRig {
protected:
    // The edition runs under two ids, kq_googleplay and kq_android. The first is the default
    // because some operations work for that id only.
    static QRVProxy::CQRVProxyPluginHV_TW* Plugin(const std::string& id = "kq_googleplay")
    {
        return dynamic_cast<QRVProxy::CQRVProxyPluginHV_TW*>(Manager()->GetPlugin(id));
    }

    // Starts without platform parameters and drops what Init recorded, so a test compares just the
    // calls and log lines it causes itself.
    void StartQuietly(const std::string& id = "kq_googleplay")
    {
        Start(id);
        JavaRecorder::Clear();
        ClearLog();
    }
};

TEST_F(HVTWPlugin, InitHandsAttributionAndEveryKeyToJavaAndLogsNoKey)
{
    const QRVProxyParams params = Params({
        {"hv_app_id", "app-1"},
        {"hv_app_key", "appkey-s1"},
        {"force_network_flag", "1"},
        {"hv_platform_flag", "2"},
        {"hv_sdk_type", "4"},
        {"hv_wap_recharge", "5"},
        {"hv_google_key", "gkey-s2"},
        {"hv_platform_id", "pid-1"},
        {"hv_tw_game_code", "code-1"},
        {"hv_tw_appsflyer_appkey", "afkey-s3"},
        {"hv_tw_party_appid", "party-1"},
        {"hv_tw_party_appkey", "pkey-s4"},
        {"hv_tw_party_login_id", "ev-login"},
        {"hv_tw_party_sigin_id", "ev-sign"},
        {"hv_tw_party_lv_id", "ev-lv"},
        {"hv_tw_party_lv_array", "1,5,10"},
        // Conversion tracking belongs to the other edition.
        {"use_inmobi_conversion", "1"},
        {"hv_app_game_id", "g-1"},
    });
    for (const char* secret : {"appkey-s1", "gkey-s2", "afkey-s3", "pkey-s4"}) RegisterSecret(secret);
    // Orientation 0 differs from the rig's default of 1, and the split from InitPlugin lets the
    // review state be set before Init reads it. Together with the keys this gives the seven
    // integers 0, 1, 0, 1, 2, 4, 5.
    Boot("kq_googleplay", 0);
    QRVProxyUtil::SetIsInReviewState(true);
    InitPlugin("kq_googleplay", params);

    // The order matters as well as the values: the three attribution calls come before the init
    // message.
    EXPECT_THAT(CallsOf(kHVTW), ElementsAre(Call(kHVTW, "<init>"), Call(kHVTW, "setAppsflyerConversion", {"afkey-s3"}),
                                            Call(kHVTW, "setPartyConversion", {"party-1", "pkey-s4"}),
                                            Call(kHVTW, "SendInitParty", {"ev-login", "ev-sign", "ev-lv", "1,5,10"}),
                                            Call(kHVTW, "SendInitMessageToHandler",
                                                 {"app-1", "appkey-s1", "chan-1", "gkey-s2", "pid-1", "code-1", "0",
                                                  "1", "0", "1", "2", "4", "5"})));
    EXPECT_THAT(CallsOf(kHV), IsEmpty());
    // The parameters ask for conversion tracking and name a game id, but this edition must ignore
    // both, so neither log line may appear.
    EXPECT_FALSE(LogHas("Conversion init"));
    EXPECT_FALSE(LogHas("strGameId>>>>g-1"));
    EXPECT_TRUE(LoggedInOrder(
        {"HV <init>", "strAppID>>>>>>app-1", "strChannel>>>>chan-1", "zol java init", "zol java init over"}));
    // Neither the raw flag nor a parsed one is kept: the edition always updates itself.
    EXPECT_EQ(QRVProxy::strPlatformFlag, "");
    EXPECT_TRUE(QRVProxyUtil::IsSelfUpdate());
}

TEST_F(HVTWPlugin, EmptyKeysKeepTheDefaultsAndAttributionIsSentAnyway)
{
    // One bad value and otherwise no keys. The sdk type "x" parses to 0, while the empty wap
    // recharge keeps its default of 1, the last argument below; in the HV plugin that default is
    // 0.
    Start("kq_android", Params({{"hv_sdk_type", "x"}}));
    EXPECT_THAT(CallsOf(kHVTW),
                ElementsAre(Call(kHVTW, "<init>"), Call(kHVTW, "setAppsflyerConversion", {""}),
                            Call(kHVTW, "setPartyConversion", {"", ""}), Call(kHVTW, "SendInitParty", {"", "", "", ""}),
                            Call(kHVTW, "SendInitMessageToHandler",
                                 {"", "", "chan-1", "", "", "", "1", "0", "0", "0", "0", "0", "1"})));
}

TEST_F(HVTWPlugin, PaymentsAlwaysAskTheServerAndReachJavaEvenWithoutASerial)
{
    StartQuietly();
    // No platform flag is involved here: the name stays whole, backquote included, and the serial
    // comes from the server.
    Pay("Gems`ord-77");
    Reply() = R"({"code":"7","msg":"refused"})";
    Pay();
    EXPECT_EQ(Urls().size(), 2u);
    // The refused second payment still reaches Java, with an empty text in the serial's place. The
    // HV plugin stops at this point. The argument order differs from the HV call too: product,
    // name, then serial.
    EXPECT_THAT(
        CallsOf(kHVTW),
        ElementsAre(Call(kHVTW, "SendPayForProductMessageToHandler", {"gem", "Gems`ord-77", kServerOrder, "2", "6.5"}),
                    Call(kHVTW, "SendPayForProductMessageToHandler", {"gem", "Gems", "", "2", "6.5"})));
    // The refusal replaces the serial of the first payment, so no old one is left in the global.
    EXPECT_EQ(QRVProxy::strOrderSerial, "");
}

TEST_F(HVTWPlugin, WishOrdersOfTheEditionAlwaysAskTheServer)
{
    StartQuietly();
    // Called on the plugin directly, because the native wish callback only serves the HV class.
    Plugin()->CreateOrderNoForWish(6.5f, 65.0f, "gem", 1, "Gem");
    Reply() = R"({"code":"7","msg":"refused"})";
    Plugin()->CreateOrderNoForWish(6.5f, 65.0f, "gem", 1, "Gem");
    // The first order is accepted and the second refused. Both ask the server, and both report to
    // Java, the second with an empty serial.
    EXPECT_EQ(Urls().size(), 2u);
    EXPECT_THAT(CallsOf(kHVTW),
                ElementsAre(Call(kHVTW, "SendCallbackPublishWishMessageToHandler", {kServerOrder, "", ""}),
                            Call(kHVTW, "SendCallbackPublishWishMessageToHandler", {"", "", ""})));
    EXPECT_TRUE(LogHas("strOrderSerial.empty()......"));
}

TEST_F(HVTWPlugin, PayViewSetsTheGoogleLoginFlagExactlyForZero)
{
    struct Case {
        const char* answer;  // null: Java answers null
        bool googleLogin;
        const char* log;
    };
    // Only the exact text "0" means a Google login. An empty answer and a null one both give false
    // and log the same "flag:".
    const Case cases[] = {
        {"0", true, "flag:0"},
        {"1", false, "flag:1"},
        {"", false, "flag:"},
        {nullptr, false, "flag:"},
    };
    StartQuietly();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        // The flag starts as the opposite of the expected value, so a row passes only if the
        // callback writes it. For "1" it goes from true to false, which would go unnoticed if it
        // began as false.
        QRVProxyUtil::s_isGoogleLogin = !c.googleLogin;
        JavaRecorder::Clear();
        ClearLog();
        if (c.answer != nullptr)
            JavaRecorder::SetReturn(kHVTW, "GetIsGoogleLogin", c.answer);
        CallNative("nativePayOrderCallBack", "()V");
        EXPECT_THAT(CallsOf(kHVTW), ElementsAre(Call(kHVTW, "GetIsGoogleLogin")));
        EXPECT_EQ(QRVProxyUtil::s_isGoogleLogin, c.googleLogin);
        EXPECT_THAT(LogTexts(), ElementsAre(c.log));
    }
}

TEST_F(HVTWPlugin, PayViewIsOnlyForTheGooglePlayId)
{
    // The same class under the other id. The answer "0" would turn the flag on if Java were asked,
    // so a flag that stays false shows that the callback stops at the id.
    StartQuietly("kq_android");
    JavaRecorder::SetReturn(kHVTW, "GetIsGoogleLogin", "0");
    CallNative("nativePayOrderCallBack", "()V");
    EXPECT_THAT(CallsOf(kHVTW), IsEmpty());
    EXPECT_FALSE(QRVProxyUtil::s_isGoogleLogin);
}

TEST_F(HVTWPlugin, StatisticsByName)
{
    struct Case {
        std::vector<std::pair<std::string, std::string>> params;
        std::vector<JavaCall> calls;
        std::vector<std::string> logs;  // after "Statistic level up"
    };
    // The name picks the operation and the remaining parameters fill its arguments. Levels are
    // parsed as integers, so "12" stays 12 and "high" becomes 0. A name that is not known logs the
    // common lines and calls nothing.
    const Case cases[] = {
        {{{"Name", "statistic_level_event"}, {"statistic_level", "12"}},
         {Call(kHVTW, "SendSetLevelMessageToHandler", {"12"})},
         {"Statistic level up tongji"}},
        {{{"Name", "statistic_level_event"}, {"statistic_level", "high"}},
         {Call(kHVTW, "SendSetLevelMessageToHandler", {"0"})},
         {"Statistic level up tongji"}},
        {{{"Name", "statistic_all_level_event"}, {"statistic_level", "7"}},
         {Call(kHVTW, "SendSetAllLevelMessageToHandler", {"7"})},
         {"Statistic level up all event", "Statistic level up all event start", "Statistic level up all event begin"}},
        {{{"Name", "set_dock_location"}, {"set_dock_location_x", "10"}, {"set_dock_location_y", "20"}},
         {Call(kHVTW, "setDockLocation", {"10", "20"})},
         {"set dock location start"}},
        {{{"Name", "set_game_exit"}}, {Call(kHVTW, "setGameExit")}, {"set game exit start"}},
        {{{"Name", "stat-other"}}, {}, {}},
    };
    StartQuietly();
    // All rows share one started plugin, since no row depends on the one before; clearing the
    // recordings is enough.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params[0].second);
        JavaRecorder::Clear();
        ClearLog();
        Send("event_statistic", Params(c.params));
        EXPECT_EQ(CallsOf(kHVTW), c.calls);
        // The lines common to all rows, to which the row's own are added. The second one is the
        // event's name, read from the first parameter, so each row has to list "Name" first.
        std::vector<std::string> logs = {"OnGameToProxyEvent==>event: event_statistic", c.params[0].second,
                                         "plugin start", "Statistic level up"};
        logs.insert(logs.end(), c.logs.begin(), c.logs.end());
        EXPECT_EQ(LogTexts(), logs);
    }
}

TEST_F(HVTWPlugin, GooglePlayGamesEventsReachThePluginRegisteredForGooglePlay)
{
    // The default id is needed here, because these events are tied to kq_googleplay.
    StartQuietly();
    Send("event_show_leaderboard", Params({{"leaderboardId", "lb-1"}}));
    Send("event_show_achievements");
    Send("event_google_unlock", Params({{"achievementId", "ach-1"}}));
    Send("event_send_score", Params({{"leaderboardId", "lb-2"}, {"score", "120"}}));
    // One mediator call per event, in the order sent. The score is the one event with two values,
    // and the board comes before the number.
    EXPECT_THAT(CallsOf(kHVTW), ElementsAre(Call(kHVTW, "ShowLeaderboard", {"lb-1"}), Call(kHVTW, "OpenAchievements"),
                                            Call(kHVTW, "GoogleUnLock", {"ach-1"}),
                                            Call(kHVTW, "SendLeaderboardScore", {"lb-2", "120"})));
    EXPECT_TRUE(
        LoggedInOrder({"show leaderboard", "strLeaderboardId is", "lb-1", "show achievements", "open achievements",
                       "google unlock", "strachievementId is", "ach-1", "google send score", "on send score",
                       "strLeaderboardId is", "lb-2", "score is", "120"}));
}

TEST_F(HVTWPlugin, GooglePlayGamesEventsIgnoreOtherIds)
{
    // The same class and the same four events as in the test above, but under the other id. The
    // difference in the result therefore comes from the id alone.
    StartQuietly("kq_android");
    Send("event_show_leaderboard", Params({{"leaderboardId", "lb-1"}}));
    Send("event_show_achievements");
    Send("event_google_unlock", Params({{"achievementId", "ach-1"}}));
    Send("event_send_score", Params({{"leaderboardId", "lb-2"}, {"score", "120"}}));
    EXPECT_THAT(CallsOf(kHVTW), IsEmpty());
}

TEST_F(HVTWPlugin, SharedOperationsUseTheEditionsMediator)
{
    StartQuietly();
    QRVProxy::CQRVProxyPluginHV_TW* tw = Plugin();
    ASSERT_NE(tw, nullptr);
    // Sets the answer on the Taiwan mediator, so a true result shows that the question went there
    // and not to the HV one.
    JavaRecorder::SetReturn(kHVTW, "IsLogin", true);
    EXPECT_TRUE(tw->IsLogin());
    tw->Login();
    tw->ShowQA();
    tw->OnGameLoginFinish();
    tw->SetUseAppCheck(false);
    tw->SetUnUseSdkExit();
    // Only the uid is given. The three missing values are sent as empty texts, which keeps the uid
    // in the fourth place.
    tw->SetExtendParams(Params({{"hv_platform_uid", "ui-3"}}));
    EXPECT_THAT(CallsOf(kHVTW), ElementsAre(Call(kHVTW, "IsLogin"), Call(kHVTW, "SendLoginMessageToHandler"),
                                            Call(kHVTW, "SendShowQAMessageToHandler"),
                                            Call(kHVTW, "OnGameLoginFinish", {"rn-9", "r-9", "rl-9", "s-9", "sn-9"}),
                                            Call(kHVTW, "SetUseAppCheck", {"0"}), Call(kHVTW, "SetForceUnUseSdkExit"),
                                            Call(kHVTW, "SendSetExtendMessageToHandler", {"", "", "", "ui-3"})));
    // The operations exist in both editions, so this makes sure that none of them also went to the
    // HV mediator.
    EXPECT_THAT(CallsOf(kHV), IsEmpty());
}

}  // namespace
}  // namespace qrvtest
