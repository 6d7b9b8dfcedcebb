// The channels with operations of their own beyond the family's calls.
#include "channels/QRVProxyChannelSpecials.h"
#include "core/CSingleT.h"
#include "core/QRVProxyConstants.h"
#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "core/QRVProxyUtil.h"

namespace QRVProxy {

namespace {

void CoreLog(const std::string& text)
{
    CSingleT<QRVProxyCore>::Instance()->Log(text);
}

// The channel-specific delegate interface behind a plugin's delegate, or null.
template <typename Interface>
Interface* DelegateAs(CQRVProxyChannelPluginBase& plugin)
{
    return dynamic_cast<Interface*>(plugin.Delegate());
}

// The Tx payment waiting for its order; one for the whole process.
ChannelPayment& TxPendingPayment()
{
    static ChannelPayment payment;
    return payment;
}

}  // namespace

void CQRVProxyPlugin91::SetDeviceOrientation(DeviceOrientation /*orientation*/) {}

void CQRVProxyPlugin91::SetDebugMode(bool /*on*/) {}

void CQRVProxyPlugin91::LogoutAndGotoLogin()
{
    if (auto* delegate = DelegateAs<IQRVProxy91PlatformDelegate>(*this))
        delegate->LogoutAndGotoLogin();
}

std::string CQRVProxyPlugin91::Get91UID()
{
    auto* delegate = DelegateAs<IQRVProxy91PlatformDelegate>(*this);
    return delegate != nullptr ? delegate->Get91UID() : std::string();
}

std::string CQRVProxyPlugin91::Get91SessionID()
{
    auto* delegate = DelegateAs<IQRVProxy91PlatformDelegate>(*this);
    return delegate != nullptr ? delegate->Get91SessionID() : std::string();
}

void CQRVProxyBaiduPlatformDelegate::ShowUserCenter()
{
    CallJava<void>(m_pMediator, m_facts.mediator, "ShowUserCenter", "()V");
}

void CQRVProxyPluginBaiDuMove::GameLoginFail()
{
    CoreLog("go fail");
    ChannelAccount::GameLoginFail();
}

void CQRVProxyBaiDuMovePlatformDelegate::GameLoginFail()
{
    CoreLog("send login fail");
    Call("SendGameLoginFailMessageToHandler");
}

bool CQRVProxyEgame2PlatformDelegate::RequestOrder(const ChannelPayment& payment, std::string& serial)
{
    if (!QRVProxyUtil::s_IsOfflineGame)
        return CQRVProxyChannelDelegate::RequestOrder(payment, serial);
    serial = "0";
    return true;
}

void CQRVProxyPluginGionee::SetTokenUsed()
{
    if (auto* delegate = DelegateAs<IQRVProxyGioneePlatformDelegate>(*this))
        delegate->SetTokenUsed();
}

void CQRVProxyGioneePlatformDelegate::SetTokenUsed()
{
    Call("SetTokenUsed");
}

void CQRVProxyJoloPlayPlatformDelegate::PayForProduct(float priceRmb, float priceYuanbao,
                                                      const std::string& productId, int quantity,
                                                      const std::string& productName)
{
    AndroidLog("PayForProduct... ");
    m_pendingPayment = {priceRmb, priceYuanbao, productId, quantity, productName};
    CallPay(m_pendingPayment, std::string());
}

void CQRVProxyJoloPlayPlatformDelegate::ShowPayView()
{
    const ChannelPayment& payment = m_pendingPayment;
    const std::string serial =
        QRVProxyUtil::QueryProductOrder(payment.priceRmb, payment.priceYuanbao, payment.productId, payment.quantity,
                                        payment.productName, kChannelZolAndroidJoloplay);
    if (!serial.empty())
        CallStaticJava<void>(m_facts.mediator, "PayForProductTwo", "(Ljava/lang/String;)V", serial);
}

std::string CQRVProxyJoloPlayPlatformDelegate::GetOrder()
{
    return CallStaticJava<std::string>(m_facts.mediator, "GetOrder", "()Ljava/lang/String;");
}

void CQRVProxyPluginJoloPlay::ShowPayView()
{
    if (auto* delegate = DelegateAs<IQRVProxyJoloPlayPlatformDelegate>(*this))
        delegate->ShowPayView();
}

std::string CQRVProxyPluginJoloPlay::GetOrder()
{
    auto* delegate = DelegateAs<IQRVProxyJoloPlayPlatformDelegate>(*this);
    return delegate != nullptr ? delegate->GetOrder() : std::string();
}

void CQRVProxyMeiZuPlatformDelegate::SetPlugin(CQRVProxyPluginMeiZu* plugin)
{
    AndroidLog("meizu __createMeiZuPlugin");
    CQRVProxyChannelDelegateOf::SetPlugin(plugin);
    plugin->m_strUnit = "个";
    plugin->m_strSubjectPrefix = "购买";
}

std::vector<std::string> CQRVProxyMeiZuPlatformDelegate::PluginFields()
{
    if (m_pOwner == nullptr)
        return {std::string(), std::string(), std::string(), std::string(), std::string()};
    return {m_pOwner->m_strSign, m_pOwner->m_strSignType, m_pOwner->m_strCreateTime, m_pOwner->m_strSubjectPrefix,
            m_pOwner->m_strUnit};
}

void CQRVProxyOppoPlatformDelegate::ShowUserCenter()
{
    Call("doShowGameCenter");
}

void CQRVProxyTxPlatformDelegate::PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId,
                                                int quantity, const std::string& productName)
{
    AndroidLog("PayForProduct... ");
    TxPendingPayment() = {priceRmb, priceYuanbao, productId, quantity, std::string()};
    CallPay({priceRmb, priceYuanbao, productId, quantity, productName}, std::string());
}

