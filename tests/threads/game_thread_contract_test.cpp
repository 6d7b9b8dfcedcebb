// What real games and SDKs do around the hand-off to the game thread:
// DestroyProxy from the UI thread, a handler that throws, an SDK that floods
// a paused game, natives racing the start-up, facade calls from the wrong
// thread, and many restarts of the proxy.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <jvmti.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "JavaThreads.h"
#include "core/QRVProxyGameThread.h"
#include "jni/NativesFixture.h"
#include "lua/LuaModuleFixture.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "support/GameEvents.h"

using namespace QRVProxy;
using qrvtest::GameEvent;
using qrvtest::NativeCaller;
using qrvtest::OnJavaThread;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

QRVProxyCore* LiveCore()
{
    return CSingleT<QRVProxyCore>::ms_pObject;
}

int Count(const std::vector<std::string>& lines, const std::string& part)
{
    int count = 0;
    for (const std::string& line : lines) count += line.find(part) != std::string::npos;
    return count;
}

// A game handler that fails on one event, as std::stoi("") does.
class ThrowingBridge : public qrvtest::RecordingBridge {
public:
    void OnProxyToGameEvent(const std::string& event, const std::string& data) override
    {
        if (event == kEventCashFinish)
            throw std::invalid_argument("stoi");
        RecordingBridge::OnProxyToGameEvent(event, data);
    }
};

class GameThreadContract : public qrvtest::NativesFixture {
protected:
    void InitWith(qrvtest::RecordingBridge* bridge)
    {
        InitWithPlugins("", bridge);
        qrvtest::ClearLog();
    }

    void DrainAll()
    {
        while (QRVProxyGameThread::Pending() > 0) QRVProxyUtil::RunPendingCallbacks();
    }

    ThrowingBridge m_throwing;
};

TEST_F(GameThreadContract, DestroyProxyFromAnotherThreadTakesEffectOnTheGameThread)
{
    InitWith(&m_throwing);
    OnJavaThread([](NativeCaller&) { QRVProxyUtil::DestroyProxy(); });
    EXPECT_NE(LiveCore(), nullptr) << "destroyed under the game thread's feet";
    QRVProxyUtil::RunPendingCallbacks();
    EXPECT_EQ(LiveCore(), nullptr);
}

// The exception ends only the piece of work that threw, on every path in.
TEST_F(GameThreadContract, AnExceptionFromAGameHandlerEndsOnlyThatEvent)
{
    InitWith(&m_throwing);
    OnJavaThread([](NativeCaller& java) {
        for (int i = 0; i < 10; ++i) {
            if (i == 3)
                java.Event("nativeOnCashFinish");
            else
                java.Text("nativeOnBindAction", "b" + std::to_string(i));
        }
    });
    EXPECT_NO_THROW(QRVProxyUtil::RunPendingCallbacks());
    EXPECT_EQ(m_throwing.m_vecEvents.size(), 9u) << "the rest of the batch";
    EXPECT_EQ(Count(qrvtest::DiagnosticTexts(), "\"event_cash_finish\""), 1);

    // On the game thread the native returns to Java without the exception.
    Call("nativeOnCashFinish", "()V");
    EXPECT_EQ(Count(qrvtest::DiagnosticTexts(), "\"event_cash_finish\""), 2);

    OnJavaThread([](NativeCaller& java) {
        for (int i = 0; i < 5; ++i) java.Event("nativeOnUserLogout");
    });
    QRVProxyUtil::RunPendingCallbacks();
    EXPECT_EQ(m_throwing.m_vecEvents.size(), 14u) << "later natives";
    QRVProxyUtil::DestroyProxy();
    EXPECT_EQ(LiveCore(), nullptr) << "the library was left half-entered";
}

