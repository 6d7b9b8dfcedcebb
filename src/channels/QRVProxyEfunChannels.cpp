/*
 * Implements two channels through one shared delegate and one shared plugin class, with a facts
 * record per channel for its class name and Java mediator. Init remembers a track level and goes
 * on to Java; later extension, statistic and transaction-observer requests become static Java
 * calls filled with the player's role and server from the core. Payments skip the order request,
 * and share results travel from the plugin to the game as an event. JavaCalls lists the Java calls
 * the delegate makes, so the two must change together.
 */
#include "channels/QRVProxyEfunChannels.h"

#include <algorithm>

#include "channels/QRVProxyChannelArgs.h"
#include "channels/QRVProxyChannelCalls.h"
#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "plugin/QRVProxyDowncast.h"
#include "qrvproxysdk/QRVProxyConstants.h"

namespace QRVProxy {

namespace {

// One key with two uses: in the Init parameters it gives the level to wait for, in the Statistic
// parameters the level just reached.
constexpr const char* kParamEfunTrackLevel = "efun_track_level";
constexpr const char* kStatisticEfunTrack = "efun_statistics_track";

using Text = std::string;

// The twins make the same Java calls, each on its own mediator; the payment
// carries the player in place of an order serial.
// clang-format off
constexpr ChannelInitCall kEfunInit = {kChannelInitMethod, JavaSignatureOf<void(Text)>(),
    {Param(kParamEfunTrackLevel)}};
// Nine values for nine parameters, matched by position: seven texts from kEmpty to kServerID, then
// the int quantity and the float price. Two texts swapped by mistake would still fit the
// signature.
constexpr ChannelPayCall kEfunPay = {JavaSignatureOf<void(Text, Text, Text, Text, Text, Text, Text, int, float)>(),
    {kEmpty, kProductId, kProductName, kRoleName, kRoleID, kRoleLevel, kServerID, kQuantity, kPriceRmb}};
// clang-format on

constexpr ChannelFacts EfunFacts(const char* className, const char* mediator)
{
    return {className, ChannelKind::B, mediator, kEfunInit, kEfunPay, ChannelQuirks().Shares(ShareCall::Texts)};
}

// clang-format off
constexpr auto kRoleInfo = ChannelCalls::GameLoginFinish<void(Text, Text, Text, Text, Text)>(
    "\"event_transaction_init\"",
    {"the role name", "the role id", "the role level", "the server id", "the server name"});
// The order here is server id, role id, role name, while kRoleInfo starts with the role name. All
// are texts, so the compiler cannot notice a mix-up at the call.
constexpr JavaStatic<void(Text, Text, Text)> kInvitation{"Invitation", "\"event_set_extend\"",
    {"the server id", "the role id", "the role name"}, false, "open the vendor's invitation page"};
constexpr JavaStatic<void(Text, Text)> kTrackRookie{"EfunTrackEventType_FinishedRookieProcess",
    "\"event_statistic\" named \"efun_statistics_track\" at the Init parameter \"efun_track_level\"",
    {"the role id", "the level reached"}};
// clang-format on

constexpr ChannelFacts kEfunFacts =
    EfunFacts("CQRVProxyPluginEfun", "sdk/proxy/android_efun/QRVProxyEfunSdkLibMediator");
constexpr ChannelFacts kefunaFacts =
    EfunFacts("CQRVProxyPluginefuna", "sdk/proxy/android_efuna/QRVProxyefunaSdkLibMediator");

}  // namespace

CQRVProxyEfunFamilyDelegate::CQRVProxyEfunFamilyDelegate(const ChannelFacts& facts, const char* delegateName)
    : CQRVProxyChannelDelegate(facts), m_strDelegateName(delegateName)
{
}

void CQRVProxyEfunFamilyDelegate::Init(const QRVProxyParams& params)
{
    m_strTrackLevel = params.GetParam(kParamEfunTrackLevel);
    CallInit(params);
}

// The parameters are ignored: an extension request of whatever content opens the invitation page,
// provided a plugin is attached.
void CQRVProxyEfunFamilyDelegate::SetExtendParams(const QRVProxyParams& /*params*/)
{
    if (m_pPlugin != nullptr)
        Invitation();
}

void CQRVProxyEfunFamilyDelegate::Share(const std::string& content, const std::string& imagePath,
                                        const std::string& url, const QRVProxyParams& params)
{
    AndroidLog(m_strDelegateName + "::Share");
    AndroidLog(ChannelCalls::kShareTexts.Name(), " aaaaa");
    // The qualified name calls the base's sharing code; an unqualified call would come back to
    // this override without end.
    CQRVProxyChannelDelegate::Share(content, imagePath, url, params);
}

void CQRVProxyEfunFamilyDelegate::Statistic(const std::string& name, const QRVProxyParams& params)
{
    AndroidLog(m_strDelegateName + "::Statistic");
    // Other statistic names are logged and dropped. The base's Statistic is not called, which is
    // why JavaCalls takes its row out.
    if (name == kStatisticEfunTrack)
        TrackLevel(params.GetParam(kParamEfunTrackLevel));
}

void CQRVProxyEfunFamilyDelegate::InitTransactionObserver()
{
    if (m_pPlugin != nullptr)
        GetRoleInfo();
}

void CQRVProxyEfunFamilyDelegate::GetRoleInfo()
{
    const QRVProxyCore* core = Core();
    kRoleInfo(m_facts.mediator, core->RoleName(), core->RoleID(), core->RoleLevel(), core->ServerID(),
              core->ServerName());
}

void CQRVProxyEfunFamilyDelegate::Invitation()
{
    const QRVProxyCore* core = Core();
    kInvitation(m_facts.mediator, core->ServerID(), core->RoleID(), core->RoleName());
}

void CQRVProxyEfunFamilyDelegate::TrackLevel(const std::string& level)
{
    AndroidLog(m_strDelegateName + "::TrackLevel");
    AndroidLog("TrackLevel:strLevel:");
    AndroidLog(level);
    AndroidLog(m_strTrackLevel);
    // Equality of text, not "at least": with "5" set at Init, a report of "5" sends the event,
    // while "6" or "05" does not. Nothing records that it was sent, so a second "5" sends it
    // again.
    if (level == m_strTrackLevel)
        kTrackRookie(m_facts.mediator, Core()->RoleID(), level);
}

bool CQRVProxyEfunFamilyDelegate::RequestOrder(const ChannelPayment& /*payment*/, std::string& serial)
{
    // The caller's string may hold an old value, so it is emptied; returning true lets the payment
    // go on without an order.
    serial.clear();
    return true;
}

void CQRVProxyEfunFamilyPlugin::OnShareResult(const std::string& result)
{
    QRVProxyCore* core = Core();
    core->Log("efun share result");
    core->Log(result);
    core->OnProxyToGameEvent(kEventBlogResult, result);
}

JavaContract CQRVProxyEfunFamilyPlugin::JavaCalls() const
{
    JavaContract contract = CQRVProxyChannelPluginBase::JavaCalls();
    // remove_if only moves the kept rows forward and returns the new end; erase then cuts off the
    // leftover tail.
    contract.erase(std::remove_if(contract.begin(), contract.end(),
                                  [](const JavaCallContract& call) {
                                      return call.method.method == ChannelCalls::kStatistic.Name();
                                  }),
                   contract.end());
    RetriggerJavaCall(contract, kChannelPayMethod,
                      "\"event_pay\"; the payment carries the player in place of an order");
    AddJavaCalls(contract, Facts().mediator, {kRoleInfo.Row(), kInvitation.Row(), kTrackRookie.Row()});
    return contract;
}

void CQRVProxyEfunFamilyPlugin::InitTransactionObserver()
{
    // The observer call belongs to the delegate's second interface, so the delegate is cast to it
    // before forwarding.
    ForwardTo(As<IQRVProxyEfunFamilyPlatformDelegate>(Delegate()),
              &IQRVProxyEfunFamilyPlatformDelegate::InitTransactionObserver);
}

// clang-format off
#define QRVPROXY_DEFINE_EFUN(Name, CreatorName) \
    static_assert(ChannelCallsFit(k##Name##Facts)); \
    CQRVProxy##Name##PlatformDelegate::CQRVProxy##Name##PlatformDelegate() \
        : CQRVProxyEfunFamilyDelegate(k##Name##Facts, "CQRVProxy" #Name "PlatformDelegate") \
    { \
    } \
    CQRVProxyPlugin##Name::CQRVProxyPlugin##Name() : CQRVProxyEfunFamilyPlugin(k##Name##Facts) {} \
    IQRVProxyChannelPlatformDelegate* CQRVProxyPlugin##Name::CreateDelegate() \
    { \
        return __create##CreatorName##Plugin(this); \
    } \
    CQRVProxy##Name##PlatformDelegate* __create##CreatorName##Plugin(CQRVProxyPlugin##Name* plugin) \
    { \
        return NewDelegate<CQRVProxy##Name##PlatformDelegate>(plugin, PinnedMediator(k##Name##Facts.mediator)); \
    }
// clang-format on

QRVPROXY_DEFINE_EFUN(Efun, Efun)
QRVPROXY_DEFINE_EFUN(efuna, Efuna)

}  // namespace QRVProxy
