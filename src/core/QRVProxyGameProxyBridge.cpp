/*
 * Carries events both ways between the game and the plugins. A game event is looked up in s_routes
 * and handed to a member function, which takes its plugin from the manager, either from a role
 * slot such as account or payment, or by channel id. Where the plugin is absent most handlers
 * simply stop, while a payment is refused with a reason. In the other direction, an event and its
 * data go to one Lua function on the core's Lua state. The login steps share m_strLoginType: the
 * login event stores it, and _OnLogin and _DoGameLogin read it later.
 */
#include "qrvproxysdk/QRVProxyGameProxyBridge.h"

#include "channels/QRVProxyChannelSpecials.h"
#include "channels/QRVProxyEfunChannels.h"
#include "channels/QRVProxyIosChannels.h"
#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "core/QRVProxyPayCheck.h"
#include "lua/QRVProxyLuaUtil.h"
#include "platforms/CQRVProxyAppstorePlugin.h"
#include "platforms/CQRVProxyBlogPluginQrvshareSdk.h"
#include "platforms/CQRVProxyBlogPluginShareSdk.h"
#include "platforms/CQRVProxyBlogPluginSina.h"
#include "platforms/CQRVProxyBlogPluginTencent.h"
#include "platforms/CQRVProxyPluginFacebook.h"
#include "platforms/CQRVProxyPluginFunmobi.h"
#include "platforms/CQRVProxyPluginHV.h"
#include "platforms/CQRVProxyPluginHV_TW.h"
#include "platforms/CQRVProxyPluginJPush.h"
#include "platforms/CQRVProxyPluginKr_Googleplay.h"
#include "platforms/CQRVProxyPluginWeixin.h"
#include "platforms/CQRVProxyPluginXGPush.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyUtil.h"

