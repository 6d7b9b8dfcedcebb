// The channels with operations of their own beyond the family's calls.
#include "channels/QRVProxyChannelSpecials.h"

#include <cstring>
#include <initializer_list>

#include "channels/QRVProxyChannelCalls.h"
#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "plugin/QRVProxyDowncast.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyUtil.h"

namespace QRVProxy {

namespace {

// The Tx payment waiting for its order; one for the whole process.
ChannelPayment& TxPendingPayment()
{
    static ChannelPayment payment;
    return payment;
}

// clang-format off
constexpr ChannelCallRow kBaiduUserCenter = {"ShowUserCenter", "()V", JavaMemberKind::Instance,
    "\"event_show_user_center\"", {}, false, "show the vendor SDK's user centre"};
constexpr ChannelCallRow kBaiDuMoveLoginFail = {"SendGameLoginFailMessageToHandler", "()V", JavaMemberKind::Static,
    "\"event_game_login_fail\"", {}, false, "tell the vendor SDK that the game login failed"};
constexpr ChannelCallRow kGioneeTokenUsed = {"SetTokenUsed", "()V", JavaMemberKind::Static,
    "\"event_login\" once the game login starts with the channel's token", {}, false,
    "mark the vendor token as used"};
constexpr ChannelCallRow kJoloPlayPayWithOrder = {"PayForProductTwo", "(Ljava/lang/String;)V",
    JavaMemberKind::Static, "QRVProxyJniMethod.nativePayOrderCallBack(), once the game server has given the order",
    {"the order serial from the game server"}, false,
    "finish the payment, then call QRVProxyJniMethod.nativeOnCashFinish()"};
constexpr ChannelCallRow kJoloPlayGetOrder = {"GetOrder", "()Ljava/lang/String;", JavaMemberKind::Static,
    "the order request that nativePayOrderCallBack() starts", {}, false,
    "return the vendor's order text, sent to the game server"};
constexpr ChannelCallRow kOppoGameCenter = {"doShowGameCenter", "()V", JavaMemberKind::Static,
    "\"event_show_user_center\"", {}, false, "show the vendor's game centre"};
constexpr ChannelCallRow kTxPayInfo = {"GetPayInfoJsonStr", "()Ljava/lang/String;", JavaMemberKind::Static,
    "QRVProxyJniMethod.nativePayOrderCallBack()", {}, false,
    "return the vendor's payment information as JSON, sent to the game server"};
constexpr ChannelCallRow kTxShowMsg = {"ShowMsg", "(Ljava/lang/String;)V", JavaMemberKind::Static,
    "QRVProxyJniMethod.nativePayOrderCallBack(), once the game server has answered",
    {"the order serial from the game server"}, false,
    "finish the payment, then call QRVProxyJniMethod.nativeOnCashFinish()"};
// clang-format on

}  // namespace

void AddSpecialChannelCalls(const ChannelFacts& facts, JavaContract& contract)
{
    struct Special {
        const char* className;
        std::initializer_list<const ChannelCallRow*> calls;
    };
    static constexpr Special specials[] = {
        {"CQRVProxyPluginBaidu", {&kBaiduUserCenter}},
        {"CQRVProxyPluginBaiDuMove", {&kBaiDuMoveLoginFail}},
        {"CQRVProxyPluginGionee", {&kGioneeTokenUsed}},
        {"CQRVProxyPluginJoloPlay", {&kJoloPlayPayWithOrder, &kJoloPlayGetOrder}},
        {"CQRVProxyPluginOppo", {&kOppoGameCenter}},
        {"CQRVProxyPluginTx", {&kTxPayInfo, &kTxShowMsg}},
    };
    for (const Special& special : specials) {
        if (std::strcmp(special.className, facts.className) != 0)
            continue;
        for (const ChannelCallRow* call : special.calls) AddJavaCall(contract, facts.mediator, *call);
    }
    // Payments that do not wait for the game server's order, and a login
    // that the game's own server login repeats.
    const char* const pay = "SendPayForProductMessageToHandler";
    if (std::strcmp(facts.className, "CQRVProxyPluginTxwy") == 0)
        RetriggerJavaCall(contract, pay, "\"event_pay\"; the channel's SDK makes its own order");
    if (std::strcmp(facts.className, "CQRVProxyPluginJoloPlay") == 0 ||
        std::strcmp(facts.className, "CQRVProxyPluginTx") == 0)
        RetriggerJavaCall(contract, pay, "\"event_pay\", before any order: nativePayOrderCallBack() asks for it");
    if (std::strcmp(facts.className, "CQRVProxyPluginEgame2") == 0)
        RetriggerJavaCall(contract, pay, std::string(kPayAfterOrder) + ", unless the game is offline");
    if (std::strcmp(facts.className, "CQRVProxyPluginDuoKoo") == 0)
        RetriggerJavaCall(contract, ChannelCalls::kLogin.method,
                          "\"event_login\", and again when the game logs in to its server");
}

void CQRVProxyPlugin91::SetDeviceOrientation(DeviceOrientation /*orientation*/) {}

void CQRVProxyPlugin91::SetDebugMode(bool /*on*/) {}

void CQRVProxyPlugin91::LogoutAndGotoLogin()
{
    ForwardTo(As<IQRVProxy91PlatformDelegate>(Delegate()), &IQRVProxy91PlatformDelegate::LogoutAndGotoLogin);
}

std::string CQRVProxyPlugin91::Get91UID()
{
    return ForwardTo(As<IQRVProxy91PlatformDelegate>(Delegate()), &IQRVProxy91PlatformDelegate::Get91UID);
}

std::string CQRVProxyPlugin91::Get91SessionID()
{
    return ForwardTo(As<IQRVProxy91PlatformDelegate>(Delegate()), &IQRVProxy91PlatformDelegate::Get91SessionID);
}

void CQRVProxyBaiduPlatformDelegate::ShowUserCenter()
{
    CallJava<void>(m_mediator.get(), m_facts.mediator, kBaiduUserCenter.method, kBaiduUserCenter.signature);
}

void CQRVProxyPluginBaiDuMove::GameLoginFail()
{
    AndroidLog("go fail");
    ChannelAccount::GameLoginFail();
}

void CQRVProxyBaiDuMovePlatformDelegate::GameLoginFail()
{
    AndroidLog("send login fail");
    Call(kBaiDuMoveLoginFail);
}

bool CQRVProxyEgame2PlatformDelegate::PaysOffline() const
{
    return QRVProxyUtil::s_IsOfflineGame;
}

void CQRVProxyPluginGionee::SetTokenUsed()
{
    ForwardTo(As<IQRVProxyGioneePlatformDelegate>(Delegate()), &IQRVProxyGioneePlatformDelegate::SetTokenUsed);
}

void CQRVProxyGioneePlatformDelegate::SetTokenUsed()
{
    Call(kGioneeTokenUsed);
}

void CQRVProxyJoloPlayPlatformDelegate::PayForProduct(float priceRmb, float priceYuanbao,
                                                      const std::string& productId, int quantity,
                                                      const std::string& productName)
{
    AndroidLog("PayForProduct... ");
    const JavaStaticMethod pay = PayMethod();
    if (!pay)
        return;
    m_pendingPayment = {priceRmb, priceYuanbao, productId, quantity, productName};
    CallPay(pay, m_pendingPayment, std::string());
}

void CQRVProxyJoloPlayPlatformDelegate::ShowPayView()
{
    const JavaStaticMethod pay = PayMethod(kJoloPlayPayWithOrder.method, kJoloPlayPayWithOrder.signature);
    if (!pay)
        return;
    const ChannelPayment& payment = m_pendingPayment;
    const std::string serial =
        QRVProxyUtil::QueryProductOrder(payment.priceRmb, payment.priceYuanbao, payment.productId, payment.quantity,
                                        payment.productName, kChannelZolAndroidJoloplay);
    if (serial.empty())
        return;
    JournalPayment(payment, serial);
    pay.Call(serial);
}

std::string CQRVProxyJoloPlayPlatformDelegate::GetOrder()
{
    return CallStaticJava<std::string>(m_facts.mediator, kJoloPlayGetOrder.method, kJoloPlayGetOrder.signature);
}

void CQRVProxyPluginJoloPlay::ShowPayView()
{
    ForwardTo(As<IQRVProxyJoloPlayPlatformDelegate>(Delegate()), &IQRVProxyJoloPlayPlatformDelegate::ShowPayView);
}

std::string CQRVProxyPluginJoloPlay::GetOrder()
{
    return ForwardTo(As<IQRVProxyJoloPlayPlatformDelegate>(Delegate()), &IQRVProxyJoloPlayPlatformDelegate::GetOrder);
}

void CQRVProxyMeiZuPlatformDelegate::OnSetPlugin()
{
    AndroidLog("meizu __createMeiZuPlugin");
    Owner()->m_strUnit = "个";
    Owner()->m_strSubjectPrefix = "购买";
}

std::vector<std::string> CQRVProxyMeiZuPlatformDelegate::PluginFields()
{
    const CQRVProxyPluginMeiZu* plugin = Owner();
    if (plugin == nullptr)
        return {std::string(), std::string(), std::string(), std::string(), std::string()};
    return {plugin->m_strSign, plugin->m_strSignType, plugin->m_strCreateTime, plugin->m_strSubjectPrefix,
            plugin->m_strUnit};
}

void CQRVProxyOppoPlatformDelegate::ShowUserCenter()
{
    Call(kOppoGameCenter);
}

void CQRVProxyTxPlatformDelegate::PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId,
                                                int quantity, const std::string& productName)
{
    AndroidLog("PayForProduct... ");
    const JavaStaticMethod pay = PayMethod();
    if (!pay)
        return;
    TxPendingPayment() = {priceRmb, priceYuanbao, productId, quantity, std::string()};
    CallPay(pay, {priceRmb, priceYuanbao, productId, quantity, productName}, std::string());
}

