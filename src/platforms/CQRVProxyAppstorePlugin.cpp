/*
 * Passes App Store purchase calls on to m_pDelegate and keeps the paying flag in the plugin
 * itself. No method here assigns the delegate.
 */
#include "platforms/CQRVProxyAppstorePlugin.h"

#include "plugin/QRVProxyDelegate.h"

namespace QRVProxy {

CQRVProxyAppstorePlugin::~CQRVProxyAppstorePlugin()
{
    // The plugin owns the delegate; deleting the null default does nothing.
    delete m_pDelegate;
}

void CQRVProxyAppstorePlugin::Init(const QRVProxyParams& params)
{
    CQRVProxyPlugin::Init(params);
    ForwardTo(m_pDelegate, &IQRVProxyAppstorePurchaseDelegate::Init);
}

// Left empty, so m_pDelegate keeps its null initial value.
void CQRVProxyAppstorePlugin::SetPlatformDelegate() {}

bool CQRVProxyAppstorePlugin::IsSelfUpdate()
{
    return false;
}

void CQRVProxyAppstorePlugin::InitTransactionObserver()
{
    ForwardTo(m_pDelegate, &IQRVProxyAppstorePurchaseDelegate::InitTransactionObserver);
}

void CQRVProxyAppstorePlugin::PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId,
                                            int quantity, const std::string& productName)
{
    // The overload without a type means type 1: a price of 6 for product "a" goes on as (1, 6,
    // ...). The call is virtual, so an override of the longer overload also receives these
    // purchases.
    PayForProduct(1, priceRmb, priceYuanbao, productId, quantity, productName);
}

void CQRVProxyAppstorePlugin::PayForProduct(int type, float priceRmb, float priceYuanbao,
                                            const std::string& productId, int quantity,
                                            const std::string& productName)
{
    ForwardTo(m_pDelegate, &IQRVProxyAppstorePurchaseDelegate::PayForProduct, type, priceRmb, priceYuanbao, productId,
              quantity, productName);
}

void CQRVProxyAppstorePlugin::FinishTransaction(const std::string& transactionId)
{
    ForwardTo(m_pDelegate, &IQRVProxyAppstorePurchaseDelegate::FinishTransaction, transactionId);
}

bool CQRVProxyAppstorePlugin::GetIsPaying()
{
    // Reports only what SetIsPaying last stored; no purchase call here changes it.
    return m_bIsPaying;
}

void CQRVProxyAppstorePlugin::SetIsPaying(bool paying)
{
    m_bIsPaying = paying;
}

}  // namespace QRVProxy
