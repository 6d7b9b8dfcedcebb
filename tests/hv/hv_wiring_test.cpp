// Where the rest of the library reaches the platform plugins: the factory's
// rows, the adjustments at the end of plugin initialisation and the bridge's
// store purchase observers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HVRig.h"
#include "platforms/CQRVProxyAppstorePlugin.h"
#include "platforms/CQRVProxyPluginHV.h"
#include "platforms/CQRVProxyPluginHV_TW.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/LogCapture.h"

namespace qrvtest {
namespace {

using QRVProxy::CQRVProxyPluginHV;
using QRVProxy::CQRVProxyPluginHV_TW;
using QRVProxy::QRVProxyUtil;
using testing::ElementsAre;
using testing::IsEmpty;

// Drives the proxy from outside and checks which plugin the library's own code then reaches: the
// one the factory creates for an id, the one tuned when initialisation ends, and the one asked to
// start a store observer. The Observed classes override that last hook to append to the shared
// PluginCalls() list, while calls into Java are read back from JavaRecorder. Tests that loop over
// cases call Reset() first, so that records and registered plugins of one case don't count in the
// next.
class ObservedHV : public CQRVProxyPluginHV {
public:
    // The base version does not run. The name recorded is the id the plugin was registered under,
    // which gives entries such as "zol_ios.InitTransactionObserver".
    void InitTransactionObserver() override { PluginCalls().push_back(m_strPluginName + ".InitTransactionObserver"); }
};

class ObservedHVTW : public CQRVProxyPluginHV_TW {
public:
    void InitTransactionObserver() override { PluginCalls().push_back(m_strPluginName + ".InitTransactionObserver"); }
};

class ObservedAppstore : public QRVProxy::CQRVProxyAppstorePlugin {
public:
    void InitTransactionObserver() override { PluginCalls().push_back(m_strPluginName + ".InitTransactionObserver"); }
};

class HVWiring : public HVRig {};

TEST_F(HVWiring, FactoryRowsCreateEitherEditionWithEveryProtocol)
{
    for (const char* id :
         {"zol_android", "zol_ios", "zol_androida", "kq_googleplaya", "kq_android", "kq_googleplay", "kq_appstore"}) {
        SCOPED_TRACE(id);
        Reset();
        auto* plugin = dynamic_cast<QRVProxy::CQRVProxyPlugin*>(QRVProxyUtil::CreatePlugin(id));
        ASSERT_NE(plugin, nullptr);
        // rfind with start position 0 can match only at the front, so this is a prefix test:
        // "kq_android" gives 0, "zol_android" gives npos.
        const bool taiwan = std::string(id).rfind("kq_", 0) == 0;
        // The two casts have opposite expectations, so an id that created the wrong edition fails
        // both. It also means that a Taiwan plugin must not pass as a CQRVProxyPluginHV.
        EXPECT_EQ(dynamic_cast<CQRVProxyPluginHV*>(plugin) != nullptr, !taiwan);
        EXPECT_EQ(dynamic_cast<CQRVProxyPluginHV_TW*>(plugin) != nullptr, taiwan);
        auto* manager = Manager();
        // Casting each slot back to CQRVProxyPlugin gives pointers of one type, so equality means
        // that the same object fills all five slots.
        EXPECT_EQ(dynamic_cast<QRVProxy::CQRVProxyPlugin*>(manager->m_pAccountPlugin), plugin);
        EXPECT_EQ(dynamic_cast<QRVProxy::CQRVProxyPlugin*>(manager->m_pADPlugin), plugin);
        EXPECT_EQ(dynamic_cast<QRVProxy::CQRVProxyPlugin*>(manager->m_pIAPPlugin), plugin);
        EXPECT_EQ(dynamic_cast<QRVProxy::CQRVProxyPlugin*>(manager->m_pQAPlugin), plugin);
        EXPECT_EQ(dynamic_cast<QRVProxy::CQRVProxyPlugin*>(manager->m_pStatisticPlugin), plugin);
        // Blog and misc are the two slots that such a plugin leaves null.
        EXPECT_EQ(manager->m_pBlogPlugin, nullptr);
        EXPECT_EQ(manager->m_pMiscPlugin, nullptr);
        EXPECT_FALSE(LogHas(std::string("not find plugin ") + id));
        // No delegate and no Java object before Init; such a plugin updates itself.
        EXPECT_TRUE(plugin->IsSelfUpdate());
        EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
    }
}

TEST_F(HVWiring, APaymentPluginOfAnotherChannelTunesThePlatform)
{
    struct Case {
        const char* plugins;
        const char* payId;  // a test payment plugin listed second, or null
        std::vector<std::string> javaMethods;
    };
    // The platform is tuned only when it is plain zol_android and the payment plugin is a
    // different one. The egame id adds a second call, while zol_android alone and zol_androida
    // with a foreign payment plugin get none.
    const Case cases[] = {
        {"zol_android,zol_android_egame", "zol_android_egame", {"SetUseAppCheck", "SetForceUnUseSdkExit"}},
        {"zol_android,pay_other", "pay_other", {"SetUseAppCheck"}},
        {"zol_android", nullptr, {}},
        {"zol_androida,pay_other", "pay_other", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plugins);
        Reset();
        Boot(c.plugins);
        // The platform is the text before the comma: for "zol_android,pay_other" find gives 11 and
        // substr keeps 11 characters. Without a comma find gives npos, and substr keeps the whole
        // string.
        const std::string platform = std::string(c.plugins).substr(0, std::string(c.plugins).find(','));
        InitPlugin(platform);
        if (c.payId != nullptr) {
            Register<PayPlugin>(c.payId);
            InitPlugin(c.payId);
        }
        // With initialisation finished, an empty method list below means that the tuning was
        // skipped, not that it is still to come.
        EXPECT_TRUE(Manager()->GetInited());
        std::vector<std::string> methods;
        // Initialisation may make other Java calls, so only the two tuning methods are kept. Their
        // order is preserved and compared too.
        for (const JavaCall& call : CallsOf(kHV))
            if (call.method == "SetUseAppCheck" || call.method == "SetForceUnUseSdkExit")
                methods.push_back(call.method);
        EXPECT_EQ(methods, c.javaMethods);
        // Rows that expect tuning all have a payId, so the string built from it below is never
        // made from null.
        if (!c.javaMethods.empty()) {
            EXPECT_THAT(JavaRecorder::CallsTo(kHV, "SetUseAppCheck"), ElementsAre(Call(kHV, "SetUseAppCheck", {"0"})));
            EXPECT_TRUE(LoggedInOrder({"Account Plugin Name = zol_android", std::string("IAP Plugin Name = ") + c.payId,
                                       "SetUseAppCheck false"}));
        }
    }
}

TEST_F(HVWiring, AnAccountPluginOfAnotherClassNamedLikeThePlatformIsLeftAlone)
{
    // The id matches the platform but the object is a plain test AccountPlugin, so a check by name
    // alone would go on to call Java. The log line shows that the payment plugin was seen, which
    // makes the empty call list meaningful.
    Boot("zol_android,pay_other");
    Register<AccountPlugin>("zol_android");
    InitPlugin("zol_android");
    Register<PayPlugin>("pay_other");
    InitPlugin("pay_other");
    EXPECT_TRUE(LogHas("IAP Plugin Name = pay_other"));
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
}

TEST_F(HVWiring, TransactionInitGoesToThePlatformsStoreBeforeTheAppStorePlugin)
{
    struct Case {
        const char* platformId;  // registered first, or null
        bool observed;           // of the observing class; otherwise a plugin of another class
        std::vector<std::string> calls;
    };
    // A plugin of another class under a store id gets no call, and the event does not fall back to
    // appstore either. With zol_android, which is not a store id, or with no platform at all,
    // appstore gets the call.
    const Case cases[] = {
        {"zol_ios", true, {"zol_ios.InitTransactionObserver"}},
        {"kq_appstore", true, {"kq_appstore.InitTransactionObserver"}},
        {"zol_ios", false, {}},
        {"kq_appstore", false, {}},
        {"zol_android", true, {"appstore.InitTransactionObserver"}},
        {nullptr, false, {"appstore.InitTransactionObserver"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platformId != nullptr ? c.platformId : "none");
        Reset();
        Boot("");
        if (c.platformId != nullptr) {
            const std::string id = c.platformId;
            if (!c.observed)
                Register<BarePlugin>(id);
            else if (id == "kq_appstore")
                Register<ObservedHVTW>(id);
            else
                Register<ObservedHV>(id);
        }
        Register<ObservedAppstore>("appstore");
        Send("event_transaction_init");
        EXPECT_EQ(PluginCalls(), c.calls);
    }
}

TEST_F(HVWiring, BothPlatformStoresPreferTheHVOne)
{
    // The Taiwan store is registered first, so the expected result can't come from registration
    // order. Just one of the two is called.
    Boot("");
    Register<ObservedHVTW>("kq_appstore");
    Register<ObservedHV>("zol_ios");
    Send("event_transaction_init");
    EXPECT_THAT(PluginCalls(), ElementsAre("zol_ios.InitTransactionObserver"));
}

}  // namespace
}  // namespace qrvtest
