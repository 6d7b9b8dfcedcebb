// The Funmobi plugin's own operations: what Java receives for each, and what
// the log shows.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "FunmobiRig.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/GameEvents.h"
#include "support/LogCapture.h"

using QRVProxy::CQRVProxyPluginFunmobi;
using QRVProxy::QRVProxyParams;
using qrvtest::JavaCall;
using qrvtest::JavaRecorder;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Drives the Funmobi plugin directly or through game events and compares the Java calls recorded
// for its mediator, the log texts and the requested URLs with exact expectations. Most cases get a
// started plugin with empty recordings from StartAlone, act on it and then read MediatorCalls. The
// recorder and the log capture are shared static state, so the table cases clear them after a row;
// without that, a row would also see the calls of the rows before it.
class FunmobiPlugin : public qrvtest::FunmobiRig {
protected:
    // Starts the plugin alone and forgets what its initialisation recorded.
    CQRVProxyPluginFunmobi* StartAlone(const std::string& id = "tw_googleplay_funmobi")
    {
        Start(id);
        // Starting the plugin records its constructor and its init call, which would break the
        // exact matchers of the cases.
        JavaRecorder::Clear();
        qrvtest::ClearLog();
        return Plugin(id);
    }
};

TEST_F(FunmobiPlugin, EveryIdCreatesTheFunmobiClassWithOneMediator)
{
    for (const char* id : {"tw_googleplay_funmobi", "tw_googleplay_funmobi_a", "tw_android_funmobi",
                           "tw_funmobi_promotion", "tw_ios_funmobi"}) {
        Start(id);
        ASSERT_NE(Plugin(id), nullptr) << id;
        EXPECT_FALSE(Plugin(id)->IsSelfUpdate());
        // The clear at the end of the pass keeps this count per id, so a second mediator for the
        // same id would show as 2.
        EXPECT_EQ(JavaRecorder::CallsTo(qrvtest::kFunmobiMediator, "<init>").size(), 1u) << id;
        JavaRecorder::Clear();
    }
}

TEST_F(FunmobiPlugin, InitHandsJavaTheTenValuesAndWhetherTheOrientationIs1)
{
    // Java receives a flag and not the orientation number. The row with 2 matters: it tells
    // "equals 1", which gives "0", from "is not zero", which would give "1".
    const struct {
        int orientation;
        const char* flag;
    } cases[] = {{1, "1"}, {0, "0"}, {2, "0"}};
    for (const auto& c : cases) {
        Start("tw_googleplay_funmobi", c.orientation);
        // ElementsAre fixes the order too: the constructor comes before the init message, and as
        // each value carries its own key, two swapped arguments fail the match.
        EXPECT_THAT(MediatorCalls(),
                    ElementsAre(Call("<init>"),
                                Call("SendInitMessageToHandler",
                                     {"v-funmobi_login_url", "v-funmobi_login_account", "v-funmobi_login_password",
                                      "v-funmobi_login_channel", "v-funmobi_sku_gas", "v-funmobi_rc_request",
                                      "v-funmobi_is_googleplay", "v-funmobi_iab_public_key", "v-funmobi_track_id",
                                      "v-funmobi_track_key", c.flag})))
            << "orientation " << c.orientation;
        EXPECT_TRUE(qrvtest::LogHas("funmobi init"));
        EXPECT_TRUE(qrvtest::LogHas("after jstring settings"));
        JavaRecorder::Clear();
    }
}

TEST_F(FunmobiPlugin, ASecondInitReachesNeitherJavaNorANewDelegate)
{
    CQRVProxyPluginFunmobi* plugin = StartAlone();
    // StartAlone has already run the first Init and dropped its records, so a call seen below
    // could come only from this one.
    plugin->Init(InitParams("tw_googleplay_funmobi"));
    EXPECT_THAT(MediatorCalls(), IsEmpty());
}

