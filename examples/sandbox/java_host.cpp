/*
 * Brings up a JVM inside the sandbox's own process and binds it to the host in a fixed order.
 * StartDevice creates the JVM, registers the native methods of example/Console, then calls
 * example/Host.start with the library path, and it stops at the first step that fails. The console
 * functions are the way back from Java: they print a line, register a secret or kill the process.
 */
#include "java_host.h"

#include <jni.h>

#include <csignal>

#include "console.h"

namespace QRVProxy {
namespace Sandbox {

namespace {

// Copies the characters out so that the JNI buffer can be released here; a null reference becomes
// "".
std::string Text(JNIEnv* env, jstring value)
{
    if (value == nullptr)
        return "";
    const char* chars = env->GetStringUTFChars(value, nullptr);
    std::string text = chars != nullptr ? chars : "";
    env->ReleaseStringUTFChars(value, chars);
    return text;
}

void JNICALL ConsoleLine(JNIEnv* env, jclass, jstring text)
{
    Say(Speaker::Java, Text(env, text));
}

void JNICALL ConsoleSecret(JNIEnv* env, jclass, jstring value)
{
    AddSecret(Text(env, value));
}

// Every line is flushed as it is said; the store is written on each change.
void JNICALL ConsoleKill(JNIEnv*, jclass)
{
    // SIGKILL cannot be caught, so no destructor, exit handler or Java shutdown hook runs.
    std::raise(SIGKILL);
}

// Always returns false, so a caller can report and leave in one statement. ExceptionDescribe
// prints the pending Java exception and also clears it.
bool Failed(JNIEnv* env, const std::string& what)
{
    if (env->ExceptionCheck())
        env->ExceptionDescribe();
    Say(Speaker::Host, what + " failed");
    return false;
}

JNIEnv* StartJvm(const std::string& classPath, bool sdkThread, bool killOnPay)
{
    // JavaVMOption holds bare pointers into these strings, so they must stay alive until
    // JNI_CreateJavaVM returns.
    std::string classPathOption = "-Djava.class.path=" + classPath;
    std::string sdkThreadOption = std::string("-Dexample.sdkThread=") + (sdkThread ? "true" : "false");
    std::string killOnPayOption = std::string("-Dexample.killOnPay=") + (killOnPay ? "true" : "false");
    JavaVMOption options[] = {{&classPathOption[0], nullptr},
                              {const_cast<char*>("-Xcheck:jni"), nullptr},
                              {&sdkThreadOption[0], nullptr},
                              {&killOnPayOption[0], nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof(options) / sizeof(options[0]);
    args.options = options;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK)
        return nullptr;
    return env;
}

bool RegisterConsole(JNIEnv* env)
{
    jclass console = env->FindClass("example/Console");
    if (console == nullptr)
        return false;
    // Name and signature must match the native declarations in the Java class, or RegisterNatives
    // fails; "(Ljava/lang/String;)V" takes one String and returns nothing.
    JNINativeMethod methods[] = {
        {const_cast<char*>("line"), const_cast<char*>("(Ljava/lang/String;)V"), reinterpret_cast<void*>(ConsoleLine)},
        {const_cast<char*>("secret"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(ConsoleSecret)},
        {const_cast<char*>("kill"), const_cast<char*>("()V"), reinterpret_cast<void*>(ConsoleKill)},
    };
    const bool ok = env->RegisterNatives(console, methods, sizeof(methods) / sizeof(methods[0])) == JNI_OK;
    env->DeleteLocalRef(console);
    return ok;
}

bool LoadLibraryAsAndroidDoes(JNIEnv* env, const std::string& libraryPath)
{
    jclass host = env->FindClass("example/Host");
    if (host == nullptr)
        return false;
    jmethodID start = env->GetStaticMethodID(host, "start", "(Ljava/lang/String;)V");
    if (start != nullptr) {
        jstring path = env->NewStringUTF(libraryPath.c_str());
        env->CallStaticVoidMethod(host, start, path);
        env->DeleteLocalRef(path);
    }
    env->DeleteLocalRef(host);
    // A start method that threw counts as a failure too; its exception is left pending for Failed
    // to print.
    return start != nullptr && !env->ExceptionCheck();
}

}  // namespace

bool StartDevice(const std::string& classPath, const std::string& libraryPath, bool sdkThread, bool killOnPay)
{
    JNIEnv* env = StartJvm(classPath, sdkThread, killOnPay);
    if (env == nullptr) {
        Say(Speaker::Host, "the JVM did not start");
        return false;
    }
    // The console comes first because a Java native called before it is bound throws
    // UnsatisfiedLinkError.
    if (!RegisterConsole(env))
        return Failed(env, "giving the Java side its console");
    if (!LoadLibraryAsAndroidDoes(env, libraryPath))
        return Failed(env, "loading the library into the JVM");
    return true;
}

}  // namespace Sandbox
}  // namespace QRVProxy
