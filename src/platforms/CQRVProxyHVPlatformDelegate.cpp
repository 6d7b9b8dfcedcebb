#include "platforms/CQRVProxyHVPlatformDelegate.h"

#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJavaMember.h"
#include "platforms/CQRVProxyConversionPlugin.h"
#include "platforms/CQRVProxyHVMediator.h"
#include "platforms/CQRVProxyPluginHV.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyUtil.h"

namespace QRVProxy {

// Empty until Init has run, and empty counts as the mode in which the server supplies the serial.
std::string strPlatformFlag;
// Outlives a single call, so that a wish can use the serial a payment left here.
std::string strOrderSerial;

namespace {

const CQRVProxyHVMediator kMediator("sdk/proxy/android_HV/QRVProxyHVSdkLibMediator");
using Text = std::string;

// clang-format off
constexpr auto kInit = HVInitCall<void(Text, Text, Text, Text, Text, Text, Text, Text, Text, int, int, int, int, int,
                                       int, int)>();
constexpr JavaStatic<void(Text, Text, Text, Text, Text)> kShareSdkParam{"SendShareSdkParam",
    "QRVProxyUtil::InitPlugins with \"share_key\"",
    {"\"share_key\"", "\"share_qq_id\"", "\"share_qq_key\"", "\"share_wechat_id\"", "\"share_wechat_secret\""}};
constexpr JavaStatic<void(Text, Text, Text, int, float, Text, Text)> kPay{"SendPayForProductMessageToHandler",
    "\"event_pay\", after the game server's order (or with the one the game embeds)",
    {"the order serial", "the product id", "the product name", "the quantity", "the price in RMB", "the server id",
     "the player's passport"},
    false, "pay, then call QRVProxyJniMethod.nativeOnCashFinish()"};
constexpr JavaStatic<void(Text)> kStatistic{"SendStatisticMessageToHandler", "\"event_statistic\"",
    {"the statistic event's name"}, true};
constexpr auto kGetType = HVGetter("GetType");
constexpr auto kGetToken = HVGetter("GetToken");
constexpr auto kGetUuid = HVGetter("GetUuid");
constexpr auto kGetUid = HVGetter("GetUid");
// clang-format on

// Orders embedded by the game: "name`serial".
const char* const kOrderInName = "3";
const char* const kSerialSeparator = "`";

// The order serial from the game server, unless the game embeds it.
void OrderFromServer(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                     const std::string& productName)
{
    // The raw text is compared, not the parsed number. In the embedded mode the variable is left
    // untouched, and the caller is responsible for it.
    if (strPlatformFlag != kOrderInName)
        strOrderSerial = QRVProxyUtil::QueryProductOrder(priceRmb, priceYuanbao, productId, quantity, productName, "");
}

}  // namespace

CQRVProxyHVPlatformDelegate::CQRVProxyHVPlatformDelegate() : CQRVProxyHVDelegateBase(kMediator) {}

void CQRVProxyHVPlatformDelegate::Init(const QRVProxyParams& params)
{
    if (m_pPlugin == nullptr)
        return;
    CQRVProxyConversionPlugin::Init(params);

    const CQRVProxyHVInitSettings settings(params, 0);
    const std::string gameId = params.GetParam("hv_app_game_id");
    strPlatformFlag = settings.m_strPlatformFlag;
    m_nPlatformFlag = settings.m_nPlatformFlag;
    QRVProxyCore* core = Core();
    if (!params.GetParam("hv_wap_recharge").empty())
        core->Log("c++ strWapRecharge");
    core->Log("strAppID>>>>>>" + settings.m_strAppId);
    core->Log("strChannel>>>>" + settings.m_strChannel);
    core->Log("strGameId>>>>" + gameId);

    kMediator.SendInit(kInit, settings, params.GetParam("hv_app_sms_pay"), params.GetParam("hv_game_domain"), gameId,
                       params.GetParam("hv_app_game_version"), params.GetParam("hv_app_operator"),
                       params.GetParam("hv_app_debug"));
    const std::string shareKey = params.GetParam(kParamShareKey);
    if (!shareKey.empty())
        kShareSdkParam(kMediator.m_szClass, shareKey, params.GetParam("share_qq_id"), params.GetParam("share_qq_key"),
                       params.GetParam("share_wechat_id"), params.GetParam("share_wechat_secret"));
}

// Before Init the number is 0, so the answer is true. A flag parsed as 3 makes it false.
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
    kPay(kMediator.m_szClass, strOrderSerial, productId, name, quantity, priceRmb, core->ServerID(),
         core->Passport());
}

// Opens no view of its own; it fetches the account values from Java and leaves them in
// QRVProxyUtil for other code to read.
void CQRVProxyHVPlatformDelegate::ShowPayView()
{
    if (strPlatformFlag != kOrderInName)
        return;
    // A class without GetType yields empty text, which is not "0", so the stored values stay as
    // they were.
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

std::string CQRVProxyHVPlatformDelegate::OrderSerial(float priceRmb, float priceYuanbao, const std::string& productId,
                                                     int quantity, const std::string& productName)
{
    OrderFromServer(priceRmb, priceYuanbao, productId, quantity, productName);
    return strOrderSerial;
}

void CQRVProxyHVPlatformDelegate::Statistic(const std::string& name, const QRVProxyParams&)
{
    AndroidLog("hv static start");
    bool found = false;
    kStatistic.IfFound(found, kMediator.m_szClass, name);
    if (found)
        AndroidLog("hv static end");
}

JavaContract CQRVProxyPluginHV::JavaCalls() const
{
    JavaContract contract = CQRVProxyConversionPlugin::JavaCalls();
    kMediator.AddJavaCalls(contract, kInit,
                           {"\"hv_app_sms_pay\"", "\"hv_game_domain\"", "\"hv_app_game_id\"", "\"hv_app_game_version\"",
                            "\"hv_app_operator\"", "\"hv_app_debug\""},
                           {kGetType, kGetToken, kGetUuid, kGetUid});
    AddJavaCalls(contract, kMediator.m_szClass, {kShareSdkParam.Row(), kPay.Row(), kStatistic.Row()});
    return contract;
}

IQRVProxyHVPlatformDelegate* __createHVPlugin(CQRVProxyPluginHV* plugin)
{
    // The delegate keeps the pinned mediator object; it goes with the plugin.
    return NewDelegate<CQRVProxyHVPlatformDelegate>(plugin, [] { return kMediator.Pin(); });
}

std::string getTypeStr()
{
    return kMediator.GetText(kGetType);
}

std::string getTokenStr()
{
    return kMediator.GetText(kGetToken);
}

std::string getUuidStr()
{
    return kMediator.GetText(kGetUuid);
}

std::string getUidStr()
{
    return kMediator.GetText(kGetUid);
}

// Appends to pieces without clearing it. With "`" as the delimiter, "name`serial" matches at 4,
// which gives "name", and the rest from 5 gives "serial".
void split(const std::string& text, const std::string& delimiter, std::vector<std::string>* pieces)
{
    std::string::size_type start = 0;
    // An empty delimiter would match at each position, so it is treated as no match and the text
    // stays whole.
    std::string::size_type match = delimiter.empty() ? std::string::npos : text.find(delimiter);
    while (match != std::string::npos) {
        pieces->push_back(text.substr(start, match - start));
        start = match + 1;
        match = text.find(delimiter, start);
    }
    // The rest is added even when it is empty, so at least one piece comes out: "name`" gives
    // "name" and an empty text.
    pieces->push_back(text.substr(start));
}

}  // namespace QRVProxy
