// The Funmobi platform plugin: account login, Google Play billing, install
// tracking and two share forms, through one Java mediator. Requests outside
// the protocols reach it through Info.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYPLUGINFUNMOBI_H
#define QRVPROXY_PLATFORMS_CQRVPROXYPLUGINFUNMOBI_H

#include <string>

#include "plugin/CQRVProxyPlugin.h"

namespace QRVProxy {

// A declaration is enough for the pointer member, and it keeps the delegate's header out of the
// files that include this one.
class IQRVProxyFunmobiPlatformDelegate;

// One object serves the account, payment and statistic protocols, so callers can hold it through
// any of those bases.
class CQRVProxyPluginFunmobi : public CQRVProxyPlugin,
                               public IQRVProxyAccountPluginProtocol,
                               public IQRVProxyIAPPluginProtocol,
                               public IQRVProxyStatisticPluginProtocol {
public:
    JavaContract JavaCalls() const override;
    // Must be spelled out, because declaring the deleted copy constructor suppresses the implicit
    // default one.
    CQRVProxyPluginFunmobi() = default;
    ~CQRVProxyPluginFunmobi() override;
    // A copy would hold the same owned pointer, and both destructors would delete it.
    CQRVProxyPluginFunmobi(const CQRVProxyPluginFunmobi&) = delete;
    CQRVProxyPluginFunmobi& operator=(const CQRVProxyPluginFunmobi&) = delete;

    void Init(const QRVProxyParams& params) override;
    void SetPlatformDelegate() override;
    bool IsSelfUpdate() override;

    // Not part of a protocol, so callers need the plugin as its own class to reach it.
    virtual void Info(const QRVProxyParams& params, const std::string& type);
    bool IsLogin() override;
    void Login() override;
    void SwitchAccount() override;
    void Logout() override;
    virtual void ShowExitAd();
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;
    void FinishTransaction(const std::string& transactionId) override;
    bool GetIsPaying() override;
    void SetIsPaying(bool paying) override;
    void Statistic(const std::string& name, const QRVProxyParams& params) override;

    IQRVProxyFunmobiPlatformDelegate* m_pDelegate = nullptr;  // owned
    // Changed only by SetIsPaying within this class.
    bool m_bIsPaying = false;
};

}  // namespace QRVProxy

#endif
