// The facts of the carrier stores and the calls they make beyond the family's.
#include "channels/QRVProxyCarrierChannels.h"

#include "channels/QRVProxyChannelArgs.h"
#include "channels/QRVProxyChannelCalls.h"
#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJniCall.h"
#include "qrvproxysdk/QRVProxyUtil.h"

namespace QRVProxy {

namespace {

constexpr ChannelArg kServerAndPassport = Join(ChannelValue::ServerID, ',', ChannelValue::Passport);

using Text = std::string;

constexpr const char* kTwoTexts = JavaSignatureOf<void(Text, Text)>();
constexpr const char* kPriceAndPlayerPay = JavaSignatureOf<void(Text, Text, float, Text)>();

// clang-format off
constexpr CarrierFacts kMMFacts = {{"CQRVProxyPluginMM", ChannelKind::A, "sdk/proxy/android_mm/QRVProxyMMSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(int, Text, Text, Text, Text, Text)>(),
     {kOrientation01, Param("mm_app_id"), Param("mm_app_key"), Param("hv_app_id"), Param("hv_app_key"), Param("force_network_flag")}},
    {JavaSignatureOf<void(Text, Text, Text, Text, Text, int, Text)>(),
     {kProductId, kProductName, kServerID, kRoleID, kRoleName, kIntPriceRmb, kOrderSerial}},
    ChannelQuirks().LogsIsLogin().QuietEmptySerial()},
    CarrierQuirks().OrdersOnline().DropsMediator()};

constexpr CarrierFacts kUnicomFacts = {{"CQRVProxyPluginUnicom", ChannelKind::A, "sdk/proxy/android_unicom/QRVProxyUnicomSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, Text, Text, Text, Text, Text)>(),
     {Param("unicom_app_id"), Param("unicom_cp_code"), Param("unicom_cp_id"), Param("unicom_company_name"),
      Param("unicom_company_phone"), Param("unicom_game_name"), Param("unicom_user_id")}},
    {JavaSignatureOf<void(int, Text, Text, Text, Text)>(),
     {kIntPriceRmb, kOrderSerial, kProductName, kProductId, kNotifyUrl}},
    ChannelQuirks().QuietEmptySerial()},
    CarrierQuirks().OrdersOnline().LogsInit("unicom init")};

constexpr CarrierFacts kEgameFacts = {{"CQRVProxyPluginEgame", ChannelKind::A, "sdk/proxy/android_egame/QRVProxyEgameSdkLibMediator",
    {kChannelInitMethod, kTwoTexts, {kEmpty, kEmpty}},
    {kPriceAndPlayerPay, {kProductName, kOrderSerial, kPriceRmb, kServerAndPassport}},
    ChannelQuirks().QuietEmptySerial()},
    CarrierQuirks().OrdersOnline().LogsCreate("Egame <init>").LogsMoreGames("show user centerd")};

constexpr CarrierFacts kMMOfflineFacts = {{"CQRVProxyPluginMMOffline", ChannelKind::A, "sdk/proxy/android_mm_offline/QRVProxyMMOfflineSdkLibMediator",
    {kChannelInitMethod, kTwoTexts, {Param("mm_offline_app_id"), Param("mm_offline_app_key")}},
    {JavaSignatureOf<void(Text, int, Text)>(), {kProductName, kQuantity, kProductId}},
    ChannelQuirks()},
    CarrierQuirks().LogsPay("PayForProduct")};

// Its configuration keys exist, but the SDK is initialised without them.
constexpr CarrierFacts kWoStoreOfflineFacts = {{"CQRVProxyPluginWoStoreOffline", ChannelKind::A, "sdk/proxy/android_wostore_offline/QRVProxyWoStoreOfflineSdkLibMediator",
    {kChannelInitMethod, kTwoTexts, {kEmpty, kEmpty}},
    {kPriceAndPlayerPay, {kProductName, kEmpty, kPriceRmb, kServerAndPassport}},
    ChannelQuirks()},
    CarrierQuirks().LogsPay("PayForProduct")};

constexpr CarrierFacts kAndGameOfflineFacts = {{"CQRVProxyPluginAndGameOffline", ChannelKind::A, "sdk/proxy/android_andgame_offline/QRVProxyAndGameOfflineSdkLibMediator",
    {kChannelInitMethod, kTwoTexts, {kEmpty, kEmpty}},
    {kPriceAndPlayerPay, {kProductName, kEmpty, kPriceRmb, kServerAndPassport}},
    ChannelQuirks()},
    CarrierQuirks()};

constexpr CarrierFacts kEgameOfflineFacts = {{"CQRVProxyPluginEgameOffline", ChannelKind::A, "sdk/proxy/android_egame_offline/QRVProxyEgameOfflineSdkLibMediator",
    {kChannelInitMethod, kTwoTexts, {kEmpty, kEmpty}},
    {kPriceAndPlayerPay, {kProductName, kEmpty, kPriceRmb, kServerAndPassport}},
    ChannelQuirks()},
    CarrierQuirks()};
