// The natives of base.proxy.QRVProxyJniMethod that turn a Java-side outcome
// into an event for the game, store a value for the game, or hand the role
// and server data back to Java. On the game thread an event reaches the game
// before the native returns; from any other thread it waits for the game
// thread. It is dropped while the game has no bridge. An exception from the
// game's handler ends in an ERROR line, never in Java.
#include <jni.h>

#include <string>

#include "core/QRVProxyCore.h"
#include "core/QRVProxyGameThread.h"
#include "jni/QRVProxyJniHelper.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyUtil.h"

namespace QRVProxy {
namespace {

void RaiseEvent(const char* log, const std::string& event, std::string data)
{
    // The event names are constants that live as long as the library.
    QRVProxyGameThread::Run(event.c_str(), [log, &event, data = std::move(data)] {
        Core()->Log(log);
        Core()->OnProxyToGameEvent(event, data);
    });
}

// A new local Java string with the core value's text. Null only when the VM
// is out of memory; that error is cleared so that Java sees no exception.
// Other threads get the value as the game thread last shared it.
jstring CoreValue(JNIEnv* env, QRVProxyCore::Shared shared)
{
    std::string value;
    QRVProxy::LibraryCall call{LibraryCall::FromJava()};
    if (call)
        value = Core()->Value(shared);
    else
        value = QRVProxyCore::SharedValue(shared);
    return QRVProxyJniHelper::string2jstring(env, value);
}

}  // namespace
}  // namespace QRVProxy

using QRVProxy::Core;
using QRVProxy::CoreValue;
using QRVProxy::QRVProxyGameThread;
using QRVProxy::QRVProxyCore;
using QRVProxy::QRVProxyJniHelper;
using QRVProxy::QRVProxyUtil;
using QRVProxy::RaiseEvent;

extern "C" {

JNIEXPORT void JNICALL Java_base_proxy_QRVProxyJniMethod_nativeOnInitFinish(JNIEnv*, jclass)
{
    RaiseEvent("nativeOnInitFinish", QRVProxy::kEventInitFinish, "");
}

// The login result arrives with the credentials, through nativeSetPortAndWord.
JNIEXPORT void JNICALL Java_base_proxy_QRVProxyJniMethod_nativeOnLoginFinish(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_base_proxy_QRVProxyJniMethod_nativeOnLoginFail(JNIEnv*, jclass)
{
    RaiseEvent("QRVProxyJniMethod_nativeOnLoginFail", QRVProxy::kEventLoginFail, "login_fail");
}

JNIEXPORT void JNICALL Java_base_proxy_QRVProxyJniMethod_nativeOnUserLogout(JNIEnv*, jclass)
{
    RaiseEvent("nativeOnUserLogout", QRVProxy::kEventLogoutFinish, "");
}

JNIEXPORT void JNICALL Java_base_proxy_QRVProxyJniMethod_nativeOnCashFinish(JNIEnv*, jclass)
{
    QRVProxyGameThread::Run(QRVProxy::kEventCashFinish.c_str(), [] {
        QRVProxyCore* core = Core();
        core->Log("nativeOnCashFinish");
        core->PaymentJournal().CloseNewest(*core);
        core->OnProxyToGameEvent(QRVProxy::kEventCashFinish, "");
    });
}

JNIEXPORT void JNICALL Java_base_proxy_QRVProxyJniMethod_nativeOnExitGame(JNIEnv*, jclass)
{
    RaiseEvent("QRVProxyJniMethod_nativeOnExitGame", QRVProxy::kEventExitGame, "game_exit");
}

JNIEXPORT void JNICALL Java_base_proxy_QRVProxyJniMethod_nativeOnExitAdConfirm(JNIEnv*, jclass)
{
    RaiseEvent("nativeOnExitAdConfirm", QRVProxy::kEventExitadConfirm, "");
}

JNIEXPORT void JNICALL Java_base_proxy_QRVProxyJniMethod_nativeOnUnBindAll(JNIEnv*, jclass)
{
    RaiseEvent("QRVProxyJniMethod_nativeOnUnBindAll", QRVProxy::kEventUnbindAll, "unbindall");
}

// The game reads the action from the facade when the event arrives.
JNIEXPORT void JNICALL Java_base_proxy_QRVProxyJniMethod_nativeOnBindAction(JNIEnv*, jclass, jstring action)
{
    QRVProxyGameThread::Run("nativeOnBindAction", [strAction = QRVProxyJniHelper::jstring2string(action)] {
        Core()->Log("QRVProxyJniMethod_nativeOnBindAction");
        QRVProxyUtil::s_strBindAction = strAction;
        Core()->OnProxyToGameEvent(QRVProxy::kEventBindAction, "BIND_ACTION");
    });
}

// The token goes to the game only; it is never logged.
JNIEXPORT void JNICALL Java_base_proxy_QRVProxyJniMethod_nativeSetXGPushToken(JNIEnv*, jclass, jstring token)
{
    RaiseEvent("nativeSetXGPushToken", QRVProxy::kEventPushToken, QRVProxyJniHelper::jstring2string(token));
}

JNIEXPORT void JNICALL Java_base_proxy_QRVProxyJniMethod_nativeSetOperator(JNIEnv*, jclass, jstring op)
{
    QRVProxyGameThread::Run("nativeSetOperator",
                            [value = QRVProxyJniHelper::jstring2string(op)] { QRVProxyUtil::s_strOperator = value; });
}

JNIEXPORT void JNICALL Java_base_proxy_QRVProxyJniMethod_nativeSetPlugins(JNIEnv*, jclass, jstring plugins)
{
    QRVProxyGameThread::Run("nativeSetPlugins", [value = QRVProxyJniHelper::jstring2string(plugins)] {
        QRVProxyUtil::s_strPlugins = value;
    });
}

JNIEXPORT void JNICALL Java_base_proxy_QRVProxyJniMethod_nativeSetUseSDK(JNIEnv*, jclass, jint useSDK)
{
    QRVProxyGameThread::Run("nativeSetUseSDK", [useSDK] { QRVProxyUtil::s_nUseSDK = useSDK; });
}

// One native per shared core value, named after it.
#define QRVPROXY_CORE_VALUE_NATIVE(Name)                                                             \
    JNIEXPORT jstring JNICALL Java_base_proxy_QRVProxyJniMethod_nativeGet##Name(JNIEnv* env, jclass) \
    {                                                                                                \
        return CoreValue(env, QRVProxyCore::Shared::Name);                                           \
    }

QRVPROXY_CORE_VALUE_NATIVE(ServerID)
QRVPROXY_CORE_VALUE_NATIVE(ServerName)
QRVPROXY_CORE_VALUE_NATIVE(RoleID)
QRVPROXY_CORE_VALUE_NATIVE(RoleName)
QRVPROXY_CORE_VALUE_NATIVE(RoleLevel)
QRVPROXY_CORE_VALUE_NATIVE(RoleBalance)
QRVPROXY_CORE_VALUE_NATIVE(RoleVIP)
QRVPROXY_CORE_VALUE_NATIVE(RoleParty)
QRVPROXY_CORE_VALUE_NATIVE(TotalPay)

#undef QRVPROXY_CORE_VALUE_NATIVE

}  // extern "C"
