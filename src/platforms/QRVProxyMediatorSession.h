// The session calls the platform mediators share with one shape: log in,
// log out, switch account and the login question.
#ifndef QRVPROXY_PLATFORMS_QRVPROXYMEDIATORSESSION_H
#define QRVPROXY_PLATFORMS_QRVPROXYMEDIATORSESSION_H

#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJavaMember.h"

namespace QRVProxy {

namespace MediatorSession {

inline constexpr const char* kLoginAnswer =
    "log in, then call QRVProxyJniMethod.nativeSetPortAndWord(port, word); on failure nativeOnLoginFail()";

// clang-format off
inline constexpr JavaStatic<void()> kLogin{"SendLoginMessageToHandler", "\"event_login\"", {}, false, kLoginAnswer};
inline constexpr JavaStatic<void()> kLogout{"SendLogoutMessageToHandler", "\"event_logout\"", {}, false,
    "log out, then call QRVProxyJniMethod.nativeOnUserLogout()"};
inline constexpr JavaStatic<void()> kSwitchAccount{"SendSwitchAccountMessageToHandler", "\"event_switch_account\"",
    {}, false, kLoginAnswer};
inline constexpr JavaStatic<bool()> kIsLogin{"IsLogin", "whenever the game asks whether the player is logged in", {},
    true, "return whether an account is logged in", kWithoutIsLogin};
// clang-format on

// The mediator's answer, with its debug line when it was there to ask.
inline bool IsLogin(const char* className)
{
    bool found = false;
    const bool login = kIsLogin.IfFound(found, className);
    if (found)
        AndroidLog(login ? "IsLogin JNI_TRUE" : "IsLogin JNI_FALSE");
    return login;
}

}  // namespace MediatorSession

}  // namespace QRVProxy

#endif