// clang-format on

// The store's one mediator object, pinned unless its Java side keeps none.
ScopedGlobalRef NewCarrierMediator(const CarrierFacts& facts)
{
    const char* mediator = facts.channel.mediator;
    if (facts.carrier.createLog != nullptr) {
        if (!ChannelCalls::kConstructor.IsThere(mediator))
            return {};
        AndroidLog(facts.carrier.createLog);
    }
    ScopedGlobalRef object = ChannelCalls::kConstructor.Pin(mediator);
    if (facts.carrier.keepsMediator)
        return object;
    return {};
}

}  // namespace

// The log line is written even when there is no plugin; the init call itself needs one.
void CQRVProxyCarrierDelegate::Init(const QRVProxyParams& params)
{
    if (m_carrier.initLog != nullptr)
        AndroidLog(m_carrier.initLog);
    if (m_pPlugin == nullptr)
        return;
    CallInit(params);
}

// Here the plugin check comes before the log line, the reverse of Init, so a payment without a
// plugin leaves no trace. The five values travel on as one ChannelPayment, whose fields must keep
// this order.
void CQRVProxyCarrierDelegate::PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId,
                                             int quantity, const std::string& productName)
{
    if (m_pPlugin == nullptr)
        return;
    if (m_carrier.payLog != nullptr)
        AndroidLog(m_carrier.payLog);
    PayWithOrder({priceRmb, priceYuanbao, productId, quantity, productName});
}

void CQRVProxyCarrierDelegate::CallMoreGames()
{
    if (m_carrier.moreGamesLog != nullptr)
        AndroidLog(m_carrier.moreGamesLog);
    ChannelCalls::kShowMoreGames(m_facts.mediator);
}

bool CQRVProxyCarrierDelegate::PaysOffline() const
{
    return !m_carrier.ordersOnline || QRVProxyUtil::s_IsOfflineGame;
}

void AdjustCarrierChannelCalls(const ChannelFacts& facts, JavaContract& contract)
{
    for (const CarrierFacts* carrier : {&kMMFacts, &kUnicomFacts, &kEgameFacts, &kMMOfflineFacts, &kWoStoreOfflineFacts,
                                        &kAndGameOfflineFacts, &kEgameOfflineFacts}) {
        if (&carrier->channel != &facts)
            continue;
        RetriggerJavaCall(contract, kChannelPayMethod,
                          carrier->carrier.ordersOnline ? std::string(kPayAfterOrder) + ", unless the game is offline"
                                                        : "\"event_pay\"; an offline store orders nothing");
    }
}

// Written out because MM's delegate class does not fit the naming pattern of
// QRVPROXY_DEFINE_STORE, which gives the other stores their constructors.
CQRVProxyPluginMM::CQRVProxyPluginMM() : CQRVProxyChannelPlugin(kMMFacts.channel) {}

void CQRVProxyPluginMM::Init(const QRVProxyParams& params)
{
    CQRVProxyPlugin::Init(params);
    if (IQRVProxyChannelPlatformDelegate* delegate = Delegate())
        delegate->Init(params);
}

#define QRVPROXY_DEFINE_CARRIER(Name, DelegateClass)                                    \
    static_assert(ChannelCallsFit(k##Name##Facts.channel));                             \
    IQRVProxyChannelPlatformDelegate* CQRVProxyPlugin##Name::CreateDelegate()           \
    {                                                                                   \
        return __create##Name##Plugin(this);                                            \
    }                                                                                   \
    DelegateClass* __create##Name##Plugin(CQRVProxyPlugin##Name* plugin)                \
    {                                                                                   \
        return NewDelegate<DelegateClass>(                                              \
            plugin, [] { return NewCarrierMediator(k##Name##Facts); }, k##Name##Facts); \
    }

#define QRVPROXY_DEFINE_STORE(Name)                                                                    \
    CQRVProxyPlugin##Name::CQRVProxyPlugin##Name() : CQRVProxyChannelPlugin(k##Name##Facts.channel) {} \
    QRVPROXY_DEFINE_CARRIER(Name, CQRVProxy##Name##PlatformDelegate)

QRVPROXY_DEFINE_CARRIER(MM, CQRVProxyPluginMMDelegate)
QRVPROXY_DEFINE_STORE(Unicom)
QRVPROXY_DEFINE_STORE(Egame)
QRVPROXY_DEFINE_STORE(MMOffline)
QRVPROXY_DEFINE_STORE(WoStoreOffline)
QRVPROXY_DEFINE_STORE(AndGameOffline)
QRVPROXY_DEFINE_STORE(EgameOffline)

}  // namespace QRVProxy
