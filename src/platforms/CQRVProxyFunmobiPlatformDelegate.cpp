#include "platforms/CQRVProxyFunmobiPlatformDelegate.h"

#include "core/CSingleT.h"
#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJniCall.h"
#include "server/QRVProxyNumbers.h"

namespace QRVProxy {

namespace {

const char* const kMediator = "sdk/proxy/android_funmobi/QRVProxyFunmobiSdkLibMediator";
const char* const kInitSignature =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V";
const char* const kPaySignature =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I"
    "Ljava/lang/String;)V";
const char* const kFeedShareSignature =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;Ljava/lang/String;)V";

QRVProxyCore* Core()
{
    return CSingleT<QRVProxyCore>::Instance();
}

void CallVoid(const char* method)
{
    CallStaticJava<void>(kMediator, method, "()V");
}

}  // namespace

CQRVProxyFunmobiPlatformDelegate::CQRVProxyFunmobiPlatformDelegate(CQRVProxyPluginFunmobi* plugin,
                                                                   jobject mediator)
    : m_pPlugin(plugin), m_pMediator(mediator)
{
}

void CQRVProxyFunmobiPlatformDelegate::Init(const QRVProxyParams& params)
{
    AndroidLog("funmobi init");
    if (m_pPlugin == nullptr)
        return;
    // The password and the keys go to Java only; none of them is logged.
    const std::string loginUrl = params.GetParam("funmobi_login_url");
    const std::string loginAccount = params.GetParam("funmobi_login_account");
    const std::string loginPassword = params.GetParam("funmobi_login_password");
    const std::string loginChannel = params.GetParam("funmobi_login_channel");
    const std::string skuGas = params.GetParam("funmobi_sku_gas");
    const std::string rcRequest = params.GetParam("funmobi_rc_request");
    const std::string isGooglePlay = params.GetParam("funmobi_is_googleplay");
    const std::string iabPublicKey = params.GetParam("funmobi_iab_public_key");
    const std::string trackId = params.GetParam("funmobi_track_id");
    const std::string trackKey = params.GetParam("funmobi_track_key");
    const int isOrientation1 = static_cast<int>(Core()->m_eOrientation) == 1 ? 1 : 0;
    bool found = false;
    CallStaticJavaIfFound<void>(found, kMediator, "SendInitMessageToHandler", kInitSignature, loginUrl,
                                loginAccount, loginPassword, loginChannel, skuGas, rcRequest, isGooglePlay,
                                iabPublicKey, trackId, trackKey, isOrientation1);
    // The Java strings exist only inside the call, so their line follows it.
    if (found)
        AndroidLog("after jstring settings");
}

void CQRVProxyFunmobiPlatformDelegate::Info(const QRVProxyParams& params, const std::string& type)
{
    Core()->Log("_type:" + type);
    if (type == "facebook_share") {
        CallStaticJava<void>(kMediator, "SendShareMessafeToHandler", kFeedShareSignature,
                             params.GetParam("funmobi_share_link"), params.GetParam("funmobi_share_appname"),
                             params.GetParam("funmobi_share_desc"), params.GetParam("funmobi_share_name"),
                             params.GetParam("funmobi_share_caption"), params.GetParam("funmobi_share_place"),
                             params.GetParam("funmobi_share_pic"));
    } else if (type == "funmobi_share") {
        CallStaticJava<void>(kMediator, "SendFriendShareToHandler", "(Ljava/lang/String;)V",
                             params.GetParam("funmobi_share_info"));
    }
}

void CQRVProxyFunmobiPlatformDelegate::Login()
{
    AndroidLog("Login");
    CallVoid("SendLoginMessageToHandler");
}

void CQRVProxyFunmobiPlatformDelegate::Logout()
{
    AndroidLog("Logout");
    CallVoid("SendLogoutMessageToHandler");
}

bool CQRVProxyFunmobiPlatformDelegate::IsLogin()
{
    bool found = false;
    const bool login = CallStaticJavaIfFound<bool>(found, kMediator, "IsLogin", "()Z");
    if (found)
        AndroidLog(login ? "IsLogin JNI_TRUE" : "IsLogin JNI_FALSE");
    return login;
}

void CQRVProxyFunmobiPlatformDelegate::SwitchAccount()
{
    AndroidLog("SwitchAccount");
    CallVoid("SendSwitchAccountMessageToHandler");
}

void CQRVProxyFunmobiPlatformDelegate::PayForProduct(float priceRmb, float /*priceYuanbao*/,
                                                     const std::string& productId, int /*quantity*/,
                                                     const std::string& productName)
{
    const QRVProxyCore* core = Core();
    CallStaticJava<void>(kMediator, "SendPayForProductMessageToHandler", kPaySignature, productId, productName,
                         core->m_strServerID, core->m_strRoleID, core->m_strRoleName, TruncateToInt(priceRmb),
                         std::string());
}

void CQRVProxyFunmobiPlatformDelegate::ShowExitAd()
{
    CallVoid("sdkQuit");
}

void CQRVProxyFunmobiPlatformDelegate::Statistic(const std::string& name, const QRVProxyParams& /*params*/)
{
    CallStaticJava<void>(kMediator, "SendStatisticMessageToHandler", "(Ljava/lang/String;)V", name);
}

IQRVProxyFunmobiPlatformDelegate* __createFunmobiPlugin(CQRVProxyPluginFunmobi* plugin)
{
    return new CQRVProxyFunmobiPlatformDelegate(plugin, NewPinnedJavaObject(kMediator));
}

}  // namespace QRVProxy
