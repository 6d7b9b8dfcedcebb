// The ad-tracking plugin and the facade's line to it.
#include <gmock/gmock.h>

#include "PushTrackingRig.h"
#include "platforms/CQRVProxyPluginAdTracking.h"

using QRVProxy::CQRVProxyPluginAdTracking;
using QRVProxy::QRVProxyParams;
using QRVProxy::QRVProxyUtil;
using qrvtest::JavaRecorder;
using qrvtest::LogTexts;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// What another platform's tracking SDK would be handed.
class RecordingTrackingDelegate : public QRVProxy::IQRVProxyAdTrackingPlatformDelegate {
public:
    explicit RecordingTrackingDelegate(std::vector<std::string>& calls) : m_calls(calls) {}
    // Records the deletion in the same sequence as the calls, so a test can see both that the
    // plugin deleted its delegate and when.
    ~RecordingTrackingDelegate() override { m_calls.push_back("destroyed"); }
    void Init(const QRVProxyParams& params) override { m_calls.push_back("Init " + params.GetParam("k")); }
    void AdTrackingOperate(const QRVProxyParams& params, const std::string& event) override
    {
        m_calls.push_back("Operate " + event + " " + params.GetParam("k"));
    }

    std::vector<std::string>& m_calls;
};

class AdTracking : public qrvtest::PushTrackingRig {
protected:
    // Boots a proxy with the plugin, initialises it and returns it as its concrete type. The
    // result is null if the manager holds nothing of that type under the id, so callers assert it
    // first.
    CQRVProxyPluginAdTracking* StartTracking()
    {
        Start("ios_adtracking");
        InitPlugin("ios_adtracking");
        return dynamic_cast<CQRVProxyPluginAdTracking*>(Manager()->GetPlugin("ios_adtracking"));
    }
};

TEST_F(AdTracking, EventsEndAtThePluginWithoutAnyJavaCallOrLogLine)
{
    CQRVProxyPluginAdTracking* tracking = StartTracking();
    ASSERT_NE(tracking, nullptr);
    EXPECT_TRUE(tracking->m_bInited);
    // Initialisation counts as done even though there is no delegate, and the events below then
    // have nowhere to go.
    EXPECT_EQ(tracking->m_pDelegate, nullptr);
    EXPECT_FALSE(tracking->IsSelfUpdate());

    qrvtest::ClearLog();
    QRVProxyParams params;
    params.AddParam("k", "v");
    QRVProxyUtil::CallTDTrackingPlugin(&params, "purchase");
    // A null map must be tolerated; it too leaves no call and no log line.
    QRVProxyUtil::CallTDTrackingPlugin(nullptr, "purchase");
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
    EXPECT_THAT(LogTexts(), IsEmpty());
}

TEST_F(AdTracking, TheFacadeForwardsMapAndEventToAPlatformDelegate)
{
    CQRVProxyPluginAdTracking* tracking = StartTracking();
    ASSERT_NE(tracking, nullptr);
    std::vector<std::string> calls;
    // Set only after StartTracking has initialised the plugin, so this delegate has missed the
    // first Init. The plugin takes ownership: destroying the proxy deletes the delegate, which
    // adds "destroyed".
    tracking->m_pDelegate = new RecordingTrackingDelegate(calls);

    QRVProxyParams params;
    params.AddParam("k", "v");
    QRVProxyUtil::CallTDTrackingPlugin(&params, "register");
    // The null map stops this event before the delegate, so no "Operate ignored" appears in the
    // list.
    QRVProxyUtil::CallTDTrackingPlugin(nullptr, "ignored");
    tracking->Init(params);  // initialised already: the delegate is not initialised again
    QRVProxyUtil::DestroyProxy();
    EXPECT_THAT(calls, ElementsAre("Operate register v", "destroyed"));
}

TEST_F(AdTracking, AFirstInitReachesTheDelegateOnce)
{
    std::vector<std::string> calls;  // outlives the plugin, whose delegate writes to it when destroyed
    CQRVProxyPluginAdTracking tracking;
    // Set before the first Init this time, so that Init reaches it with k at "first".
    tracking.m_pDelegate = new RecordingTrackingDelegate(calls);
    QRVProxyParams params;
    params.AddParam("k", "first");
    tracking.Init(params);
    params.AddParam("k", "second");
    tracking.Init(params);
    // The plugin is still alive here, so "destroyed" is not in the list yet. A second forwarded
    // Init would show as "Init second".
    EXPECT_THAT(calls, ElementsAre("Init first"));
}

TEST_F(AdTracking, NothingHappensWithoutATrackingPluginUnderItsId)
{
    Start("");
    QRVProxyParams params;
    QRVProxyUtil::CallTDTrackingPlugin(&params, "purchase");
    // The right id is not enough: a plugin of another type under it must not be called either,
    // which the empty list of plugin calls shows.
    Register<qrvtest::BarePlugin>("ios_adtracking");
    QRVProxyUtil::CallTDTrackingPlugin(&params, "purchase");
    EXPECT_THAT(qrvtest::PluginCalls(), IsEmpty());
    EXPECT_THAT(JavaRecorder::Calls(), IsEmpty());
}

}  // namespace
