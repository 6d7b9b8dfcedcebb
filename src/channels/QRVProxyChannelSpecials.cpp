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
    // The local static is built on first use and then shared by each Tx delegate, so ShowPayView()
    // finds the payment even on another delegate object. A later payment overwrites it.
    static ChannelPayment payment;
    return payment;
}

using Text = std::string;

// clang-format off
constexpr JavaInstance<void()> kBaiduUserCenter{"ShowUserCenter", "\"event_show_user_center\"", {}, false,
    "show the vendor SDK's user centre"};
constexpr JavaStatic<void()> kBaiDuMoveLoginFail{"SendGameLoginFailMessageToHandler", "\"event_game_login_fail\"", {},
    false, "tell the vendor SDK that the game login failed"};
constexpr JavaStatic<void()> kGioneeTokenUsed{"SetTokenUsed",
    "\"event_login\" once the game login starts with the channel's token", {}, false, "mark the vendor token as used"};
constexpr JavaStatic<void(Text)> kJoloPlayPayWithOrder{"PayForProductTwo",
    "QRVProxyJniMethod.nativePayOrderCallBack(), once the game server has given the order",
    {"the order serial from the game server"}, false,
    "finish the payment, then call QRVProxyJniMethod.nativeOnCashFinish()"};
constexpr JavaStatic<Text()> kJoloPlayGetOrder{"GetOrder", "the order request that nativePayOrderCallBack() starts", {},
    false, "return the vendor's order text, sent to the game server"};
constexpr JavaStatic<void()> kOppoGameCenter{"doShowGameCenter", "\"event_show_user_center\"", {}, false,
    "show the vendor's game centre"};
constexpr JavaStatic<Text()> kTxPayInfo{"GetPayInfoJsonStr", "QRVProxyJniMethod.nativePayOrderCallBack()", {}, false,
    "return the vendor's payment information as JSON, sent to the game server"};
constexpr JavaStatic<void(Text)> kTxShowMsg{"ShowMsg",
    "QRVProxyJniMethod.nativePayOrderCallBack(), once the game server has answered",
    {"the order serial from the game server"}, false,
    "finish the payment, then call QRVProxyJniMethod.nativeOnCashFinish()"};
// clang-format on

}  // namespace

void AddSpecialChannelCalls(const ChannelFacts& facts, JavaContract& contract)
{
    struct Special {
        const char* className;
        std::initializer_list<JavaMemberRow> calls;
    };
    static constexpr Special specials[] = {
        {"CQRVProxyPluginBaidu", {kBaiduUserCenter.Row()}},
        {"CQRVProxyPluginBaiDuMove", {kBaiDuMoveLoginFail.Row()}},
        {"CQRVProxyPluginGionee", {kGioneeTokenUsed.Row()}},
        {"CQRVProxyPluginJoloPlay", {kJoloPlayPayWithOrder.Row(), kJoloPlayGetOrder.Row()}},
        {"CQRVProxyPluginOppo", {kOppoGameCenter.Row()}},
        {"CQRVProxyPluginTx", {kTxPayInfo.Row(), kTxShowMsg.Row()}},
    };
    for (const Special& special : specials) {
        if (std::strcmp(special.className, facts.className) == 0)
            AddJavaCalls(contract, facts.mediator, special.calls);
    }
    // Payments that do not wait for the game server's order, and a login
    // that the game's own server login repeats.
    const char* const pay = kChannelPayMethod;
    if (std::strcmp(facts.className, "CQRVProxyPluginTxwy") == 0)
        RetriggerJavaCall(contract, pay, "\"event_pay\"; the channel's SDK makes its own order");
    if (std::strcmp(facts.className, "CQRVProxyPluginJoloPlay") == 0 ||
        std::strcmp(facts.className, "CQRVProxyPluginTx") == 0)
        RetriggerJavaCall(contract, pay, "\"event_pay\", before any order: nativePayOrderCallBack() asks for it");
    if (std::strcmp(facts.className, "CQRVProxyPluginEgame2") == 0)
        RetriggerJavaCall(contract, pay, std::string(kPayAfterOrder) + ", unless the game is offline");
    if (std::strcmp(facts.className, "CQRVProxyPluginDuoKoo") == 0)
        RetriggerJavaCall(contract, ChannelCalls::kLogin.Name(),
                          "\"event_login\", and again when the game logs in to its server");
}

// The empty override hides the base version, so the orientation stops here whatever the channel's
// kind.
void CQRVProxyPlugin91::SetDeviceOrientation(DeviceOrientation /*orientation*/) {}

// Neither the plugin's own debug flag nor the delegate is touched. GetDebugMode() is not
// overridden and goes on answering through the base.
void CQRVProxyPlugin91::SetDebugMode(bool /*on*/) {}

void CQRVProxyPlugin91::LogoutAndGotoLogin()
{
    // Delegate() gives the general interface, which the 91 interface inherits virtually. C++
    // allows no static_cast down from a virtual base, so the conversion goes through As<>.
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
    kBaiduUserCenter.On(m_mediator.get(), m_facts.mediator);
}

void CQRVProxyPluginBaiDuMove::GameLoginFail()
{
    AndroidLog("go fail");
    // The qualified name is needed: a plain GameLoginFail() would call this override again without
    // end. ChannelAccount's version forwards to the delegate, whose own override then tells Java.
    ChannelAccount::GameLoginFail();
}