namespace QRVProxy {

namespace {

// The two login types that leave the account plugin aside. The Facebook type is compared with the
// value in the current event, the Funmobi type with the remembered m_strLoginType. So a login
// event without parameters still takes the Funmobi route after a Funmobi login, but after a
// Facebook one it goes to the account plugin.
const std::string kLoginTypeFunmobi = "tw_funmobi_login";
const std::string kLoginTypeFacebook = "facebook";

CQRVProxyPluginManager* Manager()
{
    return CQRVProxyPluginManager::Instance();
}

// An empty key or secret in a share event keeps the plugin's own.
template <typename Plugin>
void KeepGivenShareKeys(Plugin& plugin, const std::string& key, const std::string& secret)
{
    // Key and secret are judged separately: with key "" and secret "s" the plugin keeps its key
    // and takes "s" as its secret.
    if (!key.empty())
        plugin.m_strShareKey = key;
    if (!secret.empty())
        plugin.m_strShareSecret = secret;
}

}  // namespace

// Compared in this order; the first match runs.
const QRVProxyGameProxyBridge::Route QRVProxyGameProxyBridge::s_routes[] = {
    {kEventKeyBackClicked, nullptr, &QRVProxyGameProxyBridge::_OnShowExitAD},
    {kEventAppWillEnterForground, nullptr, &QRVProxyGameProxyBridge::_OnIgnore},
    {kEventRestartGame, nullptr, &QRVProxyGameProxyBridge::_OnRestart},
    {kEventEnterGame, nullptr, &QRVProxyGameProxyBridge::_OnEnterGame},
    {kEventLogout, "logout event start", &QRVProxyGameProxyBridge::_OnLogout},
    {kEventLogin, nullptr, &QRVProxyGameProxyBridge::_OnLoginEvent},
    {kEventSwitchAccount, "first 2 on switchaccount", &QRVProxyGameProxyBridge::_OnSwitchAccount},
    {kEventSendQa, nullptr, &QRVProxyGameProxyBridge::_OnShowQA},
    {kEventPay, nullptr, &QRVProxyGameProxyBridge::_OnPay},
    {kEventAppWillEnterBackground, nullptr, &QRVProxyGameProxyBridge::_OnEnterBackground},
    {kEventShowUserCenter, nullptr, &QRVProxyGameProxyBridge::_OnShowUserCenter},
    {kEventShare, "do share a", &QRVProxyGameProxyBridge::_OnShare},
    {kEventAuthorizationLogin, nullptr, &QRVProxyGameProxyBridge::_DoOlderUserAuthorization},
    {kEventGameLoginFinish, nullptr, &QRVProxyGameProxyBridge::_OnGameLoginFinish},
    {kEventTransactionInit, nullptr, &QRVProxyGameProxyBridge::_OnInitTransactionObserver},
    {kEventSetExtend, nullptr, &QRVProxyGameProxyBridge::_OnSetExtend},
    {kEventStatistic, nullptr, &QRVProxyGameProxyBridge::_OnStatistic},
    {kEventGameLoginFail, "into bridge login fail", &QRVProxyGameProxyBridge::_OnGameLoginFail},
    {kEventShowLeaderboard, "show leaderboard", &QRVProxyGameProxyBridge::_OnShowLeaderBoard},
    {kEventShowAchievements, "show achievements", &QRVProxyGameProxyBridge::_OnShowAchievements},
    {kEventGoogleUnlock, "google unlock", &QRVProxyGameProxyBridge::_OnGoogleUnLock},
    {kEventSendScore, "google send score", &QRVProxyGameProxyBridge::_OnSendScore},
};

QRVProxyGameProxyBridge::QRVProxyGameProxyBridge() = default;

QRVProxyGameProxyBridge::~QRVProxyGameProxyBridge() = default;

// Calls the Lua function whose registry id is m_nfnOnProxyToGameEvent, with the event and its data
// as two strings. The id 0 means none is registered; the event is then dropped before any other
// step, the open id query included.
void QRVProxyGameProxyBridge::OnProxyToGameEvent(const std::string& event, const std::string& data)
{
    if (m_nfnOnProxyToGameEvent == 0)
        return;
    // For a finished login the data is the channel id. On these two channels the open id query is
    // started before the game hears of the login, so keep it ahead of the Lua call.
    if (event == kEventLoginFinish && (data == kChannelZolIos || data == kChannelZolAndroid))
        QRVProxyUtil::QueryUserOpenId();
    QRVProxyLuaUtil::ExecuteFuncString2(Core()->LuaState(), m_nfnOnProxyToGameEvent, event, data);
}

// Walks s_routes from the top and runs at most one handler. An event without an entry leaves only
// the arrival line in the log. The parameters are not logged here; handlers write out the ones
// they choose.
void QRVProxyGameProxyBridge::OnGameToProxyEvent(const std::string& event, const QRVProxyParams& params)
{
    AndroidLog("OnGameToProxyEvent==>event: ", event);
    for (const Route& route : s_routes) {
        if (event != route.event)
            continue;
        // The route's own line is optional, and it is written before the handler runs, so it shows
        // up even if the handler then finds no plugin.
        if (route.log != nullptr)
            AndroidLog(route.log);
        (this->*route.handler)(params);
        return;
    }
}

// Stores the server id and login type, then picks the route: Facebook goes straight to the Funmobi
// plugin, everything else goes on to _OnLogin.
void QRVProxyGameProxyBridge::_OnLoginEvent(const QRVProxyParams& params)
{
    std::string serverId;
    std::string loginType;
    // Without parameters both locals stay empty. The shared server id is then cleared below, while
    // m_strLoginType keeps the type of the earlier event.
    if (!params.IsEmpty()) {
        serverId = params.GetParam(kParamServerId);
        loginType = params.GetParam("login_type");
        m_strLoginType = loginType;
    }
    Core()->SetShared(QRVProxyCore::Shared::ServerID, serverId);
    if (loginType == kLoginTypeFacebook) {
        // This map is made here and must be released here, after the call that reads it.
        // CallFunmobiPlugin looks for the plugin under four channel ids and does nothing if the
        // first one found is not a Funmobi plugin. The return keeps the account plugin from being
        // asked to log in as well.
        QRVProxyParams* funmobiParams = QRVProxyUtil::NewQRVProxyParams();
        funmobiParams->AddParam("funmobi_serverID", serverId);
        funmobiParams->AddParam("login_type", loginType);
        QRVProxyUtil::CallFunmobiPlugin(funmobiParams, "funmobi_login");
        QRVProxyUtil::ReleaseQRVProxyParams(funmobiParams);
        return;
    }
    _OnLogin(serverId);
}

// Login in two stages. While the plugin is not logged in, it is only asked to log in and the
// method returns; nothing here waits for the result. The game login follows when the method is
// called again with the plugin logged in and, on the account route, with a server id.
void QRVProxyGameProxyBridge::_OnLogin(const std::string& serverId)
{
    AndroidLog("first on login");
    if (m_strLoginType == kLoginTypeFunmobi) {
        auto* funmobi = As<CQRVProxyPluginFunmobi>(Manager()->GetPlugin(kChannelTwIosFunmobi));
        if (funmobi == nullptr)
            return;
        if (!funmobi->IsLogin()) {
            funmobi->Login();
            return;
        }
        if (serverId.empty())
            AndroidLog("begin strServerID is null ===========--------====");
        AndroidLog("begin _DoGameLogin ===========--------====");
        _DoGameLogin(serverId);
        return;
    }

    IQRVProxyAccountPluginProtocol* account = Manager()->m_pAccountPlugin;
    if (account == nullptr)
        return;
    AndroidLog("first 2 on login");
    if (!account->IsLogin()) {
        AndroidLog("first 3 on login");
        account->Login();
        return;
    }
    AndroidLog("first 4 on login");
    // This plugin's Login runs even though it already reports being logged in, and before the
    // server id is checked, so an event without a server id triggers it too.
    if (auto* duokoo = As<CQRVProxyPluginDuoKoo>(account))
        duokoo->Login();
    // On the account route an empty id ends the work here, with the plugin logged in but no game
    // login sent.
    if (serverId.empty()) {
        AndroidLog("begin strServerID is null ===========--------====");
        return;
    }
    AndroidLog("begin _DoGameLogin ===========--------====");
    // Done just before the game login, and past the check above, so an event without a server id
    // does not mark the token as used.
    if (auto* gionee = As<CQRVProxyPluginGionee>(account))
        gionee->SetTokenUsed();
    _DoGameLogin(serverId);
}

// Sends the remembered login type, not one from its caller: after a login event without parameters
// that is the type of an earlier event.
void QRVProxyGameProxyBridge::_DoGameLogin(const std::string& serverId)
{
    AndroidLog("===========_DoGameLogin=====");
    QRVProxyUtil::SendLoginMessage(serverId, m_strLoginType);
}

void QRVProxyGameProxyBridge::_OnShowExitAD(const QRVProxyParams&)
{
    if (IQRVProxyADPluginProtocol* ad = Manager()->m_pADPlugin)
        ad->ShowExitAd();
}

// An event routed here is matched and dropped, with only the arrival line written.
void QRVProxyGameProxyBridge::_OnIgnore(const QRVProxyParams&) {}

// Only a logged-in CQRVProxyPlugin91 account plugin reacts to a restart; for other account plugins
// the event has no effect.
void QRVProxyGameProxyBridge::_OnRestart(const QRVProxyParams&)
{
    auto* plugin91 = As<CQRVProxyPlugin91>(Manager()->m_pAccountPlugin);
    if (plugin91 != nullptr && plugin91->IsLogin())
        plugin91->LogoutAndGotoLogin();
}

void QRVProxyGameProxyBridge::_OnEnterGame(const QRVProxyParams& params)
{
    // Replaces the server id stored by the login event along with the role id and name. SetShared
    // also marks the values as changed, so threads that read the copy see them once the outermost
    // library call has ended.
    QRVProxyCore* core = Core();
    core->SetShared(QRVProxyCore::Shared::ServerID, params.GetParam(kParamServerId));
    core->SetShared(QRVProxyCore::Shared::RoleID, params.GetParam(kParamRoleId));
    core->SetShared(QRVProxyCore::Shared::RoleName, params.GetParam(kParamRoleName));
}

void QRVProxyGameProxyBridge::_OnLogout(const QRVProxyParams&)
{
    AndroidLog("logout event in");
    AndroidLog("logout event begin");
    IQRVProxyAccountPluginProtocol* account = Manager()->m_pAccountPlugin;
    if (account == nullptr)
        return;
    AndroidLog("logout event begin 2");
    // Set before Logout, so the mark that the game asked for it is already in place while the
    // plugin logs out. Without an account plugin it is left alone.
    QRVProxyUtil::SetLogoutFromGame(true);
    AndroidLog("logout event begin 3");
    account->Logout();
}

void QRVProxyGameProxyBridge::_OnSwitchAccount(const QRVProxyParams&)
{
    if (IQRVProxyAccountPluginProtocol* account = Manager()->m_pAccountPlugin)
        account->SwitchAccount();
}

void QRVProxyGameProxyBridge::_OnShowQA(const QRVProxyParams&)
{
    IQRVProxyQAPluginProtocol* qa = Manager()->m_pQAPlugin;
    if (qa == nullptr)
        return;
    AndroidLog("pQAPlugin->ShowQA()");
    qa->ShowQA();
}

void QRVProxyGameProxyBridge::_OnPay(const QRVProxyParams& params)
{
    _DoPay(params);
}

// Both ways of failing before the plugin is called go through RefusePay: no payment plugin, or
// parameters that CheckPayParams rejects. Neither is dropped silently.
void QRVProxyGameProxyBridge::_DoPay(const QRVProxyParams& params)
{
    AndroidLog("do pay.......1");
    IQRVProxyIAPPluginProtocol* iap = Manager()->m_pIAPPlugin;
    if (iap == nullptr) {
        RefusePay({"no_payment_plugin", "", ""});
        return;
    }
    AndroidLog("do pay.......2");
    // CheckPayParams fills one of these two: the numbers are used only after it returns true, the
    // refusal only after it returns false.
    PayNumbers numbers;
    PayRefusal refusal;
    if (!CheckPayParams(params, numbers, refusal)) {
        RefusePay(refusal);
        return;
    }
    // Mind the argument order: the quantity stands between product id and product name. The id and
    // the name come from the same kind of call, so swapping them would still compile.
    iap->PayForProduct(numbers.priceRmb, numbers.priceYuanbao, params.GetParamRef(kParamIapProductId), numbers.quantity,
                       params.GetParamRef(kParamIapProductName));
}

// Going to the background makes a CQRVProxyPluginKY account plugin switch accounts; other account
// plugins are not told.
void QRVProxyGameProxyBridge::_OnEnterBackground(const QRVProxyParams&)
{
    if (auto* ky = As<CQRVProxyPluginKY>(Manager()->m_pAccountPlugin))
        ky->SwitchAccount();
}

// The two slots are served independently, so one event can open both the user center and the list
// of more games.
void QRVProxyGameProxyBridge::_OnShowUserCenter(const QRVProxyParams&)
{
    AndroidLog("show user centera");
    if (IQRVProxyAccountPluginProtocol* account = Manager()->m_pAccountPlugin) {
        AndroidLog("show user centerb");
        account->ShowUserCenter();
    }
    if (IQRVProxyMiscPluginProtocol* misc = Manager()->m_pMiscPlugin) {
        AndroidLog("show user centerc");
        misc->ShowMoreGames();
    }
}

// The share name selects the target. Some names fetch their plugin by channel id, the others
// expect it in the blog slot and check its class. The blog slot must be filled in either case,
// since an empty one ends the method first.
void QRVProxyGameProxyBridge::_OnShare(const QRVProxyParams& params)
{
    AndroidLog("_OnShare 0");
    AndroidLog("_OnShare a");
    if (Manager()->m_pBlogPlugin == nullptr)
        return;
    AndroidLog("_OnShare b");
    const std::string key = params.GetParam(kParamShareKey);
    const std::string secret = params.GetParam(kParamShareSecret);
    const std::string name = params.GetParam(kParamShareName);
    const std::string content = params.GetParam(kParamShareContent);
    AndroidLog("_OnShare ", name);
    AndroidLog("strShareContent = ", content);

    IQRVProxyBlogPluginProtocol* blog = Manager()->m_pBlogPlugin;
    const std::string imagePath = params.GetParam(kParamShareImagePath);
    const std::string url = params.GetParam(kParamShareUrl);
    // The name alone selects the branch. If the plugin it stands for is not registered, nothing is
    // shared, and the fallback at the end is not tried.
    if (name == kChannelIosWeixin) {
        if (auto* weixin = As<CQRVProxyPluginWeixin>(Manager()->GetPlugin(name))) {
            KeepGivenShareKeys(*weixin, key, secret);
            weixin->Share(content, imagePath, url, params);
        }
    } else if (name == kChannelIosSina) {
        if (auto* sina = As<CQRVProxyBlogPluginSina>(Manager()->GetPlugin(name))) {
            KeepGivenShareKeys(*sina, key, secret);
            sina->Share(content, imagePath, url, params);
        }
    } else if (name == kChannelIosTencent) {
        if (auto* tencent = As<CQRVProxyBlogPluginTencent>(Manager()->GetPlugin(name))) {
            // Unlike KeepGivenShareKeys, this overwrites both values even when the event leaves
            // them empty. They are set before Init so that it runs with them in place.
            tencent->m_strShareKey = key;
            tencent->m_strShareSecret = secret;
            tencent->Init(params);
            tencent->Share(content, imagePath, url, params);
        }
    } else if (name == kChannelTwIosFunmobiFacebook) {
        if (auto* facebook = As<CQRVProxyPluginFacebook>(Manager()->GetPlugin(name))) {
            // Initialised from the event's own parameters on every share, ahead of the share
            // itself.
            facebook->Init(params);
            facebook->Share(content, imagePath, url, params);
        }
    } else if (name == kChannelAndroidSharesdk || name == kChannelIosSharesdk) {
        if (auto* shareSdk = As<CQRVProxyBlogPluginShareSdk>(blog))
            shareSdk->Share(content, imagePath, url, params);
    } else if (name == kChannelAndroidQrvshare) {
        AndroidLog("strShareContent = ", content);
        AndroidLog("strShareImage = ", imagePath);
        AndroidLog("strShareUrl = ", url);
        if (auto* qrvshare = As<CQRVProxyBlogPluginQrvshareSdk>(blog))
            qrvshare->Share(content, imagePath, url, params);
    } else if (name == kChannelTxwyAndroid || name == kChannelTxwyIos) {
        if (auto* txwy = As<CQRVProxyPluginTxwy>(blog))
            txwy->Share(content, imagePath, url, params);
    } else if (name == kChannelEfunIos || name == kChannelEfunAndroid) {
        AndroidLog("efun share start");
        if (auto* efun = As<CQRVProxyPluginEfun>(blog))
            efun->Share(content, imagePath, url, params);
    } else if (name == kChannelEfunAndroida) {
        AndroidLog("efuna share start");
        if (auto* efuna = As<CQRVProxyPluginefuna>(blog))
            efuna->Share(content, imagePath, url, params);
    } else if (name == kChannelZolAndroidTx) {
        AndroidLog("tx share start");
        if (auto* tx = As<CQRVProxyPluginTx>(blog)) {
            AndroidLog("tx share starta");
            tx->Share(content, imagePath, url, params);
        }
    } else if (auto* efun = As<CQRVProxyPluginEfun>(blog)) {
        // Reached only by a name that matches none above, and then only if the blog slot holds
        // this Efun class.
        efun->Share(content, imagePath, url, params);
    }
}

void QRVProxyGameProxyBridge::_DoOlderUserAuthorization(const QRVProxyParams&) {}

void QRVProxyGameProxyBridge::_OnGameLoginFinish(const QRVProxyParams&)
{
    IQRVProxyAccountPluginProtocol* account = Manager()->m_pAccountPlugin;
    if (account == nullptr)
        return;
    // The account plugin hears of the finished login before push registration starts. Without an
    // account plugin the method has already returned, so push is not registered either. Both push
    // ids are tried, and each one found is registered.
    account->OnGameLoginFinish();
    for (const std::string& id : {kChannelAndroidXgpush, kChannelIosXgpush})
        if (auto* push = As<CQRVProxyPluginXGPush>(Manager()->GetPlugin(id)))
            push->RegisterXGPush();
}

// Tries the candidates in a fixed order. A plugin registered under one of the first two ids ends
// the search, even if it is not of the expected class and so starts no observer.
void QRVProxyGameProxyBridge::_OnInitTransactionObserver(const QRVProxyParams&)
{
    // The maker's platform observes its own store purchases.
    if (CQRVProxyPlugin* platform = Manager()->GetPlugin(kChannelZolIos)) {
        if (auto* hv = As<CQRVProxyPluginHV>(platform))
            hv->InitTransactionObserver();
        return;
    }
    if (CQRVProxyPlugin* platform = Manager()->GetPlugin(kChannelKqAppstore)) {
        if (auto* tw = As<CQRVProxyPluginHV_TW>(platform))
            tw->InitTransactionObserver();
        return;
    }
    // No return follows, so this one does not exclude the plugins below: with an app store payment
    // plugin and an Efun plugin both registered, two observers are started.
    if (auto* appstore = As<CQRVProxyAppstorePlugin>(Manager()->m_pIAPPlugin))
        appstore->InitTransactionObserver();
    for (const std::string& id : {kChannelEfunIos, kChannelEfunAndroid, kChannelEfunAndroida}) {
        // The first Efun id that is registered ends the search, whatever its class.
        if (CQRVProxyPlugin* plugin = Manager()->GetPlugin(id)) {
            if (auto* efun = As<CQRVProxyEfunFamilyPlugin>(plugin))
                efun->InitTransactionObserver();
            return;
        }
    }
    // Reached only when no Efun plugin is registered.
    CQRVProxyPlugin* korean = Manager()->GetPlugin(kChannelKrGoogleplay);
    // The second Korean id is asked for only when the first has no plugin, so one observer at most
    // is started here.
    if (korean == nullptr)
        korean = Manager()->GetPlugin(kChannelKrOnestore);
    if (auto* kr = As<CQRVProxyPluginKr_Googleplay>(korean))
        kr->InitTransactionObserver();
}

void QRVProxyGameProxyBridge::_OnSetExtend(const QRVProxyParams& params)
{
    // A JPush setting is used up here even when that plugin is not registered, so it never reaches
    // the account plugin. Any other name passes the whole parameter set on to the account plugin.
    if (params.GetParam(kParamExtendName) == kChannelAndroidJpush) {
        if (auto* push = As<CQRVProxyPluginJPush>(Manager()->GetPlugin(kChannelAndroidJpush)))
            push->SetConfig(params.GetParam(kParamJpushConfig));
        return;
    }
    if (IQRVProxyAccountPluginProtocol* account = Manager()->m_pAccountPlugin)
        account->SetExtendParams(params);
}

void QRVProxyGameProxyBridge::_OnStatistic(const QRVProxyParams& params)
{
    // The name is logged before the plugin is looked up, so the log shows the event even when no
    // statistic plugin takes it.
    const std::string name = params.GetParam("Name");
    AndroidLog(name);
    IQRVProxyStatisticPluginProtocol* statistic = Manager()->m_pStatisticPlugin;
    if (statistic == nullptr)
        return;
    AndroidLog("plugin start");
    statistic->Statistic(name, params);
}

void QRVProxyGameProxyBridge::_OnGameLoginFail(const QRVProxyParams&)
{
    IQRVProxyAccountPluginProtocol* account = Manager()->m_pAccountPlugin;
    if (account == nullptr)
        return;
    AndroidLog("prepare go to plugin fail");
    account->GameLoginFail();
}

// This and the three handlers below look up kChannelKqGoogleplay by id. The same class also serves
// kChannelKqAppstore in _OnInitTransactionObserver, but a plugin registered only under that id is
// not reached from here.
void QRVProxyGameProxyBridge::_OnShowLeaderBoard(const QRVProxyParams& params)
{
    const std::string leaderboardId = params.GetParam("leaderboardId");
    AndroidLog("strLeaderboardId is");
    AndroidLog(leaderboardId);
    if (auto* tw = As<CQRVProxyPluginHV_TW>(Manager()->GetPlugin(kChannelKqGoogleplay)))
        tw->ShowLeaderBoard(leaderboardId);
}

void QRVProxyGameProxyBridge::_OnShowAchievements(const QRVProxyParams&)
{
    AndroidLog("open achievements");
    if (auto* tw = As<CQRVProxyPluginHV_TW>(Manager()->GetPlugin(kChannelKqGoogleplay)))
        tw->ShowAchievements();
}

// The id is handed on as the game sent it, without a check for an empty one.
void QRVProxyGameProxyBridge::_OnGoogleUnLock(const QRVProxyParams& params)
{
    const std::string achievementId = params.GetParam("achievementId");
    AndroidLog("strachievementId is");
    AndroidLog(achievementId);
    if (auto* tw = As<CQRVProxyPluginHV_TW>(Manager()->GetPlugin(kChannelKqGoogleplay)))
        tw->GoogleUnLock(achievementId);
}

// The score stays text all the way to the plugin; nothing here parses it or checks its range.
void QRVProxyGameProxyBridge::_OnSendScore(const QRVProxyParams& params)
{
    const std::string leaderboardId = params.GetParam("leaderboardId");
    const std::string score = params.GetParam("score");
    AndroidLog("on send score");
    AndroidLog("strLeaderboardId is");
    AndroidLog(leaderboardId);
    AndroidLog("score is");
    AndroidLog(score);
    if (auto* tw = As<CQRVProxyPluginHV_TW>(Manager()->GetPlugin(kChannelKqGoogleplay)))
        tw->SendScore(leaderboardId, score);
}

}  // namespace QRVProxy
