/*
 * Hands account, payment, statistic and sharing requests to the Funmobi delegate, which
 * SetPlatformDelegate creates and the destructor deletes. The plugin keeps one piece of state
 * itself, the paying flag, and the delegate is not told when it changes. SetPlatformDelegate has
 * to run before the forwarded calls can have an effect.
 */
#include "platforms/CQRVProxyPluginFunmobi.h"

#include "platforms/CQRVProxyFunmobiPlatformDelegate.h"
#include "plugin/QRVProxyDelegate.h"

namespace QRVProxy {

// The plugin's header only declares the delegate type; the include above completes it, and delete
// needs that to run the right destructor.
CQRVProxyPluginFunmobi::~CQRVProxyPluginFunmobi()
{
    delete m_pDelegate;
}

void CQRVProxyPluginFunmobi::Init(const QRVProxyParams& params)
{
    InitOnceWith(*this, m_pDelegate, params);
}

void CQRVProxyPluginFunmobi::SetPlatformDelegate()
{
    // Every call makes a new delegate with its own mediator object; the
    // plugin owns only the newest one.
    delete m_pDelegate;
    // Passes the plugin itself, so the new delegate can refer back to its owner.
    m_pDelegate = __createFunmobiPlugin(this);
}

bool CQRVProxyPluginFunmobi::IsSelfUpdate()
{
    return false;
}

void CQRVProxyPluginFunmobi::Info(const QRVProxyParams& params, const std::string& type)
{
    ForwardTo(m_pDelegate, &IQRVProxyFunmobiPlatformDelegate::Info, params, type);
}

bool CQRVProxyPluginFunmobi::IsLogin()
{
    return ForwardTo(m_pDelegate, &IQRVProxyFunmobiPlatformDelegate::IsLogin);
}

void CQRVProxyPluginFunmobi::Login()
{
    ForwardTo(m_pDelegate, &IQRVProxyFunmobiPlatformDelegate::Login);
}

void CQRVProxyPluginFunmobi::SwitchAccount()
{
    ForwardTo(m_pDelegate, &IQRVProxyFunmobiPlatformDelegate::SwitchAccount);
}

void CQRVProxyPluginFunmobi::Logout()
{
    ForwardTo(m_pDelegate, &IQRVProxyFunmobiPlatformDelegate::Logout);
}

void CQRVProxyPluginFunmobi::ShowExitAd()
{
    ForwardTo(m_pDelegate, &IQRVProxyFunmobiPlatformDelegate::ShowExitAd);
}

// Leaves m_bIsPaying alone; whoever starts a payment has to set and clear it through SetIsPaying.
void CQRVProxyPluginFunmobi::PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId,
                                           int quantity, const std::string& productName)
{
    ForwardTo(m_pDelegate, &IQRVProxyFunmobiPlatformDelegate::PayForProduct, priceRmb, priceYuanbao, productId,
              quantity, productName);
}

// Accepts the call for the payment protocol but forwards nothing and does not clear the paying
// flag.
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
    ForwardTo(m_pDelegate, &IQRVProxyFunmobiPlatformDelegate::Statistic, name, params);
}

}  // namespace QRVProxy
