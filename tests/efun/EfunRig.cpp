#include "EfunRig.h"

#include "plugin/CQRVProxyPluginManager.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/JvmFixture.h"
#include "support/LogCapture.h"

using QRVProxy::QRVProxyParams;
using QRVProxy::QRVProxyUtil;

namespace qrvtest {

const char* const kEfunMediator = "sdk/proxy/android_efun/QRVProxyEfunSdkLibMediator";
const char* const kEfunaMediator = "sdk/proxy/android_efuna/QRVProxyefunaSdkLibMediator";

const char* const kServerId = "s-4";
const char* const kServerName = "sn-4";
const char* const kRoleId = "r-4";
const char* const kRoleName = "rn-4";
const char* const kRoleLevel = "rl-4";

const EfunTwin kEfunTwins[3] = {
    {"efun_ios", kEfunMediator, "CQRVProxyEfunPlatformDelegate"},
    {"efun_android", kEfunMediator, "CQRVProxyEfunPlatformDelegate"},
    {"efun_androida", kEfunaMediator, "CQRVProxyefunaPlatformDelegate"},
};

namespace {

std::vector<std::string> s_vecUrls;

bool Transfer(const std::string&, const std::string& url, std::string& reply)
{
    s_vecUrls.push_back(url);
    reply = R"({"code":"0","obj":"ord-1","msg":"m","ext":{}})";
    return true;
}

void Fresh()
{
    QRVProxyUtil::SetLogoutFromGame(false);
    QRVProxyUtil::DestroyProxy();
    s_vecUrls.clear();
}

std::vector<std::string> Split(const std::string& list)
{
    std::vector<std::string> ids;
    for (std::size_t begin = 0; begin <= list.size();) {
        std::size_t end = list.find(',', begin);
        if (end == std::string::npos)
            end = list.size();
        ids.push_back(list.substr(begin, end - begin));
        begin = end + 1;
    }
    return ids;
}

}  // namespace

void EfunRig::SetUp()
{
    Jvm::Env();
    Fresh();
}

void EfunRig::TearDown()
{
    Fresh();
    ExpectNoPendingException(Jvm::Env());
}

void EfunRig::Start(const std::string& plugins, const std::string& trackLevel,
                    const std::vector<std::string>& initialised)
{
    Fresh();
    Forget();
    m_bridge.m_vecEvents.clear();
    const std::vector<std::string> ids = Split(plugins);
    QRVProxyUtil::InitProxy("srv", "push", "app", "", "svc", "d", "m", "x", "1.0", ids.front(), plugins, &m_bridge,
                            &Transfer, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            QRVProxy::kDeviceOrientationSecond);
    QRVProxyUtil::SetServerID(kServerId);
    QRVProxyUtil::SetServerName(kServerName);
    QRVProxyUtil::SetRoleID(kRoleId);
    QRVProxyUtil::SetRoleName(kRoleName);
    QRVProxyUtil::SetRoleLevel(kRoleLevel);
    for (const std::string& id : initialised.empty() ? ids : initialised)
        QRVProxyUtil::InitPlugins(InitParams(id, trackLevel));
}

QRVProxyParams EfunRig::InitParams(const std::string& id, const std::string& trackLevel)
{
    QRVProxyParams params;
    params.AddParam("PluginName", id);
    params.AddParam("efun_track_level", trackLevel);
    return params;
}

QRVProxy::CQRVProxyPlugin* EfunRig::Plugin(const std::string& id)
{
    return QRVProxy::CQRVProxyPluginManager::Instance()->GetPlugin(id);
}

void EfunRig::Send(const std::string& event, const Pairs& pairs)
{
    QRVProxyUtil::OnGameToProxyEvent(event, Params(pairs));
}

QRVProxyParams EfunRig::Params(const Pairs& pairs)
{
    QRVProxyParams params;
    for (const auto& [key, value] : pairs) params.AddParam(key, value);
    return params;
}

void EfunRig::NativeShareResult()
{
    JNIEnv* env = Jvm::Env();
    jclass cls = Jvm::FindClass("base/proxy/QRVProxyJniMethod");
    ASSERT_NE(cls, nullptr);
    jmethodID method = env->GetStaticMethodID(cls, "nativeShareResult", "()V");
    ASSERT_NE(method, nullptr);
    env->CallStaticVoidMethod(cls, method);
    ExpectNoPendingException(env);
    env->DeleteLocalRef(cls);
}

std::vector<JavaCall> EfunRig::MediatorCalls()
{
    std::vector<JavaCall> calls;
    for (JavaCall& call : JavaRecorder::Calls())
        if (call.cls == kEfunMediator || call.cls == kEfunaMediator)
            calls.push_back(std::move(call));
    return calls;
}

JavaCall EfunRig::Call(const char* mediator, const std::string& method, std::vector<std::string> args)
{
    return {mediator, method, std::move(args)};
}

void EfunRig::Forget()
{
    JavaRecorder::Clear();
    ClearLog();
}

std::vector<std::string>& EfunRig::Urls()
{
    return s_vecUrls;
}

}  // namespace qrvtest
