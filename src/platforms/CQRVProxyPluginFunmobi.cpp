#include "platforms/CQRVProxyPluginFunmobi.h"

#include "platforms/CQRVProxyFunmobiPlatformDelegate.h"

namespace QRVProxy {

CQRVProxyPluginFunmobi::~CQRVProxyPluginFunmobi()
{
    delete m_pDelegate;
}

void CQRVProxyPluginFunmobi::Init(const QRVProxyParams& params)
{
    if (m_bInited)
        return;
    CQRVProxyPlugin::Init(params);
    if (m_pDelegate != nullptr)
        m_pDelegate->Init(params);
}

void CQRVProxyPluginFunmobi::SetPlatformDelegate()
{
    // Every call makes a new delegate with its own mediator object; the
    // plugin owns only the newest one.
    delete m_pDelegate;
    m_pDelegate = __createFunmobiPlugin(this);
}

bool CQRVProxyPluginFunmobi::IsSelfUpdate()
{
    return false;
}

void CQRVProxyPluginFunmobi::Info(const QRVProxyParams& params, const std::string& type)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->Info(params, type);
}

bool CQRVProxyPluginFunmobi::IsLogin()
{
    return m_pDelegate != nullptr && m_pDelegate->IsLogin();
}

void CQRVProxyPluginFunmobi::Login()
{
    if (m_pDelegate != nullptr)
        m_pDelegate->Login();
}

void CQRVProxyPluginFunmobi::SwitchAccount()
{
    if (m_pDelegate != nullptr)
        m_pDelegate->SwitchAccount();
}

void CQRVProxyPluginFunmobi::Logout()
{
    if (m_pDelegate != nullptr)
        m_pDelegate->Logout();
}

void CQRVProxyPluginFunmobi::ShowExitAd()
{
    if (m_pDelegate != nullptr)
        m_pDelegate->ShowExitAd();
}

void CQRVProxyPluginFunmobi::PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId,
                                           int quantity, const std::string& productName)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->PayForProduct(priceRmb, priceYuanbao, productId, quantity, productName);
}

void CQRVProxyPluginFunmobi::FinishTransaction(const std::string& /*transactionId*/) {}

bool CQRVProxyPluginFunmobi::GetIsPaying()
{
    return m_bIsPaying;
}

void CQRVProxyPluginFunmobi::SetIsPaying(bool paying)
{
    m_bIsPaying = paying;
}

void CQRVProxyPluginFunmobi::Statistic(const std::string& name, const QRVProxyParams& params)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->Statistic(name, params);
}

}  // namespace QRVProxy
