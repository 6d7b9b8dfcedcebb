/*
 * Turns the plugin's operations into calls on one Java mediator class, using constants that hold a
 * method name, its argument types and a description. Init sends the attribution and party texts
 * first and the general init call last. A payment asks the game server for a serial before it goes
 * to Java, while statistics are picked by event name. Leaderboard and achievement calls use the
 * shared GoogleGames constants with this mediator's class name. JavaCalls() reports the same
 * constants as the contract, so a changed signature changes both the call and its declared row.
 */
#include "platforms/CQRVProxyHVTWPlatformDelegate.h"

#include "core/QRVProxyCore.h"
#include "jni/QRVProxyJavaMember.h"
#include "platforms/CQRVProxyHVMediator.h"
#include "platforms/CQRVProxyPluginHV_TW.h"
#include "platforms/QRVProxyGoogleGames.h"
#include "qrvproxysdk/QRVProxyStringUtil.h"
#include "qrvproxysdk/QRVProxyUtil.h"

namespace QRVProxy {

namespace {

const CQRVProxyHVMediator kMediator("sdk/proxy/android_hv_tw/QRVProxyHV_TWSdkLibMediator");
using Text = std::string;

// Only descriptive text for the contract rows; nothing is called through it.
constexpr const char* kInitPlugins = "QRVProxyUtil::InitPlugins";

// clang-format off
constexpr auto kInit = HVInitCall<void(Text, Text, Text, Text, Text, Text, int, int, int, int, int, int, int)>();
constexpr JavaStatic<void(Text)> kAppsflyerConversion{"setAppsflyerConversion", kInitPlugins,
    {"\"hv_tw_appsflyer_appkey\""}};
constexpr JavaStatic<void(Text, Text)> kPartyConversion{"setPartyConversion", kInitPlugins,
    {"\"hv_tw_party_appid\"", "\"hv_tw_party_appkey\""}};
constexpr JavaStatic<void(Text, Text, Text, Text)> kInitParty{"SendInitParty", kInitPlugins,
    {"\"hv_tw_party_login_id\"", "\"hv_tw_party_sigin_id\"", "\"hv_tw_party_lv_id\"", "\"hv_tw_party_lv_array\""}};
// The Java order differs from PayForProduct's: the name comes before the serial, and the price
// comes last. In JNI terms the arguments are three strings, an int and a float, "IF" at the end.
constexpr JavaStatic<void(Text, Text, Text, int, float)> kPay{"SendPayForProductMessageToHandler",
    "\"event_pay\", after the game server's order (also without one)",
    {"the product id", "the product name", "the order serial (may be empty)", "the quantity", "the price in RMB"},
    false, "pay, then call QRVProxyJniMethod.nativeOnCashFinish()"};
constexpr JavaStatic<void(int)> kSetLevel{"SendSetLevelMessageToHandler",
    "\"event_statistic\" named \"statistic_level_event\"", {"\"statistic_level\""}};
// The trailing true goes with the IsThere test in Statistic: a mediator may lack this method, and
// the event is then dropped.
constexpr JavaStatic<void(int)> kSetAllLevel{"SendSetAllLevelMessageToHandler",
    "\"event_statistic\" named \"statistic_all_level_event\"", {"\"statistic_level\""}, true};
constexpr JavaStatic<void(Text, Text)> kSetDockLocation{"setDockLocation",
    "\"event_statistic\" named \"set_dock_location\"", {"\"set_dock_location_x\"", "\"set_dock_location_y\""}};
constexpr JavaStatic<void()> kSetGameExit{"setGameExit", "\"event_statistic\" named \"set_game_exit\""};
constexpr auto kGetIsGoogleLogin = HVGetter("GetIsGoogleLogin");
// clang-format on

int LevelOf(const QRVProxyParams& params)
{
    // Zero is the result whenever the parser leaves the variable unwritten; a text of "35" gives
    // 35.
    int level = 0;
    QRVProxyStringUtil::ParseString2Int(params.GetParam("statistic_level"), level);
    return level;
}

}  // namespace

CQRVProxyHVTWPlatformDelegate::CQRVProxyHVTWPlatformDelegate() : CQRVProxyHVDelegateBase(kMediator) {}

void CQRVProxyHVTWPlatformDelegate::Init(const QRVProxyParams& params)
{
    // Without a plugin nothing is logged or sent, so the attribution calls below are skipped as
    // well.
    if (m_pPlugin == nullptr)
        return;
    const CQRVProxyHVInitSettings settings(params, 1);
    QRVProxyCore* core = Core();
    core->Log("strAppID>>>>>>" + settings.m_strAppId);
    core->Log("strChannel>>>>" + settings.m_strChannel);

    const char* const mediator = kMediator.m_szClass;
    // These three calls come before SendInit, so the Java side has the attribution and party texts
    // by the time its init call arrives. Keep that order when adding a key.
    kAppsflyerConversion(mediator, params.GetParam("hv_tw_appsflyer_appkey"));
    kPartyConversion(mediator, params.GetParam("hv_tw_party_appid"), params.GetParam("hv_tw_party_appkey"));
    kInitParty(mediator, params.GetParam("hv_tw_party_login_id"), params.GetParam("hv_tw_party_sigin_id"),
               params.GetParam("hv_tw_party_lv_id"), params.GetParam("hv_tw_party_lv_array"));
    // The three extra texts must stay in the order of the labels given with kInit in JavaCalls():
    // google key, platform id, game code. They share one type, so a swap would still compile and
    // reach Java in the wrong position.
    kMediator.SendInit(kInit, settings, params.GetParam("hv_google_key"), params.GetParam("hv_platform_id"),
                       params.GetParam("hv_tw_game_code"));
}

// The serial is computed as an argument of kPay, so the server query ends before Java is called.
// The yuanbao price is used for the order only; Java receives the RMB price.
void CQRVProxyHVTWPlatformDelegate::PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId,
                                                  int quantity, const std::string& productName)
{
    // The SDK takes the payment also without a serial.
    kPay(kMediator.m_szClass, productId, productName,
         OrderSerial(priceRmb, priceYuanbao, productId, quantity, productName), quantity, priceRmb);
}

