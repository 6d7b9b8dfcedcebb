#include "platforms/CQRVProxyHVMediator.h"

#include "core/CSingleT.h"
#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJniCall.h"
#include "jni/QRVProxyJniHelper.h"

namespace QRVProxy {

namespace {

const char* const kFourTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

QRVProxyCore* Core()
{
    return CSingleT<QRVProxyCore>::Instance();
}

}  // namespace

bool CQRVProxyHVMediator::HasMethod(const char* method, const char* signature) const
{
    JniMethodInfo_ info;
    if (!QRVProxyJniHelper::getStaticMethodInfo(info, m_szClass, method, signature))
        return false;
    info.env->DeleteLocalRef(info.classID);
    return true;
}

void CQRVProxyHVMediator::Pin() const
{
    JniMethodInfo_ info;
    if (!QRVProxyJniHelper::getMethodInfo(info, m_szClass, "<init>", "()V"))
        return;
    info.env->DeleteLocalRef(info.classID);
    Core()->Log("HV <init>");
    NewPinnedJavaObject(m_szClass);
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
                         core->m_strRoleName, core->m_strRoleID, core->m_strRoleLevel, core->m_strServerID,
                         core->m_strServerName);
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

std::string CQRVProxyHVMediator::GetText(const char* method) const
{
    return CallStaticJava<std::string>(m_szClass, method, "()Ljava/lang/String;");
}

}  // namespace QRVProxy
