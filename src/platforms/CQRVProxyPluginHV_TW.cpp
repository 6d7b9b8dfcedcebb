#include "platforms/CQRVProxyPluginHV_TW.h"

namespace QRVProxy {

void CQRVProxyPluginHV_TW::SetPlatformDelegate()
{
    if (m_pDelegate == nullptr)
        m_pDelegate = __createHVPlugin(this);
}

void CQRVProxyPluginHV_TW::ShowLeaderBoard(const std::string& leaderboardId)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->ShowLeaderBoard(leaderboardId);
}

void CQRVProxyPluginHV_TW::ShowAchievements()
{
    Forward(&IQRVProxyHVTWPlatformDelegate::ShowAchievements);
}

void CQRVProxyPluginHV_TW::SendScore(const std::string& leaderboardId, const std::string& score)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->SendScore(leaderboardId, score);
}

void CQRVProxyPluginHV_TW::GoogleUnLock(const std::string& achievementId)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->GoogleUnLock(achievementId);
}

}  // namespace QRVProxy
