// The plugin of the Korean stores (Google Play and the second Korean store):
// a kind-B channel of the family for account, payment and statistics, plus
// customer service. The Google Play games operations are public members for
// callers that hold the plugin as its own class.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYPLUGINKR_GOOGLEPLAY_H
#define QRVPROXY_PLATFORMS_CQRVPROXYPLUGINKR_GOOGLEPLAY_H

#include <string>

#include "channels/QRVProxyChannelPlugin.h"

namespace QRVProxy {

class CQRVProxyPluginKr_Googleplay
    : public CQRVProxyChannelPlugin<ChannelAccount, ChannelIAP, IQRVProxyQAPluginProtocol, ChannelStatistic> {
public:
    // The family's calls with the platform's own payment, statistic and extras.
    JavaContract JavaCalls() const override;
    CQRVProxyPluginKr_Googleplay();

    virtual void ShowLeaderBoard(const std::string& leaderboardId);
    virtual void ShowAchievements();
    virtual void SendScore(const std::string& leaderboardId, const std::string& score);
    virtual void GoogleUnLock(const std::string& achievementId);
    virtual void InitTransactionObserver();
    void ShowQA() override;

    // Readable by callers that check whether the delegate was made.
    using CQRVProxyChannelPluginBase::m_pDelegate;

protected:
    IQRVProxyChannelPlatformDelegate* CreateDelegate() override;
};

}  // namespace QRVProxy

#endif
