// The JNI helper against a real JVM with the activity registered at start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "jni/QRVProxyJniCall.h"
#include "jni/QRVProxyJniHelper.h"
#include "qrvproxysdk/QRVProxyJniEntry.h"
#include "support/JavaRecorder.h"
#include "support/LogCapture.h"

using QRVProxy::JniMethodInfo_;
using QRVProxy::QRVProxyJniHelper;
using qrvtest::JavaRecorder;
using qrvtest::Jvm;

namespace {

const char* const kSample = "qrvtest/fixture/SampleMediator";

// Compares with IsSameObject because two references to one class can have different handle values.
// The reference passed in stays with the caller; the one made here is deleted.
bool IsSameClass(jclass found, const char* name)
{
    JNIEnv* env = Jvm::Env();
    jclass expected = Jvm::FindClass(name);
    bool same = env->IsSameObject(found, expected);
    env->DeleteLocalRef(expected);
    return same;
}

// Values a failed lookup must leave alone.
JniMethodInfo_ Untouched()
{
    // The three values are compared but not used as pointers. They differ from null, so a failed
    // lookup that sets a field to null is noticed too.
    return {reinterpret_cast<JNIEnv*>(0x1), reinterpret_cast<jclass>(0x2), reinterpret_cast<jmethodID>(0x3)};
}

enum Kind { Static, Instance, Default };

// Lets one table of cases drive the three lookup functions. When it returns true, info holds a
// local class reference that the caller has to delete.
bool LookUp(Kind kind, JniMethodInfo_& info, const char* cls, const char* method, const char* signature)
{
    switch (kind) {
        case Static:
            return QRVProxyJniHelper::getStaticMethodInfo(info, cls, method, signature);
        case Instance:
            return QRVProxyJniHelper::getMethodInfo(info, cls, method, signature);
        default:
            return QRVProxyJniHelper::getMethodInfo_Default(info, cls, method, signature);
    }
}

TEST(JniRegistration, CapturesTheLoaderOnceAndReleasesTheActivity)
{
    Jvm::Env();
    // The loader is static state shared by the whole process, so its value is saved here to show
    // that the new activity changed it.
    jobject previousLoader = QRVProxyJniHelper::classloader;

    Jvm::StartActivity("org/cocos2dx/lib/Cocos2dxActivity");

    EXPECT_EQ(JavaRecorder::CallsTo("org/cocos2dx/lib/Cocos2dxActivity", "getClassLoader").size(), 1u);
    EXPECT_NE(QRVProxyJniHelper::classloader, nullptr);
    EXPECT_NE(QRVProxyJniHelper::classloader, previousLoader);
    // The loader is used by later lookups, also on other threads. A local reference would end when
    // the registering native call returns.
    EXPECT_EQ(Jvm::Env()->GetObjectRefType(QRVProxyJniHelper::classloader), JNIGlobalRefType);
    EXPECT_NE(QRVProxyJniHelper::loadclassMethod_methodID, nullptr);
    // Holding on to the activity after its loader has been taken would keep it from being
    // collected.
    EXPECT_TRUE(Jvm::LastActivityReleased());
    EXPECT_TRUE(qrvtest::LogTexts().empty());
    EXPECT_EQ(QRVProxyJniHelper::cocos2dxActivityObject, nullptr);

    // A new activity's loader replaces the one pinned before.
    jobject firstLoader = QRVProxyJniHelper::classloader;
    Jvm::StartActivity("org/cocos2dx/lib/Cocos2dxActivity");
    EXPECT_NE(QRVProxyJniHelper::classloader, firstLoader);
    EXPECT_EQ(Jvm::Env()->GetObjectRefType(QRVProxyJniHelper::classloader), JNIGlobalRefType);
}

// A loader and its loadClass method id belong together. When registration fails, both must keep
// their earlier values, and the activity must be released all the same.
TEST(JniRegistration, AFailedRegistrationKeepsTheLoaderAndReleasesTheActivity)
{
    for (const char* activity : {"qrvtest/NullLoaderActivity", "qrvtest/ThrowingLoaderActivity"}) {
        SCOPED_TRACE(activity);
        Jvm::Env();
        jobject loader = QRVProxyJniHelper::classloader;
        jmethodID loadClass = QRVProxyJniHelper::loadclassMethod_methodID;

        Jvm::StartActivity(activity);

        EXPECT_EQ(QRVProxyJniHelper::classloader, loader);
        EXPECT_EQ(QRVProxyJniHelper::loadclassMethod_methodID, loadClass);
        EXPECT_TRUE(Jvm::LastActivityReleased());
        // Equal pointers do not prove that the loader is still usable, so a real lookup follows
        // the comparison.
        JniMethodInfo_ info;
        ASSERT_TRUE(QRVProxyJniHelper::getStaticMethodInfo(info, kSample, "IsLogin", "()Z"));
        info.env->DeleteLocalRef(info.classID);
    }
}

TEST(JniLookup, FindsStaticAndInstanceMethodsAndConstructors)
{
    JNIEnv* env = Jvm::Env();
    struct Case {
        Kind kind;
        const char* method;
        const char* signature;
    };
    // Constructors are looked up like instance methods, under the name <init> and with the result
    // V.
    const Case cases[] = {
        {Static, "IsLogin", "()Z"},
        {Static, "SendPayForProductMessageToHandler", "(Ljava/lang/String;FFLjava/lang/String;ILjava/lang/String;)V"},
        {Instance, "GetIsPaying", "()Z"},
        {Instance, "<init>", "()V"},
        {Default, "GetIsPaying", "()Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // Starts from the marker values, so the correct fields below must have been written by
        // this lookup.
        JniMethodInfo_ info = Untouched();
        ASSERT_TRUE(LookUp(c.kind, info, kSample, c.method, c.signature));
        EXPECT_EQ(info.env, env);
        EXPECT_EQ(env->GetObjectRefType(info.classID), JNILocalRefType);
        EXPECT_TRUE(IsSameClass(info.classID, kSample));
        EXPECT_NE(info.methodID, nullptr);
        // The lookup hands over a local reference. The loop runs in native code, so it deletes one
        // per case instead of letting them pile up.
        env->DeleteLocalRef(info.classID);
    }
}

TEST(JniLookup, TheConstructorFoundMakesAnObject)
{
    JniMethodInfo_ info;
    ASSERT_TRUE(QRVProxyJniHelper::getMethodInfo(info, kSample, "<init>", "()V"));
    // The class and method id from the lookup go straight into NewObject, which shows that they
    // fit each other.
    jobject mediator = info.env->NewObject(info.classID, info.methodID);
    // A constructor that throws leaves an exception pending, so this is checked before further JNI
    // work.
    qrvtest::ExpectNoPendingException(info.env);

    EXPECT_NE(mediator, nullptr);
    EXPECT_EQ(JavaRecorder::CallsTo(kSample, "<init>").size(), 1u);
    info.env->DeleteLocalRef(mediator);
    info.env->DeleteLocalRef(info.classID);
}

TEST(JniLookup, GetClassIdResolvesWithAndWithoutAnEnvironment)
{
    JNIEnv* env = Jvm::Env();
    // The second pass gives no environment, and the helper has to find the one of the current
    // thread.
    for (JNIEnv* given : {env, static_cast<JNIEnv*>(nullptr)}) {
        jclass cls = QRVProxyJniHelper::getClassID(kSample, given);
        ASSERT_NE(cls, nullptr);
        EXPECT_TRUE(IsSameClass(cls, kSample));
        env->DeleteLocalRef(cls);
    }
    // The JNI slash form and the binary dot form name the same class.
    jclass dotted = QRVProxyJniHelper::getClassID("qrvtest.fixture.SampleMediator", env);
    ASSERT_NE(dotted, nullptr);
    EXPECT_TRUE(IsSameClass(dotted, kSample));
    env->DeleteLocalRef(dotted);
}

// Goes through missing classes, missing methods, another signature and the wrong kind for the
// lookup functions. The caller gets false and an info struct without changes.
TEST(JniLookup, MissingClassesAndMethodsFailQuietly)
{
    JNIEnv* env = Jvm::Env();
    struct Case {
        Kind kind;
        const char* cls;
        const char* method;
        const char* signature;
    };
    const Case cases[] = {
        {Static, "no/such/Mediator", "IsLogin", "()Z"},
        {Instance, "no/such/Mediator", "<init>", "()V"},
        {Default, "no/such/Mediator", "<init>", "()V"},
        {Static, kSample, "NoSuchMethod", "()V"},
        {Static, kSample, "IsLogin", "()V"},      // other signature
        {Static, kSample, "GetIsPaying", "()Z"},  // an instance method
        {Instance, kSample, "IsLogin", "()Z"},    // a static method
        {Instance, "qrvtest/fixture/NoDefaultConstructor", "<init>", "()V"},
        {Default, kSample, "NoSuchMethod", "()V"},
        {Static, "", "IsLogin", "()Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + "." + c.method + c.signature);
        // Set afresh for each case, so a field changed by one case cannot hide in the next.
        JniMethodInfo_ info = Untouched();
        bool found = LookUp(c.kind, info, c.cls, c.method, c.signature);
        EXPECT_FALSE(found);
        // Not even the environment may be stored on failure, although the helper has it before the
        // class is looked up.
        EXPECT_EQ(info.env, Untouched().env);
        EXPECT_EQ(info.classID, Untouched().classID);
        EXPECT_EQ(info.methodID, Untouched().methodID);
        // A failed class or method lookup raises a Java exception, so the helper has to clear it
        // before it returns false.
        qrvtest::ExpectNoPendingException(env);
    }
    EXPECT_EQ(QRVProxyJniHelper::getClassID("no/such/Mediator", env), nullptr);
    qrvtest::ExpectNoPendingException(env);
    EXPECT_TRUE(qrvtest::LogTexts().empty());
}

// Null and empty texts both give "". For the long text the explicit length of 21 is needed: a
// plain literal would end at the embedded zero byte, and the "!" after it would not be compared.
TEST(JniStrings, ConvertsNullEmptyAndNonAsciiText)
{
    JNIEnv* env = Jvm::Env();
    EXPECT_EQ(QRVProxyJniHelper::jstring2string(nullptr), "");

    jstring empty = env->NewStringUTF("");
    EXPECT_EQ(QRVProxyJniHelper::jstring2string(empty), "");
    env->DeleteLocalRef(empty);

    // Standard UTF-8: U+1F600 as one 4-byte sequence, NUL as a zero byte.
    EXPECT_EQ(QRVProxy::CallStaticJava<std::string>("qrvtest/fixture/Texts", "Unicode", "()Ljava/lang/String;"),
              std::string("Gr\xC3\xBC\xC3\x9F"
                          "e \xE4\xB8\x96\xE7\x95\x8C \xF0\x9F\x98\x80\0!",
                          21));
}

// Runs body on a fresh native thread and waits for its end.
template <typename Body>
void OnNativeThread(Body body)
{
    // join() returns after the thread has ended, including the destructors of its pthread keys.
    // Results can be read afterwards, and locals captured by reference outlive the thread.
    std::thread thread(body);
    thread.join();
}

// Follows one native thread from detached, through its first use of the helper, to its end, and
// then compares with the main thread. The name taken inside is what lets the test ask Java about
// the thread later.
TEST(JniThreads, ANativeThreadIsAttachedOnFirstUseAndDetachedAtExit)
{
    JavaVM* vm = Jvm::Vm();
    std::string javaName;
    OnNativeThread([&] {
        JNIEnv* env = nullptr;
        EXPECT_EQ(vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4), JNI_EDETACHED);

        // Without an environment given, the helper attaches the thread itself.
        jclass cls = QRVProxyJniHelper::getClassID(kSample, nullptr);
        // An ASSERT in a lambda leaves the lambda and not the test. The check that javaName is not
        // empty, after the thread has ended, stops the test in that case.
        ASSERT_NE(cls, nullptr);
        ASSERT_EQ(vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4), JNI_OK);
        env->DeleteLocalRef(cls);
        // pthread runs a key's destructor at thread exit only if the value is not null, so this
        // value decides whether anything happens when the thread ends.
        void* keyValue = pthread_getspecific(QRVProxyJniHelper::s_threadKey);
        EXPECT_NE(keyValue, nullptr);

        JNIEnv* again = nullptr;
        // A second request finds the thread attached: it returns the same environment and leaves
        // the key's value as it was.
        ASSERT_TRUE(QRVProxyJniHelper::getEnv(&again));
        EXPECT_EQ(again, env);
        EXPECT_EQ(pthread_getspecific(QRVProxyJniHelper::s_threadKey), keyValue);

        QRVProxy::CallStaticJava<bool>(kSample, "IsLogin", "()Z");
        // Read while the thread is still attached, since it has no Java name to ask for once it
        // has ended.
        javaName = Jvm::ThreadName();
    });
    ASSERT_FALSE(javaName.empty());
    EXPECT_FALSE(Jvm::ThreadAlive(javaName));
    EXPECT_EQ(JavaRecorder::CallsTo(kSample, "IsLogin").size(), 1u);

    // The main thread belongs to the VM: the helper neither attaches nor marks it.
    JNIEnv* env = nullptr;
    ASSERT_TRUE(QRVProxyJniHelper::getEnv(&env));
    EXPECT_EQ(env, Jvm::Env());
    // A null value means that no key destructor runs for this thread, so the helper does not
    // detach it at exit.
    EXPECT_EQ(pthread_getspecific(QRVProxyJniHelper::s_threadKey), nullptr);
}

// Releases eight threads at once, so their first requests for an environment overlap. If the setup
// of the shared key went wrong in that moment, a thread would stay attached after its end.
TEST(JniThreads, ThreadsAttachingAtTheSameMomentAreAllDetached)
{
    Jvm::Env();
    constexpr int kThreads = 8;
    std::atomic<int> waiting{kThreads};
    // Sized before the threads start: each writes its own element, and the vector does not move
    // while they run.
    std::vector<std::string> names(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        // The index is captured by value because the loop goes on changing i while the threads
        // run.
        threads.emplace_back([&, i] {
            waiting.fetch_sub(1);
            // A spinning start gate: the counter falls from 8 to 0 as the threads arrive, and the
            // last one lets them all go together.
            while (waiting.load() > 0) {
            }
            JNIEnv* env = nullptr;
            if (QRVProxyJniHelper::getEnv(&env))
                names[i] = Jvm::ThreadName();
        });
    }
    for (auto& thread : threads) thread.join();

    for (const auto& name : names) {
        // A thread that got no environment has left its name empty, which fails here.
        ASSERT_FALSE(name.empty());
        EXPECT_FALSE(Jvm::ThreadAlive(name)) << name;
    }
}

// Sets the helper's VM to null for one test and back afterwards.
class JniWithoutVm : public testing::Test {
protected:
    void SetUp() override
    {
        // The VM is saved before the helper's pointer is cleared, because TearDown needs it to put
        // the pointer back.
        m_pVm = Jvm::Vm();
        __SetJavaVM(nullptr);
    }
    // Restores the VM through the library's own entry point. Without it, later tests in the same
    // process would have no environment.
    void TearDown() override { EXPECT_EQ(JNI_OnLoad(m_pVm, nullptr), JNI_VERSION_1_4); }

