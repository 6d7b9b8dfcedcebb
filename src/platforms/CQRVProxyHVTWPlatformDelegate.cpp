#include "platforms/CQRVProxyHVTWPlatformDelegate.h"

#include "core/QRVProxyCore.h"
#include "jni/QRVProxyJniCall.h"
#include "platforms/CQRVProxyHVMediator.h"
#include "platforms/CQRVProxyPluginHV_TW.h"
#include "qrvproxysdk/QRVProxyStringUtil.h"
#include "qrvproxysdk/QRVProxyUtil.h"

namespace QRVProxy {

namespace {

const CQRVProxyHVMediator kMediator("sdk/proxy/android_hv_tw/QRVProxyHV_TWSdkLibMediator");

int LevelOf(const QRVProxyParams& params)
{
    int level = 0;
    QRVProxyStringUtil::ParseString2Int(params.GetParam("statistic_level"), level);
    return level;
}

}  // namespace

CQRVProxyHVTWPlatformDelegate::CQRVProxyHVTWPlatformDelegate() : CQRVProxyHVDelegateBase(kMediator) {}

void CQRVProxyHVTWPlatformDelegate::Init(const QRVProxyParams& params)
{
    if (m_pPlugin == nullptr)
        return;
    const CQRVProxyHVInitSettings settings(params, 1);
    QRVProxyCore* core = Core();
    core->Log("strAppID>>>>>>" + settings.m_strAppId);
    core->Log("strChannel>>>>" + settings.m_strChannel);

    CallStaticJava<void>(kMediator.m_szClass, "setAppsflyerConversion", "(Ljava/lang/String;)V",
                         params.GetParam("hv_tw_appsflyer_appkey"));
    CallStaticJava<void>(kMediator.m_szClass, "setPartyConversion", "(Ljava/lang/String;Ljava/lang/String;)V",
                         params.GetParam("hv_tw_party_appid"), params.GetParam("hv_tw_party_appkey"));
    CallStaticJava<void>(kMediator.m_szClass, "SendInitParty",
                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                         params.GetParam("hv_tw_party_login_id"), params.GetParam("hv_tw_party_sigin_id"),
                         params.GetParam("hv_tw_party_lv_id"), params.GetParam("hv_tw_party_lv_array"));
    kMediator.SendInit(
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
        "Ljava/lang/String;IIIIIII)V",
        settings, params.GetParam("hv_google_key"), params.GetParam("hv_platform_id"),
        params.GetParam("hv_tw_game_code"));
}

void CQRVProxyHVTWPlatformDelegate::PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId,
                                                  int quantity, const std::string& productName)
{
    // The SDK takes the payment also without a serial.
    const std::string serial =
        QRVProxyUtil::QueryProductOrder(priceRmb, priceYuanbao, productId, quantity, productName, "");
    CallStaticJava<void>(kMediator.m_szClass, "SendPayForProductMessageToHandler",
                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IF)V", productId, productName, serial,
                         quantity, priceRmb);
}

void CQRVProxyHVTWPlatformDelegate::ShowPayView()
{
    const std::string flag = getIsGoogleLogin();
    Core()->Log("flag:" + flag);
    QRVProxyUtil::s_isGoogleLogin = flag == "0";
}

void CQRVProxyHVTWPlatformDelegate::CreateOrderNoForWish(float priceRmb, float priceYuanbao,
                                                         const std::string& productId, int quantity,
                                                         const std::string& productName)
{
    kMediator.PublishWish(
        QRVProxyUtil::QueryProductOrder(priceRmb, priceYuanbao, productId, quantity, productName, ""));
}

void CQRVProxyHVTWPlatformDelegate::Statistic(const std::string& name, const QRVProxyParams& params)
{
    QRVProxyCore* core = Core();
    core->Log("Statistic level up");
    if (name == "statistic_level_event") {
        core->Log("Statistic level up tongji");
        CallStaticJava<void>(kMediator.m_szClass, "SendSetLevelMessageToHandler", "(I)V", LevelOf(params));
    } else if (name == "statistic_all_level_event") {
        core->Log("Statistic level up all event");
        core->Log("Statistic level up all event start");
        const int level = LevelOf(params);
        const char* const method = "SendSetAllLevelMessageToHandler";
        if (kMediator.HasMethod(method, "(I)V")) {
            core->Log("Statistic level up all event begin");
            CallStaticJava<void>(kMediator.m_szClass, method, "(I)V", level);
        }
    } else if (name == "set_dock_location") {
        core->Log("set dock location start");
        CallStaticJava<void>(kMediator.m_szClass, "setDockLocation", "(Ljava/lang/String;Ljava/lang/String;)V",
                             params.GetParam("set_dock_location_x"), params.GetParam("set_dock_location_y"));
    } else if (name == "set_game_exit") {
        core->Log("set game exit start");
        CallStaticJava<void>(kMediator.m_szClass, "setGameExit", "()V");
    }
}