TEST_F(FunmobiPlugin, InfoCommandsCallTheirJavaMethodAndLogOnlyTheType)
{
    // The texts all differ, so a swapped argument shows. The password is in no expected call, and
    // the exact log match below fails if its value is written out.
    const QRVProxyParams shareParams = Params({
        {"funmobi_share_link", "link-1"},
        {"funmobi_share_appname", "app-1"},
        {"funmobi_share_desc", "desc-1"},
        {"funmobi_share_name", "name-1"},
        {"funmobi_share_caption", "caption-1"},
        {"funmobi_share_place", "place-1"},
        {"funmobi_share_pic", "pic-1"},
        {"funmobi_share_info", "info-1"},
        {"funmobi_password", "pw-secret-1"},
    });
    qrvtest::RegisterSecret("pw-secret-1");
    // The type is matched by exact spelling: "Facebook_share" with a capital letter calls nothing,
    // like an unknown or empty type, yet its type line is still logged.
    const struct {
        const char* type;
        std::vector<JavaCall> calls;
    } cases[] = {
        {"facebook_share",
         {Call("SendShareMessafeToHandler",
               {"link-1", "app-1", "desc-1", "name-1", "caption-1", "place-1", "pic-1"})}},
        {"funmobi_share", {Call("SendFriendShareToHandler", {"info-1"})}},
        {"funmobi_login", {}},
        {"Facebook_share", {}},
        {"", {}},
    };
    CQRVProxyPluginFunmobi* plugin = StartAlone();
    for (const auto& c : cases) {
        plugin->Info(shareParams, c.type);
        EXPECT_EQ(MediatorCalls(), c.calls) << c.type;
        EXPECT_THAT(qrvtest::LogTexts(), ElementsAre(std::string("_type:") + c.type));
        JavaRecorder::Clear();
        qrvtest::ClearLog();
    }
}

TEST_F(FunmobiPlugin, InfoWithoutShareKeysSendsEmptyTexts)
{
    // Missing keys do not suppress the call: all seven arguments still go to Java, each as an
    // empty text.
    StartAlone()->Info(QRVProxyParams(), "facebook_share");
    EXPECT_THAT(MediatorCalls(),
                ElementsAre(Call("SendShareMessafeToHandler", {"", "", "", "", "", "", ""})));
}

TEST_F(FunmobiPlugin, AccountAndStatisticEventsReachTheirJavaMethods)
{
    // A login asks IsLogin first and sends its message after the answer, which is false here. A
    // statistic event passes on just the value of "Name"; the pair "other" is dropped.
    const struct {
        const char* event;
        std::vector<std::pair<std::string, std::string>> params;
        std::vector<JavaCall> calls;
        const char* log;  // an Android log line the call writes, or null
    } cases[] = {
        {"event_logout", {}, {Call("SendLogoutMessageToHandler")}, "Logout"},
        {"event_switch_account", {}, {Call("SendSwitchAccountMessageToHandler")}, "SwitchAccount"},
        {"event_login", {{"server_id", "7"}}, {Call("IsLogin"), Call("SendLoginMessageToHandler")}, "Login"},
        {"event_statistic", {{"Name", "stat-1"}, {"other", "x"}}, {Call("SendStatisticMessageToHandler", {"stat-1"})},
         nullptr},
        // Not an advert plugin: the back key does not reach its exit call.
        {"event_key_back_clicked", {}, {}, nullptr},
    };
    StartAlone();
    for (const auto& c : cases) {
        Send(c.event, c.params);
        EXPECT_EQ(MediatorCalls(), c.calls) << c.event;
        if (c.log != nullptr) {
            EXPECT_TRUE(qrvtest::LogHas(c.log)) << c.event;
        }
        JavaRecorder::Clear();
        qrvtest::ClearLog();
    }
}

TEST_F(FunmobiPlugin, ExitAdCallsTheQuitMethod)
{
    StartAlone()->ShowExitAd();
    EXPECT_THAT(MediatorCalls(), ElementsAre(Call("sdkQuit")));
}

