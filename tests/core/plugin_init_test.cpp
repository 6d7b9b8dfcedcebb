/*
 * Checks how InitPlugins turns the configured plugin list into objects, initialises the one plugin
 * a call names and reports completion to the game. Init has to come first because it starts the
 * proxy with the list; InitPlugin then makes one call with one name. Tests that need their own
 * doubles register them between the two. The results are read from the manager, the recording
 * bridge and the captured log.
 */
#include <gmock/gmock.h>

#include "channels/QRVProxyAndroidChannels.h"
#include "qrvproxysdk/QRVProxyGameProxyBridge.h"
#include "support/CoreFixture.h"

using namespace QRVProxy;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class PluginInit : public qrvtest::CoreFixture {
protected:
    void TearDown() override
    {
        CoreFixture::TearDown();
        // Init hands out the address of m_bridge, which is destroyed with the fixture, so the core
        // must forget it here.
        Core()->ForgetBridge();
    }

    void Init(const std::string& plugins) { InitWithPlugins(plugins, &m_bridge); }

    static void InitPlugin(const std::string& name)
    {
        QRVProxyParams params;
        params.AddParam("PluginName", name);
        QRVProxyUtil::InitPlugins(params);
    }

    qrvtest::RecordingBridge m_bridge;
};

TEST_F(PluginInit, FirstCallCreatesEveryPluginAndEachCallInitialisesOne)
{
    Init("zol_android_xiaomi,zol_android_huawei");
    InitPlugin("zol_android_xiaomi");
    CQRVProxyPlugin* xiaomi = Manager()->GetPlugin("zol_android_xiaomi");
    CQRVProxyPlugin* huawei = Manager()->GetPlugin("zol_android_huawei");
    ASSERT_NE(dynamic_cast<CQRVProxyPluginXiaoMi*>(xiaomi), nullptr);
    ASSERT_NE(dynamic_cast<CQRVProxyPluginHuawei*>(huawei), nullptr);
    // Both objects exist after the first call, but only the named one is initialised, so the
    // manager as a whole is not.
    EXPECT_TRUE(xiaomi->m_bInited);
    EXPECT_FALSE(huawei->m_bInited);
    EXPECT_FALSE(Manager()->GetInited());
    // The last listed plugin of a protocol is its current one.
    EXPECT_EQ(Manager()->m_pAccountPlugin, dynamic_cast<IQRVProxyAccountPluginProtocol*>(huawei));

    // Drops the first call's lines, so the texts checked below come from the second call alone.
    qrvtest::ClearLog();
    InitPlugin("zol_android_huawei");
    EXPECT_TRUE(huawei->m_bInited);
    EXPECT_TRUE(Manager()->GetInited());
    // The same pointer as before: the second call reuses the plugins and does not create them
    // again.
    EXPECT_EQ(Manager()->GetPlugin("zol_android_xiaomi"), xiaomi);
    EXPECT_THAT(qrvtest::LogTexts(), testing::IsSupersetOf({"InitPlugins", "Init pluginzol_android_huawei",
                                                             "strParamPluginName = zol_android_huawei",
                                                             "lastPluginName = zol_android_huawei",
                                                             "create all plugins",
                                                             "Account Plugin Name = zol_android_huawei"}));
    // The call that initialises the last plugin raises no event itself.
    EXPECT_THAT(m_bridge.Lines(), IsEmpty());

    // Everything is initialised: the next call reports it, once.
    InitPlugin("zol_android_huawei");
    EXPECT_THAT(m_bridge.Lines(), ElementsAre("event_init_finish:init_finish"));
    EXPECT_TRUE(qrvtest::LogHas("==>sdk inited"));
    // A further call with another listed name reports again, so the game can receive the event
    // more than once.
    InitPlugin("zol_android_xiaomi");
    EXPECT_THAT(m_bridge.Lines(), ElementsAre("event_init_finish:init_finish", "event_init_finish:init_finish"));
}

TEST_F(PluginInit, OrientationFollowsInitAndOnlyTheNamedPluginIsTouched)
{
    Init("a,b");
    // Registered under the listed names, the doubles are what InitPlugin finds. Only b records
    // calls, the delegate first and then the orientation.
    Register<qrvtest::AccountPlugin>("a");
    Register<qrvtest::PayPlugin>("b");
    InitPlugin("b");
    EXPECT_THAT(qrvtest::PluginCalls(), ElementsAre("b.SetPlatformDelegate()", "b.SetDeviceOrientation(1)"));
    qrvtest::PluginCalls().clear();
    // A name outside the list leaves both plugins alone.
    InitPlugin("nobody");
    EXPECT_THAT(qrvtest::PluginCalls(), IsEmpty());
}

TEST_F(PluginInit, UnknownIdsAreSkipped)
{
    // One id has no plugin behind it. It is logged and passed over, and the id after it is still
    // created and initialised.
    Init("zol_android_mzw,zol_android_xiaomi");
    InitPlugin("zol_android_xiaomi");
    EXPECT_THAT(qrvtest::LogTexts(), Contains("not find plugin zol_android_mzw"));
    EXPECT_THAT(qrvtest::LogTexts(), Contains("pPluginBase is null"));
    EXPECT_TRUE(Manager()->GetPlugin("zol_android_xiaomi")->m_bInited);
    // The list is never complete, yet a call for its last entry reports the manager initialised.
    InitPlugin("zol_android_xiaomi");
    EXPECT_THAT(m_bridge.Lines(), ElementsAre("event_init_finish:init_finish"));
    EXPECT_FALSE(Core()->IsInited());
}

TEST_F(PluginInit, AppStoreNameMeansTheMakersIosPlatform)
{
    Init("zol_ios");
    auto* platform = Register<qrvtest::AccountPlugin>("zol_ios");
    // The call uses the store name, but the plugin registered as zol_ios gets initialised, so the
    // name is translated before the lookup.
    InitPlugin("zol_appstore");
    EXPECT_TRUE(platform->m_bInited);
    EXPECT_TRUE(qrvtest::LogHas("Init pluginzol_ios"));
}

TEST_F(PluginInit, BeforeInitialisationNothingHappens)
{
    // Init is left out on purpose. The map stays empty, and the parameter is not even logged,
    // which shows that the call ends early.
    InitPlugin("zol_android_xiaomi");
    EXPECT_TRUE(Manager()->m_mapPlugins.empty());
    EXPECT_THAT(qrvtest::DiagnosticTexts(),
                ElementsAre("InitPlugins before InitProxy: \"zol_android_xiaomi\" not initialised"));
    EXPECT_THAT(qrvtest::LogTexts(), Not(Contains(testing::StartsWith("strParamPluginName"))));
    EXPECT_FALSE(Manager()->GetInited());
    // Has no expectation of its own: the call with a null state only has to return.
    QRVProxyUtil::InitPluginsLua(nullptr);
}

TEST_F(PluginInit, FacadeCreatePluginRegistersAnotherOne)
{
    Init("zol_android_xiaomi");
    IQRVProxyPluginProtocol* first = QRVProxyUtil::CreatePlugin("zol_android_xiaomi");
    IQRVProxyPluginProtocol* second = QRVProxyUtil::CreatePlugin("zol_android_xiaomi");
    EXPECT_NE(first, second);
    EXPECT_EQ(Manager()->GetPlugin("zol_android_xiaomi"), dynamic_cast<CQRVProxyPlugin*>(second));
    // The name now refers to the second object, so the test deletes the displaced first one
    // itself.
    delete dynamic_cast<CQRVProxyPlugin*>(first);
    EXPECT_FALSE(QRVProxyUtil::IsSelfUpdate());
}

}  // namespace
