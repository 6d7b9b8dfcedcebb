/*
 * Connects the Korean store plugin to its Java mediator, partly through the channel base class and
 * partly through calls of its own. KrGoogleplayFacts() describes the init and pay calls for that
 * base, which then serves Init and the order step of a payment. Extension events split into a
 * plain forward and a login event whose JSON is unpacked first. Role data, support and analytics
 * go straight to Java. JavaCalls() starts from the base contract and replaces the rows this
 * platform handles differently.
 */
#include "platforms/CQRVProxyKr_GoogleplayPlatformDelegate.h"

#include <algorithm>

#include "channels/QRVProxyChannelCalls.h"
#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJavaMember.h"
#include "jni/QRVProxyJniHelper.h"
#include "platforms/CQRVProxyPluginKr_Googleplay.h"
#include "platforms/QRVProxyGoogleGames.h"
#include "server/QRVProxyJson.h"
#include "server/QRVProxyUrlText.h"

namespace QRVProxy {

namespace {

const char* const kMediator = "sdk/proxy/android_kr_googleplay/QRVProxyKr_GoogleplaySdkLibMediator";
using Text = std::string;

// clang-format off
constexpr JavaStatic<void(Text, Text, Text, Text, Text, Text, Text, Text, Text, Text, Text, Text)> kInit{
    "SendInitMessageToHandler", "QRVProxyUtil::InitPlugins, every time"};
// The serial comes first here and both prices are passed, so the JNI argument list is three
// strings followed by "IFF". The name and signature are also used for the lookup in PayForProduct,
// which must match this constant.
constexpr JavaStatic<void(Text, Text, Text, int, float, float)> kPay{
    "SendPayForProductMessageToHandler", kPayAfterOrder,
    {"the order serial from the game server", "the product id", "the product name", "the quantity",
     "the price in RMB", "the price in yuanbao"},
    false, "pay, then call QRVProxyJniMethod.nativeOnCashFinish()"};
constexpr JavaStatic<void(Text, Text)> kSendExtend{"SendExtend", "\"event_set_extend\"",
    {"the parameter \"event\"", "the parameter \"bind_type\" for \"bind\", else empty text"}};
constexpr JavaStatic<void(Text, Text, Text, Text, Text)> kSetGameLoginInfo{"SetSDKGameLoginInfo",
    "\"event_set_extend\" with \"event\" \"game_login_info\"",
    {"the SDK user id", "the SDK passport", "the SDK session id", "the server id", "the support page URL"}, true};
constexpr JavaStatic<void(Text, Text, Text)> kUpdateGameInfo{"updateSDKGameInfo", "\"event_transaction_init\"",
    {"the role id", "the role name", "the server name"}, true};
constexpr JavaStatic<void()> kShowQA{"SendShowQA", "\"event_send_qa\""};
constexpr JavaStatic<void(Text, Text, Text)> kAnalyticsAction{"sendAnalyticsAction", "\"event_statistic\"",
    {"the parameter \"analytics_type\"", "the parameter \"analytics_name\"",
     "the parameter \"analytics_value\""}};
// clang-format on

const std::string kEventBind = "bind";
const std::string kEventGameLoginInfo = "game_login_info";
const std::string kSuccessCode = "0";

// The game server's support page. The path parts are percent-encoded so that
// none can start a query or a fragment; the address stays as every
// game-server request uses it, since it may carry a port.
std::string SupportUrl()
{
    // With the app name "game" and the service path "kr", the result is the server address
    // followed by "/game/kr/support.do". The values are read from the core at the time of the
    // call, so the address follows a later server change.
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

// The static is built on the first call and lives until the process ends, so the reference stays
// valid. The twelve Param entries must match kInit's twelve texts in number and order; as they
// share one type, swapped entries would compile and hand Java the wrong values.
const ChannelFacts& KrGoogleplayFacts()
{
    // The keys go to Java only. Payment fills its arguments itself.
    // clang-format off
    static const ChannelFacts facts = {"CQRVProxyPluginKr_Googleplay", ChannelKind::B, kMediator,
        {kInit.Name(), kInit.Signature(),
         {Param("kr_appid"), Param("kr_appkey"), Param("kr_gameversion"), Param("kr_account"), Param("kr_binding"),
          Param("kr_pay"), Param("kr_mkt"), Param("kr_push"), Param("kr_notice"), Param("kr_analytics"),
          Param("kr_cs"), Param("kr_liveoperation")}},
        {kPay.Signature(), {}},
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

// The login event returns early and so never reaches SendExtend. Other events are forwarded by
// name, known or not. "bind_type" is read for "bind" only: an event "share" that also carries a
// "bind_type" still sends empty text as its second argument.
void CQRVProxyKr_GoogleplayPlatformDelegate::SetExtendParams(const QRVProxyParams& params)
{
    const std::string event = params.GetParam("event");
    if (event == kEventGameLoginInfo) {
        SendGameLoginInfo(params.GetParam("game_login_resp"));
        return;
    }
    const std::string extra = event == kEventBind ? params.GetParam("bind_type") : std::string();
    kSendExtend(kMediator, event, extra);
}

// Unreadable JSON or an absent Java method ends this without a call, but a refused login does not.
// A response with code "0", server "7" and user "u1" sends that user, the passport, the session,
// "7" and the support URL. With code "1" the first four texts are empty and the URL is still sent.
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
    // Built outside the success branch so that a player whose login failed still gets the support
    // page.
    const std::string supportUrl = SupportUrl();
    if (JsonString(root, "code") == kSuccessCode) {
        serverId = JsonString(JsonObject(root, "obj"), "g_serverid");
        // The reference may point into root, so root has to outlive the three reads below.
        const Json::Value& sdkInfo = JsonObject(root, "sdkInfo");
        userId = JsonString(sdkInfo, "sdkUid");
        ppText = JsonString(sdkInfo, "sdkPP");
        sessionId = JsonString(sdkInfo, "sdkSid");
    }
    if (!kSetGameLoginInfo.IsThere(kMediator))
        return;
    AndroidLog("SetExtendParams : gameLoginInfo start  2");
    kSetGameLoginInfo(kMediator, userId, ppText, sessionId, serverId, supportUrl);
}

void CQRVProxyKr_GoogleplayPlatformDelegate::ShowLeaderBoard(const std::string& leaderboardId)
{
    GoogleGames::kShowLeaderboard(kMediator, leaderboardId);
}

void CQRVProxyKr_GoogleplayPlatformDelegate::SendScore(const std::string& leaderboardId, const std::string& score)
{
    GoogleGames::kSendLeaderboardScore(kMediator, leaderboardId, score);
}

void CQRVProxyKr_GoogleplayPlatformDelegate::ShowAchievements()
{
    GoogleGames::kOpenAchievements(kMediator);
}

void CQRVProxyKr_GoogleplayPlatformDelegate::GoogleUnLock(const std::string& achievementId)
{
    GoogleGames::kGoogleUnLock(kMediator, achievementId);
}

// Registers no observer here; it sends the role id, role name and server name as the core holds
// them now. Call it once the role is known, and again after a change of role or server.
void CQRVProxyKr_GoogleplayPlatformDelegate::InitTransactionObserver()
{
    AndroidLog("InitTransactionObserver");
    AndroidLog("InitTransactionObserver start");
    if (!kUpdateGameInfo.IsThere(kMediator))
        return;
    AndroidLog("InitTransactionObserver start  2");
    const QRVProxyCore* core = Core();
    kUpdateGameInfo(kMediator, core->RoleID(), core->RoleName(), core->ServerName());
}

void CQRVProxyKr_GoogleplayPlatformDelegate::PayForProduct(float priceRmb, float priceYuanbao,
                                                           const std::string& productId, int quantity,
                                                           const std::string& productName)
{
    AndroidLog("PayForProduct... ");
    // The method is looked up before the order step, which receives it. When OrderPayment returns
    // false the payment ends here, so Java is not asked to pay; otherwise serial holds the text
    // passed on. OnFound then reuses this lookup.
    const JavaStaticMethod pay = PayMethod(kPay.Name(), kPay.Signature());
    const ChannelPayment payment{priceRmb, priceYuanbao, productId, quantity, productName};
    std::string serial;
    if (!OrderPayment(pay, payment, serial))
        return;
    // The SDK takes both prices as they came, not rounded.
    kPay.OnFound(pay, serial, productId, productName, quantity, priceRmb, priceYuanbao);
}

void CQRVProxyKr_GoogleplayPlatformDelegate::ShowQA()
{
    kShowQA(kMediator);
}

// The event name plays no part; the action is described by the three parameters alone.
void CQRVProxyKr_GoogleplayPlatformDelegate::Statistic(const std::string& /*name*/, const QRVProxyParams& params)
{
    kAnalyticsAction(kMediator, params.GetParam("analytics_type"), params.GetParam("analytics_name"),
                     params.GetParam("analytics_value"));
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
                                      // The removal has to run before the platform's own rows are
                                      // added. Run afterwards, it would match kPay's name and
                                      // delete the new pay row along with the inherited one.
                                      return call.method.method == kPay.Name() ||
                                             call.method.method == ChannelCalls::kStatistic.Name();
                                  }),
                   contract.end());
    AddJavaCalls(contract, kMediator, {kPay.Row(), kSendExtend.Row(), kSetGameLoginInfo.Row()});
    GoogleGames::AddJavaCalls(contract, kMediator);
    // kAnalyticsAction takes the place of the statistics row removed above.
    AddJavaCalls(contract, kMediator, {kUpdateGameInfo.Row(), kShowQA.Row(), kAnalyticsAction.Row()});
    return contract;
}

}  // namespace QRVProxy
