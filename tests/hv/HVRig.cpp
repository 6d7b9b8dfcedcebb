/*
 * Brings the proxy and the platform's global values to a known state for the tests of both
 * mediators. Start is Boot followed by InitPlugin; a test that must change proxy state before Init
 * calls the two itself. SetUp, Reset and TearDown share ClearPlatform, because the flag, the order
 * serial and the login values are globals that outlive a single proxy.
 */
#include "HVRig.h"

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

void HVRig::SetUp()
{
    ProxyRig::SetUp();
    ClearPlatform();
}

void HVRig::TearDown()
{
    JNIEnv* env = Jvm::Env();
    // NewStringUTF returns local references, and native code that is not called from Java has to
    // release them itself.
    for (jobject text : m_texts) env->DeleteLocalRef(text);
    m_texts.clear();
    ClearPlatform();
    ProxyRig::TearDown();
}

void HVRig::ClearPlatform()
{
    QRVProxy::strPlatformFlag.clear();
    QRVProxy::strOrderSerial.clear();
    QRVProxyUtil::s_token.clear();
    QRVProxyUtil::s_uuid.clear();
    QRVProxyUtil::s_uid.clear();
    QRVProxyUtil::s_isGoogleLogin = false;
    Urls().clear();
    // The default reply is {"code":"0","obj":"srv-ord-1"}. A test of a refused order overwrites it
    // after this point.
    Reply() = std::string(R"({"code":"0","obj":")") + kServerOrder + R"("})";
    m_bridge.m_vecEvents.clear();
}

void HVRig::Reset()
{
    CoreFixture::Fresh();
    ClearPlatform();
    // Cleared last, so calls recorded during the reset are dropped too.
    JavaRecorder::Clear();
}

void HVRig::Boot(const std::string& plugins, int orientation)
{
    BootProxy("chan-1", plugins, ProxyBoot().Orientation(orientation).Bridge(&m_bridge));
    SetPlayer();
}

void HVRig::Start(const std::string& id, const QRVProxyParams& params, int orientation)
{
    Boot(id, orientation);
    InitPlugin(id, params);
}

void HVRig::Pay(const std::string& productName)
{
    Send("event_pay", PayParams("6.5", "65", productName));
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

}  // namespace qrvtest
