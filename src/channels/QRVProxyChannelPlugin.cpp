#include "channels/QRVProxyChannelPlugin.h"

#include "channels/QRVProxyChannelCalls.h"
#include "core/QRVProxyCore.h"
#include "qrvproxysdk/QRVProxyConstants.h"

namespace QRVProxy {

namespace {

bool IsKindB(const CQRVProxyChannelPluginBase& channel)
{
    return channel.Facts().kind == ChannelKind::B;
}

}  // namespace

// The plugin is the only owner shown for the delegate, which is why the class forbids copying: two
// copies would delete the same pointer. A plugin that never made a delegate deletes null, which
// does nothing.
CQRVProxyChannelPluginBase::~CQRVProxyChannelPluginBase()
{
    delete m_pDelegate;
}

void CQRVProxyChannelPluginBase::Init(const QRVProxyParams& params)
{
    QRVProxyCore* core = Core();
    if (m_facts.quirks.logsInitName)
        core->Log(std::string(m_facts.className) + "::init");
    // Kind A stops here on a repeated Init, while kind B runs the rest each time. The name log
    // above comes before this test, so it appears even for a call that stops here.
    if (m_facts.kind == ChannelKind::A && m_bInited)
        return;
    // This must read m_bInited before the base Init below runs, so that the banner marks a first
    // initialisation only.
    if (m_facts.quirks.logsInitBanner && !m_bInited)
        core->Log(std::string("========") + m_facts.className + "=============");
    CQRVProxyPlugin::Init(params);
    ForwardTo(m_pDelegate, &IQRVProxyChannelPlatformDelegate::Init, params);
}

// Kind A ignores the orientation altogether; nothing is stored for later.
void CQRVProxyChannelPluginBase::SetDeviceOrientation(DeviceOrientation orientation)
{
    if (IsKindB(*this))
        ForwardTo(m_pDelegate, &IQRVProxyChannelPlatformDelegate::SetDeviceOrientation, orientation);
}

// SetDebugMode() and GetDebugMode() must choose the same side for a kind, or a value set in one
// place would be read from the other.
void CQRVProxyChannelPluginBase::SetDebugMode(bool on)
{
    if (!IsKindB(*this))
        CQRVProxyPlugin::SetDebugMode(on);
    else
        ForwardTo(m_pDelegate, &IQRVProxyChannelPlatformDelegate::SetDebugMode, on);
}

bool CQRVProxyChannelPluginBase::GetDebugMode()
{
    if (!IsKindB(*this))
        return CQRVProxyPlugin::GetDebugMode();
    return ForwardTo(m_pDelegate, &IQRVProxyChannelPlatformDelegate::GetDebugMode);
}

// A second call keeps the existing delegate, so pointers to it stay valid and none is leaked. If
// CreateDelegate() gave null, the next call tries again.
void CQRVProxyChannelPluginBase::SetPlatformDelegate()
{
    if (m_pDelegate == nullptr)
        m_pDelegate = CreateDelegate();
}

bool CQRVProxyChannelPluginBase::IsSelfUpdate()
{
    return false;
}

JavaContract CQRVProxyChannelPluginBase::JavaCalls() const
{
    // The inert stores have no mediator and never make a delegate.
    if (m_facts.mediator == nullptr || *m_facts.mediator == '\0')
        return {};
    return ChannelJavaContract(m_facts, *this);
}

bool ChannelAccount::IsLogin()
{
    return ForwardTo(Channel().Delegate(), &IQRVProxyChannelPlatformDelegate::IsLogin);
}

void ChannelAccount::Login()
{
    ForwardTo(Channel().Delegate(), &IQRVProxyChannelPlatformDelegate::Login);
}

void ChannelAccount::SwitchAccount()
{
    ForwardTo(Channel().Delegate(), &IQRVProxyChannelPlatformDelegate::SwitchAccount);
}

void ChannelAccount::Logout()
{
    ForwardTo(Channel().Delegate(), &IQRVProxyChannelPlatformDelegate::Logout);
}

void ChannelAccount::ShowUserCenter()
{
    ForwardTo(Channel().Delegate(), &IQRVProxyChannelPlatformDelegate::ShowUserCenter);
}

void ChannelAccount::OnGameLoginFinish()
{
    ForwardTo(Channel().Delegate(), &IQRVProxyChannelPlatformDelegate::OnGameLoginFinish);
}

void ChannelAccount::SetExtendParams(const QRVProxyParams& params)
{
    ForwardTo(Channel().Delegate(), &IQRVProxyChannelPlatformDelegate::SetExtendParams, params);
}

void ChannelAccount::GameLoginFail()
{
    ForwardTo(Channel().Delegate(), &IQRVProxyChannelPlatformDelegate::GameLoginFail);
}

// The order of the arguments must match the delegate's PayForProduct(): the two prices are both
// floats, so swapping them would still compile.
void ChannelIAP::PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                               const std::string& productName)
{
    CQRVProxyChannelPluginBase& channel = Channel();
    if (channel.Facts().quirks.logsPayStart)
        Core()->Log("PayForProduct......");
    ForwardTo(channel.Delegate(), &IQRVProxyChannelPlatformDelegate::PayForProduct, priceRmb, priceYuanbao, productId,
              quantity, productName);
}

