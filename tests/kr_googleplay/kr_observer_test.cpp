// "event_transaction_init": the first registered Korean store plugin hands
// the SDK the player's role and server, unless a platform or Efun plugin
// takes the event first.
#include <gtest/gtest.h>

#include "KrRig.h"

namespace qrvtest {
namespace {

using KrObserverTest = KrRig;

// The tests send one event and look at which plugin answers it, through the Java calls and the
// log. Role and server data are read from the proxy's current values, so they are set after
// start-up and before the event. With both store ids listed there must still be exactly one call.
TEST_F(KrObserverTest, EitherStoreIdSendsTheRoleAndServerOnce)
{
    for (const std::string plugins : {"kr_onestore", "kr_googleplay", "kr_googleplay,kr_onestore"}) {
        // Each pass starts over, so the plugins of the previous list cannot answer for this one.
        Fresh();
        Ready(plugins);
        QRVProxy::QRVProxyUtil::SetRoleID("r-9");
        QRVProxy::QRVProxyUtil::SetRoleName("rn-9");
        QRVProxy::QRVProxyUtil::SetServerName("sn-9");
        Send("event_transaction_init");
        EXPECT_EQ(JavaRecorder::Calls(), std::vector<JavaCall>{Java("updateSDKGameInfo", {"r-9", "rn-9", "sn-9"})})
            << plugins;
        EXPECT_EQ(LogTexts(), (std::vector<std::string>{"OnGameToProxyEvent==>event: event_transaction_init",
                                                        "InitTransactionObserver", "InitTransactionObserver start",
                                                        "InitTransactionObserver start  2"}))
            << plugins;
        JavaRecorder::Clear();
    }
}

TEST_F(KrObserverTest, RoleDataNeverSetGoesAsEmptyTexts)
{
    Ready("kr_onestore");
    Send("event_transaction_init");
    EXPECT_EQ(JavaRecorder::Calls(), std::vector<JavaCall>{Java("updateSDKGameInfo", {"", "", ""})});
}

TEST_F(KrObserverTest, APlatformOrEfunPluginTakesTheEventFirst)
{
    for (const std::string platform : {"zol_ios", "kq_appstore", "efun_ios", "efun_android", "efun_androida"}) {
        Fresh();
        Ready("kr_onestore");
        // Registered after the store plugin, yet it must still win, so the order of registration
        // does not decide here.
        Register<RecordingPlugin>(platform);
        Send("event_transaction_init");
        // Only this one method is checked; other Java calls would not fail the test.
        EXPECT_TRUE(JavaRecorder::CallsTo(kKrMediator, "updateSDKGameInfo").empty()) << platform;
    }
}

TEST_F(KrObserverTest, WithoutAKoreanStorePluginNothingIsSent)
{
    Ready("kr_appstore");  // an id that creates no plugin
    Send("event_transaction_init");
    EXPECT_TRUE(JavaRecorder::Calls().empty());
    // The log shows that the store plugin's handler was not even entered.
    EXPECT_FALSE(LogHas("InitTransactionObserver"));
}

}  // namespace
}  // namespace qrvtest