// A paused game thread and an SDK that keeps calling back: the newest wait,
// one entry runs a share of them, and one WARN line gives the number dropped.
TEST_F(GameThreadContract, AFloodIsBoundedAndDeliveredInSharesPerEntry)
{
    InitWith(&m_bridge);
    const int extra = 100;
    const int total = static_cast<int>(QRVProxyGameThread::kQueueBound) + extra;
    OnJavaThread([total](NativeCaller& java) {
        for (int i = 0; i < total; ++i) java.Text("nativeOnBindAction", std::to_string(i));
    });
    QRVProxyUtil::RunPendingCallbacks();
    EXPECT_EQ(m_bridge.m_vecEvents.size(), QRVProxyGameThread::kRunPerEntry);
    EXPECT_EQ(QRVProxyUtil::s_strBindAction, std::to_string(extra + QRVProxyGameThread::kRunPerEntry - 1))
        << "the oldest are dropped";
    DrainAll();
    EXPECT_EQ(m_bridge.m_vecEvents.size(), QRVProxyGameThread::kQueueBound);
    EXPECT_EQ(QRVProxyUtil::s_strBindAction, std::to_string(total - 1));
    const auto warnings = qrvtest::DiagnosticTexts();
    EXPECT_EQ(Count(warnings, "callbacks dropped"), 1);
    EXPECT_EQ(Count(warnings, std::to_string(extra) + " callbacks dropped"), 1);
    QRVProxyUtil::s_strBindAction.clear();
}

TEST_F(GameThreadContract, WorkStillQueuedAtDestroyProxyIsDroppedWithOneLine)
{
    InitWith(&m_bridge);
    OnJavaThread([](NativeCaller& java) {
        for (int i = 0; i < 3; ++i) java.Event("nativeOnCashFinish");
    });
    QRVProxyUtil::DestroyProxy();
    EXPECT_THAT(m_bridge.m_vecEvents, IsEmpty());
    EXPECT_THAT(qrvtest::LogTexts(), Contains("3 callbacks for the game thread dropped at DestroyProxy"));
    QRVProxyUtil::RunPendingCallbacks();
    EXPECT_THAT(m_bridge.m_vecEvents, IsEmpty());
}

// Each case is a facade call made from a vendor thread: refused, with one
// ERROR line per function, and nothing of the game's state touched.
TEST_F(GameThreadContract, AFacadeCallOffTheGameThreadIsRefusedWithOneErrorLine)
{
    InitWith(&m_bridge);
    QRVProxyUtil::SetRoleName("Hero");
    OnJavaThread([](NativeCaller& java) { java.Event("nativeOnCashFinish"); });
    struct Case {
        const char* function;
        void (*call)();
    };
    const Case cases[] = {
        {"RunPendingCallbacks", [] { QRVProxyUtil::RunPendingCallbacks(); }},
        {"SetRoleName", [] { QRVProxyUtil::SetRoleName("Villain"); }},
        {"GetServerName", [] { EXPECT_EQ(QRVProxyUtil::GetServerName(), ""); }},
        // The empty value of each return type, from the facade's other files.
        {"GetChannel", [] { EXPECT_STREQ(QRVProxyUtil::GetChannel(), ""); }},
        {"CreatePlugin", [] { EXPECT_EQ(QRVProxyUtil::CreatePlugin("zol_android_360"), nullptr); }},
        {"AcknowledgePendingPayment", [] { EXPECT_FALSE(QRVProxyUtil::AcknowledgePendingPayment("serial")); }},
        {"QueryProductOrder", [] { EXPECT_EQ(QRVProxyUtil::QueryProductOrder(6.5f, 65, "gem", 2, "Gems", ""), ""); }},
        {"SendLoginMessage", [] { QRVProxyUtil::SendLoginMessage("1", "login"); }},
    };
    OnJavaThread([&](NativeCaller&) {
        for (const Case& c : cases) {
            c.call();
            c.call();
        }
    });
    for (const Case& c : cases)
        EXPECT_EQ(Count(qrvtest::DiagnosticTexts(), std::string("QRVProxyUtil::") + c.function + " was called"), 1)
            << c.function;
    EXPECT_THAT(m_bridge.m_vecEvents, IsEmpty()) << "delivered off the game thread";
    EXPECT_EQ(LiveCore()->RoleName(), "Hero");
    QRVProxyUtil::RunPendingCallbacks();
    EXPECT_EQ(m_bridge.m_vecEvents.size(), 1u);
}

