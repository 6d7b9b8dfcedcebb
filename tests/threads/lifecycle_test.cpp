// The proxy survives its own lifecycle: DestroyProxy from inside a library
// call waits for the outermost call to return, and a Lua game that destroys
// and initialises the proxy again keeps its session.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "JavaThreads.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "jni/NativesFixture.h"
#include "lua/LuaModuleFixture.h"
#include "support/GameEvents.h"

using namespace QRVProxy;
using testing::HasSubstr;

namespace {

// These tests call DestroyProxy while the library is still running one of the game's callbacks,
// then read the raw singleton pointers to see when the objects really go. Destroyer is the shared
// probe: a bridge event, an order transfer or a notification triggers it, and its static results
// are checked after the library call has returned. The Lua cases go further and start a second
// session, from the script or from inside the logout handler, and then send new events through it.
// A proxy must be booted before a native or library call can reach these callbacks.
QRVProxyCore* LiveCore()
{
    return CSingleT<QRVProxyCore>::ms_pObject;
}

// Destroys the proxy from wherever the game is called back, and notes
// whether the proxy was still there right after.
struct Destroyer {
    static void Now()
    {
        ++calls;
        // The manager is compared with its state before the call, so a session that had no plugin
        // manager is not mistaken for one that lost it.
        const bool hadManager = CQRVProxyPluginManager::ms_pObject != nullptr;
        QRVProxyUtil::DestroyProxy();
        aliveAfter = LiveCore() != nullptr && (CQRVProxyPluginManager::ms_pObject != nullptr) == hadManager;
    }
    // Static because the transfer and notification callbacks are free functions with no fixture
    // object to write to. The values therefore outlast a test and have to be reset.
    static int calls;
    static bool aliveAfter;
};
int Destroyer::calls = 0;
bool Destroyer::aliveAfter = false;

class DestroyingBridge : public qrvtest::RecordingBridge {
public:
    void OnProxyToGameEvent(const std::string& event, const std::string& data) override
    {
        // The event is recorded first, so the record is complete before the proxy is asked to go.
        RecordingBridge::OnProxyToGameEvent(event, data);
        if (event == m_strDestroyOn)
            Destroyer::Now();
    }
    // One bridge serves all the cases of a test, so this keeps its value from one case to the next
    // until it is set again.
    std::string m_strDestroyOn;
};

bool DestroyingTransfer(const std::string&, const std::string& url, std::string& reply)
{
    Destroyer::Now();
    // The reply is filled after the destroy request, so the library still has to parse it. The
    // order case proves that it does: obj "S1" comes back as the result of QueryProductOrder.
    reply = url.find("refuse") != std::string::npos ? R"({"code":"7","msg":"no"})" : R"({"code":"0","obj":"S1"})";
    return true;
}

void DestroyingNotification(const std::string&)
{
    Destroyer::Now();
}

class Lifecycle : public qrvtest::NativesFixture {
protected:
    void SetUp() override
    {
        NativesFixture::SetUp();
        Destroyer::calls = 0;
        Destroyer::aliveAfter = false;
    }

    // Boots the proxy with the destroying bridge. The cases that need a plugin register it before
    // they call this.
    void Init(const std::string& plugins, GetStringSyncFunc transfer = nullptr, ShowTextFunc notify = nullptr)
    {
        qrvtest::ProxyBoot boot = qrvtest::ProxyBoot().Bridge(&m_bridge2).Orientation(kDeviceOrientationFirst);
        boot.getStringSync = transfer;
        boot.showNotification = notify;
        qrvtest::BootProxy("c", plugins, boot);
    }