void CQRVProxyHVTWPlatformDelegate::ShowLeaderBoard(const std::string& leaderboardId)
{
    CallStaticJava<void>(kMediator.m_szClass, "ShowLeaderboard", "(Ljava/lang/String;)V", leaderboardId);
}

void CQRVProxyHVTWPlatformDelegate::SendScore(const std::string& leaderboardId, const std::string& score)
{
    CallStaticJava<void>(kMediator.m_szClass, "SendLeaderboardScore", "(Ljava/lang/String;Ljava/lang/String;)V",
                         leaderboardId, score);
}

void CQRVProxyHVTWPlatformDelegate::ShowAchievements()
{
    CallStaticJava<void>(kMediator.m_szClass, "OpenAchievements", "()V");
}

void CQRVProxyHVTWPlatformDelegate::GoogleUnLock(const std::string& achievementId)
{
    CallStaticJava<void>(kMediator.m_szClass, "GoogleUnLock", "(Ljava/lang/String;)V", achievementId);
}

JavaContract CQRVProxyPluginHV_TW::JavaCalls() const
{
    JavaContract contract;
    kMediator.AddJavaCalls(contract,
                           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                           "Ljava/lang/String;IIIIIII)V",
                           {"\"hv_google_key\"", "\"hv_platform_id\"", "\"hv_tw_game_code\""}, {"GetIsGoogleLogin"});
    const char* const init = "QRVProxyUtil::InitPlugins";
    const char* const leveled = "\"event_statistic\" named \"statistic_level_event\"";
    // clang-format off
    const JavaMethodContract calls[] = {
        {"setAppsflyerConversion", "(Ljava/lang/String;)V", JavaMemberKind::Static, init,
         {"\"hv_tw_appsflyer_appkey\""}},
        {"setPartyConversion", "(Ljava/lang/String;Ljava/lang/String;)V", JavaMemberKind::Static, init,
         {"\"hv_tw_party_appid\"", "\"hv_tw_party_appkey\""}},
        {"SendInitParty", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         JavaMemberKind::Static, init,
         {"\"hv_tw_party_login_id\"", "\"hv_tw_party_sigin_id\"", "\"hv_tw_party_lv_id\"",
          "\"hv_tw_party_lv_array\""}},
        {"SendPayForProductMessageToHandler", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IF)V",
         JavaMemberKind::Static, "\"event_pay\", after the game server's order (also without one)",
         {"the product id", "the product name", "the order serial (may be empty)", "the quantity",
          "the price in RMB"},
         false, "pay, then call QRVProxyJniMethod.nativeOnCashFinish()"},
        {"SendSetLevelMessageToHandler", "(I)V", JavaMemberKind::Static, leveled, {"\"statistic_level\""}},
        {"SendSetAllLevelMessageToHandler", "(I)V", JavaMemberKind::Static,
         "\"event_statistic\" named \"statistic_all_level_event\"", {"\"statistic_level\""}, true},
        {"setDockLocation", "(Ljava/lang/String;Ljava/lang/String;)V", JavaMemberKind::Static,
         "\"event_statistic\" named \"set_dock_location\"",
         {"\"set_dock_location_x\"", "\"set_dock_location_y\""}},
        {"setGameExit", "()V", JavaMemberKind::Static, "\"event_statistic\" named \"set_game_exit\""},
        {"ShowLeaderboard", "(Ljava/lang/String;)V", JavaMemberKind::Static, "\"event_show_leaderboard\"",
         {"the leaderboard id"}},
        {"SendLeaderboardScore", "(Ljava/lang/String;Ljava/lang/String;)V", JavaMemberKind::Static,
         "\"event_send_score\"", {"the leaderboard id", "the score"}},
        {"OpenAchievements", "()V", JavaMemberKind::Static, "\"event_show_achievements\""},
        {"GoogleUnLock", "(Ljava/lang/String;)V", JavaMemberKind::Static, "\"event_google_unlock\"",
         {"the achievement id"}},
    };
    // clang-format on
    for (const JavaMethodContract& call : calls) AddJavaCall(contract, kMediator.m_szClass, call);
    return contract;
}

IQRVProxyHVTWPlatformDelegate* __createHVPlugin(CQRVProxyPluginHV_TW* plugin)
{
    // The delegate keeps the pinned mediator object; it goes with the plugin.
    return NewDelegate<CQRVProxyHVTWPlatformDelegate>(plugin, [] { return kMediator.Pin(); });
}

std::string getIsGoogleLogin()
{
    return kMediator.GetText("GetIsGoogleLogin");
}

}  // namespace QRVProxy
