#include "platforms/CQRVProxyPluginKr_Googleplay.h"

#include "platforms/CQRVProxyKr_GoogleplayPlatformDelegate.h"

namespace QRVProxy {

namespace {

IQRVProxyKr_GoogleplayPlatformDelegate* KoreanDelegate(CQRVProxyChannelPluginBase& plugin)
{
    return dynamic_cast<IQRVProxyKr_GoogleplayPlatformDelegate*>(plugin.Delegate());
}

}  // namespace

CQRVProxyPluginKr_Googleplay::CQRVProxyPluginKr_Googleplay() : CQRVProxyChannelPlugin(KrGoogleplayFacts()) {}

IQRVProxyChannelPlatformDelegate* CQRVProxyPluginKr_Googleplay::CreateDelegate()
{
    return __createKr_GoogleplayPlugin(this);
}

void CQRVProxyPluginKr_Googleplay::ShowLeaderBoard(const std::string& leaderboardId)
{
    if (auto* delegate = KoreanDelegate(*this))
        delegate->ShowLeaderBoard(leaderboardId);
}

void CQRVProxyPluginKr_Googleplay::ShowAchievements()
{
    if (auto* delegate = KoreanDelegate(*this))
        delegate->ShowAchievements();
}

void CQRVProxyPluginKr_Googleplay::SendScore(const std::string& leaderboardId, const std::string& score)
{
    if (auto* delegate = KoreanDelegate(*this))
        delegate->SendScore(leaderboardId, score);
}

void CQRVProxyPluginKr_Googleplay::GoogleUnLock(const std::string& achievementId)
{
    if (auto* delegate = KoreanDelegate(*this))
        delegate->GoogleUnLock(achievementId);
}

void CQRVProxyPluginKr_Googleplay::InitTransactionObserver()
{
    if (auto* delegate = KoreanDelegate(*this))
        delegate->InitTransactionObserver();
}

void CQRVProxyPluginKr_Googleplay::ShowQA()
{
    if (auto* delegate = KoreanDelegate(*this))
        delegate->ShowQA();
}

}  // namespace QRVProxy
