#include "HVRig.h"

#include <algorithm>

#include "platforms/CQRVProxyHVPlatformDelegate.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/GameEvents.h"
#include "support/LogCapture.h"

using QRVProxy::QRVProxyParams;
using QRVProxy::QRVProxyUtil;

namespace qrvtest {

const char* const kHV = "sdk/proxy/android_HV/QRVProxyHVSdkLibMediator";
const char* const kHVTW = "sdk/proxy/android_hv_tw/QRVProxyHV_TWSdkLibMediator";
const char* const kServerOrder = "srv-ord-1";

namespace {

std::vector<std::string> s_vecUrls;
std::string s_strReply;

bool Transfer(const std::string&, const std::string& url, std::string& reply)
{
    s_vecUrls.push_back(url);
    reply = s_strReply;
    return true;
}

}  // namespace

void HVRig::SetUp()
{
    Jvm::Env();
    CoreFixture::SetUp();
    ClearPlatform();
}

void HVRig::TearDown()
{
    JNIEnv* env = Jvm::Env();
    for (jobject text : m_texts) env->DeleteLocalRef(text);
    m_texts.clear();
    CoreFixture::TearDown();
    ClearPlatform();
    ExpectNoPendingException(env);
}

void HVRig::ClearPlatform()
{
    QRVProxy::strPlatformFlag.clear();
    QRVProxy::strOrderSerial.clear();
    QRVProxyUtil::s_token.clear();
    QRVProxyUtil::s_uuid.clear();
    QRVProxyUtil::s_uid.clear();
    QRVProxyUtil::s_isGoogleLogin = false;
    s_vecUrls.clear();
    s_strReply = std::string(R"({"code":"0","obj":")") + kServerOrder + R"("})";
    m_bridge.m_vecEvents.clear();
}

void HVRig::Reset()
{
    CoreFixture::Fresh();
    ClearPlatform();
    JavaRecorder::Clear();
}

void HVRig::Boot(const std::string& plugins, int orientation)
{
    QRVProxyUtil::InitProxy("srv", "push", "app", "", "svc", "d", "m", "x", "1.0", "chan-1", plugins, &m_bridge,
                            &Transfer, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            static_cast<QRVProxy::DeviceOrientation>(orientation));
    QRVProxyUtil::SetServerID("s-9");
    QRVProxyUtil::SetServerName("sn-9");
    QRVProxyUtil::SetRoleID("r-9");
    QRVProxyUtil::SetRoleName("rn-9");
    QRVProxyUtil::SetRoleLevel("rl-9");
    QRVProxyUtil::SetPassport("pp-9");
}

void HVRig::Start(const std::string& id, const QRVProxyParams& params, int orientation)
{
    Boot(id, orientation);
    InitPlugin(id, params);
}

void HVRig::InitPlugin(const std::string& id, QRVProxyParams params)
{
    params.AddParam("PluginName", id);
    QRVProxyUtil::InitPlugins(params);
}

void HVRig::Pay(const std::string& productName)
{
    Send("event_pay", PayParams("6.5", "65", productName));
}

void HVRig::Send(const std::string& event, const QRVProxyParams& params)
{
    QRVProxyUtil::OnGameToProxyEvent(event, params);
}

QRVProxyParams HVRig::Params(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    QRVProxyParams params;
    for (const auto& pair : pairs) params.AddParam(pair.first, pair.second);
    return params;
}

bool HVRig::LoggedInOrder(const std::vector<std::string>& expected)
{
    const std::vector<std::string> lines = LogTexts();
    auto it = lines.begin();
    for (const std::string& line : expected) {
        it = std::find(it, lines.end(), line);
        if (it == lines.end())
            return false;
        ++it;
    }
    return true;
}

std::vector<JavaCall> HVRig::CallsOf(const std::string& cls)
{
    std::vector<JavaCall> calls;
    for (const JavaCall& call : JavaRecorder::Calls())
        if (call.cls == cls)
            calls.push_back(call);
    return calls;
}

JavaCall HVRig::Call(const std::string& cls, const std::string& method, std::vector<std::string> args)
{
    return {cls, method, std::move(args)};
}

jstring HVRig::JavaText(const char* text)
{
    if (text == nullptr)
        return nullptr;
    jstring result = Jvm::Env()->NewStringUTF(text);
    m_texts.push_back(result);
    return result;
}

std::vector<std::string>& HVRig::Urls()
{
    return s_vecUrls;
}

std::string& HVRig::Reply()
{
    return s_strReply;
}

}  // namespace qrvtest
