#include "channels/QRVProxyChannelPlugin.h"

#include "channels/QRVProxyChannelCalls.h"

#include "core/CSingleT.h"
#include "core/QRVProxyCore.h"
#include "qrvproxysdk/QRVProxyConstants.h"

namespace QRVProxy {

namespace {

bool IsKindB(const CQRVProxyChannelPluginBase& channel)
{
    return channel.Facts().kind == ChannelKind::B;
}

}  // namespace

CQRVProxyChannelPluginBase::~CQRVProxyChannelPluginBase()
{
    delete m_pDelegate;
}

void CQRVProxyChannelPluginBase::Init(const QRVProxyParams& params)
{
    QRVProxyCore* core = CSingleT<QRVProxyCore>::Instance();
    if (m_facts.quirks.logsInitName)
        core->Log(std::string(m_facts.className) + "::init");
    if (m_facts.kind == ChannelKind::A && m_bInited)
        return;
    if (m_facts.quirks.logsInitBanner && !m_bInited)
        core->Log(std::string("========") + m_facts.className + "=============");
    CQRVProxyPlugin::Init(params);
    if (m_pDelegate != nullptr)
        m_pDelegate->Init(params);
}

void CQRVProxyChannelPluginBase::SetDeviceOrientation(DeviceOrientation orientation)
{
    if (IsKindB(*this) && m_pDelegate != nullptr)
        m_pDelegate->SetDeviceOrientation(orientation);
}

void CQRVProxyChannelPluginBase::SetDebugMode(bool on)
{
    if (!IsKindB(*this))
        CQRVProxyPlugin::SetDebugMode(on);
    else if (m_pDelegate != nullptr)
        m_pDelegate->SetDebugMode(on);
}

bool CQRVProxyChannelPluginBase::GetDebugMode()
{
    if (!IsKindB(*this))
        return CQRVProxyPlugin::GetDebugMode();
    return m_pDelegate != nullptr && m_pDelegate->GetDebugMode();
}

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
    ChannelProtocols protocols;
    protocols.account = dynamic_cast<const IQRVProxyAccountPluginProtocol*>(this) != nullptr;
    protocols.iap = dynamic_cast<const IQRVProxyIAPPluginProtocol*>(this) != nullptr;
    protocols.ad = dynamic_cast<const IQRVProxyADPluginProtocol*>(this) != nullptr;
    protocols.blog = dynamic_cast<const IQRVProxyBlogPluginProtocol*>(this) != nullptr;
    protocols.statistic = dynamic_cast<const IQRVProxyStatisticPluginProtocol*>(this) != nullptr;
    protocols.misc = dynamic_cast<const IQRVProxyMiscPluginProtocol*>(this) != nullptr;
    return ChannelJavaContract(m_facts, protocols);
}

bool ChannelAccount::IsLogin()
{
    auto* delegate = Channel().Delegate();
    return delegate != nullptr && delegate->IsLogin();
}

void ChannelAccount::Login()
{
    if (auto* delegate = Channel().Delegate())
        delegate->Login();
}

void ChannelAccount::SwitchAccount()
{
    if (auto* delegate = Channel().Delegate())
        delegate->SwitchAccount();
}

void ChannelAccount::Logout()
{
    if (auto* delegate = Channel().Delegate())
        delegate->Logout();
}

void ChannelAccount::ShowUserCenter()
{
    if (auto* delegate = Channel().Delegate())
        delegate->ShowUserCenter();
}

bool ChannelAccount::IsTryAccount()
{
    auto* delegate = Channel().Delegate();
    return delegate != nullptr && delegate->IsTryAccount();
}

void ChannelAccount::StopService()
{
    if (auto* delegate = Channel().Delegate())
        delegate->StopService();
}

void ChannelAccount::OnGameLoginFinish()
{
    if (auto* delegate = Channel().Delegate())
        delegate->OnGameLoginFinish();
}

void ChannelAccount::SetExtendParams(const QRVProxyParams& params)
{
    if (auto* delegate = Channel().Delegate())
        delegate->SetExtendParams(params);
}

void ChannelAccount::GameLoginFail()
{
    if (auto* delegate = Channel().Delegate())
        delegate->GameLoginFail();
}

void ChannelIAP::PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                               const std::string& productName)
{
    CQRVProxyChannelPluginBase& channel = Channel();
    if (channel.Facts().quirks.logsPayStart)
        CSingleT<QRVProxyCore>::Instance()->Log("PayForProduct......");
    if (auto* delegate = channel.Delegate())
        delegate->PayForProduct(priceRmb, priceYuanbao, productId, quantity, productName);
}

void ChannelIAP::FinishTransaction(const std::string& transactionId)
{
    CQRVProxyChannelPluginBase& channel = Channel();
    if (IsKindB(channel) && channel.Delegate() != nullptr)
        channel.Delegate()->FinishTransaction(transactionId);
}

bool ChannelIAP::GetIsPaying()
{
    CQRVProxyChannelPluginBase& channel = Channel();
    if (!IsKindB(channel))
        return channel.m_bIsPaying;
    return channel.Delegate() != nullptr && channel.Delegate()->GetIsPaying();
}

void ChannelIAP::SetIsPaying(bool paying)
{
    CQRVProxyChannelPluginBase& channel = Channel();
    if (!IsKindB(channel))
        channel.m_bIsPaying = paying;
    else if (channel.Delegate() != nullptr)
        channel.Delegate()->SetIsPaying(paying);
}

void ChannelAD::ShowExitAd()
{
    if (auto* delegate = Channel().Delegate())
        delegate->ShowExitAd();
}

void ChannelAD::ShowPauseAd()
{
    if (auto* delegate = Channel().Delegate())
        delegate->ShowPauseAd();
}

void ChannelBlog::Share(const std::string& content, const std::string& imagePath, const std::string& url,
                        const QRVProxyParams& params)
{
    if (auto* delegate = Channel().Delegate())
        delegate->Share(content, imagePath, url, params);
}

void ChannelBlog::OnShareResult(const std::string& result)
{
    QRVProxyCore* core = CSingleT<QRVProxyCore>::Instance();
    switch (Channel().Facts().quirks.shareResult) {
        case ShareResult::Text:
            core->OnProxyToGameEvent(kEventBlogResult, result);
            break;
        case ShareResult::LoggedText:
            core->Log(result);
            core->OnProxyToGameEvent(kEventBlogResult, result);
            break;
        case ShareResult::TxwyIos:
            core->OnProxyToGameEvent(kEventBlogResult, kChannelTxwyIos);
            break;
    }
}

void ChannelStatistic::Statistic(const std::string& name, const QRVProxyParams& params)
{
    if (auto* delegate = Channel().Delegate())
        delegate->Statistic(name, params);
}

}  // namespace QRVProxy
