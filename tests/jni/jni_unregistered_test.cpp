// The JNI helper in a process whose JVM runs the library but has no activity
// registered yet. The tests run in order; the last one registers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "jni/QRVProxyJniCall.h"
#include "jni/QRVProxyJniHelper.h"
#include "support/JavaRecorder.h"
#include "support/LogCapture.h"

using QRVProxy::JniMethodInfo_;
using QRVProxy::QRVProxyJniHelper;
using qrvtest::JavaRecorder;
using qrvtest::Jvm;

namespace {

// The tests share one process and its static JNI state, so their order matters: the first two need
// a process in which no class loader has been captured, and the last one ends that state for good.
// The common failure checks run both before any registration and after one that yields no loader.
const char* const kSample = "qrvtest/fixture/SampleMediator";

// Everything that resolves a class through the captured loader fails.
void ExpectLoaderLookupsFail()
{
    JNIEnv* env = Jvm::EnvUnregistered();
    JniMethodInfo_ info{};
    EXPECT_EQ(QRVProxyJniHelper::getClassID(kSample, env), nullptr);
    EXPECT_EQ(QRVProxyJniHelper::getClassID(kSample, nullptr), nullptr);
    EXPECT_FALSE(QRVProxyJniHelper::getStaticMethodInfo(info, kSample, "IsLogin", "()Z"));
    EXPECT_FALSE(QRVProxyJniHelper::getMethodInfo(info, kSample, "<init>", "()V"));
    JavaRecorder::SetReturn(kSample, "IsLogin", true);
    EXPECT_FALSE(QRVProxy::CallStaticJava<bool>(kSample, "IsLogin", "()Z"));
    EXPECT_EQ(QRVProxy::NewPinnedJavaObject(kSample).get(), nullptr);
    EXPECT_TRUE(JavaRecorder::Calls().empty());
    EXPECT_TRUE(qrvtest::LogTexts().empty());
    qrvtest::ExpectNoPendingException(env);
}

TEST(JniUnregistered, LookupsThroughTheLoaderFailButDefaultLookupWorks)
{
    JNIEnv* env = Jvm::EnvUnregistered();
    EXPECT_NE(QRVProxyJniHelper::getJavaVM(), nullptr) << "JNI_OnLoad ran";
    ExpectLoaderLookupsFail();

    JniMethodInfo_ info{};
    ASSERT_TRUE(QRVProxyJniHelper::getMethodInfo_Default(info, kSample, "GetIsPaying", "()Z"));
    EXPECT_EQ(info.env, env);
    // A successful lookup leaves the caller owning the local class reference in info.
    info.env->DeleteLocalRef(info.classID);
}

// Here the thread key does not exist yet: it is made while they race.
TEST(JniUnregistered, TheFirstThreadsAttachingTogetherAreAllDetached)
{
    Jvm::EnvUnregistered();
    constexpr int kThreads = 8;
    std::atomic<int> waiting{kThreads};
    std::vector<std::string> names(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            // Each thread counts itself in and spins until the count is zero, so all eight ask for
            // their environment at nearly the same moment.
            waiting.fetch_sub(1);
            while (waiting.load() > 0) {
            }
            JNIEnv* env = nullptr;
            // Each thread writes only its own slot, so no lock is needed. A slot stays empty if
            // attaching failed or the thread key holds no value.
            if (QRVProxyJniHelper::getEnv(&env) && pthread_getspecific(QRVProxyJniHelper::s_threadKey) != nullptr)
                names[i] = Jvm::ThreadName();
        });
    }
    for (auto& thread : threads) thread.join();

    for (const auto& name : names) {
        ASSERT_FALSE(name.empty());
        // Thread-key destructors finish before join returns, so a thread detached by one is
        // already gone from Java here.
        EXPECT_FALSE(Jvm::ThreadAlive(name)) << name;
    }
}

TEST(JniUnregistered, ANullLoaderRegistrationFailsAndAGoodOneLaterWorks)
{
    Jvm::EnvUnregistered();
    Jvm::StartActivity("qrvtest/NullLoaderActivity");
    // The failed registration must leave both statics null, not half set.
    EXPECT_EQ(QRVProxyJniHelper::classloader, nullptr);
    EXPECT_EQ(QRVProxyJniHelper::loadclassMethod_methodID, nullptr);
    EXPECT_TRUE(Jvm::LastActivityReleased());
    ExpectLoaderLookupsFail();

    Jvm::StartActivity("org/cocos2dx/lib/Cocos2dxActivity");
    JavaRecorder::SetReturn(kSample, "IsLogin", true);
    // The same call returned false in the checks above; only the registration in between makes it
    // succeed.
    EXPECT_TRUE(QRVProxy::CallStaticJava<bool>(kSample, "IsLogin", "()Z"));
}

}  // namespace
