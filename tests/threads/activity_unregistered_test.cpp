// Before the activity registers, no Java class can be found: nothing may be
// reported as done. No plugin is made or initialised without its Java side,
// "event_init_finish" waits for the real init, and a payment creates no order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qrvproxysdk/QRVProxyConstants.h"
#include "jni/NativesFixture.h"
#include "support/GameEvents.h"
#include "support/JavaRecorder.h"

using namespace QRVProxy;
using qrvtest::JavaRecorder;
using qrvtest::Jvm;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The tests compare whole log lines with this text, so it has to match the library's message
// character for character.
const char* const kNotRegistered =
    "The activity has not registered: no Java class can be reached; register it in onCreate with "
    "nativeSetCocos2dxActivityObjectToQRVProxyJniHelper";
const std::string kXiaoMi = "zol_android_xiaomi";

// The list outlives a single test, which is why SetUp clears it.
std::vector<std::string>& OrderUrls()
{
    static std::vector<std::string> urls;
    return urls;
}

bool RecordOrder(const std::string&, const std::string& url, std::string& reply)
{
    // Only order requests are kept, so other transfers through this function do not disturb the
    // counts; all of them get the same reply.
    if (url.find("/createOrder.do?") != std::string::npos)
        OrderUrls().push_back(url);
    reply = R"({"code":"0","obj":"S1"})";
    return true;
}

std::vector<std::string> JavaMethodsCalled()
{
    std::vector<std::string> methods;
    for (const auto& call : JavaRecorder::Calls()) methods.push_back(call.method);
    return methods;
}

class ActivityUnregistered : public qrvtest::CoreFixture {
protected:
    void SetUp() override
    {
        // Comes first so that the base set-up and the boot below already run in the state under
        // test.
        Jvm::EnvUnregistered();
        CoreFixture::SetUp();
        OrderUrls().clear();
        // Copied into a variable because the chained setters return a reference to a temporary
        // that is gone after this statement.
        qrvtest::ProxyBoot boot = qrvtest::ProxyBoot().Bridge(&m_bridge).Orientation(kDeviceOrientationFirst);
        // Replaces the recording host's transfer, so order requests land in OrderUrls() and not in
        // RecordingHost::Urls().
        boot.getStringSync = RecordOrder;
        qrvtest::BootProxy("c", kXiaoMi, boot);
        m_init.AddParam("PluginName", kXiaoMi);
        m_init.AddParam("xiaomi_app_key", "k");
        m_init.AddParam("xiaomi_app_id", "i");
    }

    int InitFinishEvents() const
    {
        int count = 0;
        // The comparison adds 1 for a matching event name and 0 otherwise; the event's data plays
        // no part.
        for (const auto& e : m_bridge.m_vecEvents) count += e.first == kEventInitFinish;
        return count;
    }

    qrvtest::RecordingBridge m_bridge;
    // The same parameters go into each InitPlugins call, so a different outcome comes from the
    // registration and not from the input.
    QRVProxyParams m_init;
};

// The tests run in order; this one registers the activity halfway.
TEST_F(ActivityUnregistered, NothingIsDoneUntilTheActivityRegistersThenInitAndPayReachJava)
{
    QRVProxyUtil::InitPlugins(m_init);
    EXPECT_THAT(qrvtest::LogTexts(), Contains(kNotRegistered));
    EXPECT_EQ(Manager()->GetPlugin(kXiaoMi), nullptr) << "a plugin without its Java mediator";
    EXPECT_FALSE(Manager()->GetInited());
    // The call is repeated as in the registered half below, where the event count is also taken
    // after a second call and is 1 instead of 0.
    QRVProxyUtil::InitPlugins(m_init);
    EXPECT_EQ(InitFinishEvents(), 0) << "the vendor SDK was never initialised";

    // Nor does an order the game asks for itself, with a payment plugin it made.
    ASSERT_NE(QRVProxyUtil::CreatePlugin(kXiaoMi), nullptr);
    // Drops the message already checked above, so the check below can only be met by a line logged
    // during the two payment attempts.
    qrvtest::ClearLog();
    QRVProxyUtil::OnGameToProxyEvent(kEventPay, qrvtest::PayParams("6"));
    // The second way to an order: the pay event goes through the proxy, while this call asks
    // directly and must get an empty text back.
    EXPECT_EQ(QRVProxyUtil::QueryProductOrder(6, 60, "gem", 1, "Gems", ""), "");
    EXPECT_THAT(OrderUrls(), IsEmpty()) << "an order Java can never take";
    EXPECT_THAT(qrvtest::LogTexts(), Contains(kNotRegistered));
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());

    // The turning point: the steps above are now repeated with Java within reach.
    Jvm::StartActivity("org/cocos2dx/lib/Cocos2dxActivity");
    // Without this the earlier messages would fail the check that the line is no longer logged.
    qrvtest::ClearLog();
    QRVProxyUtil::InitPlugins(m_init);
    EXPECT_THAT(JavaMethodsCalled(), Contains("SendInitMessageToHandler"));
    CQRVProxyPlugin* plugin = Manager()->GetPlugin(kXiaoMi);
    ASSERT_NE(plugin, nullptr);
    EXPECT_TRUE(plugin->m_bInited);
    EXPECT_THAT(qrvtest::LogTexts(), testing::Not(Contains(kNotRegistered)));
    QRVProxyUtil::InitPlugins(m_init);
    // The bridge is not cleared during the test, so 1 covers both halves: none before the
    // registration and a single one after it.
    EXPECT_EQ(InitFinishEvents(), 1);

    QRVProxyUtil::OnGameToProxyEvent(kEventPay, qrvtest::PayParams("6"));
    // The list was not cleared either, so the one URL belongs to this payment and the refused
    // attempts added none.
    EXPECT_EQ(OrderUrls().size(), 1u);
    EXPECT_THAT(JavaMethodsCalled(), Contains("SendPayForProductMessageToHandler"));
}

}  // namespace
