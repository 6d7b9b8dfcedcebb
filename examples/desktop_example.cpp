// The library in a desktop JVM, loaded as on Android, and a few calls a game
// makes: initialise, report the player, hand an event over, log out.
#include <jni.h>

#include <cstdio>
#include <string>

#include "core/QRVProxyGameProxyBridge.h"
#include "core/QRVProxyUtil.h"

using namespace QRVProxy;

// Every line the library logs comes here instead of the Android log.
extern "C" int __android_log_write(int, const char* tag, const char* text)
{
    std::printf("log    | %s: %s\n", tag, text);
    return 1;
}

extern "C" int __android_log_print(int, const char* tag, const char* format, ...)
{
    std::printf("log    | %s: %s\n", tag, format);
    return 1;
}

namespace {

// Receives the events the proxy sends to the game and prints them. The proxy gets only its
// address, so the object must outlive the proxy.
class GameBridge : public QRVProxyGameProxyBridge {
public:
    void OnProxyToGameEvent(const std::string& event, const std::string& data) override
    {
        std::printf("game   | received %s \"%s\"\n", event.c_str(), data.c_str());
    }
};

void Notify(const std::string& text)
{
    std::printf("host   | notification: %s\n", text.c_str());
}

// Returns the environment of the calling thread, or null when the JVM cannot be created. The JVM
// is not destroyed here and lasts as long as the process.
JNIEnv* StartJvm()
{
    std::string classpath = std::string("-Djava.class.path=") + QRV_EXAMPLE_CLASSPATH;
    // With -Xcheck:jni the JVM checks the arguments and state of JNI calls and reports misuse. The
    // strings must live until the JVM is created, and nOptions must equal the number of entries.
    JavaVMOption options[] = {{const_cast<char*>(classpath.c_str()), nullptr},
                              {const_cast<char*>("-Xcheck:jni"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 2;
    args.options = options;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK)
        return nullptr;
    return env;
}

bool LoadLibraryAsAndroidDoes(JNIEnv* env)
{
    jclass host = env->FindClass("example/Host");
    // FindClass gives null when the class is not on the classpath, and a null class must not be
    // passed on to the method lookup.
    jmethodID start = host ? env->GetStaticMethodID(host, "start", "(Ljava/lang/String;)V") : nullptr;
    if (start == nullptr)
        return false;
    jstring path = env->NewStringUTF(QRV_EXAMPLE_LIBRARY);
    env->CallStaticVoidMethod(host, start, path);
    env->DeleteLocalRef(path);
    env->DeleteLocalRef(host);
    // A Java exception does not unwind C++ code. It stays pending after the call, so it has to be
    // asked for; ExceptionDescribe prints it to stderr and clears it.
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        return false;
    }
    return true;
}

}  // namespace

int main()
{
    // Without buffering, each line appears at once and keeps its place among lines written by Java
    // or to stderr. It must come before the first output.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    JNIEnv* env = StartJvm();
    if (env == nullptr || !LoadLibraryAsAndroidDoes(env)) {
        std::fprintf(stderr, "could not start the JVM with the library\n");
        return 1;
    }

    // Declared before InitProxy and still alive when DestroyProxy returns, so the pointer handed
    // over stays valid for the whole session.
    GameBridge bridge;
    std::printf("game   | InitProxy for channel zol_android_xiaomi\n");
    QRVProxyUtil::InitProxy("127.0.0.1:8080", "http://127.0.0.1:8081", "game", "", "api", "device-1", "00:11:22",
                            "desktop", "1.0", "zol_android_xiaomi", "zol_android_xiaomi", &bridge, nullptr, nullptr,
                            nullptr, Notify, Notify, nullptr, nullptr, nullptr, nullptr, kDeviceOrientationFirst);
    QRVProxyUtil::SetServerID("7");
    QRVProxyUtil::SetRoleName("Hero");
    std::printf("game   | channel is %s, server %s\n", QRVProxyUtil::GetChannel(), "7");

    QRVProxyParams params;
    params.AddParam("role_id", "r-1");
    params.AddParam("role_name", "Hero");
    params.AddParam("server_id", "7");
    QRVProxyUtil::OnGameToProxyEvent("event_enter_game", params);
    QRVProxyUtil::OnProxyToGameEvent("event_init_finish", "init_finish");

    std::printf("game   | logs out\n");
    QRVProxyUtil::SetLogoutFromGame(true);
    QRVProxyUtil::Reset();
    // Comes last, after the calls above that still use the proxy.
    QRVProxyUtil::DestroyProxy();
    std::printf("game   | done\n");
    return 0;
}
