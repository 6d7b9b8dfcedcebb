#include "platforms/CQRVProxyKr_GoogleplayPlatformDelegate.h"

#include <algorithm>

#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJniCall.h"
#include "jni/QRVProxyJniHelper.h"
#include "platforms/CQRVProxyPluginKr_Googleplay.h"
#include "server/QRVProxyJson.h"
#include "server/QRVProxyUrlText.h"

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

// Whether the static method is there; for the calls that log before they run.
bool HasMethod(const char* method, const char* signature)
{
    return HasStaticJavaMethod(kMediator, method, signature);
}

// The game server's support page. The path parts are percent-encoded so that
// none can start a query or a fragment; the address stays as every
// game-server request uses it, since it may carry a port.
std::string SupportUrl()
{
    const QRVProxyCore* core = Core();
    return UrlWriter(256)
        .ServerAddress(core->ServerAddr())
        .Text("/")
        .Encoded(core->AppName())
        .Text("/")
        .Encoded(core->ServicePath())
        .Text("/support.do")
        .Take();
}

}  // namespace

const ChannelFacts& KrGoogleplayFacts()
{
    // The keys go to Java only. Payment fills its arguments itself.
    // clang-format off
    static const ChannelFacts facts = {"CQRVProxyPluginKr_Googleplay", ChannelKind::B, kMediator,
        {"SendInitMessageToHandler", kInitSignature,
         {Param("kr_appid"), Param("kr_appkey"), Param("kr_gameversion"), Param("kr_account"), Param("kr_binding"),
          Param("kr_pay"), Param("kr_mkt"), Param("kr_push"), Param("kr_notice"), Param("kr_analytics"),
          Param("kr_cs"), Param("kr_liveoperation")}},
        {kPaySignature, {}},
        ChannelQuirks()};
    // clang-format on
    return facts;
}

CQRVProxyKr_GoogleplayPlatformDelegate::CQRVProxyKr_GoogleplayPlatformDelegate()
    : CQRVProxyChannelDelegate(KrGoogleplayFacts())
{
}

void CQRVProxyKr_GoogleplayPlatformDelegate::Init(const QRVProxyParams& params)
{
    CallInit(params);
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
    Call("OpenAchievements");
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
    CallStaticJava<void>(kMediator, "updateSDKGameInfo", kThreeTexts, core->RoleID(), core->RoleName(),
                         core->ServerName());
}

void CQRVProxyKr_GoogleplayPlatformDelegate::PayForProduct(float priceRmb, float priceYuanbao,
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
    JournalPayment(payment, serial);
    // The SDK takes both prices as they came, not rounded.
    pay.Call(serial, productId, productName, quantity, priceRmb, priceYuanbao);
}

void CQRVProxyKr_GoogleplayPlatformDelegate::ShowQA()
{
    Call("SendShowQA");
}

void CQRVProxyKr_GoogleplayPlatformDelegate::Statistic(const std::string& /*name*/, const QRVProxyParams& params)
{
    CallStaticJava<void>(kMediator, "sendAnalyticsAction", kThreeTexts, params.GetParam("analytics_type"),
                         params.GetParam("analytics_name"), params.GetParam("analytics_value"));
}

CQRVProxyKr_GoogleplayPlatformDelegate* __createKr_GoogleplayPlugin(CQRVProxyPluginKr_Googleplay* plugin)
{
    return NewDelegate<CQRVProxyKr_GoogleplayPlatformDelegate>(plugin, PinnedMediator(kMediator));
}

JavaContract CQRVProxyPluginKr_Googleplay::JavaCalls() const
{
    JavaContract contract = CQRVProxyChannelPluginBase::JavaCalls();
    // Payment and statistics are the platform's own, with other arguments.
    contract.erase(std::remove_if(contract.begin(), contract.end(),
                                  [](const JavaCallContract& call) {
                                      return call.method.method == "SendPayForProductMessageToHandler" ||
                                             call.method.method == "SendStatisticMessageToHandler";
                                  }),
                   contract.end());
    // clang-format off
    const JavaMethodContract calls[] = {
        {"SendPayForProductMessageToHandler", kPaySignature, JavaMemberKind::Static,
         "\"event_pay\", after the game server's order",
         {"the order serial from the game server", "the product id", "the product name", "the quantity",
          "the price in RMB", "the price in yuanbao"},
         false, "pay, then call QRVProxyJniMethod.nativeOnCashFinish()"},
        {"SendExtend", kTwoTexts, JavaMemberKind::Static, "\"event_set_extend\"",
         {"the parameter \"event\"", "the parameter \"bind_type\" for \"bind\", else empty text"}},
        {"SetSDKGameLoginInfo", kGameLoginInfoSignature, JavaMemberKind::Static,
         "\"event_set_extend\" with \"event\" \"game_login_info\"",
         {"the SDK user id", "the SDK passport", "the SDK session id", "the server id", "the support page URL"},
         true},
        {"ShowLeaderboard", kOneText, JavaMemberKind::Static, "\"event_show_leaderboard\"", {"the leaderboard id"}},
        {"SendLeaderboardScore", kTwoTexts, JavaMemberKind::Static, "\"event_send_score\"",
         {"the leaderboard id", "the score"}},
        {"OpenAchievements", "()V", JavaMemberKind::Static, "\"event_show_achievements\""},
        {"GoogleUnLock", kOneText, JavaMemberKind::Static, "\"event_google_unlock\"", {"the achievement id"}},
        {"updateSDKGameInfo", kThreeTexts, JavaMemberKind::Static, "\"event_transaction_init\"",
         {"the role id", "the role name", "the server name"}, true},
        {"SendShowQA", "()V", JavaMemberKind::Static, "\"event_send_qa\""},
        {"sendAnalyticsAction", kThreeTexts, JavaMemberKind::Static, "\"event_statistic\"",
         {"the parameter \"analytics_type\"", "the parameter \"analytics_name\"",
          "the parameter \"analytics_value\""}},
    };
    // clang-format on
    for (const JavaMethodContract& call : calls) AddJavaCall(contract, kMediator, call);
    return contract;
}

}  // namespace QRVProxy
