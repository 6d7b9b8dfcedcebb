#include "qrvproxysdk/QRVProxyNRPSDK.h"

#include <android/log.h>
#include <jni.h>
#include <json/json.h>

#include <cstdlib>
#include <string>

#include "core/QRVProxyCore.h"
#include "core/QRVProxyGameThread.h"
#include "jni/QRVProxyJniCall.h"
#include "jni/QRVProxyJniHelper.h"
#include "jni/QRVProxyNRPSDKCalls.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyGameProxyBridge.h"
#include "server/QRVProxyJson.h"

namespace QRVProxy {

// Not owned: nothing here deletes it, so the object must outlive its registration. The pointer has
// no lock, and incoming messages read it on the game thread.
NRPSDKCallback* gSDKCallback = nullptr;

namespace {

const char* const kSdkClass = "com/tavixsdk/tz/GameCallNRPSDK";
const std::string kPlatformData = "tz_appstore";
// Shared by the contract list and the actual call, so the name and signature in the two cannot
// drift apart.
const JavaMethodContract kReceiveGameData = {"ReceiveGameData", "(Ljava/lang/String;)V", JavaMemberKind::Static,
    "each C2DXCallSDK command of the host", {"the command as JSON"}, false,
    "run the command; results go to the registered NRPSDKCallback"};

void TaggedLog(const char* tag, const std::string& text)
{
    if (WritesInfoLines())
        __android_log_print(ANDROID_LOG_INFO, tag, "%s", text.c_str());
}

void Send(const Json::Value& command, const char* methodName)
{
    // The log line names only the command, never its arguments, and is written whatever became of
    // the call.
    JniToAndroid(command.toStyledString().c_str());
    TaggedLog("NRPGameInfo", std::string("NRPGame ") + methodName);
}

Json::Value Command(const char* action)
{
    Json::Value command(Json::objectValue);
    command["action"] = action;
    return command;
}

std::string Text(const char* text)
{
    // Building a std::string from null is undefined, so null becomes "" and the key still appears
    // in the command.
    return text != nullptr ? text : "";
}

// The event goes straight to the game bridge; without one it is dropped.
void RaiseEvent(const std::string& event)
{
    QRVProxyCore* core = Core();
    if (core->Bridge() != nullptr)
        core->Bridge()->OnProxyToGameEvent(event, kPlatformData);
}

bool HasAccountPlugin()
{
    return CQRVProxyPluginManager::Instance()->m_pAccountPlugin != nullptr;
}

// JsonCpp's default reading: text after the object is ignored.
bool ParseMessage(const std::string& message, Json::Value& root)
{
    // Valid JSON such as [1] is refused too: the lookups by key that follow need an object.
    return ParseJson(message.data(), message.data() + message.size(), JsonText::Prefix, root) && root.isObject();
}

// The message as it may be logged: without its token.
std::string LoggedMessage(const Json::Value& root)
{
    // Works on a copy, because Dispatch still needs the token in root.
    Json::Value shown = root;
    shown.removeMember("token");
    Json::StreamWriterBuilder writer;
    // Empty indentation keeps the log entry on one line: {"action":"1001","token":"t"} is logged
    // as {"action":"1001"}.
    writer["indentation"] = "";
    return Json::writeString(writer, shown);
}

// Codes are compared as text. The strings passed to the callback are temporaries that live only
// until it returns, so a callback must copy what it keeps.
void Dispatch(NRPSDKCallback* callback, const Json::Value& root)
{
    const std::string action = JsonString(root, "action");
    if (action == "1001") {
        // atoi turns "1" into 1, and text without a leading number into 0.
        callback->NRPLoginSucceed(JsonString(root, "nickname").c_str(), JsonString(root, "token").c_str(),
                                  JsonString(root, "headurl").c_str(), std::atoi(JsonString(root, "sex").c_str()));
    } else if (action == "1002" || action == "1005") {
        // Accepted and ignored.
    } else if (action == "1003") {
        callback->NRPLogoutSucceed();
    } else if (action == "1004") {
        // All seven arguments have the same type, so the compiler would not notice a changed
        // order.
        callback->NRPPayResult(JsonString(root, "token").c_str(), JsonString(root, "friendouorderid").c_str(),
                               JsonString(root, "orderid").c_str(), JsonString(root, "moneyNum").c_str(),
                               JsonString(root, "paytype").c_str(), JsonString(root, "result").c_str(),
                               JsonString(root, "customparam").c_str());
    } else if (action == "1006") {
        callback->NRPSDKDidOpened();
    } else if (action == "1007") {
        callback->NRPSDKDidClosed();
    } else if (action == "1008") {
        callback->NRPErrorTip(JsonString(root, "errortip").c_str());
    } else if (action == "1009") {
        callback->NRPLoginDidCanceled();
    } else if (action == "1010") {
        callback->NRPInitFailed();
    } else if (action == "1011") {
        callback->NRPInitSucceed();
    } else if (action == "1012") {
        callback->NRPLoginFailed();
    } else if (action == "1013") {
        callback->NRPLogoutFailed();
    } else if (action == "1014") {
        callback->NRPNicknameDidChanged(JsonString(root, "name").c_str());
    } else {
        TaggedLog("SDKCallbackError", "Have no this callback !");
    }
}

}  // namespace

JavaContract NRPSDKJavaCalls()
{
    return {{kSdkClass, kReceiveGameData}};
}

int JniToAndroid(const char* json)
{
    // The 0 returned below is fixed and says nothing about whether Java ran the command.
    CallStaticJava<void>(kSdkClass, kReceiveGameData.method.c_str(), kReceiveGameData.signature.c_str(), json);
    return 0;
}

void C2DXCallSDK::NRPInitSDK(const char* gameid, int orientation, const char* channelid, int iconshow)
{
    Json::Value command = Command("0");
    command["gameid"] = Text(gameid);
    // Both integers travel as strings, so orientation 1 is sent as "1".
    command["screenOrientation"] = std::to_string(orientation);
    command["channelid"] = Text(channelid);
    command["iconshow"] = std::to_string(iconshow);
    Send(command, "NRPInitSDK");
}

void C2DXCallSDK::NRPLogin(int logintype)
{
    Json::Value command = Command("1");
    // Sent as a JSON number, unlike the integers of NRPInitSDK: 1 stays 1, without quotes.
    command["logintype"] = logintype;
    Send(command, "NRPLogin");
}

void C2DXCallSDK::NRPPay(const char* orderid, const char* name, const char* price, const char* customparam)
{
    Json::Value command = Command("2");
    command["orderid"] = Text(orderid);
    command["name"] = Text(name);
    command["price"] = Text(price);
    command["customparam"] = Text(customparam);
    Send(command, "NRPPay");
}

void C2DXCallSDK::NRPPayRecord() { Send(Command("3"), "NRPPayRecord"); }
void C2DXCallSDK::NRPHome() { Send(Command("4"), "NRPHome"); }
void C2DXCallSDK::NRPLogout() { Send(Command("5"), "NRPLogout"); }
void C2DXCallSDK::NRPShowFloatIcon() { Send(Command("6"), "NRPShowFloatIcon"); }
void C2DXCallSDK::NRPHideFloatIcon() { Send(Command("7"), "NRPHideFloatIcon"); }

void NRPSDKCallback::NRPLoginSucceed(const char*, const char*, const char*, int)
{
    TaggedLog("NRPCallback", "NRPLoginSucceed Succeed!");
}

void NRPSDKCallback::NRPLogoutSucceed() {}
void NRPSDKCallback::NRPPayResult(const char*, const char*, const char*, const char*, const char*, const char*,
                                  const char*) {}
void NRPSDKCallback::NRPSDKDidOpened() {}
void NRPSDKCallback::NRPSDKDidClosed() {}
void NRPSDKCallback::NRPErrorTip(const char*) {}
void NRPSDKCallback::NRPLoginDidCanceled() {}
void NRPSDKCallback::NRPNicknameDidChanged(const char*) {}
void NRPSDKCallback::NRPInitFailed() {}

void NRPSDKCallback::NRPInitSucceed()
{
    // Raised without asking for an account plugin, which the NRPCallBack version does.
    RaiseEvent(kEventInitFinish);
}

void NRPSDKCallback::NRPLoginFailed() {}
void NRPSDKCallback::NRPLogoutFailed() {}

void NRPSDKCallback::SetSDKCallback(NRPSDKCallback* callback)
{
    // Replaces the previous callback; null makes later messages end after a log line.
    gSDKCallback = callback;
    TaggedLog("NRPCallback", "SetSDKCallback Succeed!");
}

void NRPCallBack::NRPLoginSucceed(const char*, const char*, const char*, int)
{
    TaggedLog("LWGameInfo", "NRPCallBack::EVENT_TZ_LOGIN_SUCESS");
    // The login values are not used here; the event carries only kPlatformData.
    if (HasAccountPlugin())
        RaiseEvent(kEventLoginFinish);
}

void NRPCallBack::NRPLogoutSucceed()
{
    // Without an account plugin neither the event nor the log line is produced.
    if (!HasAccountPlugin())
        return;
    RaiseEvent(kEventLogoutFinish);
    TaggedLog("LWGameInfo", "NRPCallBack::NRPLogoutSucceed");
}

void NRPCallBack::NRPInitSucceed()
{
    TaggedLog("LWGameInfo", "QRVProxy::EVENT_TZ_INIT_SUCESS");
    Core()->Log("QRVProxy::EVENT_TZ_INIT_SUCESS");
    if (HasAccountPlugin())
        RaiseEvent(kEventInitFinish);
}

void NRPCallBack::NRPInitFailed()
{
    Core()->Log("QRVProxy::EVENT_TZ_INIT_FAIL");
}

void NRPCallBack::NRPPayResult(const char*, const char*, const char*, const char*, const char*, const char*,
                               const char*) {}
void NRPCallBack::NRPSDKDidOpened() {}
void NRPCallBack::NRPSDKDidClosed() {}
void NRPCallBack::NRPErrorTip(const char*) {}
void NRPCallBack::NRPLoginDidCanceled() {}
void NRPCallBack::NRPNicknameDidChanged(const char*) {}
void NRPCallBack::NRPLoginFailed() {}
void NRPCallBack::NRPLogoutFailed() {}
void NRPCallBack::NRPOAuthSucceed(const char*, const char*, const char*, const char*, const char*) {}
void NRPCallBack::NRPOldUserWillLogin() {}

}  // namespace QRVProxy

extern "C" JNIEXPORT void JNICALL Java_com_tavixsdk_tz_GameCallNRPSDK_SendtoGame(JNIEnv*, jclass,
                                                                                 jstring message)
{
    using namespace QRVProxy;
    // The Java string dies with the call; the game's callback runs on the game thread.
    QRVProxyGameThread::Run("SendtoGame", [text = QRVProxyJniHelper::jstring2string(message)] {
        NRPSDKCallback* callback = gSDKCallback;
        if (callback == nullptr) {
            TaggedLog("NRPCallback", "The gSDKCallback is null !");
            return;
        }
        Json::Value root;
        const bool parsed = ParseMessage(text, root);
        TaggedLog("NRPCallback", "SDKCallback message = " + (parsed ? LoggedMessage(root) : std::string()));
        if (parsed)
            Dispatch(callback, root);
        else
            TaggedLog("SDKCallbackError", "Have no this callback !");
    });
}
