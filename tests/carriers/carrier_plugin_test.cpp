// The carrier stores' plugins apart from payment: what the factory makes,
// initialisation, MM's account and advert operations, the more-games page,
// the paying flag and the mediator objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CarrierRig.h"
#include "channels/QRVProxyCarrierChannels.h"
#include "plugin/CQRVProxyCreatePlugin.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/LogCapture.h"

using QRVProxy::CQRVProxyPlugin;
using QRVProxy::CQRVProxyPluginManager;
using QRVProxy::IQRVProxyAccountPluginProtocol;
using QRVProxy::IQRVProxyADPluginProtocol;
using QRVProxy::IQRVProxyIAPPluginProtocol;
using QRVProxy::IQRVProxyMiscPluginProtocol;
using QRVProxy::IQRVProxyPluginProtocol;
using QRVProxy::QRVProxyUtil;
using qrvtest::CarrierStore;
using qrvtest::CarrierStores;
using qrvtest::JavaCall;
using qrvtest::JavaRecorder;
using qrvtest::LogHas;
using qrvtest::Store;

namespace {

using Calls = std::vector<JavaCall>;

class CarrierPlugin : public qrvtest::CarrierRig {
protected:
    static CQRVProxyPluginManager* Manager() { return CQRVProxyPluginManager::Instance(); }
    // Gives the table's own entry and not a copy, so a loop over CarrierStores() can recognise MM
    // by address.
    static const CarrierStore& MM() { return Store("zol_android_mmarket"); }
};

// Also false for a null plugin, as a dynamic_cast of null gives null. Each instance is a plain
// function, which lets the factory test keep it in a table row.
template <typename Plugin>
bool Is(IQRVProxyPluginProtocol* plugin)
{
    return dynamic_cast<Plugin*>(plugin) != nullptr;
}

// Asks the factory directly, without booting a proxy. All seven stores take payments; the row says
// which of the other protocols a plugin must have, and the test fails on a missing one as well as
// on an extra one.
TEST_F(CarrierPlugin, FactoryMakesEachStoreWithItsProtocols)
{
    struct Row {
        std::string id;
        std::function<bool(IQRVProxyPluginProtocol*)> isClass;
        bool account, ad, misc;
    };
    const std::vector<Row> rows = {
        {"zol_android_mmarket", Is<QRVProxy::CQRVProxyPluginMM>, true, true, false},
        {"zol_android_wostore", Is<QRVProxy::CQRVProxyPluginUnicom>, false, false, true},
        {"zol_android_egame", Is<QRVProxy::CQRVProxyPluginEgame>, false, false, true},
        {"mm_offline_android", Is<QRVProxy::CQRVProxyPluginMMOffline>, false, false, false},
        {"wostore_offline_android", Is<QRVProxy::CQRVProxyPluginWoStoreOffline>, false, false, false},
        {"andgame_offline_android", Is<QRVProxy::CQRVProxyPluginAndGameOffline>, false, false, false},
        {"egame_offline_android", Is<QRVProxy::CQRVProxyPluginEgameOffline>, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        IQRVProxyPluginProtocol* plugin = QRVProxy::CQRVProxyCreatePlugin::Instance()->CreatePlugin(row.id);
        // Ends the test on null, because the checks below use the plugin.
        ASSERT_NE(plugin, nullptr);
        EXPECT_TRUE(row.isClass(plugin));
        EXPECT_NE(dynamic_cast<IQRVProxyIAPPluginProtocol*>(plugin), nullptr);
        // A cast across from one interface to another, which works only if the object's real class
        // has both.
        EXPECT_EQ(dynamic_cast<IQRVProxyAccountPluginProtocol*>(plugin) != nullptr, row.account);
        EXPECT_EQ(dynamic_cast<IQRVProxyADPluginProtocol*>(plugin) != nullptr, row.ad);
        EXPECT_EQ(dynamic_cast<IQRVProxyMiscPluginProtocol*>(plugin) != nullptr, row.misc);
        // The test owns what the factory made. The interface pointer is cast to the plugin base
        // first and deleted through that.
        delete dynamic_cast<CQRVProxyPlugin*>(plugin);
    }
    // Nothing is made before the first Init.
    EXPECT_TRUE(JavaRecorder::Calls().empty());
}

// Uses Boot and InitPlugins because Start would clear the calls checked here. The mediator's
// constructor must be recorded before the init message, and nothing else may be sent.
TEST_F(CarrierPlugin, FirstInitMakesTheMediatorAndSendsTheKeys)
{
    for (const CarrierStore& store : CarrierStores()) {
        SCOPED_TRACE(store.id);
        Boot(store);
        QRVProxyUtil::InitPlugins(InitParams(store));
        EXPECT_EQ(JavaRecorder::Calls(), (Calls{{store.mediator, "<init>", {}}, InitCall(store)}));
        // The lines that Unicom and Egame do write at this point have "init" in lower case, which
        // this text doesn't match.
        EXPECT_FALSE(LogHas("Init"));
        JavaRecorder::Clear();
    }
}

// Start has already done the first Init, so what is recorded here comes from the second. MM sends
// its message again with the new key but makes no new mediator, as there is no "<init>" in the
// expected calls; the other stores do nothing.
TEST_F(CarrierPlugin, OnlyMMInitialisesAgainAtEveryInit)
{
    for (const CarrierStore& store : CarrierStores()) {
        SCOPED_TRACE(store.id);
        Start(store);
        QRVProxy::QRVProxyParams again = InitParams(store);
        // InitParams may have set this key already; the value added last is the one that has to be
        // sent.
        again.AddParam("mm_app_id", "second-id");
        Plugin(store)->Init(again);
        if (&store == &MM()) {
            JavaCall second = InitCall(store);
            // Argument 0 is the orientation, and the app id follows it.
            second.args[1] = "second-id";
            EXPECT_EQ(JavaRecorder::Calls(), Calls{second});
        } else {
            EXPECT_TRUE(JavaRecorder::Calls().empty());
        }
    }
}

// Orientations 0 and 1 go through unchanged, and 2 becomes "-1". InitCall() can't serve here,
// because its arguments were evaluated for orientation 1.
TEST_F(CarrierPlugin, MMSendsOrientationZeroOrOneElseMinusOne)
{
    for (const auto& [orientation, sent] : std::vector<std::pair<int, std::string>>{{0, "0"}, {1, "1"}, {2, "-1"}}) {
        SCOPED_TRACE(orientation);
        Boot(MM(), orientation);
        QRVProxyUtil::InitPlugins(InitParams(MM()));
        // Picks out the init message; the full record also holds the mediator's constructor.
        const Calls inits = JavaRecorder::CallsTo(MM().mediator, "SendInitMessageToHandler");
        ASSERT_EQ(inits.size(), 1u);
        EXPECT_EQ(inits[0].args.front(), sent);
        JavaRecorder::Clear();
    }
}

TEST_F(CarrierPlugin, StoresWriteTheirOwnCreationAndInitLines)
{
    Boot(Store("zol_android_wostore"));
    QRVProxyUtil::InitPlugins(InitParams(Store("zol_android_wostore")));
    EXPECT_TRUE(LogHas("unicom init"));
    EXPECT_FALSE(LogHas("Egame <init>"));

    // Without this the first store's line would still be in the log and the last check would fail.
    qrvtest::ClearLog();
    Boot(Store("zol_android_egame"));
    QRVProxyUtil::InitPlugins(InitParams(Store("zol_android_egame")));
    EXPECT_TRUE(LogHas("Egame <init>"));
    EXPECT_FALSE(LogHas("unicom init"));
}

// MM's Java side works in static state; the other stores' objects are kept.
TEST_F(CarrierPlugin, OnlyMMsMediatorObjectIsLetGo)
{
    Start(MM());
    // Unicom starts last, so its plugin is the live one when the two mediators are looked at.
    Start(Store("zol_android_wostore"));
    EXPECT_TRUE(MediatorReleased(MM().mediator));
    EXPECT_FALSE(MediatorReleased(Store("zol_android_wostore").mediator));
}

// Covers the account operations that reach Java, first on a plugin that was created but not
// initialised, then after Init. Before Init a login does nothing and the player counts as not
// logged in.
TEST_F(CarrierPlugin, MMForwardsItsAccountOperations)
{
    Boot(MM());
    IQRVProxyAccountPluginProtocol* account = nullptr;
    QRVProxyUtil::CreatePlugin(MM().id);
    account = Manager()->m_pAccountPlugin;
    ASSERT_NE(account, nullptr);
    // Before Init there is no delegate.
    account->Login();
    EXPECT_FALSE(account->IsLogin());
    EXPECT_TRUE(JavaRecorder::Calls().empty());

    Start(MM());
    // Start booted a fresh proxy, so the pointer read before it no longer serves and is taken
    // again.
    account = Manager()->m_pAccountPlugin;
    account->Login();
    account->Logout();
    account->SwitchAccount();
    const std::string& m = MM().mediator;
    EXPECT_EQ(JavaRecorder::Calls(), (Calls{{m, "SendLoginMessageToHandler", {}},
                                            {m, "SendLogoutMessageToHandler", {}},
                                            {m, "SendSwitchAccountMessageToHandler", {}}}));

    // The answer is set on the Java side and changed between the two calls, so IsLogin has to ask
    // Java each time and can't keep the first result.
    JavaRecorder::SetReturn(m, "IsLogin", true);
    EXPECT_TRUE(account->IsLogin());
    EXPECT_TRUE(LogHas("IsLogin JNI_TRUE"));
    JavaRecorder::SetReturn(m, "IsLogin", false);
    EXPECT_FALSE(account->IsLogin());
    EXPECT_TRUE(LogHas("IsLogin JNI_FALSE"));
}

// These operations are part of the account protocol, but for MM they stop in the plugin: none of
// them may produce a Java call, and a try account is never reported.
TEST_F(CarrierPlugin, MMKeepsTheDefaultsOfItsOtherAccountOperations)
{
    Start(MM());
    IQRVProxyAccountPluginProtocol* account = Manager()->m_pAccountPlugin;
    account->ShowUserCenter();
    EXPECT_FALSE(account->IsTryAccount());
    account->StopService();
    account->OnGameLoginFinish();
    account->SetExtendParams({});
    account->GameLoginFail();
    EXPECT_TRUE(JavaRecorder::Calls().empty());
}

// MM has the advert protocol, yet neither the back key nor a direct pause advert request may call
// Java. The back key must not send the game an event either.
TEST_F(CarrierPlugin, MMShowsNoAdvertsWhenTheGameAsksToExit)
{
    Start(MM());
    Send("event_key_back_clicked");
    Manager()->m_pADPlugin->ShowPauseAd();
    EXPECT_TRUE(JavaRecorder::Calls().empty());
    EXPECT_TRUE(m_bridge.m_vecEvents.empty());
}

TEST_F(CarrierPlugin, UserCentreRequestOpensTheMoreGamesPage)
{
    for (const std::string id : {"zol_android_wostore", "zol_android_egame"}) {
        SCOPED_TRACE(id);
        const CarrierStore& store = Store(id);
        // Before Init there is no delegate to call.
        Boot(store);
        // Creates the plugin without initialising it, so the request finds a plugin that has no
        // mediator yet.
        QRVProxyUtil::CreatePlugin(id);
        Send("event_show_user_center");
        EXPECT_TRUE(JavaRecorder::Calls().empty());

        Start(store);
        qrvtest::ClearLog();
        Send("event_show_user_center");
        EXPECT_EQ(JavaRecorder::Calls(), (Calls{{store.mediator, "ShowUserCenter", {}}}));
        // Only Egame writes this line. The text has to match the plugin's spelling letter for
        // letter.
        EXPECT_EQ(LogHas("show user centerd"), id == "zol_android_egame");
        JavaRecorder::Clear();
    }
}

// The flag is tested on a plugin that was only created and again on an initialised one, so it
// can't depend on the mediator. The calls after it are made for their lack of effect: none may
// reach Java.
TEST_F(CarrierPlugin, PayingFlagStaysInThePluginAndTransactionsAreIgnored)
{
    for (const CarrierStore& store : CarrierStores()) {
        SCOPED_TRACE(store.id);
        Boot(store);
        QRVProxyUtil::CreatePlugin(store.id);
        IQRVProxyIAPPluginProtocol* iap = Manager()->m_pIAPPlugin;
        EXPECT_FALSE(iap->GetIsPaying());
        iap->SetIsPaying(true);
        EXPECT_TRUE(iap->GetIsPaying());

        Start(store);
        // Start replaced the plugin, so the pointer is read again from the manager.
        iap = Manager()->m_pIAPPlugin;
        iap->SetIsPaying(true);
        EXPECT_TRUE(iap->GetIsPaying());
        iap->SetIsPaying(false);
        EXPECT_FALSE(iap->GetIsPaying());
        iap->FinishTransaction("t-1");
        Plugin(store)->SetDeviceOrientation(QRVProxy::kDeviceOrientationFirst);
        Plugin(store)->SetDebugMode(true);
        EXPECT_FALSE(Plugin(store)->IsSelfUpdate());
        EXPECT_TRUE(JavaRecorder::Calls().empty());
    }
}

}  // namespace

namespace {

// Beside the maker's platform plugin, Egame takes the payments and the
// more-games page, and the platform gives up its app check and SDK exit.
TEST_F(CarrierPlugin, EgameBesideThePlatformPluginTunesIt)
{
    // The platform plugin isn't among the carrier stores, so its Java class is written out here.
    const char* const platform = "sdk/proxy/android_HV/QRVProxyHVSdkLibMediator";
    const CarrierStore& egame = Store("zol_android_egame");
    Boot("zol_android,zol_android_egame");
    QRVProxy::QRVProxyParams first;
    first.AddParam("PluginName", "zol_android");
    // The platform is initialised alone first. As its SDK exit is still untouched after that, the
    // call found later must come from Egame's Init.
    QRVProxyUtil::InitPlugins(first);
    EXPECT_TRUE(JavaRecorder::CallsTo(platform, "SetForceUnUseSdkExit").empty());
    QRVProxyUtil::InitPlugins(InitParams(egame));

    EXPECT_EQ(JavaRecorder::CallsTo(egame.mediator, "SendInitMessageToHandler"), Calls{InitCall(egame)});
    EXPECT_EQ(JavaRecorder::CallsTo(platform, "SetUseAppCheck"), (Calls{{platform, "SetUseAppCheck", {"0"}}}));
    EXPECT_EQ(JavaRecorder::CallsTo(platform, "SetForceUnUseSdkExit").size(), 1u);
    // The manager keeps pointers to the separate protocols, so each is cast across to the common
    // interface before its class is tested.
    EXPECT_TRUE(Is<QRVProxy::CQRVProxyPluginEgame>(dynamic_cast<IQRVProxyPluginProtocol*>(Manager()->m_pIAPPlugin)));
    EXPECT_TRUE(Is<QRVProxy::CQRVProxyPluginEgame>(dynamic_cast<IQRVProxyPluginProtocol*>(Manager()->m_pMiscPlugin)));

    JavaRecorder::Clear();
    // Leaves out the order request. The comparison then covers the full record, which shows that
    // Egame pays and the platform plugin sends nothing.
    QRVProxyUtil::s_IsOfflineGame = true;
    Pay();
    EXPECT_EQ(JavaRecorder::Calls(), Calls{PayCall(egame, "0")});
}

}  // namespace
