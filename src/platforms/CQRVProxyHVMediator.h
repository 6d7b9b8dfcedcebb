// The calls both editions of the HV platform make to their Java mediator in
// the same way; each edition names its own mediator class.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYHVMEDIATOR_H
#define QRVPROXY_PLATFORMS_CQRVPROXYHVMEDIATOR_H

#include <string>
#include <vector>

#include "core/QRVProxyCore.h"
#include "jni/QRVProxyJavaContract.h"
#include "jni/QRVProxyJniCall.h"
#include "qrvproxysdk/QRVProxyParams.h"

namespace QRVProxy {

// The ids and integers both editions read for their init call.
struct CQRVProxyHVInitSettings {
    CQRVProxyHVInitSettings(const QRVProxyParams& params, int wapRechargeDefault);

    std::string m_strAppId;
    std::string m_strChannel;
    std::string m_strAppKey;
    std::string m_strPlatformFlag;  // the raw text
    int m_nForceNetwork = 0;
    int m_nPlatformFlag = 0;
    int m_nSdkType = 1;
    int m_nWapRecharge;
};

class CQRVProxyHVMediator {
public:
    constexpr explicit CQRVProxyHVMediator(const char* className) : m_szClass(className) {}

    // Whether the static method is there; for the calls that log before they run.
    bool HasMethod(const char* method, const char* signature) const;
    // One new mediator object, pinned for as long as its owner lives.
    ScopedGlobalRef Pin() const;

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
    // "SendInitMessageToHandler" when it is there, between "zol java init" and
    // "zol java init over": app id, app key, channel, the edition's own texts,
    // then the seven integers.
    template <typename... Texts>
    void SendInit(const char* signature, const CQRVProxyHVInitSettings& settings, const Texts&... texts) const;
    // "" when the getter is missing or answers null.
    std::string GetText(const char* method) const;

    // The calls above, on this edition's class; the init call with the
    // edition's own texts, and the getters it reads.
    void AddJavaCalls(JavaContract& contract, const char* initSignature, const std::vector<std::string>& ownTexts,
                      const std::vector<std::string>& getters) const;

    const char* const m_szClass;
};

template <typename... Texts>
void CQRVProxyHVMediator::SendInit(const char* signature, const CQRVProxyHVInitSettings& settings,
                                   const Texts&... texts) const
{
    const char* const method = "SendInitMessageToHandler";
    if (!HasMethod(method, signature))
        return;
    QRVProxyCore* core = Core();
    core->Log("zol java init");
    CallStaticJava<void>(m_szClass, method, signature, settings.m_strAppId, settings.m_strAppKey, settings.m_strChannel,
                         texts..., core->Orientation() == kDeviceOrientationSecond ? 1 : 0, settings.m_nForceNetwork,
                         core->UsesInner() ? 1 : 0, core->InReviewState() ? 1 : 0, settings.m_nPlatformFlag,
                         settings.m_nSdkType, settings.m_nWapRecharge);
    core->Log("zol java init over");
}

}  // namespace QRVProxy

#endif