void CQRVProxyBaiDuMovePlatformDelegate::GameLoginFail()
{
    AndroidLog("send login fail");
    kBaiDuMoveLoginFail(m_facts.mediator);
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
    kGioneeTokenUsed(m_facts.mediator);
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
    const JavaStaticMethod pay = PayMethod(kJoloPlayPayWithOrder.Name(), kJoloPlayPayWithOrder.Signature());
    if (!pay)
        return;
    const ChannelPayment& payment = m_pendingPayment;
    const std::string serial =
        QRVProxyUtil::QueryProductOrder(payment.priceRmb, payment.priceYuanbao, payment.productId, payment.quantity,
                                        payment.productName, kChannelZolAndroidJoloplay);
    if (serial.empty())
        return;
    JournalPayment(payment, serial);
    kJoloPlayPayWithOrder.OnFound(pay, serial);
}

std::string CQRVProxyJoloPlayPlatformDelegate::GetOrder()
{
    return kJoloPlayGetOrder(m_facts.mediator);
}

void CQRVProxyPluginJoloPlay::ShowPayView()
{
    ForwardTo(As<IQRVProxyJoloPlayPlatformDelegate>(Delegate()), &IQRVProxyJoloPlayPlatformDelegate::ShowPayView);
}

std::string CQRVProxyPluginJoloPlay::GetOrder()
{
    return ForwardTo(As<IQRVProxyJoloPlayPlatformDelegate>(Delegate()), &IQRVProxyJoloPlayPlatformDelegate::GetOrder);
}

// Owner() is used without a test, so the plugin must already be set when this runs. PluginFields()
// later returns both texts as its last two entries.
void CQRVProxyMeiZuPlatformDelegate::OnSetPlugin()
{
    AndroidLog("meizu __createMeiZuPlugin");
    Owner()->m_strUnit = "个";
    Owner()->m_strSubjectPrefix = "购买";
}

// Both branches give five strings, so the length of the list does not depend on having an owner.
// The subject prefix comes before the unit, the reverse of their declaration in the plugin; keep
// this order, as the strings carry no names.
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
    kOppoGameCenter(m_facts.mediator);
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
    const JavaStaticMethod pay = PayMethod(kTxShowMsg.Name(), kTxShowMsg.Signature());
    if (!pay)
        return;
    const ChannelPayment& payment = TxPendingPayment();
    const std::string payInfo = kTxPayInfo(m_facts.mediator);
    const std::string serial = QRVProxyUtil::QueryProductOrder(payment.priceRmb, payment.priceYuanbao,
                                                               payment.productId, payment.quantity, payInfo,
                                                               kChannelZolAndroidTx);
    JournalPayment(payment, serial);
    kTxShowMsg.OnFound(pay, serial);
}

void CQRVProxyPluginTx::ShowPayView()
{
    ForwardTo(As<IQRVProxyTxPlatformDelegate>(Delegate()), &IQRVProxyTxPlatformDelegate::ShowPayView);
}

// True with an empty serial lets the payment go on without an order from the game server. Clearing
// matters because the string belongs to the caller and could hold an older serial.
bool CQRVProxyTxwyPlatformDelegate::RequestOrder(const ChannelPayment& /*payment*/, std::string& serial)
{
    serial.clear();
    return true;
}

// Adds only the two log lines; the family's version does the work and is named in full so that the
// call does not come back here.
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
    if (PayWithOrder({priceRmb, priceYuanbao, productId, quantity, productName}))
        AndroidLog("end of PayForProduct ==========");
}

bool CQRVProxyXiaoMiPlatformDelegate::RequestOrder(const ChannelPayment& payment, std::string& serial)
{
    if (!CQRVProxyChannelDelegate::RequestOrder(payment, serial))
        return false;
    AndroidLog("strProductID>>>>>>>>>", payment.productId);
    AndroidLog("strProductName>>>>>>>", payment.productName);
    AndroidLog("strOrderSerial>>>>>>>>", serial);
    AndroidLog("before cpp call java");
    return true;
}

void CQRVProxyXMWanPlatformDelegate::PayForProduct(float priceRmb, float priceYuanbao,
                                                   const std::string& productId, int quantity,
                                                   const std::string& productName)
{
    // PluginFields() dereferences Owner() without a test, so a payment without a plugin has to end
    // here, before the family's code takes over.
    if (Owner() == nullptr) {
        AndroidLog("m_pPluginXMWan is null");
        return;
    }
    CQRVProxyChannelDelegate::PayForProduct(priceRmb, priceYuanbao, productId, quantity, productName);
}

// Requires a plugin, which PayForProduct() checks. The seven strings follow the order of their
// declaration in the plugin; keep it, as they are told apart by position only.
std::vector<std::string> CQRVProxyXMWanPlatformDelegate::PluginFields()
{
    const CQRVProxyPluginXMWan& plugin = *Owner();
    return {plugin.m_strSerial,   plugin.m_strAmount,  plugin.m_strAppUserID, plugin.m_strAppOrderID,
            plugin.m_strAppExt1, plugin.m_strAppExt2, plugin.m_strCost};
}

}  // namespace QRVProxy
