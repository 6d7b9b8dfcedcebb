#include <gmock/gmock.h>

#include "channels/QRVProxyIosChannels.h"
#include "platforms/CQRVProxyAppstorePlugin.h"
#include "qrvproxysdk/QRVProxyGameProxyBridge.h"
#include "support/CoreFixture.h"
#include "support/GameEvents.h"

using namespace QRVProxy;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class InertPlugins : public qrvtest::CoreFixture {
protected:
    // The cast yields null both when nothing was created and when the object is of another class.
    // That is only recorded as a failure and null is still returned, so a caller has to ASSERT
    // before using the pointer.
    template <typename Plugin>
    Plugin* Created(const std::string& id)
    {
        auto* plugin = dynamic_cast<Plugin*>(Manager()->CreatePlugin(id));
        EXPECT_NE(plugin, nullptr) << id;
        return plugin;
    }
};

TEST_F(InertPlugins, IosStoresGetPluginsThatDoNothing)
{
    const struct {
        const char* id;
        // False means that GetIsPaying still reads false after SetIsPaying(true).
        bool keepsPayingFlag;
    } cases[] = {
        {"zol_ios_pp", true},       {"zol_ios_ky", true},       {"zol_ios_ky2", true},
        {"zol_ios_tongbu", true},   {"zol_ios_i4", true},       {"zol_ios_haima2", false},
        {"zol_ios_iiapple", false}, {"zol_ios_9377", false},    {"zol_ios_le8", false},
    };
    for (const auto& c : cases) {
        auto* plugin = Created<CQRVProxyChannelPluginBase>(c.id);
        ASSERT_NE(plugin, nullptr);
        plugin->Init(QRVProxyParams());
        EXPECT_TRUE(plugin->m_bInited) << c.id;
        EXPECT_EQ(plugin->Delegate(), nullptr) << c.id;
        EXPECT_FALSE(plugin->IsSelfUpdate()) << c.id;
        auto* account = dynamic_cast<IQRVProxyAccountPluginProtocol*>(plugin);
        auto* iap = dynamic_cast<IQRVProxyIAPPluginProtocol*>(plugin);
        ASSERT_TRUE(account != nullptr && iap != nullptr) << c.id;
        account->Login();
        EXPECT_FALSE(account->IsLogin()) << c.id;
        iap->SetIsPaying(true);
        EXPECT_EQ(iap->GetIsPaying(), c.keepsPayingFlag) << c.id;
    }
}

TEST_F(InertPlugins, ShareResultsOfTheIosStoresReachTheGame)
{
    qrvtest::RecordingBridge bridge;
    InitWithPlugins("zol_ios_9377", &bridge);
    auto* blog = dynamic_cast<IQRVProxyBlogPluginProtocol*>(Created<CQRVProxyPlugin9377>("zol_ios_9377"));
    ASSERT_NE(blog, nullptr);
    blog->Share("c", "i", "u", QRVProxyParams());
    // Share itself adds no line; only the two results do. An empty result is still an event, with
    // nothing after the colon.
    blog->OnShareResult("ok");
    blog->OnShareResult("");
    EXPECT_THAT(bridge.Lines(), ElementsAre("event_blog_result:ok", "event_blog_result:"));
}

TEST_F(InertPlugins, AppStorePaymentsDoNothingButKeepTheFlag)
{
    qrvtest::RecordingBridge bridge;
    InitWithPlugins("appstore", &bridge);
    auto* appstore = Created<CQRVProxyAppstorePlugin>("appstore");
    ASSERT_NE(appstore, nullptr);
    EXPECT_EQ(Manager()->m_pIAPPlugin, static_cast<IQRVProxyIAPPluginProtocol*>(appstore));
    appstore->Init(QRVProxyParams());
    EXPECT_TRUE(appstore->m_bInited);
    EXPECT_FALSE(appstore->IsSelfUpdate());

    qrvtest::ClearLog();
    QRVProxyUtil::OnGameToProxyEvent("event_pay", qrvtest::PayParams("6"));
    QRVProxyUtil::OnGameToProxyEvent("event_transaction_init", QRVProxyParams());
    QRVProxyUtil::FinishTransaction("tid");
    EXPECT_THAT(bridge.Lines(), IsEmpty());
    EXPECT_THAT(qrvtest::LogTexts(),
                ElementsAre("OnGameToProxyEvent==>event: event_pay", "do pay.......1", "do pay.......2",
                            "OnGameToProxyEvent==>event: event_transaction_init"));
    appstore->SetIsPaying(true);
    EXPECT_TRUE(appstore->GetIsPaying());
}

}  // namespace
