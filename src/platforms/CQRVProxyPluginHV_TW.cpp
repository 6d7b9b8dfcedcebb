/*
 * Adds leaderboards, scores and achievements to the shared HV behaviour by forwarding each request
 * to the Taiwan delegate. SetPlatformDelegate has to create that delegate before the requests can
 * reach Java.
 */
#include "platforms/CQRVProxyPluginHV_TW.h"

#include "plugin/QRVProxyDelegate.h"

namespace QRVProxy {

void CQRVProxyPluginHV_TW::SetPlatformDelegate()
{
    if (m_pDelegate == nullptr)
        m_pDelegate = __createHVPlugin(this);
}

void CQRVProxyPluginHV_TW::ShowLeaderBoard(const std::string& leaderboardId)
{
    ForwardTo(m_pDelegate, &IQRVProxyHVTWPlatformDelegate::ShowLeaderBoard, leaderboardId);
}

void CQRVProxyPluginHV_TW::ShowAchievements()
{
    ForwardTo(m_pDelegate, &IQRVProxyHVTWPlatformDelegate::ShowAchievements);
}

// The score travels as text and is passed on without being parsed or checked here.
void CQRVProxyPluginHV_TW::SendScore(const std::string& leaderboardId, const std::string& score)
{
    ForwardTo(m_pDelegate, &IQRVProxyHVTWPlatformDelegate::SendScore, leaderboardId, score);
}

void CQRVProxyPluginHV_TW::GoogleUnLock(const std::string& achievementId)
{
    ForwardTo(m_pDelegate, &IQRVProxyHVTWPlatformDelegate::GoogleUnLock, achievementId);
}

}  // namespace QRVProxy
