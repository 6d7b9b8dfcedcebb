#include "platforms/CQRVProxyHVPlatformDelegate.h"

#include "core/CSingleT.h"
#include "core/QRVProxyConstants.h"
#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "core/QRVProxyUtil.h"
#include "jni/QRVProxyJniCall.h"
#include "platforms/CQRVProxyConversionPlugin.h"
#include "platforms/CQRVProxyHVMediator.h"
#include "server/QRVProxyStringUtil.h"

namespace QRVProxy {

std::string strPlatformFlag;
std::string strOrderSerial;

namespace {

const CQRVProxyHVMediator kMediator("sdk/proxy/android_HV/QRVProxyHVSdkLibMediator");

// Orders embedded by the game: "name`serial".
const char* const kOrderInName = "3";
const char* const kSerialSeparator = "`";

QRVProxyCore* Core()
{
    return CSingleT<QRVProxyCore>::Instance();
}

// The order serial from the game server, unless the game embeds it.
void OrderFromServer(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                     const std::string& productName)
{
    if (strPlatformFlag != kOrderInName)
        strOrderSerial = QRVProxyUtil::QueryProductOrder(priceRmb, priceYuanbao, productId, quantity, productName, "");
}

}  // namespace

void CQRVProxyHVPlatformDelegate::Init(const QRVProxyParams& params)
{
    if (m_pPlugin == nullptr)
        return;
    CQRVProxyConversionPlugin::Init(params);

    const std::string appId = params.GetParam(kConfigHvAppId);
    const std::string channel = QRVProxyUtil::GetChannel();
    const std::string forceNetwork = params.GetParam(kConfigForceNetworkFlag);
    const std::string appKey = params.GetParam(kConfigHvAppKey);
    const std::string platformFlag = params.GetParam("hv_platform_flag");
    const std::string sdkType = params.GetParam("hv_sdk_type");
    const std::string smsPay = params.GetParam("hv_app_sms_pay");
    const std::string wapRecharge = params.GetParam("hv_wap_recharge");
    const std::string gameDomain = params.GetParam("hv_game_domain");
    const std::string gameId = params.GetParam("hv_app_game_id");
    const std::string gameVersion = params.GetParam("hv_app_game_version");
    const std::string appOperator = params.GetParam("hv_app_operator");
    const std::string debug = params.GetParam("hv_app_debug");
    strPlatformFlag = platformFlag;
    const std::string shareKey = params.GetParam(kParamShareKey);
    const std::string qqId = params.GetParam("share_qq_id");
    const std::string qqKey = params.GetParam("share_qq_key");
    const std::string wechatId = params.GetParam("share_wechat_id");
    const std::string wechatSecret = params.GetParam("share_wechat_secret");

    int nForceNetwork = 0;
    QRVProxyStringUtil::ParseString2Int(forceNetwork, nForceNetwork);
    int nPlatformFlag = 0;
    if (!platformFlag.empty())
        QRVProxyStringUtil::ParseString2Int(platformFlag, nPlatformFlag);
    m_nPlatformFlag = nPlatformFlag;
    int nSdkType = 1;
    if (!sdkType.empty())
        QRVProxyStringUtil::ParseString2Int(sdkType, nSdkType);
    int nWapRecharge = 0;
    if (!wapRecharge.empty()) {
        Core()->Log("c++ strWapRecharge");
        QRVProxyStringUtil::ParseString2Int(wapRecharge, nWapRecharge);
    }

    QRVProxyCore* core = Core();
    core->Log("strAppID>>>>>>" + appId);
    core->Log("strChannel>>>>" + channel);
    core->Log("strGameId>>>>" + gameId);

    const char* const initMethod = "SendInitMessageToHandler";
    const char* const initSignature =
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
        "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IIIIIII)V";
    if (kMediator.HasMethod(initMethod, initSignature)) {
        core->Log("zol java init");
        CallStaticJava<void>(
            kMediator.m_szClass, initMethod, initSignature, appId, appKey, channel, smsPay, gameDomain, gameId,
            gameVersion, appOperator, debug, core->m_eOrientation == kDeviceOrientationSecond ? 1 : 0, nForceNetwork,
            core->m_bUseInner ? 1 : 0, core->m_bInReviewState ? 1 : 0, nPlatformFlag, nSdkType, nWapRecharge);
        core->Log("zol java init over");
    }
    if (!shareKey.empty())
        CallStaticJava<void>(kMediator.m_szClass, "SendShareSdkParam",
                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                             "Ljava/lang/String;)V",
                             shareKey, qqId, qqKey, wechatId, wechatSecret);
}

bool CQRVProxyHVPlatformDelegate::IsSelfUpdate()
{
    return m_nPlatformFlag == 0;
}

void CQRVProxyHVPlatformDelegate::PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId,
                                                int quantity, const std::string& productName)
{
    OrderFromServer(priceRmb, priceYuanbao, productId, quantity, productName);
    std::string name = productName;
    if (strPlatformFlag == kOrderInName) {
        std::vector<std::string> pieces;
        split(productName, kSerialSeparator, &pieces);
        if (pieces.size() >= 2) {
            strOrderSerial = pieces[1];
            name = pieces[0];
        }
    }
    if (strOrderSerial.empty()) {
        AndroidLog("strOrderSerial.empty()......");
        return;
    }
    const QRVProxyCore* core = Core();
    CallStaticJava<void>(kMediator.m_szClass, "SendPayForProductMessageToHandler",
                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IFLjava/lang/String;"
                         "Ljava/lang/String;)V",
                         strOrderSerial, productId, name, quantity, priceRmb, core->m_strServerID, core->m_strPassport);
}

