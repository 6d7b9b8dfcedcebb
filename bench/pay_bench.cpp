// One "event_pay" through the bridge down to the Java call, against the same
// class lookup, method lookup and call made directly with JNI. Both sides
// look up afresh on every call, as the library does.
#include <benchmark/benchmark.h>
#include <jni.h>

#include <string>

#include "core/QRVProxyGameProxyBridge.h"
#include "core/QRVProxyUtil.h"

using namespace QRVProxy;

extern "C" int __android_log_write(int, const char*, const char*)
{
    return 1;
}

extern "C" int __android_log_print(int, const char*, const char*, ...)
{
    return 1;
}

namespace {

const char* kMediator = "sdk.proxy.android_xiaomi.QRVProxyXiaoMiSdkLibMediator";
const char* kPaySignature =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)V";

JNIEnv* g_env = nullptr;
jobject g_loader = nullptr;
jmethodID g_loadClass = nullptr;

bool OrderReply(const std::string&, const std::string&, std::string& reply)
{
    reply = R"({"code":"0","obj":"ord-1"})";
    return true;
}

bool StartJvm()
{
    std::string classpath = std::string("-Djava.class.path=") + QRV_BENCH_CLASSPATH;
    JavaVMOption options[] = {{const_cast<char*>(classpath.c_str()), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 1;
    args.options = options;
    JavaVM* vm = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&g_env), &args) != JNI_OK)
        return false;
    jclass host = g_env->FindClass("example/Host");
    jmethodID start = g_env->GetStaticMethodID(host, "start", "(Ljava/lang/String;)V");
    jstring path = g_env->NewStringUTF(QRV_BENCH_LIBRARY);
    g_env->CallStaticVoidMethod(host, start, path);
    g_env->DeleteLocalRef(path);
    if (g_env->ExceptionCheck())
        return false;

    jclass loaderClass = g_env->FindClass("java/lang/ClassLoader");
    g_loadClass = g_env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jmethodID system = g_env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    g_loader = g_env->NewGlobalRef(g_env->CallStaticObjectMethod(loaderClass, system));
    return g_loader != nullptr;
}

void InitProxyForXiaoMi()
{
    static QRVProxyGameProxyBridge bridge;
    QRVProxyUtil::InitProxy("127.0.0.1", "", "game", "", "api", "d", "m", "x", "1", "zol_android_xiaomi",
                            "zol_android_xiaomi", &bridge, OrderReply, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, kDeviceOrientationFirst);
    QRVProxyParams params;
    params.AddParam("PluginName", "zol_android_xiaomi");
    QRVProxyUtil::InitPlugins(params);
}

void BM_PayThroughTheProxy(benchmark::State& state)
{
    InitProxyForXiaoMi();
    QRVProxyParams pay;
    pay.AddParam("iap_product_price_rmb", "6");
    pay.AddParam("iap_product_price_yuanbao", "60");
    pay.AddParam("iap_product_id", "gem");
    pay.AddParam("iap_product_quantity", "1");
    pay.AddParam("iap_product_name", "Gems");
    for (auto _ : state)
        QRVProxyUtil::OnGameToProxyEvent("event_pay", pay);
}
BENCHMARK(BM_PayThroughTheProxy);

void BM_SameCallWithPlainJni(benchmark::State& state)
{
    const char* texts[] = {"gem", "Gems", "7", "r-1", "Hero", "ord-1"};
    for (auto _ : state) {
        jstring name = g_env->NewStringUTF(kMediator);
        auto cls = static_cast<jclass>(g_env->CallObjectMethod(g_loader, g_loadClass, name));
        g_env->DeleteLocalRef(name);
        jmethodID method = g_env->GetStaticMethodID(cls, "SendPayForProductMessageToHandler", kPaySignature);
        jstring args[6];
        for (int i = 0; i < 6; ++i)
            args[i] = g_env->NewStringUTF(texts[i]);
        g_env->CallStaticVoidMethod(cls, method, args[0], args[1], args[2], args[3], args[4], 6, args[5]);
        for (jstring arg : args)
            g_env->DeleteLocalRef(arg);
        g_env->DeleteLocalRef(cls);
    }
}
BENCHMARK(BM_SameCallWithPlainJni);

}  // namespace

int main(int argc, char** argv)
{
    if (!StartJvm())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
