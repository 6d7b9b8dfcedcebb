// The Efun plugins' own operations: what each twin's mediator receives, and
// what the log shows.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "EfunRig.h"
#include "channels/QRVProxyEfunChannels.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/GameEvents.h"
#include "support/LogCapture.h"

using QRVProxy::CQRVProxyPluginEfun;
using QRVProxy::CQRVProxyPluginefuna;
using QRVProxy::IQRVProxyAccountPluginProtocol;
using QRVProxy::IQRVProxyIAPPluginProtocol;
using qrvtest::EfunTwin;
using qrvtest::JavaRecorder;
using qrvtest::kEfunTwins;
using qrvtest::LogHas;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using EfunPlugin = qrvtest::EfunRig;

// InitPlugins initialises a plugin and then gives it the core's orientation (1 here).
TEST_F(EfunPlugin, EachIdMakesItsTwinWithOneMediatorInitialisedWithTheTrackLevel)
{
    // Start forgets earlier calls, so each pass sees only the calls of its own twin.
    for (const EfunTwin& twin : kEfunTwins) {
        SCOPED_TRACE(twin.id);
        Start(twin.id, "10");
        QRVProxy::CQRVProxyPlugin* plugin = Plugin(twin.id);
        ASSERT_NE(plugin, nullptr);
        // efun_ios and efun_android share one class and only efun_androida has the other. Checking
        // both casts proves that the plugin is one of them and not the other.
        const bool isEfuna = std::string(twin.id) == "efun_androida";
        EXPECT_EQ(dynamic_cast<CQRVProxyPluginEfun*>(plugin) != nullptr, !isEfuna);
        EXPECT_EQ(dynamic_cast<CQRVProxyPluginefuna*>(plugin) != nullptr, isEfuna);
        EXPECT_FALSE(plugin->IsSelfUpdate());
        // The list is complete and ordered: one mediator is constructed, receives the track level
        // as text, and only then gets the orientation.
        EXPECT_THAT(MediatorCalls(),
                    ElementsAre(Call(twin.mediator, "<init>"), Call(twin.mediator, "SendInitMessageToHandler", {"10"}),
                                Call(twin.mediator, "SetDeviceOrientation", {"1"})));
    }
}

TEST_F(EfunPlugin, EveryInitRepeatsTheJavaInitAndTheLastLevelIsTheOneCompared)
{
    Start("efun_android", "10");
    Forget();
    // A second Init on the same plugin sends the init message again but constructs no new
    // mediator, as there is no <init> among the calls. It also replaces the level, so the event
    // with 10 no longer matches and only the one with 12 reaches Java.
    Plugin("efun_android")->Init(InitParams("efun_android", "12"));
    Send("event_statistic", {{"Name", "efun_statistics_track"}, {"efun_track_level", "10"}});
    Send("event_statistic", {{"Name", "efun_statistics_track"}, {"efun_track_level", "12"}});
    EXPECT_THAT(MediatorCalls(),
                ElementsAre(Call(qrvtest::kEfunMediator, "SendInitMessageToHandler", {"12"}),
                            Call(qrvtest::kEfunMediator, "EfunTrackEventType_FinishedRookieProcess",
                                 {qrvtest::kRoleId, "12"})));
}