void CQRVProxyTxPlatformDelegate::ShowPayView()
{
    const ChannelPayment& payment = TxPendingPayment();
    const std::string payInfo = CallStaticJava<std::string>(m_facts.mediator, "GetPayInfoJsonStr",
                                                            "()Ljava/lang/String;");
    const std::string serial = QRVProxyUtil::QueryProductOrder(payment.priceRmb, payment.priceYuanbao,
                                                               payment.productId, payment.quantity, payInfo,
                                                               kChannelZolAndroidTx);
    CallStaticJava<void>(m_facts.mediator, "ShowMsg", "(Ljava/lang/String;)V", serial);
}

void CQRVProxyPluginTx::ShowPayView()
{
    if (auto* delegate = DelegateAs<IQRVProxyTxPlatformDelegate>(*this))
        delegate->ShowPayView();
}

bool CQRVProxyTxwyPlatformDelegate::RequestOrder(const ChannelPayment& /*payment*/, std::string& serial)
{
    serial.clear();
    return true;
}

void CQRVProxyVivoPlatformDelegate::Statistic(const std::string& event, const QRVProxyParams& params)
{
    AndroidLog("vivo static start");
    CQRVProxyChannelDelegate::Statistic(event, params);
    AndroidLog("vivo static end");
}

void CQRVProxyXiaoMiPlatformDelegate::PayForProduct(float priceRmb, float priceYuanbao,
                                                    const std::string& productId, int quantity,
                                                    const std::string& productName)
{
    AndroidLog("PayForProduct... ");
    const ChannelPayment payment{priceRmb, priceYuanbao, productId, quantity, productName};
    std::string serial;
    if (!RequestOrder(payment, serial))
        return;
    CoreLog("strProductID>>>>>>>>>" + productId);
    CoreLog("strProductName>>>>>>>" + productName);
    CoreLog("strOrderSerial>>>>>>>>" + serial);
    AndroidLog("before cpp call java");
    CallPay(payment, serial);
    AndroidLog("end of PayForProduct ==========");
}

void CQRVProxyXMWanPlatformDelegate::PayForProduct(float priceRmb, float priceYuanbao,
                                                   const std::string& productId, int quantity,
                                                   const std::string& productName)
{
    if (m_pOwner == nullptr) {
        AndroidLog("m_pPluginXMWan is null");
        return;
    }
    CQRVProxyChannelDelegate::PayForProduct(priceRmb, priceYuanbao, productId, quantity, productName);
}

std::vector<std::string> CQRVProxyXMWanPlatformDelegate::PluginFields()
{
    const CQRVProxyPluginXMWan& plugin = *m_pOwner;
    return {plugin.m_strSerial,   plugin.m_strAmount,  plugin.m_strAppUserID, plugin.m_strAppOrderID,
            plugin.m_strAppExt1, plugin.m_strAppExt2, plugin.m_strCost};
}

}  // namespace QRVProxy