    JavaVM* m_pVm = nullptr;
};

// Without a VM, each kind of request gives its empty value: false, null or "". The marker in info
// shows that a failed lookup still writes nothing.
TEST_F(JniWithoutVm, EverythingFailsQuietly)
{
    EXPECT_EQ(QRVProxyJniHelper::getJavaVM(), nullptr);
    JNIEnv* env = nullptr;
    EXPECT_FALSE(QRVProxyJniHelper::getEnv(&env));
    JniMethodInfo_ info = Untouched();
    EXPECT_FALSE(QRVProxyJniHelper::getStaticMethodInfo(info, kSample, "IsLogin", "()Z"));
    EXPECT_FALSE(QRVProxyJniHelper::getMethodInfo_Default(info, kSample, "GetIsPaying", "()Z"));
    EXPECT_EQ(info.classID, Untouched().classID);

    // The VM itself keeps running and just the helper's pointer is null, so the test can still
    // make a real string. The helper has no environment to read it with and returns "".
    jstring text = Jvm::Env()->NewStringUTF("text");
    EXPECT_EQ(QRVProxyJniHelper::jstring2string(text), "");
    Jvm::Env()->DeleteLocalRef(text);

    EXPECT_FALSE(QRVProxy::CallStaticJava<bool>(kSample, "IsLogin", "()Z"));
    EXPECT_EQ(QRVProxy::NewPinnedJavaObject(kSample).get(), nullptr);
    EXPECT_TRUE(JavaRecorder::Calls().empty());
}

TEST(JniEntry, OnLoadAndSetJavaVmStoreTheVm)
{
    JavaVM* vm = Jvm::Vm();
    EXPECT_EQ(QRVProxyJniHelper::getJavaVM(), vm);  // set by JNI_OnLoad during System.load
    __SetJavaVM(vm);
    EXPECT_EQ(QRVProxyJniHelper::getJavaVM(), vm);
    // 0x10004 is the number behind JNI_VERSION_1_4, written out to check the value that the VM
    // receives.
    EXPECT_EQ(JNI_OnLoad(vm, nullptr), 0x10004);
    EXPECT_EQ(QRVProxyJniHelper::getJavaVM(), vm);
}

}  // namespace