TEST_F(FunmobiPlugin, IsLoginIsWhatJavaAnswers)
{
    CQRVProxyPluginFunmobi* plugin = StartAlone();
    // With no return value set, the recorder answers false.
    EXPECT_FALSE(plugin->IsLogin());
    EXPECT_TRUE(qrvtest::LogHas("IsLogin JNI_FALSE"));
    JavaRecorder::SetReturn(qrvtest::kFunmobiMediator, "IsLogin", true);
    EXPECT_TRUE(plugin->IsLogin());
    EXPECT_TRUE(qrvtest::LogHas("IsLogin JNI_TRUE"));
}

TEST_F(FunmobiPlugin, PaymentSendsRoleAndServerWithTheTruncatedRmbPriceAndCreatesNoOrder)
{
    // The price is cut toward zero, not rounded: 5.99 gives 5, and -1.5 gives -1 where rounding
    // down would give -2. 30000000000 does not fit a 32-bit int and is held at the largest one,
    // 2147483647.
    const struct {
        const char* priceRmb;
        const char* sent;
    } cases[] = {{"5.99", "5"}, {"0.5", "0"}, {"6", "6"}, {"-1.5", "-1"}, {"30000000000", "2147483647"}};
    CQRVProxyPluginFunmobi* plugin = StartAlone();
    for (const auto& c : cases) {
        // Straight to the plugin: the bridge refuses most of these prices.
        plugin->PayForProduct(std::stof(c.priceRmb), 65, "gem", 2, "Gems");
        // Neither the 65 nor the quantity 2 is among the seven arguments; the last one stays
        // empty.
        EXPECT_THAT(MediatorCalls(), ElementsAre(Call("SendPayForProductMessageToHandler",
                                                      {"gem", "Gems", "s-9", "r-9", "rn-9", c.sent, ""})))
            << c.priceRmb;
        JavaRecorder::Clear();
    }
    // JavaRecorder::Clear leaves the URLs alone, so this one check covers all the payments of the
    // loop.
    EXPECT_THAT(Urls(), IsEmpty());
}

TEST_F(FunmobiPlugin, PayingFlagAndFinishTransactionStayNative)
{
    CQRVProxyPluginFunmobi* plugin = StartAlone();
    EXPECT_FALSE(plugin->GetIsPaying());
    plugin->SetIsPaying(true);
    EXPECT_TRUE(plugin->GetIsPaying());
    plugin->FinishTransaction("t-1");
    EXPECT_THAT(MediatorCalls(), IsEmpty());
}

TEST_F(FunmobiPlugin, WithoutADelegateEveryOperationIsHarmless)
{
    // A local object that never ran Init or SetPlatformDelegate, so it has no delegate to forward
    // to. Each call must return without reaching Java or the log.
    CQRVProxyPluginFunmobi plugin;
    plugin.Info(QRVProxyParams(), "facebook_share");
    plugin.Login();
    plugin.Logout();
    plugin.SwitchAccount();
    plugin.ShowExitAd();
    plugin.PayForProduct(6, 60, "gem", 1, "Gems");
    plugin.Statistic("stat-1", QRVProxyParams());
    EXPECT_FALSE(plugin.IsLogin());
    EXPECT_THAT(MediatorCalls(), IsEmpty());
    EXPECT_THAT(qrvtest::LogTexts(), IsEmpty());
}

TEST_F(FunmobiPlugin, EverySetPlatformDelegateMakesANewMediatorObject)
{
    CQRVProxyPluginFunmobi* plugin = StartAlone();
    // A second call does not reuse the delegate of the first: each one constructs its own Java
    // mediator.
    plugin->SetPlatformDelegate();
    plugin->SetPlatformDelegate();
    EXPECT_THAT(MediatorCalls(), ElementsAre(Call("<init>"), Call("<init>")));
    plugin->Login();
    // The delegate from the start and the first of the two new ones have been replaced, so a
    // single message shows that only the current one still receives calls.
    EXPECT_EQ(JavaRecorder::CallsTo(qrvtest::kFunmobiMediator, "SendLoginMessageToHandler").size(), 1u);
}

}  // namespace