    DestroyingBridge m_bridge2;
};

// Each case destroys the proxy from a callback that runs inside a library
// call; the objects must stay until that call returns, and go then.
TEST_F(Lifecycle, DestroyProxyInsideALibraryCallTakesEffectWhenTheCallReturns)
{
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    // Each entry boots its own proxy, because the case before it must end with the proxy
    // destroyed.
    const Case cases[] = {
        {"game handler of a Java event",
         [this] {
             Init("");
             m_bridge2.m_strDestroyOn = kEventCashFinish;
             Call("nativeOnCashFinish", "()V");
         }},
        {"order transfer function",
         [this] {
             Register<qrvtest::FullPlugin>("pay");
             Init("pay", DestroyingTransfer);
             EXPECT_EQ(QRVProxyUtil::QueryProductOrder(6, 60, "gem", 1, "Gems", ""), "S1");
         }},
        {"notification of a refused order",
         [this] {
             Register<qrvtest::FullPlugin>("pay");
             // This transfer refuses the order without destroying anything, so the one destroy
             // comes from the notification. Code "7" must still lead to an empty order afterwards.
             Init("pay", [](const std::string&, const std::string&, std::string& reply) {
                 reply = R"({"code":"7","msg":"no"})";
                 return true;
             }, DestroyingNotification);
             EXPECT_EQ(QRVProxyUtil::QueryProductOrder(6, 60, "gem", 1, "Gems", ""), "");
         }},
        {"init finish handler inside InitPlugins",
         [this] {
             Register<qrvtest::FullPlugin>("acc")->m_bInited = true;
             Init("acc");
             // Set only after Init, so that an init finish event during the boot could not destroy
             // the proxy before InitPlugins is called.
             m_bridge2.m_strDestroyOn = kEventInitFinish;
             QRVProxyParams params;
             params.AddParam("PluginName", "acc");
             QRVProxyUtil::InitPlugins(params);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so the probe is reset here for each case.
        Destroyer::calls = 0;
        Destroyer::aliveAfter = false;
        c.run();
        // Exactly one: zero would mean that the callback never ran and the case tested nothing.
        EXPECT_EQ(Destroyer::calls, 1);
        EXPECT_TRUE(Destroyer::aliveAfter) << "destroyed under the running call";
        EXPECT_EQ(LiveCore(), nullptr) << "not destroyed when the call returned";
        EXPECT_EQ(CQRVProxyPluginManager::ms_pObject, nullptr);
        EXPECT_THAT(qrvtest::LogTexts(), testing::Contains("~QRVProxyCore()....."));
        // Otherwise the destructor line of this case would satisfy the log check of the next one.
        qrvtest::ClearLog();
    }
}

TEST_F(Lifecycle, DestroyProxyOutsideALibraryCallStillTakesEffectAtOnce)
{
    Init("");
    QRVProxyUtil::DestroyProxy();
    // Nothing runs between the request and this check, so a destruction put off until later would
    // fail here.
    EXPECT_EQ(LiveCore(), nullptr);
}

class LuaLifecycle : public qrvtest::LuaModuleFixture {};

// A game that restarts its SDK layer at logout: events and transfers reach
// Lua again after the second InitLuaProxy.
TEST_F(LuaLifecycle, InitLuaProxyAfterDestroyProxyGivesAWorkingSession)
{
    qrvtest::Jvm::Env();
    qrvtest::Proxy::Register<qrvtest::FullPlugin>("acc")->m_bLogin = true;
    Script(R"(
        events, urls = {}, {}
        function onEvent(e, d) events[#events + 1] = e end
        function sync(conn, url) urls[#urls + 1] = conn return '{}' end
    )" + InitCall("0, sync, nil, nil, nil, nil, nil, onEvent") +
           "\nQRVProxyUtil:DestroyProxy()\n" + InitCall("0, sync, nil, nil, nil, nil, nil, onEvent"));
    // The first registration belonged to the session that the script has destroyed, so the new
    // session needs its own plugin.
    qrvtest::Proxy::Register<qrvtest::FullPlugin>("acc")->m_bLogin = true;

    qrvtest::NativeCaller java(qrvtest::Jvm::Env());
    java.Event("nativeOnCashFinish");
    Script(R"(
        local p = QRVProxyUtil:NewQRVProxyParams()
        p:AddParam('server_id', 's1')
        QRVProxyUtil:OnGameToProxyEventLua('event_login', p)
        QRVProxyUtil:ReleaseQRVProxyParams(p)
    )");
    // The list covers both sessions and is compared whole, so a doubled delivery,
    // "event_cash_finish,event_cash_finish", fails as well as a lost one.
    EXPECT_EQ(Eval("table.concat(events, ',')"), "event_cash_finish");
    EXPECT_EQ(Eval("table.concat(urls, ',')"), "conn_http_login");
}

// The restart done inside the logout handler: the new session must survive
// the old one's destruction when the native returns.
TEST_F(LuaLifecycle, ARestartInsideTheLogoutHandlerKeepsTheNewSession)
{
    qrvtest::Jvm::Env();
    // The same call is used twice: at the end of the script to start the first session, and inside
    // the handler to start the second while the logout native is still running.
    const std::string init = InitCall("0, nil, nil, nil, nil, nil, nil, onEvent");
    Script(R"(
        events = {}
        function onEvent(e, d)
            events[#events + 1] = e
            if e == 'event_logout_finish' then
                QRVProxyUtil:DestroyProxy()
                )" + init + R"(
            end
        end
    )" + init);
    // From here on, a destructor line in the log can only come from the logout below.
    qrvtest::ClearLog();
    qrvtest::NativeCaller java(qrvtest::Jvm::Env());
    java.Event("nativeOnUserLogout");
    EXPECT_THAT(qrvtest::LogTexts(), testing::Contains("~QRVProxyCore()....."));
    // The log shows that a core was destroyed, so a live one here is the session started in the
    // handler. The event below needs it, hence the assertion that stops the test.
    ASSERT_NE(LiveCore(), nullptr);
    java.Event("nativeOnCashFinish");
    EXPECT_EQ(Eval("table.concat(events, ',')"), "event_logout_finish,event_cash_finish");
}

}  // namespace