void CQRVProxyHVPlatformDelegate::ShowPayView()
{
    if (strPlatformFlag != kOrderInName)
        return;
    if (getTypeStr() != "0")
        return;
    QRVProxyUtil::s_token = getTokenStr();
    const std::string uuid = getUuidStr();
    Core()->Log("uuid:" + uuid);
    QRVProxyUtil::s_uuid = uuid;
    const std::string uid = getUidStr();
    Core()->Log("uid:" + uid);
    QRVProxyUtil::s_uid = uid;
}

void CQRVProxyHVPlatformDelegate::Login()
{
    kMediator.Login();
}

void CQRVProxyHVPlatformDelegate::Logout()
{
    kMediator.Logout();
}

void CQRVProxyHVPlatformDelegate::SwitchAccount()
{
    kMediator.SwitchAccount();
}

bool CQRVProxyHVPlatformDelegate::IsLogin()
{
    return kMediator.IsLogin();
}

void CQRVProxyHVPlatformDelegate::ShowQA()
{
    kMediator.ShowQA();
}

void CQRVProxyHVPlatformDelegate::ShowSendQA()
{
    kMediator.ShowSendQA();
}

void CQRVProxyHVPlatformDelegate::SetExtendParams(const QRVProxyParams& params)
{
    if (m_pPlugin != nullptr)
        kMediator.SetExtendParams(params);
}

void CQRVProxyHVPlatformDelegate::OnGameLoginFinish()
{
    kMediator.OnGameLoginFinish();
}

void CQRVProxyHVPlatformDelegate::CreateOrderNoForWish(float priceRmb, float priceYuanbao, const std::string& productId,
                                                       int quantity, const std::string& productName)
{
    // With embedded orders the serial of the last payment is reused.
    OrderFromServer(priceRmb, priceYuanbao, productId, quantity, productName);
    kMediator.PublishWish(strOrderSerial);
}

void CQRVProxyHVPlatformDelegate::SetUseAppCheck(bool use)
{
    kMediator.SetUseAppCheck(use);
}

void CQRVProxyHVPlatformDelegate::SetUnUseSdkExit()
{
    kMediator.SetUnUseSdkExit();
}

void CQRVProxyHVPlatformDelegate::Statistic(const std::string& name, const QRVProxyParams&)
{
    AndroidLog("hv static start");
    bool found = false;
    CallStaticJavaIfFound<void>(found, kMediator.m_szClass, "SendStatisticMessageToHandler", "(Ljava/lang/String;)V",
                                name);
    if (found)
        AndroidLog("hv static end");
}

IQRVProxyHVPlatformDelegate* __createHVPlugin(CQRVProxyPluginHV* plugin)
{
    auto* delegate = new CQRVProxyHVPlatformDelegate();
    delegate->SetPlugin(plugin);
    kMediator.Pin();
    return delegate;
}

std::string getTypeStr()
{
    return kMediator.GetText("GetType");
}

std::string getTokenStr()
{
    return kMediator.GetText("GetToken");
}

std::string getUuidStr()
{
    return kMediator.GetText("GetUuid");
}

std::string getUidStr()
{
    return kMediator.GetText("GetUid");
}

void split(const std::string& text, const std::string& delimiter, std::vector<std::string>* pieces)
{
    std::string::size_type start = 0;
    std::string::size_type match = delimiter.empty() ? std::string::npos : text.find(delimiter);
    while (match != std::string::npos) {
        pieces->push_back(text.substr(start, match - start));
        start = match + 1;
        match = text.find(delimiter, start);
    }
    pieces->push_back(text.substr(start));
}

}  // namespace QRVProxy
