// The calls both editions of the HV platform make to their Java mediator in
// the same way; each edition names its own mediator class.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYHVMEDIATOR_H
#define QRVPROXY_PLATFORMS_CQRVPROXYHVMEDIATOR_H

#include <string>

#include "core/QRVProxyParams.h"

namespace QRVProxy {

class CQRVProxyHVMediator {
public:
    constexpr explicit CQRVProxyHVMediator(const char* className) : m_szClass(className) {}

    // Whether the static method is there; for the calls that log before they run.
    bool HasMethod(const char* method, const char* signature) const;
    // One mediator object, pinned for the life of the process and not kept.
    void Pin() const;

    void Login() const;
    void Logout() const;
    void SwitchAccount() const;
    bool IsLogin() const;
    void ShowQA() const;
    void ShowSendQA() const;
    void SetExtendParams(const QRVProxyParams& params) const;
    void OnGameLoginFinish() const;
    void SetUseAppCheck(bool use) const;
    void SetUnUseSdkExit() const;
    void PublishWish(const std::string& serial) const;
    // "" when the getter is missing or answers null.
    std::string GetText(const char* method) const;

    const char* const m_szClass;
};

}  // namespace QRVProxy

#endif
