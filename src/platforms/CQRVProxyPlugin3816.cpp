/*
 * Passes the 3816 plugin's operations on to one platform delegate, mostly through ForwardTo. The
 * delegate is created by SetPlatformDelegate and lives until the plugin is destroyed. Share
 * results go the other way, through the core to the game as events. The paying flag is kept in the
 * plugin itself, and several protocol calls are deliberately answered here without the delegate.
 */
#include "platforms/CQRVProxyPlugin3816.h"

#include "core/QRVProxyCore.h"
#include "plugin/QRVProxyDelegate.h"
#include "qrvproxysdk/QRVProxyConstants.h"

namespace QRVProxy {

namespace {

// Both result paths end here and raise the same event; they differ only in the channel constant
// sent as data, kChannelPT3816 from OnShareResult and kChannelPTUM from ShareSuccess.
void RaiseShareResult(const std::string& data)
{
    Core()->OnProxyToGameEvent(kEventBlogResult, data);
}

}  // namespace

CQRVProxyPlugin3816::~CQRVProxyPlugin3816()
{
    delete m_pPlugin3816Delegate;
}

void CQRVProxyPlugin3816::Init(const QRVProxyParams& params)
{
    InitOnceWith(*this, m_pPlugin3816Delegate, params);
}

void CQRVProxyPlugin3816::SetPlatformDelegate()
{
    // The test makes repeated calls harmless: a second delegate would overwrite the pointer and
    // leak the first.
    if (m_pPlugin3816Delegate == nullptr)
        m_pPlugin3816Delegate = __create3816Plugin(this);
}

bool CQRVProxyPlugin3816::IsSelfUpdate()
{
    return false;
}

bool CQRVProxyPlugin3816::IsLogin()
{
    return ForwardTo(m_pPlugin3816Delegate, &IQRVProxyPlugin3816Delegate::IsLogin);
}

void CQRVProxyPlugin3816::Login()
{
    ForwardTo(m_pPlugin3816Delegate, &IQRVProxyPlugin3816Delegate::Login);
}

void CQRVProxyPlugin3816::SwitchAccount()
{
    ForwardTo(m_pPlugin3816Delegate, &IQRVProxyPlugin3816Delegate::SwitchAccount);
}

void CQRVProxyPlugin3816::Logout()
{
    ForwardTo(m_pPlugin3816Delegate, &IQRVProxyPlugin3816Delegate::Logout);
}

void CQRVProxyPlugin3816::ShowQA()
{
    ForwardTo(m_pPlugin3816Delegate, &IQRVProxyPlugin3816Delegate::ShowQA);
}

void CQRVProxyPlugin3816::ShowExitAd()
{
    ShowExitActivity();
}

void CQRVProxyPlugin3816::ShowPauseAd() {}

// Only the text reaches the Facebook share; the image path, URL and parameters are dropped.
void CQRVProxyPlugin3816::Share(const std::string& content, const std::string& /*imagePath*/,
                                const std::string& /*url*/, const QRVProxyParams& /*params*/)
{
    ShareFacebook(content);
}

void CQRVProxyPlugin3816::OnShareResult(const std::string& /*name*/)
{
    RaiseShareResult(kChannelPT3816);
}

// Tests the delegate itself instead of using ForwardTo, so that a payment without a delegate
// leaves a log line. The "begin" line therefore appears only when the delegate is about to be
// called.
void CQRVProxyPlugin3816::PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId,
                                        int quantity, const std::string& productName)
{
    QRVProxyCore* core = Core();
    if (m_pPlugin3816Delegate == nullptr) {
        core->Log("m_pPlugin3816Delegate is  null");
        return;
    }
    core->Log("3816 ------begin---pay-----");
    m_pPlugin3816Delegate->PayForProduct(priceRmb, priceYuanbao, productId, quantity, productName);
}

void CQRVProxyPlugin3816::FinishTransaction(const std::string& /*transactionId*/) {}

bool CQRVProxyPlugin3816::GetIsPaying()
{
    return m_bIsPaying;
}

// PayForProduct and Pay do not touch this flag, so it changes only when a caller sets it.
void CQRVProxyPlugin3816::SetIsPaying(bool paying)
{
    m_bIsPaying = paying;
}

void CQRVProxyPlugin3816::InitGameInfo()
{
    // InitGameInfo is overloaded in the delegate, so a plain member pointer would be ambiguous;
    // the lambda picks the overload by its arguments.
    ForwardTo(m_pPlugin3816Delegate, [](IQRVProxyPlugin3816Delegate& delegate) { delegate.InitGameInfo(); });
}

void CQRVProxyPlugin3816::ShowLoginActivity()
{
    ForwardTo(m_pPlugin3816Delegate, &IQRVProxyPlugin3816Delegate::ShowLoginActivity);
}

void CQRVProxyPlugin3816::Pay(IQRVProxyPlugin3816Delegate::ProductInfo& info)
{
    ForwardTo(m_pPlugin3816Delegate, &IQRVProxyPlugin3816Delegate::Pay, info);
}

void CQRVProxyPlugin3816::DenyAutoLogon()
{
    ForwardTo(m_pPlugin3816Delegate, &IQRVProxyPlugin3816Delegate::DenyAutoLogon);
}

void CQRVProxyPlugin3816::ShowCustomerActivity()
{
    ForwardTo(m_pPlugin3816Delegate, &IQRVProxyPlugin3816Delegate::ShowCustomerActivity);
}

void CQRVProxyPlugin3816::InitGameInfo(IQRVProxyPlugin3816Delegate::GameInfo& info)
{
    // The capture by reference hands on the caller's own object rather than a copy.
    ForwardTo(m_pPlugin3816Delegate, [&info](IQRVProxyPlugin3816Delegate& delegate) { delegate.InitGameInfo(info); });
}

void CQRVProxyPlugin3816::ShareFacebook(std::string text)
{
    // The text is already this method's own copy and is not used again, so it can be moved.
    ForwardTo(m_pPlugin3816Delegate, &IQRVProxyPlugin3816Delegate::ShareFacebook, std::move(text));
}

void CQRVProxyPlugin3816::ShareSuccess()
{
    RaiseShareResult(kChannelPTUM);
}

void CQRVProxyPlugin3816::ShowExitActivity()
{
    ForwardTo(m_pPlugin3816Delegate, &IQRVProxyPlugin3816Delegate::ShowExitActivity);
}

void CQRVProxyPlugin3816::showServiceView()
{
    ForwardTo(m_pPlugin3816Delegate, &IQRVProxyPlugin3816Delegate::showServiceView);
}

void CQRVProxyPlugin3816::setServerID(std::string /*serverId*/) {}

}  // namespace QRVProxy
