#include "platforms/CQRVProxyAppstorePlugin.h"

namespace QRVProxy {

CQRVProxyAppstorePlugin::~CQRVProxyAppstorePlugin()
{
    delete m_pDelegate;
}

void CQRVProxyAppstorePlugin::Init(const QRVProxyParams& params)
{
    CQRVProxyPlugin::Init(params);
    if (m_pDelegate != nullptr)
        m_pDelegate->Init();
}

void CQRVProxyAppstorePlugin::SetPlatformDelegate() {}

bool CQRVProxyAppstorePlugin::IsSelfUpdate()
{
    return false;
}

void CQRVProxyAppstorePlugin::InitTransactionObserver()
{
    if (m_pDelegate != nullptr)
        m_pDelegate->InitTransactionObserver();
}

void CQRVProxyAppstorePlugin::PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId,
                                            int quantity, const std::string& productName)
{
    PayForProduct(1, priceRmb, priceYuanbao, productId, quantity, productName);
}

void CQRVProxyAppstorePlugin::PayForProduct(int type, float priceRmb, float priceYuanbao,
                                            const std::string& productId, int quantity,
                                            const std::string& productName)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->PayForProduct(type, priceRmb, priceYuanbao, productId, quantity, productName);
}

void CQRVProxyAppstorePlugin::FinishTransaction(const std::string& transactionId)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->FinishTransaction(transactionId);
}

bool CQRVProxyAppstorePlugin::GetIsPaying()
{
    return m_bIsPaying;
}

void CQRVProxyAppstorePlugin::SetIsPaying(bool paying)
{
    m_bIsPaying = paying;
}

}  // namespace QRVProxy