// Before InitProxy (and after DestroyProxy) there is no game thread: natives
// from several SDK threads and the start-up take turns; one core is made.
TEST_F(GameThreadContract, NativesRacingTheStartUpTakeTurns)
{
    std::atomic<bool> stop{false};
    std::vector<std::thread> sdks;
    for (int thread = 0; thread < 3; ++thread)
        sdks.push_back(qrvtest::JavaThread([&stop, thread](NativeCaller& java) {
            for (int round = 0; !stop.load() || round < 50; ++round) {
                java.Text("nativeOnBindAction", std::to_string(thread));
                java.Text("nativeSetOperator", "op" + std::to_string(thread));
                java.Event("nativeOnCashFinish");
                if (round > 10000)
                    break;
            }
        }));
    for (int cycle = 0; cycle < 20; ++cycle) {
        InitWithPlugins("", &m_bridge);
        QRVProxyUtil::RunPendingCallbacks();
        QRVProxyUtil::DestroyProxy();
    }
    stop = true;
    for (auto& sdk : sdks) sdk.join();
    QRVProxyUtil::DestroyProxy();
    qrvtest::ClearLog();

    QRVProxyUtil::DestroyProxy();
    std::vector<std::thread> first;
    for (int thread = 0; thread < 4; ++thread)
        first.push_back(qrvtest::JavaThread([](NativeCaller& java) { java.Get("nativeGetRoleName"); }));
    for (auto& sdk : first) sdk.join();
    EXPECT_EQ(Count(qrvtest::LogTexts(), " QRVProxyCore init....."), 1);
    QRVProxyUtil::s_strBindAction.clear();
    QRVProxyUtil::s_strOperator.clear();
}

TEST_F(GameThreadContract, TheActivityMayRegisterFromSeveralThreadsBeforeInit)
{
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread)
        threads.push_back(std::thread([] {
            JNIEnv* env = nullptr;
            ASSERT_TRUE(QRVProxyJniHelper::getEnv(&env));
            for (int i = 0; i < 200; ++i) qrvtest::Jvm::StartActivity("org/cocos2dx/lib/Cocos2dxActivity");
        }));
    for (auto& thread : threads) thread.join();
    EXPECT_NE(QRVProxyJniHelper::classloader, nullptr);
    EXPECT_EQ(QRVProxyJniHelper::cocos2dxActivityObject, nullptr);
}

// JNI global references the VM holds for native code, counted through JVMTI.
int GlobalRefCount()
{
    jvmtiEnv* jvmti = nullptr;
    if (qrvtest::Jvm::Vm()->GetEnv(reinterpret_cast<void**>(&jvmti), JVMTI_VERSION_1_2) != JNI_OK)
        return -1;
    jvmtiCapabilities capabilities{};
    capabilities.can_tag_objects = 1;
    if (jvmti->AddCapabilities(&capabilities) != JVMTI_ERROR_NONE)
        return -1;
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong,
                                           jlong, jlong*, jlong*, jint, void* data) -> jint {
        if (kind == JVMTI_HEAP_REFERENCE_JNI_GLOBAL)
            ++*static_cast<int*>(data);
        return 0;
    };
    int count = 0;
    jvmti->FollowReferences(0, nullptr, nullptr, &callbacks, &count);
    jvmti->DisposeEnvironment();
    return count;
}

std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

// Restarts while a vendor thread calls back all along; measured once it has
// stopped and the proxy is gone, so that the queue's share is not counted.
void RestartsWithAVendorThread(int count, const std::function<void()>& cycle)
{
    std::atomic<bool> stop{false};
    std::thread sdk = qrvtest::JavaThread([&stop](NativeCaller& java) {
        while (!stop.load()) {
            java.Event("nativeOnCashFinish");
            java.Get("nativeGetRoleName");
        }
    });
    for (int i = 0; i < count; ++i) cycle();
    stop = true;
    sdk.join();
    QRVProxyUtil::DestroyProxy();
    qrvtest::ClearLog();
}

TEST_F(GameThreadContract, ThousandNativeRestartsLeakNoGlobalReferenceAndNoHeap)
{
    const auto cycle = [this] {
        Start("android_weixin");
        InitPlugin("android_weixin", Params({{"share_key", "k"}, {"share_secret", "s"}}));
        QRVProxyUtil::RunPendingCallbacks();
        Restart();
        qrvtest::ClearLog();
        qrvtest::JavaRecorder::Clear();
    };
    // The warm-up lets the VM's compilers settle: they share the native heap.
    RestartsWithAVendorThread(1000, cycle);
    const int refs = GlobalRefCount();
    const std::size_t heap = HeapInUse();
    ASSERT_GE(refs, 0);
    RestartsWithAVendorThread(1000, cycle);
    // The VM's own references vary by a few; a pin per restart gives 1,000.
    EXPECT_LE(GlobalRefCount(), refs + 5);
    // Less than half a kilobyte a restart: a core, manager or plugin is more.
    EXPECT_LT(HeapInUse(), heap + 512 * 1024);
}

