#include "platforms/CQRVProxyKr_GoogleplayPlatformDelegate.h"

#include <json/reader.h>

#include <exception>
#include <memory>

#include "core/CSingleT.h"
#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "core/QRVProxyUtil.h"
#include "jni/QRVProxyJniCall.h"
#include "jni/QRVProxyJniHelper.h"
#include "server/QRVProxyOrderReply.h"

namespace QRVProxy {

namespace {

const char* const kMediator = "sdk/proxy/android_kr_googleplay/QRVProxyKr_GoogleplaySdkLibMediator";
const char* const kInitSignature =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
const char* const kGameLoginInfoSignature =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
const char* const kPaySignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IFF)V";
const char* const kOneText = "(Ljava/lang/String;)V";
const char* const kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
const char* const kThreeTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

const std::string kEventBind = "bind";
const std::string kEventGameLoginInfo = "game_login_info";
const std::string kSuccessCode = "0";

QRVProxyCore* Core()
{
    return CSingleT<QRVProxyCore>::Instance();
}

void CallVoid(const char* method)
{
    CallStaticJava<void>(kMediator, method, "()V");
}

bool CallBool(const char* method)
{
    return CallStaticJava<bool>(kMediator, method, "()Z");
}

// Whether the static method is there; for the calls that log before they run.
bool HasMethod(const char* method, const char* signature)
{
    JniMethodInfo_ info;
    if (!QRVProxyJniHelper::getStaticMethodInfo(info, kMediator, method, signature))
        return false;
    info.env->DeleteLocalRef(info.classID);
    return true;
}

// Any JSON value; text after it makes the whole text no JSON, as for the
// order replies.
bool ParseJson(const std::string& text, Json::Value& root)
{
    static const Json::CharReaderBuilder builder = [] {
        Json::CharReaderBuilder strict;
        strict["failIfExtra"] = true;
        return strict;
    }();
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    // The reader throws for nesting beyond its limit; that too is no JSON here.
    try {
        return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const std::exception&) {
        return false;
    }
}

// The game server's support page. The path parts are percent-encoded so that
// none can start a query or a fragment; the address stays as every
// game-server request uses it, since it may carry a port.
std::string SupportUrl()
{
    const QRVProxyCore* core = Core();
    return "http://" + core->m_strServerAddr + "/" + QRVProxyUtil::UrlEncode(core->m_strAppName) + "/" +
           QRVProxyUtil::UrlEncode(core->m_strServicePath) + "/support.do";
}

}  // namespace

void CQRVProxyKr_GoogleplayPlatformDelegate::SetPlugin(CQRVProxyPluginKr_Googleplay* plugin)
{
    m_pPlugin = plugin;
}

void CQRVProxyKr_GoogleplayPlatformDelegate::Init(const QRVProxyParams& params)
{
    // The keys go to Java only.
    CallStaticJava<void>(kMediator, "SendInitMessageToHandler", kInitSignature, params.GetParam("kr_appid"),
                         params.GetParam("kr_appkey"), params.GetParam("kr_gameversion"), params.GetParam("kr_account"),
                         params.GetParam("kr_binding"), params.GetParam("kr_pay"), params.GetParam("kr_mkt"),
                         params.GetParam("kr_push"), params.GetParam("kr_notice"), params.GetParam("kr_analytics"),
                         params.GetParam("kr_cs"), params.GetParam("kr_liveoperation"));
}

void CQRVProxyKr_GoogleplayPlatformDelegate::SetDeviceOrientation(DeviceOrientation orientation)
{
    CallStaticJava<void>(kMediator, "SetDeviceOrientation", "(I)V", static_cast<int>(orientation));
}

void CQRVProxyKr_GoogleplayPlatformDelegate::SetDebugMode(bool on)
{
    CallStaticJava<void>(kMediator, "SetDebugMode", "(Z)V", on);
}

bool CQRVProxyKr_GoogleplayPlatformDelegate::GetDebugMode()
{
    return CallBool("GetDebugMode");
}

bool CQRVProxyKr_GoogleplayPlatformDelegate::IsLogin()
{
    return CallBool("IsLogin");
}

void CQRVProxyKr_GoogleplayPlatformDelegate::Login()
{
    CallVoid("SendLoginMessageToHandler");
}

void CQRVProxyKr_GoogleplayPlatformDelegate::SwitchAccount()
{
    CallVoid("SendSwitchAccountMessageToHandler");
}

void CQRVProxyKr_GoogleplayPlatformDelegate::Logout()
{
    CallVoid("SendLogoutMessageToHandler");
}

void CQRVProxyKr_GoogleplayPlatformDelegate::ShowUserCenter()
{
    CallVoid("SendShowUserCenterMessageToHandler");
}

bool CQRVProxyKr_GoogleplayPlatformDelegate::IsTryAccount()
{
    return false;
}

void CQRVProxyKr_GoogleplayPlatformDelegate::StopService() {}

void CQRVProxyKr_GoogleplayPlatformDelegate::OnGameLoginFinish()
{
    AndroidLog("OnGameLoginFinish");
}

