#include "platforms/CQRVProxyHVTWPlatformDelegate.h"

#include "core/CSingleT.h"
#include "core/QRVProxyConstants.h"
#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "core/QRVProxyUtil.h"
#include "jni/QRVProxyJniCall.h"
#include "platforms/CQRVProxyHVMediator.h"
#include "server/QRVProxyStringUtil.h"

namespace QRVProxy {

namespace {

const CQRVProxyHVMediator kMediator("sdk/proxy/android_hv_tw/QRVProxyHV_TWSdkLibMediator");

QRVProxyCore* Core()
{
    return CSingleT<QRVProxyCore>::Instance();
}

int LevelOf(const QRVProxyParams& params)
{
    int level = 0;
    QRVProxyStringUtil::ParseString2Int(params.GetParam("statistic_level"), level);
    return level;
}

}  // namespace

void CQRVProxyHVTWPlatformDelegate::Init(const QRVProxyParams& params)
{
    if (m_pPlugin == nullptr)
        return;
    const std::string appId = params.GetParam(kConfigHvAppId);
    const std::string channel = QRVProxyUtil::GetChannel();
    const std::string forceNetwork = params.GetParam(kConfigForceNetworkFlag);
    const std::string appKey = params.GetParam(kConfigHvAppKey);
    const std::string platformFlag = params.GetParam("hv_platform_flag");
    const std::string sdkType = params.GetParam("hv_sdk_type");
    const std::string wapRecharge = params.GetParam("hv_wap_recharge");
    const std::string googleKey = params.GetParam("hv_google_key");
    const std::string platformId = params.GetParam("hv_platform_id");
    const std::string gameCode = params.GetParam("hv_tw_game_code");
    const std::string appsflyerKey = params.GetParam("hv_tw_appsflyer_appkey");
    const std::string partyId = params.GetParam("hv_tw_party_appid");
    const std::string partyKey = params.GetParam("hv_tw_party_appkey");

    int nForceNetwork = 0;
    QRVProxyStringUtil::ParseString2Int(forceNetwork, nForceNetwork);
    int nPlatformFlag = 0;
    if (!platformFlag.empty())
        QRVProxyStringUtil::ParseString2Int(platformFlag, nPlatformFlag);
    int nSdkType = 1;
    if (!sdkType.empty())
        QRVProxyStringUtil::ParseString2Int(sdkType, nSdkType);
    int nWapRecharge = 1;
    if (!wapRecharge.empty())
        QRVProxyStringUtil::ParseString2Int(wapRecharge, nWapRecharge);

    QRVProxyCore* core = Core();
    core->Log("strAppID>>>>>>" + appId);
    core->Log("strChannel>>>>" + channel);

    CallStaticJava<void>(kMediator.m_szClass, "setAppsflyerConversion", "(Ljava/lang/String;)V", appsflyerKey);
    CallStaticJava<void>(kMediator.m_szClass, "setPartyConversion", "(Ljava/lang/String;Ljava/lang/String;)V", partyId,
                         partyKey);
    CallStaticJava<void>(kMediator.m_szClass, "SendInitParty",
                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                         params.GetParam("hv_tw_party_login_id"), params.GetParam("hv_tw_party_sigin_id"),
                         params.GetParam("hv_tw_party_lv_id"), params.GetParam("hv_tw_party_lv_array"));

    const char* const initMethod = "SendInitMessageToHandler";
    const char* const initSignature =
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
        "Ljava/lang/String;IIIIIII)V";
    if (kMediator.HasMethod(initMethod, initSignature)) {
        core->Log("zol java init");
        CallStaticJava<void>(kMediator.m_szClass, initMethod, initSignature, appId, appKey, channel, googleKey,
                             platformId, gameCode, core->m_eOrientation == kDeviceOrientationSecond ? 1 : 0,
                             nForceNetwork, core->m_bUseInner ? 1 : 0, core->m_bInReviewState ? 1 : 0, nPlatformFlag,
                             nSdkType, nWapRecharge);
        core->Log("zol java init over");
    }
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

void CQRVProxyHVTWPlatformDelegate::Login()
{
    kMediator.Login();
}

void CQRVProxyHVTWPlatformDelegate::Logout()
{
    kMediator.Logout();
}

void CQRVProxyHVTWPlatformDelegate::SwitchAccount()
{
    kMediator.SwitchAccount();
}

bool CQRVProxyHVTWPlatformDelegate::IsLogin()
{
    return kMediator.IsLogin();
}

void CQRVProxyHVTWPlatformDelegate::ShowQA()
{
    kMediator.ShowQA();
}

void CQRVProxyHVTWPlatformDelegate::ShowSendQA()
{
    kMediator.ShowSendQA();
}

void CQRVProxyHVTWPlatformDelegate::SetExtendParams(const QRVProxyParams& params)
{
    if (m_pPlugin != nullptr)
        kMediator.SetExtendParams(params);
}

void CQRVProxyHVTWPlatformDelegate::OnGameLoginFinish()
{
    kMediator.OnGameLoginFinish();
}

void CQRVProxyHVTWPlatformDelegate::CreateOrderNoForWish(float priceRmb, float priceYuanbao,
                                                         const std::string& productId, int quantity,
                                                         const std::string& productName)
{
    kMediator.PublishWish(
        QRVProxyUtil::QueryProductOrder(priceRmb, priceYuanbao, productId, quantity, productName, ""));
}

void CQRVProxyHVTWPlatformDelegate::SetUseAppCheck(bool use)
{
    kMediator.SetUseAppCheck(use);
}

void CQRVProxyHVTWPlatformDelegate::SetUnUseSdkExit()
{
    kMediator.SetUnUseSdkExit();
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

IQRVProxyHVTWPlatformDelegate* __createHVPlugin(CQRVProxyPluginHV_TW* plugin)
{
    auto* delegate = new CQRVProxyHVTWPlatformDelegate();
    delegate->SetPlugin(plugin);
    kMediator.Pin();
    return delegate;
}

std::string getIsGoogleLogin()
{
    return kMediator.GetText("GetIsGoogleLogin");
}

}  // namespace QRVProxy
