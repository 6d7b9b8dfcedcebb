// The payment plugin of App Store purchases. The store work belongs to a
// platform purchase delegate; this platform has none, so the plugin keeps its
// paying flag and otherwise does nothing.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYAPPSTOREPLUGIN_H
#define QRVPROXY_PLATFORMS_CQRVPROXYAPPSTOREPLUGIN_H

#include <string>

#include "plugin/CQRVProxyPlugin.h"

namespace QRVProxy {

// What a platform's App Store purchase flow offers.
class IQRVProxyAppstorePurchaseDelegate {
public:
    virtual ~IQRVProxyAppstorePurchaseDelegate() = default;
    virtual void Init() = 0;
    virtual void InitTransactionObserver() = 0;
    virtual void PayForProduct(int type, float priceRmb, float priceYuanbao, const std::string& productId,
                               int quantity, const std::string& productName) = 0;
    virtual void FinishTransaction(const std::string& transactionId) = 0;
};

class CQRVProxyAppstorePlugin : public CQRVProxyPlugin, public IQRVProxyIAPPluginProtocol {
public:
    ~CQRVProxyAppstorePlugin() override;
    void Init(const QRVProxyParams& params) override;
    void SetPlatformDelegate() override;
    bool IsSelfUpdate() override;

    virtual void InitTransactionObserver();
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;
    // The same with the purchase type named.
    virtual void PayForProduct(int type, float priceRmb, float priceYuanbao, const std::string& productId,
                               int quantity, const std::string& productName);
    void FinishTransaction(const std::string& transactionId) override;
    bool GetIsPaying() override;
    void SetIsPaying(bool paying) override;

    bool m_bIsPaying = false;
    IQRVProxyAppstorePurchaseDelegate* m_pDelegate = nullptr;  // owned; none on this platform
};

}  // namespace QRVProxy

#endif
