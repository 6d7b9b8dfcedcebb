// The Android side of the platform's Taiwan edition: the HV operations on its
// own mediator, Google Play games, and attribution instead of conversion
// tracking.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYHVTWPLATFORMDELEGATE_H
#define QRVPROXY_PLATFORMS_CQRVPROXYHVTWPLATFORMDELEGATE_H

#include <string>

#include "platforms/CQRVProxyHVDelegateBase.h"
#include "qrvproxysdk/QRVProxyParams.h"

namespace QRVProxy {

class CQRVProxyPluginHV_TW;

class IQRVProxyHVTWPlatformDelegate {
public:
    virtual ~IQRVProxyHVTWPlatformDelegate() = default;
    QRVPROXY_HV_DELEGATE_PAY_OPERATIONS
    virtual void FinishTransaction(const std::string&) {}
    virtual void ShowPayView() {}
    QRVPROXY_HV_DELEGATE_SESSION_OPERATIONS
    virtual void ShowLeaderBoard(const std::string&) {}
    virtual void SendScore(const std::string&, const std::string&) {}
    virtual void ShowAchievements() {}
    virtual void GoogleUnLock(const std::string&) {}
};

class CQRVProxyHVTWPlatformDelegate
    : public CQRVProxyHVDelegateBase<IQRVProxyHVTWPlatformDelegate, CQRVProxyPluginHV_TW> {
public:
    CQRVProxyHVTWPlatformDelegate();

    void Init(const QRVProxyParams& params) override;
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;
    void ShowPayView() override;
    // Level, dock and exit statistics, chosen by name.
    void Statistic(const std::string& name, const QRVProxyParams& params) override;
    void ShowLeaderBoard(const std::string& leaderboardId) override;
    void SendScore(const std::string& leaderboardId, const std::string& score) override;
    void ShowAchievements() override;
    void GoogleUnLock(const std::string& achievementId) override;

protected:
    // Asked of the game server for every payment and wish; empty when it gives none.
    std::string OrderSerial(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                            const std::string& productName) override;
};

// Creates the delegate of the plugin and pins one TW mediator object.
IQRVProxyHVTWPlatformDelegate* __createHVPlugin(CQRVProxyPluginHV_TW* plugin);

// The mediator's answer to "GetIsGoogleLogin"; "0" means a Google login.
std::string getIsGoogleLogin();

}  // namespace QRVProxy

#endif
