// The Korean store plugin's platform delegate: every operation becomes a
// static call of the Korean Google Play mediator. Payments first create an
// order on the game server; the game-login event hands the SDK the user data
// of the game server's login response and the support URL.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYKR_GOOGLEPLAYPLATFORMDELEGATE_H
#define QRVPROXY_PLATFORMS_CQRVPROXYKR_GOOGLEPLAYPLATFORMDELEGATE_H

#include <string>

#include "channels/QRVProxyChannelDelegate.h"

namespace QRVProxy {

class CQRVProxyPluginKr_Googleplay;

// The mediator, init and pay calls the plugin and its delegate share.
const ChannelFacts& KrGoogleplayFacts();

// What the Korean stores offer beyond the family's operations.
class IQRVProxyKr_GoogleplayPlatformDelegate {
public:
    virtual ~IQRVProxyKr_GoogleplayPlatformDelegate() = default;
    virtual void ShowLeaderBoard(const std::string&) {}
    virtual void SendScore(const std::string&, const std::string&) {}
    virtual void ShowAchievements() {}
    virtual void GoogleUnLock(const std::string&) {}
    virtual void InitTransactionObserver() {}
    virtual void ShowQA() {}
};

// The family's calls, but for Init, payment, extension events and statistics.
class CQRVProxyKr_GoogleplayPlatformDelegate : public CQRVProxyChannelDelegate,
                                               public IQRVProxyKr_GoogleplayPlatformDelegate {
public:
    CQRVProxyKr_GoogleplayPlatformDelegate();

    // Sends the twelve "kr_" configuration texts, without the family's line.
    void Init(const QRVProxyParams& params) override;
    // A game event for the SDK; "game_login_info" carries the game server's
    // login response ("game_login_resp").
    void SetExtendParams(const QRVProxyParams& params) override;
    void ShowLeaderBoard(const std::string& leaderboardId) override;
    void SendScore(const std::string& leaderboardId, const std::string& score) override;
    void ShowAchievements() override;
    void GoogleUnLock(const std::string& achievementId) override;
    // Hands the SDK the player's role and server.
    void InitTransactionObserver() override;
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;
    void ShowQA() override;
    // An analytics action from "analytics_type", "analytics_name" and "analytics_value".
    void Statistic(const std::string& name, const QRVProxyParams& params) override;

private:
    void SendGameLoginInfo(const std::string& loginResponse);
};

// A new delegate for the plugin, with one mediator object pinned for the life
// of the process (none when the mediator class or its constructor is missing).
CQRVProxyKr_GoogleplayPlatformDelegate* __createKr_GoogleplayPlugin(CQRVProxyPluginKr_Googleplay* plugin);

}  // namespace QRVProxy

#endif
