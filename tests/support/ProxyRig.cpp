#include "support/ProxyRig.h"

#include <algorithm>
#include <cstdio>
#include <regex>

#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/JvmFixture.h"
#include "support/LogCapture.h"

using QRVProxy::QRVProxyParams;
using QRVProxy::QRVProxyUtil;

namespace qrvtest {

namespace {

// Room for what one call through the library holds at once; a leak is seen
// whatever the room, so this only has to be large enough.
constexpr jint kFrameCapacity = 64;

// -Xcheck:jni warns once a frame holds more references than it planned for
// and says how many it holds; the plan then grows, so this works once per
// frame. New references, each followed by a mark on the console, show which
// one made the count exceed the plan, and so how many were there before.
int RawLiveCount(JNIEnv* env)
{
    std::vector<jobject> probes;
    const std::string output = Jvm::CaptureVmOutput([&] {
        for (int i = 0; i < 2 * kFrameCapacity + 64; ++i) {
            probes.push_back(env->NewStringUTF(""));
            std::printf("<probe>\n");
            std::fflush(stdout);
        }
    });
    for (jobject probe : probes) env->DeleteLocalRef(probe);
    static const std::regex warning("JNI local refs: ([0-9]+), exceeds capacity");
    std::smatch match;
    if (!std::regex_search(output, match, warning))
        return -1;
    const std::string before = output.substr(0, static_cast<std::size_t>(match.position(0)));
    int marks = 0;
    for (std::size_t at = before.find("<probe>"); at != std::string::npos; at = before.find("<probe>", at + 1))
        ++marks;
    return std::stoi(match[1]) - (marks + 1);
}

// What the VM counts in an empty frame of its own.
int EmptyFrameCount(JNIEnv* env)
{
    static const int count = [env] {
        if (env->PushLocalFrame(kFrameCapacity) != JNI_OK)
            return -1;
        const int raw = RawLiveCount(env);
        env->PopLocalFrame(nullptr);
        return raw;
    }();
    return count;
}

}  // namespace

int LiveLocalRefsInFrame()
{
    JNIEnv* env = Jvm::Env();
    const int empty = EmptyFrameCount(env);
    const int raw = RawLiveCount(env);
    return empty < 0 || raw < 0 ? -1 : raw - empty;
}

void ProxyRig::SetUp()
{
    JNIEnv* env = Jvm::Env();
    CoreFixture::SetUp();
    RecordingHost::Clear();
    QRVProxyUtil::s_IsOfflineGame = false;
    m_bridge.m_vecEvents.clear();
    ASSERT_EQ(env->PushLocalFrame(kFrameCapacity), JNI_OK);
}

void ProxyRig::TearDown()
{
    CoreFixture::TearDown();
    QRVProxyUtil::s_IsOfflineGame = false;
    JNIEnv* env = Jvm::Env();
    ExpectNoPendingException(env);
    EXPECT_EQ(LiveLocalRefsInFrame(), 0) << "local references left by the test";
    env->PopLocalFrame(nullptr);
}

void ProxyRig::Restart(const std::string& reply)
{
    QRVProxyUtil::SetLogoutFromGame(false);
    QRVProxyUtil::DestroyProxy();
    QRVProxyUtil::s_IsOfflineGame = false;
    RecordingHost::Urls().clear();
    RecordingHost::Reply() = reply;
    m_bridge.m_vecEvents.clear();
}

void ProxyRig::Boot(const std::string& plugins, ProxyBoot boot)
{
    boot.bridge = &m_bridge;
    BootProxy(PluginIds(plugins).front(), plugins, boot);
}

void ProxyRig::Start(const std::string& plugins, const QRVProxyParams& params, ProxyBoot boot)
{
    Boot(plugins, boot);
    SetPlayer();
    for (const std::string& id : PluginIds(plugins)) InitPlugin(id, params);
}

void ProxyRig::InitPlugin(const std::string& id, QRVProxyParams params)
{
    params.AddParam("PluginName", id);
    QRVProxyUtil::InitPlugins(params);
}

void ProxyRig::Send(const std::string& event, const QRVProxyParams& params)
{
    QRVProxyUtil::OnGameToProxyEvent(event, params);
}

QRVProxyParams ProxyRig::Params(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    QRVProxyParams params;
    for (const auto& [key, value] : pairs) params.AddParam(key, value);
    return params;
}

std::vector<JavaCall> ProxyRig::CallsOf(const std::string& cls)
{
    std::vector<JavaCall> calls;
    for (JavaCall& call : JavaRecorder::Calls())
        if (call.cls == cls)
            calls.push_back(std::move(call));
    return calls;
}

bool ProxyRig::LoggedInOrder(const std::vector<std::string>& expected)
{
    const std::vector<std::string> lines = LogTexts();
    auto it = lines.begin();
    for (const std::string& line : expected) {
        it = std::find(it, lines.end(), line);
        if (it == lines.end())
            return false;
        ++it;
    }
    return true;
}

}  // namespace qrvtest
