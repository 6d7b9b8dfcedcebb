// The Android side of the platform's Taiwan edition: the HV operations on its
// own mediator, Google Play games, and attribution instead of conversion
// tracking.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYHVTWPLATFORMDELEGATE_H
#define QRVPROXY_PLATFORMS_CQRVPROXYHVTWPLATFORMDELEGATE_H

#include <string>

#include "core/QRVProxyParams.h"

namespace QRVProxy {

class CQRVProxyPluginHV_TW;

class IQRVProxyHVTWPlatformDelegate {
public:
    virtual ~IQRVProxyHVTWPlatformDelegate() = default;
    virtual void Init(const QRVProxyParams&) {}
    virtual bool IsSelfUpdate() { return true; }
    virtual void PayForProduct(float, float, const std::string&, int, const std::string&) {}
    virtual bool GetIsPaying() { return false; }
    virtual void SetIsPaying(bool) {}
    virtual void FinishTransaction(const std::string&) {}
    virtual void ShowPayView() {}
    virtual void Login() {}
    virtual void Logout() {}
    virtual void SwitchAccount() {}
    virtual bool IsLogin() { return false; }
    virtual void ShowPauseAd() {}
    virtual void ShowExitAd() {}
    virtual void SetDeviceOrientation(DeviceOrientation) {}
    virtual void OnLogout() {}
    virtual void EnterBBS() {}
    virtual void EnterUserFeedback() {}
    virtual void SetDebugMode(int) {}
    virtual void ShowQA() {}
    virtual void ShowSendQA() {}
    virtual void SetExtendParams(const QRVProxyParams&) {}
    virtual void OnGameLoginFinish() {}
    virtual void CreateOrderNoForWish(float, float, const std::string&, int, const std::string&) {}
    virtual void SetUseAppCheck(bool) {}
    virtual void SetUnUseSdkExit() {}
    virtual void InitTransactionObserver() {}
    virtual void Statistic(const std::string&, const QRVProxyParams&) {}
    virtual void ShowLeaderBoard(const std::string&) {}
    virtual void SendScore(const std::string&, const std::string&) {}
    virtual void ShowAchievements() {}
    virtual void GoogleUnLock(const std::string&) {}
};

class CQRVProxyHVTWPlatformDelegate : public IQRVProxyHVTWPlatformDelegate {
public:
    void SetPlugin(CQRVProxyPluginHV_TW* plugin) { m_pPlugin = plugin; }

    void Init(const QRVProxyParams& params) override;
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;
    void ShowPayView() override;
    void Login() override;
    void Logout() override;
    void SwitchAccount() override;
    bool IsLogin() override;
    void ShowQA() override;
    void ShowSendQA() override;
    void SetExtendParams(const QRVProxyParams& params) override;
    void OnGameLoginFinish() override;
    void CreateOrderNoForWish(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                              const std::string& productName) override;
    void SetUseAppCheck(bool use) override;
    void SetUnUseSdkExit() override;
    // Level, dock and exit statistics, chosen by name.
    void Statistic(const std::string& name, const QRVProxyParams& params) override;
    void ShowLeaderBoard(const std::string& leaderboardId) override;
    void SendScore(const std::string& leaderboardId, const std::string& score) override;
    void ShowAchievements() override;
    void GoogleUnLock(const std::string& achievementId) override;

    CQRVProxyPluginHV_TW* m_pPlugin = nullptr;  // not owned
};

// Creates the delegate of the plugin and pins one TW mediator object.
IQRVProxyHVTWPlatformDelegate* __createHVPlugin(CQRVProxyPluginHV_TW* plugin);

// The mediator's answer to "GetIsGoogleLogin"; "0" means a Google login.
std::string getIsGoogleLogin();

}  // namespace QRVProxy

#endif
