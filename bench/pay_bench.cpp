// One "event_pay" of XiaoMi through the bridge down to the Java call, paired
// with two floors: the same work written by hand (the five values read from
// the game's parameters, the createOrder.do URL with the same percent-encoded
// values, the same JsonCpp parse, class lookup, method lookup, call and
// exception check) and the JNI calls alone. Every side looks the class
// and method up afresh on each call, as the library does. Then the same
// event raised from Lua, paired with the native facade call. Last, the pay
// paired with one empty library entry and exit on the game thread: the work
// each pay now adds to take callbacks from other threads (the queue check,
// the deferred-destruction check and sharing the role values). The pay also
// runs with its log lines really written, at the default level and at WARN.
#include <benchmark/benchmark.h>
#include <json/reader.h>
#include <jni.h>
#include <lua.hpp>

#include <charconv>
#include <memory>
#include <string>

#include "BenchJvm.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyGameProxyBridge.h"
#include "qrvproxysdk/QRVProxyLuaEntry.h"
#include "qrvproxysdk/QRVProxyUtil.h"

using namespace QRVProxy;

namespace {

const char* const kMediatorName = "sdk.proxy.android_xiaomi.QRVProxyXiaoMiSdkLibMediator";
const char* const kPaySignature =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)V";
const char* const kReply = R"({"code":"0","obj":"ord-1"})";

JNIEnv* g_env = nullptr;
jobject g_loader = nullptr;
jmethodID g_loadClass = nullptr;
QRVProxyParams g_pay;
lua_State* g_lua = nullptr;
int g_luaPay = LUA_NOREF;

bool OrderReply(const std::string&, const std::string&, std::string& reply)
{
    reply = kReply;
    return true;
}

void StartProxy()
{
    static QRVProxyGameProxyBridge bridge;
    QRVProxyUtil::InitProxy("127.0.0.1", "", "game", "", "api", "d", "m", "x", "1", "zol_android_xiaomi",
                            "zol_android_xiaomi", &bridge, OrderReply, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, kDeviceOrientationFirst);
    QRVProxyParams init;
    init.AddParam("PluginName", "zol_android_xiaomi");
    QRVProxyUtil::InitPlugins(init);
    QRVProxyUtil::SetServerID("7");
    QRVProxyUtil::SetRoleID("r-1");
    QRVProxyUtil::SetRoleName("Hero");
    g_pay.AddParam("iap_product_price_rmb", "6");
    g_pay.AddParam("iap_product_price_yuanbao", "60");
    g_pay.AddParam("iap_product_id", "gem");
    g_pay.AddParam("iap_product_quantity", "1");
    g_pay.AddParam("iap_product_name", "Gems");
}

bool StartLoader()
{
    jclass loaderClass = g_env->FindClass("java/lang/ClassLoader");
    g_loadClass = g_env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jmethodID system = g_env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = g_env->CallStaticObjectMethod(loaderClass, system);
    g_loader = g_env->NewGlobalRef(loader);
    g_env->DeleteLocalRef(loader);
    g_env->DeleteLocalRef(loaderClass);
    return g_loader != nullptr;
}

bool StartLua()
{
    g_lua = luaL_newstate();
    luaL_openlibs(g_lua);
    __SetLuaState(g_lua);
    __OpenLua(g_lua);
    const char* chunk = R"(
        local p = QRVProxyUtil:NewQRVProxyParams()
        p:AddParam("iap_product_price_rmb", "6")
        p:AddParam("iap_product_price_yuanbao", "60")
        p:AddParam("iap_product_id", "gem")
        p:AddParam("iap_product_quantity", "1")
        p:AddParam("iap_product_name", "Gems")
        return function() QRVProxyUtil:OnGameToProxyEventLua("event_pay", p) end
    )";
    if (luaL_loadstring(g_lua, chunk) != 0 || lua_pcall(g_lua, 0, 1, 0) != 0)
        return false;
    g_luaPay = luaL_ref(g_lua, LUA_REGISTRYINDEX);
    return true;
}

void PayThroughTheProxy()
{
    QRVProxyUtil::OnGameToProxyEvent("event_pay", g_pay);
}

void PayFromLua()
{
    lua_rawgeti(g_lua, LUA_REGISTRYINDEX, g_luaPay);
    lua_pcall(g_lua, 0, 0, 0);
}

// The mediator's pay call with six texts and the price, looked up afresh.
void CallPay(const char* const (&texts)[6], int price)
{
    jstring name = g_env->NewStringUTF(kMediatorName);
    auto cls = static_cast<jclass>(g_env->CallObjectMethod(g_loader, g_loadClass, name));
    g_env->DeleteLocalRef(name);
    // A failed lookup or a throwing call leaves an exception that must be
    // cleared before the next JNI call.
    if (cls == nullptr) {
        g_env->ExceptionClear();
        return;
    }
    jmethodID method = g_env->GetStaticMethodID(cls, "SendPayForProductMessageToHandler", kPaySignature);
    if (method == nullptr) {
        g_env->ExceptionClear();
        g_env->DeleteLocalRef(cls);
        return;
    }
    jstring args[6];
    for (int i = 0; i < 6; ++i) args[i] = g_env->NewStringUTF(texts[i]);
    g_env->CallStaticVoidMethod(cls, method, args[0], args[1], args[2], args[3], args[4], price, args[5]);
    if (g_env->ExceptionCheck())
        g_env->ExceptionClear();
    for (jstring arg : args) g_env->DeleteLocalRef(arg);
    g_env->DeleteLocalRef(cls);
}

