#include "platforms/CQRVProxyHVMediator.h"

#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJniCall.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyStringUtil.h"
#include "qrvproxysdk/QRVProxyUtil.h"

namespace QRVProxy {

namespace {

const char* const kFourTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

}  // namespace

CQRVProxyHVInitSettings::CQRVProxyHVInitSettings(const QRVProxyParams& params, int wapRechargeDefault)
    : m_strAppId(params.GetParam(kConfigHvAppId)),
      m_strChannel(QRVProxyUtil::GetChannel()),
      m_strAppKey(params.GetParam(kConfigHvAppKey)),
      m_strPlatformFlag(params.GetParam("hv_platform_flag")),
      m_nWapRecharge(wapRechargeDefault)
{
    QRVProxyStringUtil::ParseString2Int(params.GetParam(kConfigForceNetworkFlag), m_nForceNetwork);
    if (!m_strPlatformFlag.empty())
        QRVProxyStringUtil::ParseString2Int(m_strPlatformFlag, m_nPlatformFlag);
    const std::string sdkType = params.GetParam("hv_sdk_type");
    if (!sdkType.empty())
        QRVProxyStringUtil::ParseString2Int(sdkType, m_nSdkType);
    const std::string wapRecharge = params.GetParam("hv_wap_recharge");
    if (!wapRecharge.empty())
        QRVProxyStringUtil::ParseString2Int(wapRecharge, m_nWapRecharge);
}

bool CQRVProxyHVMediator::HasMethod(const char* method, const char* signature) const
{
    return HasStaticJavaMethod(m_szClass, method, signature);
}

ScopedGlobalRef CQRVProxyHVMediator::Pin() const
{
    if (!HasJavaConstructor(m_szClass))
        return {};
    Core()->Log("HV <init>");
    return NewPinnedJavaObject(m_szClass);
}

void CQRVProxyHVMediator::Login() const
{
    CallStaticJava<void>(m_szClass, "SendLoginMessageToHandler", "()V");
}

void CQRVProxyHVMediator::Logout() const
{
    CallStaticJava<void>(m_szClass, "SendLogoutMessageToHandler", "()V");
}

void CQRVProxyHVMediator::SwitchAccount() const
{
    CallStaticJava<void>(m_szClass, "SendSwitchAccountMessageToHandler", "()V");
}

bool CQRVProxyHVMediator::IsLogin() const
{
    bool found = false;
    const bool login = CallStaticJavaIfFound<bool>(found, m_szClass, "IsLogin", "()Z");
    if (!found)
        return false;
    AndroidLog(login ? "IsLogin JNI_TRUE" : "IsLogin JNI_FALSE");
    return login;
}

void CQRVProxyHVMediator::ShowQA() const
{
    const char* const method = "SendShowQAMessageToHandler";
    if (!HasMethod(method, "()V"))
        return;
    Core()->Log(method);
    CallStaticJava<void>(m_szClass, method, "()V");
}

void CQRVProxyHVMediator::ShowSendQA() const
{
    CallStaticJava<void>(m_szClass, "SendShowSendQAMessageToHandler", "()V");
}

void CQRVProxyHVMediator::SetExtendParams(const QRVProxyParams& params) const
{
    // A game that hands its own extension leaves the platform values alone.
    if (!params.GetParam("hv_extend").empty())
        return;
    CallStaticJava<void>(m_szClass, "SendSetExtendMessageToHandler", kFourTexts, params.GetParam("hv_platform_token"),
                         params.GetParam("hv_platform_passport"), params.GetParam("hv_platform_uuid"),
                         params.GetParam("hv_platform_uid"));
}

void CQRVProxyHVMediator::OnGameLoginFinish() const
{
    AndroidLog("OnGameLoginFinish");
    const QRVProxyCore* core = Core();
    CallStaticJava<void>(m_szClass, "OnGameLoginFinish",
                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                         "Ljava/lang/String;)V",
                         core->RoleName(), core->RoleID(), core->RoleLevel(), core->ServerID(),
                         core->ServerName());
}

void CQRVProxyHVMediator::SetUseAppCheck(bool use) const
{
    AndroidLog(use ? "SetUseAppCheck true" : "SetUseAppCheck false");
    CallStaticJava<void>(m_szClass, "SetUseAppCheck", "(I)V", use ? 1 : 0);
}

void CQRVProxyHVMediator::SetUnUseSdkExit() const
{
    AndroidLog("SetUnUseSdkExit true");
    CallStaticJava<void>(m_szClass, "SetForceUnUseSdkExit", "()V");
}

void CQRVProxyHVMediator::PublishWish(const std::string& serial) const
{
    if (serial.empty())
        AndroidLog("strOrderSerial.empty()......");
    CallStaticJava<void>(m_szClass, "SendCallbackPublishWishMessageToHandler",
                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", serial, "", "");
}

void CQRVProxyHVMediator::AddJavaCalls(JavaContract& contract, const char* initSignature,
                                       const std::vector<std::string>& ownTexts,
                                       const std::vector<std::string>& getters) const
{
    const char* const loginAnswer =
        "log in, then call QRVProxyJniMethod.nativeSetPortAndWord(port, word); on failure nativeOnLoginFail()";
    std::vector<std::string> initArgs = {"the Init parameter \"hv_app_id\"", "the Init parameter \"hv_app_key\"",
                                         "the channel"};
    initArgs.insert(initArgs.end(), ownTexts.begin(), ownTexts.end());
    for (const char* number : {"1 when the orientation is the second, else 0", "the force-network flag",
                               "1 for the inner network", "1 in the review state", "the platform flag",
                               "the SDK type", "the WAP recharge flag"})
        initArgs.emplace_back(number);
    // clang-format off
    const JavaMethodContract calls[] = {
        {"<init>", "()V", JavaMemberKind::Constructor, "the first Init of the plugin", {}, true},
        {"SendInitMessageToHandler", initSignature, JavaMemberKind::Static, "QRVProxyUtil::InitPlugins", initArgs,
         true, "initialise the SDK, then call QRVProxyJniMethod.nativeOnInitFinish()"},
        {"SendLoginMessageToHandler", "()V", JavaMemberKind::Static, "\"event_login\"", {}, false, loginAnswer},
        {"SendLogoutMessageToHandler", "()V", JavaMemberKind::Static, "\"event_logout\"", {}, false,
         "log out, then call QRVProxyJniMethod.nativeOnUserLogout()"},
        {"SendSwitchAccountMessageToHandler", "()V", JavaMemberKind::Static, "\"event_switch_account\"", {}, false,
         loginAnswer},
        {"IsLogin", "()Z", JavaMemberKind::Static, "whenever the game asks whether the player is logged in", {}, true,
         "return whether an account is logged in", kWithoutIsLogin},
        {"SendShowQAMessageToHandler", "()V", JavaMemberKind::Static, "\"event_send_qa\"", {}, true},
        {"SendShowSendQAMessageToHandler", "()V", JavaMemberKind::Static, "QRVProxyUtil::ShowSendQA"},
        {"SendSetExtendMessageToHandler", kFourTexts, JavaMemberKind::Static,
         "\"event_set_extend\" without \"hv_extend\"",
         {"\"hv_platform_token\"", "\"hv_platform_passport\"", "\"hv_platform_uuid\"", "\"hv_platform_uid\""}},
        {"OnGameLoginFinish",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         JavaMemberKind::Static, "\"event_game_login_finish\"",
         {"the role name", "the role id", "the role level", "the server id", "the server name"}},
        {"SetUseAppCheck", "(I)V", JavaMemberKind::Static, "QRVProxyUtil::InitPlugins, when another channel takes the payments",
         {"1 to check the app, else 0"}},
        {"SetForceUnUseSdkExit", "()V", JavaMemberKind::Static,
         "QRVProxyUtil::InitPlugins, when \"zol_android_egame\" takes the payments"},
        {"SendCallbackPublishWishMessageToHandler", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         JavaMemberKind::Static, "QRVProxyUtil::CreateOrderNoForWish",
         {"the order serial", "empty text", "empty text"}},
    };
    // clang-format on
    for (const JavaMethodContract& call : calls) AddJavaCall(contract, m_szClass, call);
    for (const std::string& getter : getters)
        AddJavaCall(contract, m_szClass,
                    {getter, "()Ljava/lang/String;", JavaMemberKind::Static,
                     "QRVProxyJniMethod.nativePayOrderCallBack()", {}, false, "return the SDK's current value"});
}

std::string CQRVProxyHVMediator::GetText(const char* method) const
{
    return CallStaticJava<std::string>(m_szClass, method, "()Ljava/lang/String;");
}

}  // namespace QRVProxy