// Kind A has nothing to do here, so the transaction id is dropped without a trace.
void ChannelIAP::FinishTransaction(const std::string& transactionId)
{
    CQRVProxyChannelPluginBase& channel = Channel();
    if (IsKindB(channel))
        ForwardTo(channel.Delegate(), &IQRVProxyChannelPlatformDelegate::FinishTransaction, transactionId);
}

// Kind A answers from m_bIsPaying on the plugin, the flag that SetIsPaying() writes for the same
// kind. Change the kind test in both or in neither.
bool ChannelIAP::GetIsPaying()
{
    CQRVProxyChannelPluginBase& channel = Channel();
    if (!IsKindB(channel))
        return channel.m_bIsPaying;
    return ForwardTo(channel.Delegate(), &IQRVProxyChannelPlatformDelegate::GetIsPaying);
}

void ChannelIAP::SetIsPaying(bool paying)
{
    CQRVProxyChannelPluginBase& channel = Channel();
    if (!IsKindB(channel))
        channel.m_bIsPaying = paying;
    else
        ForwardTo(channel.Delegate(), &IQRVProxyChannelPlatformDelegate::SetIsPaying, paying);
}

void ChannelAD::ShowExitAd()
{
    ForwardTo(Channel().Delegate(), &IQRVProxyChannelPlatformDelegate::ShowExitAd);
}

void ChannelAD::ShowPauseAd()
{
    ForwardTo(Channel().Delegate(), &IQRVProxyChannelPlatformDelegate::ShowPauseAd);
}

void ChannelBlog::Share(const std::string& content, const std::string& imagePath, const std::string& url,
                        const QRVProxyParams& params)
{
    ForwardTo(Channel().Delegate(), &IQRVProxyChannelPlatformDelegate::Share, content, imagePath, url, params);
}

void ChannelBlog::OnShareResult(const std::string& result)
{
    QRVProxyCore* core = Core();
    // With no default, a value outside these three raises no event. LoggedText differs from Text
    // only by the log entry.
    switch (Channel().Facts().quirks.shareResult) {
        case ShareResult::Text:
            core->OnProxyToGameEvent(kEventBlogResult, result);
            break;
        case ShareResult::LoggedText:
            core->Log(result);
            core->OnProxyToGameEvent(kEventBlogResult, result);
            break;
        case ShareResult::TxwyIos:
            // The event carries the channel constant here, and the result text passed in is not
            // used.
            core->OnProxyToGameEvent(kEventBlogResult, kChannelTxwyIos);
            break;
    }
}

void ChannelStatistic::Statistic(const std::string& name, const QRVProxyParams& params)
{
    ForwardTo(Channel().Delegate(), &IQRVProxyChannelPlatformDelegate::Statistic, name, params);
}

}  // namespace QRVProxy