TEST_F(EfunPlugin, ForwardedOperationsCallTheirJavaMethodAndReturnItsAnswer)
{
    for (const EfunTwin& twin : kEfunTwins) {
        SCOPED_TRACE(twin.id);
        Start(twin.id);
        Forget();
        // The answers are set to true so that the results below can be traced to Java. The
        // recorder is keyed by mediator, so this has to be done for each twin.
        for (const char* method : {"IsLogin", "GetDebugMode", "GetIsPaying"})
            JavaRecorder::SetReturn(twin.mediator, method, true);
        QRVProxy::CQRVProxyPlugin* plugin = Plugin(twin.id);
        // One object implements both interfaces, so the casts move between its bases and would
        // give null if a twin lacked one.
        auto* account = dynamic_cast<IQRVProxyAccountPluginProtocol*>(plugin);
        auto* iap = dynamic_cast<IQRVProxyIAPPluginProtocol*>(plugin);
        ASSERT_NE(account, nullptr);
        ASSERT_NE(iap, nullptr);

        plugin->SetDeviceOrientation(static_cast<QRVProxy::DeviceOrientation>(1));
        plugin->SetDebugMode(true);
        EXPECT_TRUE(plugin->GetDebugMode());
        EXPECT_TRUE(account->IsLogin());
        account->Login();
        account->SwitchAccount();
        account->Logout();
        account->ShowUserCenter();
        // This answer is given without asking Java. StopService and OnGameLoginFinish do not reach
        // it either: none of the three appears in the full list of calls below.
        EXPECT_FALSE(account->IsTryAccount());
        account->StopService();
        account->OnGameLoginFinish();
        iap->FinishTransaction("t-1");
        EXPECT_TRUE(iap->GetIsPaying());
        iap->SetIsPaying(false);

        const char* m = twin.mediator;
        EXPECT_THAT(MediatorCalls(),
                    ElementsAre(Call(m, "SetDeviceOrientation", {"1"}), Call(m, "SetDebugMode", {"true"}),
                                Call(m, "GetDebugMode"), Call(m, "IsLogin"), Call(m, "SendLoginMessageToHandler"),
                                Call(m, "SendSwitchAccountMessageToHandler"), Call(m, "SendLogoutMessageToHandler"),
                                Call(m, "SendShowUserCenterMessageToHandler"), Call(m, "FinishTransaction", {"t-1"}),
                                Call(m, "GetIsPaying"), Call(m, "SetIsPaying", {"false"})));
        EXPECT_TRUE(LogHas("OnGameLoginFinish"));
    }
}

TEST_F(EfunPlugin, WithoutADelegateNothingReachesJavaAndTheShareResultStillArrives)
{
    // Listed but never initialised: the plugin exists without its delegate.
    Start("efun_android,efun_androida", "10", {"efun_androida"});
    Forget();
    // Java would answer true here, so the false from IsLogin shows that it was not asked.
    JavaRecorder::SetReturn(qrvtest::kEfunMediator, "IsLogin", true);
    auto* efun = dynamic_cast<CQRVProxyPluginEfun*>(Plugin("efun_android"));
    ASSERT_NE(efun, nullptr);

    EXPECT_FALSE(efun->IsLogin());
    efun->Login();
    // These calls need a delegate to pass their data on. Without one each has to return quietly,
    // and the check on the mediators covers them all together.
    efun->SetExtendParams({});
    efun->Share("c", "i", "u", {});
    efun->PayForProduct(6, 60, "gem", 1, "Gems");
    efun->Statistic("efun_statistics_track", Params({{"efun_track_level", "10"}}));
    efun->InitTransactionObserver();
    // The share result takes another way: it goes to the game's bridge with the plugin's id and
    // needs no delegate.
    efun->OnShareResult("efun_android");

    EXPECT_THAT(MediatorCalls(), IsEmpty());
    EXPECT_THAT(m_bridge.m_vecEvents, ElementsAre(std::make_pair(std::string("event_blog_result"),
                                                                 std::string("efun_android"))));
}

TEST_F(EfunPlugin, PaymentHandsJavaTheProductAndThePlayerWithoutAnOrderRequest)
{
    // The price is a float, and 6.99 widened to double would read 6.989999771118164. The expected
    // text is therefore the short form, and a price of zero keeps one decimal.
    const struct {
        const char* priceRmb;
        const char* javaPrice;
    } prices[] = {{"6.5", "6.5"}, {"6.99", "6.99"}, {"0", "0.0"}};
    for (const EfunTwin& twin : kEfunTwins) {
        for (const auto& price : prices) {
            SCOPED_TRACE(std::string(twin.id) + " at " + price.priceRmb);
            // Restarting for each price leaves the listed twin as the manager's current payment
            // plugin, which the call below goes through.
            Start(twin.id);
            Forget();
            // Straight to the plugin: the bridge refuses a price of 0.
            QRVProxy::CQRVProxyPluginManager::Instance()->m_pIAPPlugin->PayForProduct(std::stof(price.priceRmb), 65,
                                                                                      "gem", 2, "Gems");
            // The first argument is empty, and the 65 passed as the second price appears nowhere.
            // Quantity and price close the list as text, after the role's name, id and level and
            // the server id.
            EXPECT_THAT(MediatorCalls(),
                        ElementsAre(Call(twin.mediator, "SendPayForProductMessageToHandler",
                                         {"", "gem", "Gems", qrvtest::kRoleName, qrvtest::kRoleId,
                                          qrvtest::kRoleLevel, qrvtest::kServerId, "2", price.javaPrice})));
            // No address was requested, so the payment goes to Java without first asking the
            // server for an order.
            EXPECT_THAT(Urls(), IsEmpty());
            EXPECT_TRUE(LogHas("PayForProduct... "));
        }
    }
}

