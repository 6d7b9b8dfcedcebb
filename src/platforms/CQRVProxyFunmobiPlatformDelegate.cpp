#include "platforms/CQRVProxyFunmobiPlatformDelegate.h"

#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJniCall.h"
#include "platforms/CQRVProxyPluginFunmobi.h"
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

void CallVoid(const char* method)
{
    CallStaticJava<void>(kMediator, method, "()V");
}

}  // namespace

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
    const int isOrientation1 = static_cast<int>(Core()->Orientation()) == 1 ? 1 : 0;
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
                         core->ServerID(), core->RoleID(), core->RoleName(), TruncateToInt(priceRmb),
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
    return NewDelegate<CQRVProxyFunmobiPlatformDelegate>(plugin, PinnedMediator(kMediator));
}

JavaContract CQRVProxyPluginFunmobi::JavaCalls() const
{
    const char* const loginAnswer =
        "log in, then call QRVProxyJniMethod.nativeSetPortAndWord(port, word); on failure nativeOnLoginFail()";
    // clang-format off
    const JavaMethodContract calls[] = {
        {"<init>", "()V", JavaMemberKind::Constructor, "the first Init of the plugin", {}, true},
        {"SendInitMessageToHandler", kInitSignature, JavaMemberKind::Static, "QRVProxyUtil::InitPlugins",
         {"\"funmobi_login_url\"", "\"funmobi_login_account\"", "\"funmobi_login_password\"",
          "\"funmobi_login_channel\"", "\"funmobi_sku_gas\"", "\"funmobi_rc_request\"",
          "\"funmobi_is_googleplay\"", "\"funmobi_iab_public_key\"", "\"funmobi_track_id\"",
          "\"funmobi_track_key\"", "1 when the orientation is 1, else 0"},
         true, "initialise the SDK, then call QRVProxyJniMethod.nativeOnInitFinish()"},
        {"SendShareMessafeToHandler", kFeedShareSignature, JavaMemberKind::Static,
         "QRVProxyUtil::CallFunmobiPlugin with \"facebook_share\"",
         {"\"funmobi_share_link\"", "\"funmobi_share_appname\"", "\"funmobi_share_desc\"",
          "\"funmobi_share_name\"", "\"funmobi_share_caption\"", "\"funmobi_share_place\"",
          "\"funmobi_share_pic\""}},
        {"SendFriendShareToHandler", "(Ljava/lang/String;)V", JavaMemberKind::Static,
         "QRVProxyUtil::CallFunmobiPlugin with \"funmobi_share\"", {"\"funmobi_share_info\""}},
        {"SendLoginMessageToHandler", "()V", JavaMemberKind::Static, "\"event_login\"", {}, false, loginAnswer},
        {"SendLogoutMessageToHandler", "()V", JavaMemberKind::Static, "\"event_logout\"", {}, false,
         "log out, then call QRVProxyJniMethod.nativeOnUserLogout()"},
        {"IsLogin", "()Z", JavaMemberKind::Static, "whenever the game asks whether the player is logged in", {}, true,
         "return whether an account is logged in", kWithoutIsLogin},
        {"SendSwitchAccountMessageToHandler", "()V", JavaMemberKind::Static, "\"event_switch_account\"", {}, false,
         loginAnswer},
        {"SendPayForProductMessageToHandler", kPaySignature, JavaMemberKind::Static, "\"event_pay\"",
         {"the product id", "the product name", "the server id", "the role id", "the role name",
          "the price in whole RMB", "empty text"},
         false, "pay, then call QRVProxyJniMethod.nativeOnCashFinish()"},
        {"sdkQuit", "()V", JavaMemberKind::Static, "\"event_key_back_clicked\"", {}, false,
         "show the exit dialog; on leaving call QRVProxyJniMethod.nativeOnExitGame()"},
        {"SendStatisticMessageToHandler", "(Ljava/lang/String;)V", JavaMemberKind::Static, "\"event_statistic\"",
         {"the statistic event's name"}},
    };
    // clang-format on
    JavaContract contract;
    for (const JavaMethodContract& call : calls) AddJavaCall(contract, kMediator, call);
    return contract;
}

}  // namespace QRVProxy
