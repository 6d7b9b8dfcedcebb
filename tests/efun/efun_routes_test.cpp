// The game's events and the Java share result as they reach the Efun
// plugins: share by share name, the share result native, the transaction
// observer's order of candidates and the invitation.
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "EfunRig.h"
#include "support/LogCapture.h"

using qrvtest::EfunTwin;
using qrvtest::kEfunaMediator;
using qrvtest::kEfunMediator;
using qrvtest::kEfunTwins;
using qrvtest::LogHas;
using qrvtest::LogTexts;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using EfunRoutes = qrvtest::EfunRig;

// Tests compare mediators by pointer, not by text, which works because the tables hold these very
// constants.
const char* const kNobody = nullptr;

// A share name has to suit the plugin that is running. Both Efun names work for either Efun id,
// and unknown or empty names also reach Efun, but efuna answers to its own name alone.
TEST_F(EfunRoutes, ShareNamesReachOnlyTheirTwin)
{
    const struct {
        const char* plugin;  // the only plugin, so the share plugin
        const char* shareName;
        const char* mediator;  // the one that shares, or kNobody
        const char* caption;   // the bridge's line for the name, or nullptr
    } cases[] = {
        {"efun_ios", "efun_ios", kEfunMediator, "efun share start"},
        {"efun_android", "efun_android", kEfunMediator, "efun share start"},
        {"efun_android", "efun_ios", kEfunMediator, "efun share start"},
        {"efun_androida", "efun_android", kNobody, "efun share start"},
        {"efun_androida", "efun_androida", kEfunaMediator, "efuna share start"},
        {"efun_android", "efun_androida", kNobody, "efuna share start"},
        {"efun_android", "any_share_name", kEfunMediator, nullptr},
        {"efun_android", "", kEfunMediator, nullptr},
        {"efun_androida", "any_share_name", kNobody, nullptr},
        {"efun_android", "zol_android_tx", kNobody, "tx share start"},
        {"efun_android", "txwy_android", kNobody, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.plugin) + " sharing as [" + c.shareName + "]");
        Start(c.plugin);
        Forget();
        Send("event_share", {{"share_name", c.shareName},
                             {"share_content", "c-1"},
                             {"share_image_path", "i-1"},
                             {"share_url", "u-1"}});
        // The caption may still be logged here: "efun_android" sent to efuna writes "efun share
        // start", then no plugin takes it.
        if (c.mediator == kNobody) {
            EXPECT_THAT(MediatorCalls(), IsEmpty());
            // The delegate writes this line when it shares, so its absence shows that the share
            // stopped before that point.
            EXPECT_FALSE(LogHas("SendShareMessageToHandler aaaaa"));
        } else {
            EXPECT_THAT(MediatorCalls(),
                        ElementsAre(Call(c.mediator, "SendShareMessageToHandler", {"c-1", "i-1", "u-1"})));
            const std::string delegateName = c.mediator == kEfunMediator ? "CQRVProxyEfunPlatformDelegate"
                                                                          : "CQRVProxyefunaPlatformDelegate";
            const std::vector<std::string> log = LogTexts();
            // Needs two or more log lines. The bridge's caption comes earlier and is checked
            // separately, as some names have none.
            const std::vector<std::string> tail(log.end() - 2, log.end());
            EXPECT_THAT(tail, ElementsAre(delegateName + "::Share", "SendShareMessageToHandler aaaaa"));
        }
        if (c.caption != nullptr) {
            EXPECT_TRUE(LogHas(c.caption));
        }
    }
}

TEST_F(EfunRoutes, TheShareResultNativeRaisesTheBlogResultWithTheAccountPluginsName)
{
    // efun_ios runs the same class as efun_android yet logs the "other" line, so the native method
    // picks its branch by plugin name and not by class. All three branches end in the same event.
    const struct {
        const char* plugin;
        const char* nativeLog;
    } cases[] = {
        {"efun_android", "efun plugin start share result"},
        {"efun_androida", "efuna plugin start share result"},
        {"efun_ios", "on share result to game other"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plugin);
        Start(c.plugin);
        Forget();
        NativeShareResult();
        // The whole log is compared: the branch, the plugin's own line and the name passed on to
        // the game.
        EXPECT_THAT(LogTexts(), ElementsAre(c.nativeLog, "efun share result", c.plugin));
        // Exactly one event for each row. This relies on Start to empty the bridge's list, because
        // Forget leaves it alone.
        EXPECT_THAT(m_bridge.m_vecEvents,
                    ElementsAre(std::make_pair(std::string("event_blog_result"), std::string(c.plugin))));
        // The result travels from Java to the game, and nothing is sent back.
        EXPECT_THAT(MediatorCalls(), IsEmpty());
    }
}

