/*
 * Supplies the channel base class with the Korean store's facts and delegate, then adds the
 * operations that the base does not know. Each of these fetches the delegate from the base,
 * converts it to the Korean interface and forwards the call.
 */
#include "platforms/CQRVProxyPluginKr_Googleplay.h"

#include "platforms/CQRVProxyKr_GoogleplayPlatformDelegate.h"
#include "plugin/QRVProxyDowncast.h"

namespace QRVProxy {

// The facts are fixed at construction, before a delegate exists.
CQRVProxyPluginKr_Googleplay::CQRVProxyPluginKr_Googleplay() : CQRVProxyChannelPlugin(KrGoogleplayFacts()) {}

// The base sees the result only as a general channel delegate. It has to implement the Korean
// interface as well, or the As conversions below cannot reach their methods.
IQRVProxyChannelPlatformDelegate* CQRVProxyPluginKr_Googleplay::CreateDelegate()
{
    return __createKr_GoogleplayPlugin(this);
}

void CQRVProxyPluginKr_Googleplay::ShowLeaderBoard(const std::string& leaderboardId)
{
    ForwardTo(As<IQRVProxyKr_GoogleplayPlatformDelegate>(Delegate()),
              &IQRVProxyKr_GoogleplayPlatformDelegate::ShowLeaderBoard, leaderboardId);
}

void CQRVProxyPluginKr_Googleplay::ShowAchievements()
{
    ForwardTo(As<IQRVProxyKr_GoogleplayPlatformDelegate>(Delegate()),
              &IQRVProxyKr_GoogleplayPlatformDelegate::ShowAchievements);
}

void CQRVProxyPluginKr_Googleplay::SendScore(const std::string& leaderboardId, const std::string& score)
{
    ForwardTo(As<IQRVProxyKr_GoogleplayPlatformDelegate>(Delegate()),
              &IQRVProxyKr_GoogleplayPlatformDelegate::SendScore, leaderboardId, score);
}

void CQRVProxyPluginKr_Googleplay::GoogleUnLock(const std::string& achievementId)
{
    ForwardTo(As<IQRVProxyKr_GoogleplayPlatformDelegate>(Delegate()),
              &IQRVProxyKr_GoogleplayPlatformDelegate::GoogleUnLock, achievementId);
}

void CQRVProxyPluginKr_Googleplay::InitTransactionObserver()
{
    ForwardTo(As<IQRVProxyKr_GoogleplayPlatformDelegate>(Delegate()),
              &IQRVProxyKr_GoogleplayPlatformDelegate::InitTransactionObserver);
}

// An override, unlike the operations above, so it can also be called through the customer service
// protocol.
void CQRVProxyPluginKr_Googleplay::ShowQA()
{
    ForwardTo(As<IQRVProxyKr_GoogleplayPlatformDelegate>(Delegate()), &IQRVProxyKr_GoogleplayPlatformDelegate::ShowQA);
}

}  // namespace QRVProxy
