// The game-services calls the Korean store and the HV Taiwan edition make
// alike on their own mediators: leaderboards and achievements.
#ifndef QRVPROXY_PLATFORMS_QRVPROXYGOOGLEGAMES_H
#define QRVPROXY_PLATFORMS_QRVPROXYGOOGLEGAMES_H

#include <string>

#include "jni/QRVProxyJavaMember.h"

namespace QRVProxy {

namespace GoogleGames {

// clang-format off
inline constexpr JavaStatic<void(std::string)> kShowLeaderboard{"ShowLeaderboard", "\"event_show_leaderboard\"",
    {"the leaderboard id"}};
inline constexpr JavaStatic<void(std::string, std::string)> kSendLeaderboardScore{"SendLeaderboardScore",
    "\"event_send_score\"", {"the leaderboard id", "the score"}};
inline constexpr JavaStatic<void()> kOpenAchievements{"OpenAchievements", "\"event_show_achievements\""};
inline constexpr JavaStatic<void(std::string)> kGoogleUnLock{"GoogleUnLock", "\"event_google_unlock\"",
    {"the achievement id"}};
// clang-format on

// Their rows, in the order the contract lists them.
inline void AddJavaCalls(JavaContract& contract, const char* className)
{
    QRVProxy::AddJavaCalls(
        contract, className,
        {kShowLeaderboard.Row(), kSendLeaderboardScore.Row(), kOpenAchievements.Row(), kGoogleUnLock.Row()});
}

}  // namespace GoogleGames

}  // namespace QRVProxy

#endif
