#include "platforms/CQRVProxyHVMediator.h"

#include "core/QRVProxyLog.h"
#include "platforms/QRVProxyMediatorSession.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyStringUtil.h"
#include "qrvproxysdk/QRVProxyUtil.h"

namespace QRVProxy {

namespace {

using Text = std::string;

using MediatorSession::kLogin;
using MediatorSession::kLogout;
using MediatorSession::kSwitchAccount;

// clang-format off
constexpr JavaStatic<void()> kShowQA{"SendShowQAMessageToHandler", "\"event_send_qa\"", {}, true};
constexpr JavaStatic<void()> kShowSendQA{"SendShowSendQAMessageToHandler", "QRVProxyUtil::ShowSendQA"};
constexpr JavaStatic<void(Text, Text, Text, Text)> kSetExtend{"SendSetExtendMessageToHandler",
    "\"event_set_extend\" without \"hv_extend\"",
    {"\"hv_platform_token\"", "\"hv_platform_passport\"", "\"hv_platform_uuid\"", "\"hv_platform_uid\""}};
constexpr JavaStatic<void(Text, Text, Text, Text, Text)> kOnGameLoginFinish{"OnGameLoginFinish",
    "\"event_game_login_finish\"",
    {"the role name", "the role id", "the role level", "the server id", "the server name"}};
constexpr JavaStatic<void(int)> kSetUseAppCheck{"SetUseAppCheck",
    "QRVProxyUtil::InitPlugins, when another channel takes the payments", {"1 to check the app, else 0"}};
constexpr JavaStatic<void()> kSetUnUseSdkExit{"SetForceUnUseSdkExit",
    "QRVProxyUtil::InitPlugins, when \"zol_android_egame\" takes the payments"};
constexpr JavaStatic<void(Text, Text, Text)> kPublishWish{"SendCallbackPublishWishMessageToHandler",
    "QRVProxyUtil::CreateOrderNoForWish", {"the order serial", "empty text", "empty text"}};
// clang-format on

}  // namespace

// Each edition passes its own default for the WAP recharge flag, 0 or 1, and it holds unless the
// game sets "hv_wap_recharge". The other integers start from the defaults in the struct.
CQRVProxyHVInitSettings::CQRVProxyHVInitSettings(const QRVProxyParams& params, int wapRechargeDefault)
    : m_strAppId(params.GetParam(kConfigHvAppId)),
      m_strChannel(QRVProxyUtil::GetChannel()),
      m_strAppKey(params.GetParam(kConfigHvAppKey)),
      m_strPlatformFlag(params.GetParam("hv_platform_flag")),
      m_nWapRecharge(wapRechargeDefault)
{
    // Handed to the parser even when the parameter is empty, while the three values below are
    // parsed just when there is text.
    QRVProxyStringUtil::ParseString2Int(params.GetParam(kConfigForceNetworkFlag), m_nForceNetwork);
    // Without text the number stays 0, which IsSelfUpdate takes as no flag. The raw text is kept
    // as well, because the payment code compares it as a string.
    if (!m_strPlatformFlag.empty())
        QRVProxyStringUtil::ParseString2Int(m_strPlatformFlag, m_nPlatformFlag);
    const std::string sdkType = params.GetParam("hv_sdk_type");
    // An empty parameter leaves the SDK type at 1.
    if (!sdkType.empty())
        QRVProxyStringUtil::ParseString2Int(sdkType, m_nSdkType);
    const std::string wapRecharge = params.GetParam("hv_wap_recharge");
    // An empty parameter leaves the caller's default: an edition that passed 1 still sends 1.
    if (!wapRecharge.empty())
        QRVProxyStringUtil::ParseString2Int(wapRecharge, m_nWapRecharge);
}

ScopedGlobalRef CQRVProxyHVMediator::Pin() const
{
    if (!kPinnedMediator.IsThere(m_szClass))
        return {};
    Core()->Log("HV <init>");
    return kPinnedMediator.Pin(m_szClass);
}

void CQRVProxyHVMediator::Login() const
{
    kLogin(m_szClass);
}

void CQRVProxyHVMediator::Logout() const
{
    kLogout(m_szClass);
}

void CQRVProxyHVMediator::SwitchAccount() const
{
    kSwitchAccount(m_szClass);
}

bool CQRVProxyHVMediator::IsLogin() const
{
    return MediatorSession::IsLogin(m_szClass);
}

void CQRVProxyHVMediator::ShowQA() const
{
    if (!kShowQA.IsThere(m_szClass))
        return;
    Core()->Log(kShowQA.Name());
    kShowQA(m_szClass);
}

void CQRVProxyHVMediator::ShowSendQA() const
{
    kShowSendQA(m_szClass);
}

void CQRVProxyHVMediator::SetExtendParams(const QRVProxyParams& params) const
{
    // A game that hands its own extension leaves the platform values alone.
    if (!params.GetParam("hv_extend").empty())
        return;
    kSetExtend(m_szClass, params.GetParam("hv_platform_token"), params.GetParam("hv_platform_passport"),
               params.GetParam("hv_platform_uuid"), params.GetParam("hv_platform_uid"));
}

void CQRVProxyHVMediator::OnGameLoginFinish() const
{
    AndroidLog(kOnGameLoginFinish.Name());
    const QRVProxyCore* core = Core();
    kOnGameLoginFinish(m_szClass, core->RoleName(), core->RoleID(), core->RoleLevel(), core->ServerID(),
                       core->ServerName());
}

void CQRVProxyHVMediator::SetUseAppCheck(bool use) const
{
    AndroidLog(use ? "SetUseAppCheck true" : "SetUseAppCheck false");
    kSetUseAppCheck(m_szClass, use ? 1 : 0);
}

void CQRVProxyHVMediator::SetUnUseSdkExit() const
{
    AndroidLog("SetUnUseSdkExit true");
    kSetUnUseSdkExit(m_szClass);
}

void CQRVProxyHVMediator::PublishWish(const std::string& serial) const
{
    if (serial.empty())
        AndroidLog("strOrderSerial.empty()......");
    kPublishWish(m_szClass, serial, "", "");
}

std::vector<std::string> CQRVProxyHVMediator::InitArgs(std::vector<std::string> ownTexts)
{
    std::vector<std::string> initArgs = {"the Init parameter \"hv_app_id\"", "the Init parameter \"hv_app_key\"",
                                         "the channel"};
    initArgs.insert(initArgs.end(), ownTexts.begin(), ownTexts.end());
    for (const char* number : {"1 when the orientation is the second, else 0", "the force-network flag",
                               "1 for the inner network", "1 in the review state", "the platform flag",
                               "the SDK type", "the WAP recharge flag"})
        initArgs.emplace_back(number);
    return initArgs;
}

void CQRVProxyHVMediator::AddJavaCalls(JavaContract& contract, const JavaMethodContract& init,
                                       std::initializer_list<JavaStatic<std::string()>> getters) const
{
    AddJavaCall(contract, m_szClass, kPinnedMediator.Row());
    AddJavaCall(contract, m_szClass, init);
    QRVProxy::AddJavaCalls(contract, m_szClass,
                           {kLogin.Row(), kLogout.Row(), kSwitchAccount.Row(), MediatorSession::kIsLogin.Row(),
                            kShowQA.Row(), kShowSendQA.Row(), kSetExtend.Row(), kOnGameLoginFinish.Row(),
                            kSetUseAppCheck.Row(), kSetUnUseSdkExit.Row(), kPublishWish.Row()});
    for (const JavaStatic<std::string()>& getter : getters) AddJavaCall(contract, m_szClass, getter.Row());
}

}  // namespace QRVProxy