TEST_F(EfunPlugin, TrackingSendsTheTutorialEventOnlyForTheConfiguredLevel)
{
    // Levels are compared as text, not as numbers: "010" and "10 " both differ from the configured
    // "10". The event name must match in full, so "efun_statistics" does not count.
    const struct {
        const char* name;
        const char* level;
        bool sends;
    } cases[] = {
        {"efun_statistics_track", "10", true},  {"efun_statistics_track", "9", false},
        {"efun_statistics_track", "010", false}, {"efun_statistics_track", "10 ", false},
        {"efun_statistics_track", "", false},    {"efun_statistics", "10", false},
        {"some_event", "10", false},
    };
    for (const EfunTwin& twin : kEfunTwins) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(twin.id) + " " + c.name + " [" + c.level + "]");
            Start(twin.id, "10");
            Forget();
            Send("event_statistic", {{"Name", c.name}, {"efun_track_level", c.level}});
            if (c.sends) {
                EXPECT_THAT(MediatorCalls(), ElementsAre(Call(twin.mediator, "EfunTrackEventType_FinishedRookieProcess",
                                                              {qrvtest::kRoleId, c.level})));
            } else {
                // Nothing at all may reach Java, not even a call with a different level.
                EXPECT_THAT(MediatorCalls(), IsEmpty());
            }

            const std::string delegateName = twin.delegateName;
            EXPECT_TRUE(LogHas(delegateName + "::Statistic"));
            // The log depends on the name alone. With level "9" the TrackLevel lines are written
            // although nothing is sent, while "some_event" leaves only the Statistic line.
            const bool tracks = std::string(c.name) == "efun_statistics_track";
            EXPECT_EQ(LogHas(delegateName + "::TrackLevel"), tracks);
            EXPECT_EQ(LogHas("TrackLevel:strLevel:"), tracks);
        }
    }
}

TEST_F(EfunPlugin, TrackingLogsTheLevelAndTheConfiguredLevelAfterItsCaptions)
{
    Start("efun_androida", "10");
    Forget();
    Send("event_statistic", {{"Name", "efun_statistics_track"}, {"efun_track_level", "7"}});
    const std::vector<std::string> log = qrvtest::LogTexts();
    // Takes the last four lines, so the log must hold at least that many after Forget. Their order
    // matters: the level from the event, 7, comes before the configured 10.
    const std::vector<std::string> tail(log.end() - 4, log.end());
    EXPECT_THAT(tail, ElementsAre("CQRVProxyefunaPlatformDelegate::TrackLevel", "TrackLevel:strLevel:", "7", "10"));
}

TEST_F(EfunPlugin, WithoutAnyLevelTheTrackingEventCarriesAnEmptyLevel)
{
    Start("efun_android", "10");
    // This Init carries no track level and so replaces the 10 from Start with an empty one. An
    // event without a level then compares equal, empty against empty, and is sent. With 10 still
    // configured, an empty level sends nothing, as the table of cases above shows.
    Plugin("efun_android")->Init(Params({{"PluginName", "efun_android"}}));
    // Placed after the second Init so that its init message does not appear among the calls
    // compared.
    Forget();
    Send("event_statistic", {{"Name", "efun_statistics_track"}});
    EXPECT_THAT(MediatorCalls(), ElementsAre(Call(qrvtest::kEfunMediator, "EfunTrackEventType_FinishedRookieProcess",
                                                  {qrvtest::kRoleId, ""})));
}

}  // namespace