void JniOnly()
{
    static const char* const texts[] = {"gem", "Gems", "7", "r-1", "Hero", "ord-1"};
    CallPay(texts, 6);
}

void AppendEncoded(std::string& out, const char* name, const char* value)
{
    static const char kHex[] = "0123456789ABCDEF";
    out += name;
    for (const char* p = value; *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
}

// Reads the five values the game passes, as any integration must; the texts
// go into the URL as the game gave them, the price is read as a number once.
void HandWritten()
{
    const std::string& priceRmb = g_pay.GetParamRef(kParamIapProductPriceRmb);
    const std::string& priceYuanbao = g_pay.GetParamRef(kParamIapProductPriceYuanbao);
    const std::string& productId = g_pay.GetParamRef(kParamIapProductId);
    const std::string& quantity = g_pay.GetParamRef(kParamIapProductQuantity);
    const std::string& productName = g_pay.GetParamRef(kParamIapProductName);
    int price = 0;
    std::from_chars(priceRmb.data(), priceRmb.data() + priceRmb.size(), price);

    std::string url;
    url.reserve(256);
    url += "http://127.0.0.1/game/api/createOrder.do?";
    AppendEncoded(url, "pSID=", "7");
    AppendEncoded(url, "&roleid=", "r-1");
    AppendEncoded(url, "&rolename=", "Hero");
    AppendEncoded(url, "&passport=", "");
    AppendEncoded(url, "&channel=", "zol_android_xiaomi");
    AppendEncoded(url, "&cash=", priceRmb.c_str());
    AppendEncoded(url, "&money=", priceYuanbao.c_str());
    AppendEncoded(url, "&item=", productId.c_str());
    AppendEncoded(url, "&itemnum=", quantity.c_str());
    AppendEncoded(url, "&device=", "d");
    AppendEncoded(url, "&mac=", "m");
    AppendEncoded(url, "&model=", "x");
    AppendEncoded(url, "&ext=", "");
    std::string reply;
    OrderReply("conn_http_order", url, reply);

    static const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    if (!reader->parse(reply.data(), reply.data() + reply.size(), &root, nullptr) || !root.isObject())
        return;
    const Json::Value& code = root["code"];
    const Json::Value& obj = root["obj"];
    if (!code.isString() || code.asString() != "0" || !obj.isString())
        return;
    const std::string serial = obj.asString();
    const char* const texts[] = {productId.c_str(), productName.c_str(), "7", "r-1", "Hero", serial.c_str()};
    CallPay(texts, price);
}

void BM_PayAgainstTheFloors(benchmark::State& state)
{
    static const qrvbench::Side sides[] = {{"proxy", PayThroughTheProxy}, {"hand", HandWritten}, {"jni", JniOnly}};
    qrvbench::RunPaired(state, sides);
}
BENCHMARK(BM_PayAgainstTheFloors)->Repetitions(20)->ReportAggregatesOnly(true);

void BM_PayFromLuaAgainstNative(benchmark::State& state)
{
    static const qrvbench::Side sides[] = {{"lua", PayFromLua}, {"native", PayThroughTheProxy}};
    qrvbench::RunPaired(state, sides);
}
BENCHMARK(BM_PayFromLuaAgainstNative)->Repetitions(20)->ReportAggregatesOnly(true);

// The pay with its log lines really written, at the default level and at
// WARN, against the hand-written floor (which writes none).
template <int priority>
void PayWritten()
{
    qrvbench::RunWithLinesWritten(priority, PayThroughTheProxy);
}

template <int priority>
void BM_PayWrittenAgainstTheFloor(benchmark::State& state)
{
    static const qrvbench::Side sides[] = {
        {priority == qrvbench::kInfoPriority ? "info" : "warn", PayWritten<priority>}, {"hand", HandWritten}};
    qrvbench::RunPaired(state, sides);
}
BENCHMARK_TEMPLATE(BM_PayWrittenAgainstTheFloor, qrvbench::kInfoPriority)->Repetitions(20)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_PayWrittenAgainstTheFloor, qrvbench::kWarnPriority)->Repetitions(20)->ReportAggregatesOnly(true);

void EmptyLibraryEntry()
{
    QRVProxyUtil::RunPendingCallbacks();
}

void BM_PayAgainstAnEmptyEntry(benchmark::State& state)
{
    static const qrvbench::Side sides[] = {{"pay", PayThroughTheProxy}, {"entry", EmptyLibraryEntry}};
    qrvbench::RunPaired(state, sides);
}
BENCHMARK(BM_PayAgainstAnEmptyEntry)->Repetitions(20)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    g_env = qrvbench::StartJvm();
    if (g_env == nullptr || !StartLoader() || !StartLua())
        return 1;
    StartProxy();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
