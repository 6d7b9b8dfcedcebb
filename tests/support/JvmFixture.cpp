/*
 * The first call of Env or EnvUnregistered starts the JVM and decides whether an activity is
 * registered. Start creates the VM, has qrvtest.Boot load the library, appends the listener that
 * runs after each test and then starts the activity if asked. The remaining helpers mostly call
 * static methods of the Java fixture classes. A missing class or method found by the Require
 * functions aborts the process, whereas a pending exception found by ExpectNoPendingException
 * fails the running test.
 */
#include "support/JvmFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace qrvtest {
namespace {

// Plain pointers: set during static initialisation of the test's sources.
JavaVM* s_vm = nullptr;
// Remembers how the JVM was started, so that EnvUnregistered can fail a test that asks for it too
// late.
bool s_bActivityAtStart = false;

// Prints the pending Java exception, if there is one, before aborting, so that the cause is seen.
// Pass a null env when there is no VM to ask.
[[noreturn]] void SetupFailed(JNIEnv* env, const char* what)
{
    if (env != nullptr && env->ExceptionCheck())
        env->ExceptionDescribe();
    std::fprintf(stderr, "JVM fixture: %s failed\n", what);
    std::abort();
}

jclass RequireClass(JNIEnv* env, const char* name)
{
    jclass cls = env->FindClass(name);
    if (cls == nullptr)
        SetupFailed(env, name);
    return cls;
}

jmethodID RequireStatic(JNIEnv* env, jclass cls, const char* name, const char* signature)
{
    jmethodID method = env->GetStaticMethodID(cls, name, signature);
    if (method == nullptr)
        SetupFailed(env, name);
    return method;
}

void ClearRecorder(JNIEnv* env)
{
    jclass recorder = RequireClass(env, "qrvtest/Recorder");
    env->CallStaticVoidMethod(recorder, RequireStatic(env, recorder, "clear", "()V"));
    env->DeleteLocalRef(recorder);
    ExpectNoPendingException(env);
}

// Every test leaves the main thread without a pending exception, and the
// next one starts with an empty recorder.
class JvmTestEnd : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        JNIEnv* env = Jvm::Env();
        // Must come before ClearRecorder: finding a class and calling a method are not allowed
        // while an exception is pending.
        ExpectNoPendingException(env);
        ClearRecorder(env);
    }
};

JNIEnv* Start(bool registerActivity)
{
    std::string classPath = std::string("-Djava.class.path=") + QRV_TEST_CLASSPATH;
    // The options only point at their text, so classPath has to stay alive and unchanged until
    // JNI_CreateJavaVM returns.
    JavaVMOption options[] = {{const_cast<char*>("-Xcheck:jni"), nullptr}, {&classPath[0], nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof(options) / sizeof(options[0]);
    args.options = options;
    // An option the VM does not know makes its creation fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&s_vm, reinterpret_cast<void**>(&env), &args) != JNI_OK)
        SetupFailed(nullptr, "JNI_CreateJavaVM");

    jclass boot = RequireClass(env, "qrvtest/Boot");
    jstring library = env->NewStringUTF(QRV_TEST_LIBRARY);
    env->CallStaticVoidMethod(boot, RequireStatic(env, boot, "load", "(Ljava/lang/String;)V"), library);
    if (env->ExceptionCheck())
        SetupFailed(env, "System.load of the library");
    env->DeleteLocalRef(library);
    env->DeleteLocalRef(boot);

    // The listener list takes ownership of the object.
    testing::UnitTest::GetInstance()->listeners().Append(new JvmTestEnd);
    s_bActivityAtStart = registerActivity;
    // By now s_vm is set, so the Env call inside StartActivity finds the running VM and does not
    // start a second one.
    if (registerActivity)
        Jvm::StartActivity("org/cocos2dx/lib/Cocos2dxActivity");
    // The set-up is not what the first test recorded.
    ClearRecorder(env);
    return env;
}

// GetEnv does not attach the thread, so one unknown to the VM gets null here.
JNIEnv* CurrentEnv()
{
    JNIEnv* env = nullptr;
    if (s_vm == nullptr || s_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) != JNI_OK)
        return nullptr;
    return env;
}

}  // namespace

JNIEnv* Jvm::Env()
{
    if (s_vm == nullptr)
        return Start(true);
    return CurrentEnv();
}

JNIEnv* Jvm::EnvUnregistered()
{
    if (s_vm == nullptr)
        return Start(false);
    EXPECT_FALSE(s_bActivityAtStart) << "the JVM of this process was started with an activity";
    return CurrentEnv();
}

JavaVM* Jvm::Vm()
{
    // Called for its effect: it starts the JVM if needed, which sets s_vm.
    Env();
    return s_vm;
}

