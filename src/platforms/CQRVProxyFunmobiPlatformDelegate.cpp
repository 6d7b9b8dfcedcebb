#include "platforms/CQRVProxyFunmobiPlatformDelegate.h"

#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJavaMember.h"
#include "platforms/CQRVProxyPluginFunmobi.h"
#include "platforms/QRVProxyMediatorSession.h"
#include "server/QRVProxyNumbers.h"

namespace QRVProxy {

namespace {

const char* const kMediator = "sdk/proxy/android_funmobi/QRVProxyFunmobiSdkLibMediator";
using Text = std::string;

using MediatorSession::kLogin;
using MediatorSession::kLogout;
using MediatorSession::kSwitchAccount;

// clang-format off
constexpr JavaStatic<void(Text, Text, Text, Text, Text, Text, Text, Text, Text, Text, int)> kInit{
    "SendInitMessageToHandler", "QRVProxyUtil::InitPlugins",
    {"\"funmobi_login_url\"", "\"funmobi_login_account\"", "\"funmobi_login_password\"", "\"funmobi_login_channel\"",
     "\"funmobi_sku_gas\"", "\"funmobi_rc_request\"", "\"funmobi_is_googleplay\"", "\"funmobi_iab_public_key\"",
     "\"funmobi_track_id\"", "\"funmobi_track_key\"", "1 when the orientation is 1, else 0"},
    true, "initialise the SDK, then call QRVProxyJniMethod.nativeOnInitFinish()"};
constexpr JavaStatic<void(Text, Text, Text, Text, Text, Text, Text)> kFeedShare{"SendShareMessafeToHandler",
    "QRVProxyUtil::CallFunmobiPlugin with \"facebook_share\"",
    {"\"funmobi_share_link\"", "\"funmobi_share_appname\"", "\"funmobi_share_desc\"", "\"funmobi_share_name\"",
     "\"funmobi_share_caption\"", "\"funmobi_share_place\"", "\"funmobi_share_pic\""}};
constexpr JavaStatic<void(Text)> kFriendShare{"SendFriendShareToHandler",
    "QRVProxyUtil::CallFunmobiPlugin with \"funmobi_share\"", {"\"funmobi_share_info\""}};
constexpr JavaStatic<void(Text, Text, Text, Text, Text, int, Text)> kPay{"SendPayForProductMessageToHandler",
    "\"event_pay\"",
    {"the product id", "the product name", "the server id", "the role id", "the role name", "the price in whole RMB",
     "empty text"},
    false, "pay, then call QRVProxyJniMethod.nativeOnCashFinish()"};
constexpr JavaStatic<void()> kQuit{"sdkQuit", "\"event_key_back_clicked\"", {}, false,
    "show the exit dialog; on leaving call QRVProxyJniMethod.nativeOnExitGame()"};
constexpr JavaStatic<void(Text)> kStatistic{"SendStatisticMessageToHandler", "\"event_statistic\"",
    {"the statistic event's name"}};
// clang-format on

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
    kInit.IfFound(found, kMediator, loginUrl, loginAccount, loginPassword, loginChannel, skuGas, rcRequest,
                  isGooglePlay, iabPublicKey, trackId, trackKey, isOrientation1);
    // The Java strings exist only inside the call, so their line follows it.
    if (found)
        AndroidLog("after jstring settings");
}

void CQRVProxyFunmobiPlatformDelegate::Info(const QRVProxyParams& params, const std::string& type)
{
    Core()->Log("_type:" + type);
    if (type == "facebook_share") {
        kFeedShare(kMediator, params.GetParam("funmobi_share_link"), params.GetParam("funmobi_share_appname"),
                   params.GetParam("funmobi_share_desc"), params.GetParam("funmobi_share_name"),
                   params.GetParam("funmobi_share_caption"), params.GetParam("funmobi_share_place"),
                   params.GetParam("funmobi_share_pic"));
    } else if (type == "funmobi_share") {
        kFriendShare(kMediator, params.GetParam("funmobi_share_info"));
    }
}

void CQRVProxyFunmobiPlatformDelegate::Login()
{
    AndroidLog("Login");
    kLogin(kMediator);
}

void CQRVProxyFunmobiPlatformDelegate::Logout()
{
    AndroidLog("Logout");
    kLogout(kMediator);
}

bool CQRVProxyFunmobiPlatformDelegate::IsLogin()
{
    return MediatorSession::IsLogin(kMediator);
}

void CQRVProxyFunmobiPlatformDelegate::SwitchAccount()
{
    AndroidLog("SwitchAccount");
    kSwitchAccount(kMediator);
}

void CQRVProxyFunmobiPlatformDelegate::PayForProduct(float priceRmb, float /*priceYuanbao*/,
                                                     const std::string& productId, int /*quantity*/,
                                                     const std::string& productName)
{
    const QRVProxyCore* core = Core();
    kPay(kMediator, productId, productName, core->ServerID(), core->RoleID(), core->RoleName(),
         TruncateToInt(priceRmb), std::string());
}

void CQRVProxyFunmobiPlatformDelegate::ShowExitAd()
{
    kQuit(kMediator);
}

void CQRVProxyFunmobiPlatformDelegate::Statistic(const std::string& name, const QRVProxyParams& /*params*/)
{
    kStatistic(kMediator, name);
}

IQRVProxyFunmobiPlatformDelegate* __createFunmobiPlugin(CQRVProxyPluginFunmobi* plugin)
{
    // The plugin is handed over because Init does nothing while m_pPlugin is null. Pinning needs
    // an instance of the mediator, which is why the contract also lists its constructor.
    return NewDelegate<CQRVProxyFunmobiPlatformDelegate>(plugin, PinnedMediator(kMediator));
}

JavaContract CQRVProxyPluginFunmobi::JavaCalls() const
{
    JavaContract contract;
    AddJavaCalls(contract, kMediator,
                 {kPinnedMediator.Row(), kInit.Row(), kFeedShare.Row(), kFriendShare.Row(), kLogin.Row(), kLogout.Row(),
                  MediatorSession::kIsLogin.Row(), kSwitchAccount.Row(), kPay.Row(), kQuit.Row(), kStatistic.Row()});
    return contract;
}

}  // namespace QRVProxy
