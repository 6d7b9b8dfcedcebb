// The Korean store plugin's platform delegate: every operation becomes a
// static call of the Korean Google Play mediator. Payments first create an
// order on the game server; the game-login event hands the SDK the user data
// of the game server's login response and the support URL.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYKR_GOOGLEPLAYPLATFORMDELEGATE_H
#define QRVPROXY_PLATFORMS_CQRVPROXYKR_GOOGLEPLAYPLATFORMDELEGATE_H

#include <string>

#include "core/QRVProxyParams.h"

namespace QRVProxy {

class CQRVProxyPluginKr_Googleplay;

// The bodies do nothing, so a missing implementation is harmless.
class IQRVProxyKr_GoogleplayPlatformDelegate {
public:
    virtual ~IQRVProxyKr_GoogleplayPlatformDelegate() = default;
    virtual void Init(const QRVProxyParams&) {}
    virtual void SetDeviceOrientation(DeviceOrientation) {}
    virtual void SetDebugMode(bool) {}
    virtual bool GetDebugMode() { return false; }
    virtual bool IsLogin() { return false; }
    virtual void Login() {}
    virtual void SwitchAccount() {}
    virtual void Logout() {}
    virtual void ShowUserCenter() {}
    virtual bool IsTryAccount() { return false; }
    virtual void StopService() {}
    virtual void OnGameLoginFinish() {}
    virtual void SetExtendParams(const QRVProxyParams&) {}
    virtual void ShowLeaderBoard(const std::string&) {}
    virtual void SendScore(const std::string&, const std::string&) {}
    virtual void ShowAchievements() {}
    virtual void GoogleUnLock(const std::string&) {}
    virtual void InitTransactionObserver() {}
    virtual void PayForProduct(float, float, const std::string&, int, const std::string&) {}
    virtual void FinishTransaction(const std::string&) {}
    virtual bool GetIsPaying() { return false; }
    virtual void SetIsPaying(bool) {}
    virtual void ShowQA() {}
    virtual void Statistic(const std::string&, const QRVProxyParams&) {}
};

class CQRVProxyKr_GoogleplayPlatformDelegate : public IQRVProxyKr_GoogleplayPlatformDelegate {
public:
    void SetPlugin(CQRVProxyPluginKr_Googleplay* plugin);

    // Sends the twelve "kr_" configuration texts.
    void Init(const QRVProxyParams& params) override;
    void SetDeviceOrientation(DeviceOrientation orientation) override;
    void SetDebugMode(bool on) override;
    bool GetDebugMode() override;
    bool IsLogin() override;
    void Login() override;
    void SwitchAccount() override;
    void Logout() override;
    void ShowUserCenter() override;
    bool IsTryAccount() override;
    void StopService() override;
    void OnGameLoginFinish() override;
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
    void FinishTransaction(const std::string& transactionId) override;
    bool GetIsPaying() override;
    void SetIsPaying(bool paying) override;
    void ShowQA() override;
    // An analytics action from "analytics_type", "analytics_name" and "analytics_value".
    void Statistic(const std::string& name, const QRVProxyParams& params) override;

    CQRVProxyPluginKr_Googleplay* m_pPlugin = nullptr;  // not owned

private:
    void SendGameLoginInfo(const std::string& loginResponse);
};

// A new delegate for the plugin, with one mediator object pinned for the life
// of the process (none when the mediator class or its constructor is missing).
CQRVProxyKr_GoogleplayPlatformDelegate* __createKr_GoogleplayPlugin(CQRVProxyPluginKr_Googleplay* plugin);

}  // namespace QRVProxy

#endif