TEST_F(EfunRoutes, TransactionInitReportsTheRoleThroughTheFirstRegisteredTwin)
{
    // One twin at most reports. In the last row efun_android is chosen although it has no
    // delegate, and the event is lost there instead of passing to efun_androida, which is ready.
    const struct {
        const char* plugins;
        std::vector<std::string> initialised;  // all when empty
        const char* mediator;                  // the one that reports, or kNobody
    } cases[] = {
        {"efun_androida", {}, kEfunaMediator},
        {"efun_android", {}, kEfunMediator},
        {"efun_ios", {}, kEfunMediator},
        // efun_android comes before efun_androida whatever the configuration's order.
        {"efun_androida,efun_android", {}, kEfunMediator},
        // The App Store plugin as payment plugin does not stop the Efun report.
        {"efun_android,appstore", {}, kEfunMediator},
        // The first registered takes the event even without its delegate.
        {"efun_android,efun_androida", {"efun_androida"}, kNobody},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plugins);
        Start(c.plugins, "10", c.initialised);
        Forget();
        Send("event_transaction_init");
        if (c.mediator == kNobody) {
            EXPECT_THAT(MediatorCalls(), IsEmpty());
        } else {
            // The Java method shares its name with the plugin's OnGameLoginFinish, but it is the
            // transaction event that calls it. The values are the player data from Start, as the
            // event carries none.
            EXPECT_THAT(MediatorCalls(),
                        ElementsAre(Call(c.mediator, "OnGameLoginFinish",
                                         {qrvtest::kRoleName, qrvtest::kRoleId, qrvtest::kRoleLevel,
                                          qrvtest::kServerId, qrvtest::kServerName})));
        }
    }
}

TEST_F(EfunRoutes, AnExtensionEventSendsAnInvitationWhateverItHolds)
{
    // The event's contents do not matter: an empty map, an unrelated name and foreign ids all lead
    // to the same invitation, filled from the current player.
    const std::vector<qrvtest::Pairs> maps = {
        {},
        {{"extend_name", "efun_invite"}},
        {{"extend_name", "other"}, {"server_id", "ignored"}, {"role_id", "ignored"}},
    };
    for (const EfunTwin& twin : kEfunTwins) {
        for (const qrvtest::Pairs& pairs : maps) {
            SCOPED_TRACE(std::string(twin.id) + " with " + std::to_string(pairs.size()) + " entries");
            Start(twin.id);
            Forget();
            Send("event_set_extend", pairs);
            EXPECT_THAT(MediatorCalls(), ElementsAre(Call(twin.mediator, "Invitation",
                                                          {qrvtest::kServerId, qrvtest::kRoleId, qrvtest::kRoleName})));
        }
    }
}

TEST_F(EfunRoutes, ThePushExtensionSendsNoInvitation)
{
    Start("efun_android");
    Forget();
    // "android_jpush" is the exception to the case above, where the name "other" still sends an
    // invitation.
    Send("event_set_extend", {{"extend_name", "android_jpush"}, {"jpush_config", "cfg"}});
    EXPECT_THAT(MediatorCalls(), IsEmpty());
}

TEST_F(EfunRoutes, TheGameLoginFinishOnlyLogs)
{
    for (const EfunTwin& twin : kEfunTwins) {
        SCOPED_TRACE(twin.id);
        Start(twin.id);
        Forget();
        Send("event_game_login_finish");
        // The role report to Java belongs to event_transaction_init; this event ends in a log
        // line.
        EXPECT_THAT(MediatorCalls(), IsEmpty());
        EXPECT_TRUE(LogHas("OnGameLoginFinish"));
    }
}

}  // namespace
