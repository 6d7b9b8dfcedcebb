// The Funmobi platform delegate: every operation its plugin forwards becomes a
// static call of the Funmobi mediator.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYFUNMOBIPLATFORMDELEGATE_H
#define QRVPROXY_PLATFORMS_CQRVPROXYFUNMOBIPLATFORMDELEGATE_H

#include <jni.h>

#include <string>

#include "plugin/QRVProxyDelegate.h"
#include "qrvproxysdk/QRVProxyParams.h"

namespace QRVProxy {

class CQRVProxyPluginFunmobi;

class IQRVProxyFunmobiPlatformDelegate {
public:
    virtual ~IQRVProxyFunmobiPlatformDelegate() = default;
    virtual void Init(const QRVProxyParams&) {}
    virtual void Info(const QRVProxyParams&, const std::string&) {}
    virtual void Login() {}
    virtual void Logout() {}
    virtual bool IsLogin() { return false; }
    virtual void SwitchAccount() {}
    virtual void PayForProduct(float, float, const std::string&, int, const std::string&) {}
    virtual void ShowExitAd() {}
    virtual bool GetIsPaying() { return false; }
    virtual void SetIsPaying(bool) {}
    virtual void FinishTransaction(const std::string&) {}
    virtual void Statistic(const std::string&, const QRVProxyParams&) {}
};

class CQRVProxyFunmobiPlatformDelegate : public IQRVProxyFunmobiPlatformDelegate,
                                         public CQRVProxyDelegateLink<CQRVProxyPluginFunmobi> {
public:
    void Init(const QRVProxyParams& params) override;
    // Requests outside the protocols, named by type ("facebook_share", "funmobi_share").
    void Info(const QRVProxyParams& params, const std::string& type) override;
    void Login() override;
    void Logout() override;
    bool IsLogin() override;
    void SwitchAccount() override;
    // Sends the role and server data in place of an order serial.
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;
    void ShowExitAd() override;
    void Statistic(const std::string& name, const QRVProxyParams& params) override;
};

// A new delegate for the plugin with one pinned mediator object (none when
// the mediator class or its constructor is missing).
IQRVProxyFunmobiPlatformDelegate* __createFunmobiPlugin(CQRVProxyPluginFunmobi* plugin);

}  // namespace QRVProxy

#endif