void Jvm::StartActivity(const std::string& activityClass)
{
    JNIEnv* env = Env();
    jclass boot = RequireClass(env, "qrvtest/Boot");
    jstring name = env->NewStringUTF(activityClass.c_str());
    env->CallStaticVoidMethod(boot, RequireStatic(env, boot, "startActivity", "(Ljava/lang/String;)V"), name);
    ExpectNoPendingException(env);
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(boot);
}

bool Jvm::LastActivityReleased()
{
    JNIEnv* env = Env();
    jclass boot = RequireClass(env, "qrvtest/Boot");
    jboolean released = env->CallStaticBooleanMethod(boot, RequireStatic(env, boot, "lastActivityReleased", "()Z"));
    ExpectNoPendingException(env);
    env->DeleteLocalRef(boot);
    return released != JNI_FALSE;
}

jclass Jvm::FindClass(const char* name)
{
    JNIEnv* env = Env();
    jclass cls = env->FindClass(name);
    EXPECT_NE(cls, nullptr) << name;
    ExpectNoPendingException(env);
    return cls;
}

std::string Jvm::Text(JNIEnv* env, jstring value)
{
    const char* chars = env->GetStringUTFChars(value, nullptr);
    std::string text(chars);
    env->ReleaseStringUTFChars(value, chars);
    return text;
}

std::string Jvm::ThreadName()
{
    // CurrentEnv rather than Env, so asking for a name does not start the JVM; without a VM or on
    // an unattached thread the result is empty.
    JNIEnv* env = CurrentEnv();
    if (env == nullptr)
        return "";
    jclass threads = RequireClass(env, "qrvtest/Threads");
    auto name = static_cast<jstring>(
        env->CallStaticObjectMethod(threads, RequireStatic(env, threads, "currentName", "()Ljava/lang/String;")));
    ExpectNoPendingException(env);
    std::string result = Text(env, name);
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(threads);
    return result;
}

bool Jvm::ThreadAlive(const std::string& name)
{
    JNIEnv* env = Env();
    jclass threads = RequireClass(env, "qrvtest/Threads");
    jstring jName = env->NewStringUTF(name.c_str());
    jboolean alive =
        env->CallStaticBooleanMethod(threads, RequireStatic(env, threads, "isAlive", "(Ljava/lang/String;)Z"), jName);
    ExpectNoPendingException(env);
    env->DeleteLocalRef(jName);
    env->DeleteLocalRef(threads);
    return alive != JNI_FALSE;
}

std::string Jvm::CaptureVmOutput(const std::function<void()>& body)
{
    // Text buffered before the capture must reach the real console, or it would be written into
    // the temporary file later.
    std::fflush(stdout);
    std::fflush(stderr);
    std::FILE* capture = std::tmpfile();
    int savedOut = dup(STDOUT_FILENO);
    int savedErr = dup(STDERR_FILENO);
    // The descriptors themselves are redirected, so output written straight to them is caught
    // along with that of the C streams.
    dup2(fileno(capture), STDOUT_FILENO);
    dup2(fileno(capture), STDERR_FILENO);

    body();

    // Flushed again before the descriptors are restored, so that what body left in the buffers
    // still lands in the capture.
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, STDOUT_FILENO);
    dup2(savedErr, STDERR_FILENO);
    close(savedOut);
    close(savedErr);

    std::string text;
    // The redirected descriptors share the file's offset, which stands after the last output, so
    // reading has to go back to the start.
    std::rewind(capture);
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof(buffer), capture)) > 0;) text.append(buffer, n);
    std::fclose(capture);
    return text;
}

bool Jvm::LeaksLocalRefs(const std::function<void()>& body, int times)
{
    JNIEnv* env = CurrentEnv();
    // The frame is small on purpose: with the default 200 runs, a body leaking one reference a
    // time leaves 200 in a frame asked to hold 16, and the VM warns. Too few runs could stay below
    // that limit.
    if (env == nullptr || env->PushLocalFrame(16) != JNI_OK) {
        ADD_FAILURE() << "no local frame";
        return false;
    }
    std::string output = CaptureVmOutput([&] {
        for (int i = 0; i < times; ++i) body();
    });
    // Frees whatever body left behind, so a leak found here does not burden the caller's frame.
    env->PopLocalFrame(nullptr);
    return output.find("JNI local refs") != std::string::npos;
}

void ExpectNoPendingException(JNIEnv* env)
{
    // A null env fails the test and returns from this function, so the calls below are not
    // reached.
    ASSERT_NE(env, nullptr);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        ADD_FAILURE() << "a Java exception is pending";
    }
}

}  // namespace qrvtest