// Opens no view from here: it asks Java for the login flag and stores the result in a static that
// other code can read.
void CQRVProxyHVTWPlatformDelegate::ShowPayView()
{
    const std::string flag = getIsGoogleLogin();
    Core()->Log("flag:" + flag);
    // Only the exact text "0" sets the flag to true; "1" or an empty answer sets it to false, also
    // when it was true before.
    QRVProxyUtil::s_isGoogleLogin = flag == "0";
}

std::string CQRVProxyHVTWPlatformDelegate::OrderSerial(float priceRmb, float priceYuanbao, const std::string& productId,
                                                       int quantity, const std::string& productName)
{
    return QRVProxyUtil::QueryProductOrder(priceRmb, priceYuanbao, productId, quantity, productName, "");
}

// Names are compared exactly, and an unknown one ends after the first log line with nothing sent.
// That first line is written for dock and exit events too, so it does not show that a level was
// reported.
void CQRVProxyHVTWPlatformDelegate::Statistic(const std::string& name, const QRVProxyParams& params)
{
    QRVProxyCore* core = Core();
    core->Log("Statistic level up");
    if (name == "statistic_level_event") {
        core->Log("Statistic level up tongji");
        kSetLevel(kMediator.m_szClass, LevelOf(params));
    } else if (name == "statistic_all_level_event") {
        core->Log("Statistic level up all event");
        core->Log("Statistic level up all event start");
        const int level = LevelOf(params);
        if (kSetAllLevel.IsThere(kMediator.m_szClass)) {
            core->Log("Statistic level up all event begin");
            kSetAllLevel(kMediator.m_szClass, level);
        }
    } else if (name == "set_dock_location") {
        core->Log("set dock location start");
        // The coordinates travel as the texts they came as, unlike the level, which is parsed to
        // an integer first.
        kSetDockLocation(kMediator.m_szClass, params.GetParam("set_dock_location_x"),
                         params.GetParam("set_dock_location_y"));
    } else if (name == "set_game_exit") {
        core->Log("set game exit start");
        kSetGameExit(kMediator.m_szClass);
    }
}

void CQRVProxyHVTWPlatformDelegate::ShowLeaderBoard(const std::string& leaderboardId)
{
    GoogleGames::kShowLeaderboard(kMediator.m_szClass, leaderboardId);
}

void CQRVProxyHVTWPlatformDelegate::SendScore(const std::string& leaderboardId, const std::string& score)
{
    GoogleGames::kSendLeaderboardScore(kMediator.m_szClass, leaderboardId, score);
}

void CQRVProxyHVTWPlatformDelegate::ShowAchievements()
{
    GoogleGames::kOpenAchievements(kMediator.m_szClass);
}

void CQRVProxyHVTWPlatformDelegate::GoogleUnLock(const std::string& achievementId)
{
    GoogleGames::kGoogleUnLock(kMediator.m_szClass, achievementId);
}

// Defined here because the call constants are local to this source file. A new constant that is
// called above also needs its row here, or the contract no longer describes what is called.
JavaContract CQRVProxyPluginHV_TW::JavaCalls() const
{
    JavaContract contract;
    kMediator.AddJavaCalls(contract, kInit, {"\"hv_google_key\"", "\"hv_platform_id\"", "\"hv_tw_game_code\""},
                           {kGetIsGoogleLogin});
    AddJavaCalls(contract, kMediator.m_szClass,
                 {kAppsflyerConversion.Row(), kPartyConversion.Row(), kInitParty.Row(), kPay.Row(), kSetLevel.Row(),
                  kSetAllLevel.Row(), kSetDockLocation.Row(), kSetGameExit.Row()});
    GoogleGames::AddJavaCalls(contract, kMediator.m_szClass);
    return contract;
}

IQRVProxyHVTWPlatformDelegate* __createHVPlugin(CQRVProxyPluginHV_TW* plugin)
{
    // The delegate keeps the pinned mediator object; it goes with the plugin.
    return NewDelegate<CQRVProxyHVTWPlatformDelegate>(plugin, [] { return kMediator.Pin(); });
}

// A free function, so code without a delegate can ask too. Nothing is cached here; another call
// asks Java again.
std::string getIsGoogleLogin()
{
    return kMediator.GetText(kGetIsGoogleLogin);
}

}  // namespace QRVProxy