void CQRVProxyKr_GoogleplayPlatformDelegate::SetExtendParams(const QRVProxyParams& params)
{
    const std::string event = params.GetParam("event");
    if (event == kEventGameLoginInfo) {
        SendGameLoginInfo(params.GetParam("game_login_resp"));
        return;
    }
    const std::string extra = event == kEventBind ? params.GetParam("bind_type") : std::string();
    CallStaticJava<void>(kMediator, "SendExtend", kTwoTexts, event, extra);
}

void CQRVProxyKr_GoogleplayPlatformDelegate::SendGameLoginInfo(const std::string& loginResponse)
{
    // The response carries the SDK session; it is never logged.
    AndroidLog("SetExtendParams : gameLoginInfo");
    AndroidLog("SetExtendParams : gameLoginInfo start");
    Json::Value root;
    if (!ParseJson(loginResponse, root))
        return;
    AndroidLog("SetExtendParams : gameLoginInfo start  1");
    std::string userId;
    std::string ppText;
    std::string sessionId;
    std::string serverId;
    const std::string supportUrl = SupportUrl();
    if (JsonString(root, "code") == kSuccessCode) {
        serverId = JsonString(JsonObject(root, "obj"), "g_serverid");
        const Json::Value& sdkInfo = JsonObject(root, "sdkInfo");
        userId = JsonString(sdkInfo, "sdkUid");
        ppText = JsonString(sdkInfo, "sdkPP");
        sessionId = JsonString(sdkInfo, "sdkSid");
    }
    if (!HasMethod("SetSDKGameLoginInfo", kGameLoginInfoSignature))
        return;
    AndroidLog("SetExtendParams : gameLoginInfo start  2");
    CallStaticJava<void>(kMediator, "SetSDKGameLoginInfo", kGameLoginInfoSignature, userId, ppText, sessionId, serverId,
                         supportUrl);
}

void CQRVProxyKr_GoogleplayPlatformDelegate::ShowLeaderBoard(const std::string& leaderboardId)
{
    CallStaticJava<void>(kMediator, "ShowLeaderboard", kOneText, leaderboardId);
}

void CQRVProxyKr_GoogleplayPlatformDelegate::SendScore(const std::string& leaderboardId, const std::string& score)
{
    CallStaticJava<void>(kMediator, "SendLeaderboardScore", kTwoTexts, leaderboardId, score);
}

void CQRVProxyKr_GoogleplayPlatformDelegate::ShowAchievements()
{
    CallVoid("OpenAchievements");
}

void CQRVProxyKr_GoogleplayPlatformDelegate::GoogleUnLock(const std::string& achievementId)
{
    CallStaticJava<void>(kMediator, "GoogleUnLock", kOneText, achievementId);
}

void CQRVProxyKr_GoogleplayPlatformDelegate::InitTransactionObserver()
{
    AndroidLog("InitTransactionObserver");
    AndroidLog("InitTransactionObserver start");
    if (!HasMethod("updateSDKGameInfo", kThreeTexts))
        return;
    AndroidLog("InitTransactionObserver start  2");
    const QRVProxyCore* core = Core();
    CallStaticJava<void>(kMediator, "updateSDKGameInfo", kThreeTexts, core->m_strRoleID, core->m_strRoleName,
                         core->m_strServerName);
}

void CQRVProxyKr_GoogleplayPlatformDelegate::PayForProduct(float priceRmb, float priceYuanbao,
                                                           const std::string& productId, int quantity,
                                                           const std::string& productName)
{
    AndroidLog("PayForProduct... ");
    const std::string serial =
        QRVProxyUtil::QueryProductOrder(priceRmb, priceYuanbao, productId, quantity, productName, "");
    if (serial.empty()) {
        AndroidLog("strOrderSerial.empty()......");
        return;
    }
    // The SDK takes the prices as they came, not rounded.
    CallStaticJava<void>(kMediator, "SendPayForProductMessageToHandler", kPaySignature, serial, productId, productName,
                         quantity, priceRmb, priceYuanbao);
}

void CQRVProxyKr_GoogleplayPlatformDelegate::FinishTransaction(const std::string& transactionId)
{
    CallStaticJava<void>(kMediator, "FinishTransaction", kOneText, transactionId);
}

bool CQRVProxyKr_GoogleplayPlatformDelegate::GetIsPaying()
{
    return CallBool("GetIsPaying");
}

void CQRVProxyKr_GoogleplayPlatformDelegate::SetIsPaying(bool paying)
{
    CallStaticJava<void>(kMediator, "SetIsPaying", "(Z)V", paying);
}

void CQRVProxyKr_GoogleplayPlatformDelegate::ShowQA()
{
    CallVoid("SendShowQA");
}

void CQRVProxyKr_GoogleplayPlatformDelegate::Statistic(const std::string& /*name*/, const QRVProxyParams& params)
{
    CallStaticJava<void>(kMediator, "sendAnalyticsAction", kThreeTexts, params.GetParam("analytics_type"),
                         params.GetParam("analytics_name"), params.GetParam("analytics_value"));
}

CQRVProxyKr_GoogleplayPlatformDelegate* __createKr_GoogleplayPlugin(CQRVProxyPluginKr_Googleplay* plugin)
{
    auto* delegate = new CQRVProxyKr_GoogleplayPlatformDelegate();
    delegate->SetPlugin(plugin);
    NewPinnedJavaObject(kMediator);
    return delegate;
}

}  // namespace QRVProxy