void CQRVProxyTxPlatformDelegate::ShowPayView()
{
    const JavaStaticMethod pay = PayMethod(kTxShowMsg.method, kTxShowMsg.signature);
    if (!pay)
        return;
    const ChannelPayment& payment = TxPendingPayment();
    const std::string payInfo = CallStaticJava<std::string>(m_facts.mediator, kTxPayInfo.method, kTxPayInfo.signature);
    const std::string serial = QRVProxyUtil::QueryProductOrder(payment.priceRmb, payment.priceYuanbao,
                                                               payment.productId, payment.quantity, payInfo,
                                                               kChannelZolAndroidTx);
    JournalPayment(payment, serial);
    pay.Call(serial);
}

void CQRVProxyPluginTx::ShowPayView()
{
    ForwardTo(As<IQRVProxyTxPlatformDelegate>(Delegate()), &IQRVProxyTxPlatformDelegate::ShowPayView);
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
    const JavaStaticMethod pay = PayMethod();
    if (!pay)
        return;
    const ChannelPayment payment{priceRmb, priceYuanbao, productId, quantity, productName};
    std::string serial;
    if (!RequestOrder(payment, serial))
        return;
    AndroidLog("strProductID>>>>>>>>>", productId);
    AndroidLog("strProductName>>>>>>>", productName);
    AndroidLog("strOrderSerial>>>>>>>>", serial);
    AndroidLog("before cpp call java");
    JournalPayment(payment, serial);
    CallPay(pay, payment, serial);
    AndroidLog("end of PayForProduct ==========");
}

void CQRVProxyXMWanPlatformDelegate::PayForProduct(float priceRmb, float priceYuanbao,
                                                   const std::string& productId, int quantity,
                                                   const std::string& productName)
{
    if (Owner() == nullptr) {
        AndroidLog("m_pPluginXMWan is null");
        return;
    }
    CQRVProxyChannelDelegate::PayForProduct(priceRmb, priceYuanbao, productId, quantity, productName);
}

std::vector<std::string> CQRVProxyXMWanPlatformDelegate::PluginFields()
{
    const CQRVProxyPluginXMWan& plugin = *Owner();
    return {plugin.m_strSerial,   plugin.m_strAmount,  plugin.m_strAppUserID, plugin.m_strAppOrderID,
            plugin.m_strAppExt1, plugin.m_strAppExt2, plugin.m_strCost};
}

}  // namespace QRVProxy