class LuaGameThreadContract : public qrvtest::LuaModuleFixture {
protected:
    int RegistrySize()
    {
        int count = 0;
        lua_pushnil(L);
        while (lua_next(L, LUA_REGISTRYINDEX) != 0) {
            ++count;
            lua_pop(L, 1);
        }
        return count;
    }
};

TEST_F(LuaGameThreadContract, ThousandLuaRestartsKeepTheRegistryAndHeapFlat)
{
    qrvtest::Jvm::Env();
    const std::string restart = "QRVProxyUtil:DestroyProxy()\n" +
                                InitCall("0, sync, async, waiting, notify, errorBox, nil, onEvent, write, read") +
                                "\nQRVProxyUtil:RunPendingCallbacks()";
    Script(R"(
        function onEvent(e, d) end
        function sync(c, u) return '{}' end
        function async() end function waiting() end function notify() end
        function errorBox() end function write() end function read() return '' end
        function cycle() )" +
           restart + " end");
    int cycles = 0;
    const auto cycle = [&] {
        Script("cycle()");
        if (++cycles % 100 == 0)
            qrvtest::ClearLog();
    };
    RestartsWithAVendorThread(50, cycle);
    Script("collectgarbage()");
    const int entries = RegistrySize();
    const std::size_t heap = HeapInUse();
    RestartsWithAVendorThread(1000, cycle);
    Script("collectgarbage()");
    EXPECT_LE(RegistrySize(), entries);
    EXPECT_LT(HeapInUse(), heap + 64 * 1024);
}

bool ThrowingTransfer(const std::string&, const std::string&, std::string&)
{
    throw std::runtime_error("host failure");
}

// A host function that throws inside a call from Lua: the call ends with one
// ERROR line, Lua sees no error, and the library is not left half-entered.
TEST_F(LuaGameThreadContract, AnExceptionNeverCrossesALuaCall)
{
    qrvtest::Jvm::Env();
    qrvtest::Proxy::Register<qrvtest::FullPlugin>("acc")->m_bLogin = true;
    Script(InitCall("0, nil, nil, nil, nil, nil, nil, nil"));
    qrvtest::Proxy::Core()->m_native.getStringSync = ThrowingTransfer;
    EXPECT_EQ(Run("local p = QRVProxyUtil:NewQRVProxyParams() p:AddParam('server_id', 's1') "
                  "QRVProxyUtil:OnGameToProxyEventLua('event_login', p) QRVProxyUtil:ReleaseQRVProxyParams(p)"),
              "");
    EXPECT_EQ(Count(qrvtest::DiagnosticTexts(), "\"OnGameToProxyEventLua\""), 1);
    Script("QRVProxyUtil:DestroyProxy()");
    EXPECT_EQ(LiveCore(), nullptr);
}

// Vendor threads may still post while the process exits: the queue outlives
// them, and what waits is dropped unrun.
TEST(GameThreadExit, ExitingWhileAVendorThreadPostsIsClean)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QRVProxyGameThread::Adopt();
            std::thread([] {
                for (;;) QRVProxyGameThread::Post("probe", [text = std::string(64, 'x')] { (void)text; });
            }).detach();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(LuaGameThreadContract, AReleasedParameterMapIsALuaError)
{
    qrvtest::Jvm::Env();
    const std::string error = Run(R"(
        local p = QRVProxyUtil:NewQRVProxyParams()
        QRVProxyUtil:ReleaseQRVProxyParams(p)
        local q = QRVProxyUtil:NewQRVProxyParams()
        q:AddParam('k', 'v')
        p:AddParam('k', 'v')
    )");
    EXPECT_THAT(error, HasSubstr("QRVProxyParams was used after it was released"));
    EXPECT_THAT(Run("local p = QRVProxyUtil:NewQRVProxyParams() QRVProxyUtil:ReleaseQRVProxyParams(p) "
                    "QRVProxyUtil:OnGameToProxyEventLua('event_pay', p)"),
                HasSubstr("was used after it was released"));
    EXPECT_EQ(Run("local p = QRVProxyUtil:NewQRVProxyParams() p:AddParam('a', 'b') result = p:GetParam('a')"), "");
    EXPECT_EQ(Global("result"), "b");
}

}  // namespace
