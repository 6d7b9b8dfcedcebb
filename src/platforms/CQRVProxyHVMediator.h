// The calls both editions of the HV platform make to their Java mediator in
// the same way; each edition names its own mediator class.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYHVMEDIATOR_H
#define QRVPROXY_PLATFORMS_CQRVPROXYHVMEDIATOR_H

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/QRVProxyCore.h"
#include "jni/QRVProxyJavaMember.h"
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

// The init call of an edition, of the edition's own type.
template <typename Fn>
constexpr JavaStatic<Fn> HVInitCall()
{
    return {"SendInitMessageToHandler",
            "QRVProxyUtil::InitPlugins",
            {},
            true,
            "initialise the SDK, then call QRVProxyJniMethod.nativeOnInitFinish()"};
}

// A getter the pay callback reads.
constexpr JavaStatic<std::string()> HVGetter(const char* name)
{
    return {name, "QRVProxyJniMethod.nativePayOrderCallBack()", {}, false, "return the SDK's current value"};
}

class CQRVProxyHVMediator {
public:
    constexpr explicit CQRVProxyHVMediator(const char* className) : m_szClass(className) {}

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
    // The edition's init call when it is there, between "zol java init" and
    // "zol java init over": app id, app key, channel, the edition's own texts,
    // then the seven integers.
    template <typename Fn, typename... Texts>
    void SendInit(const JavaStatic<Fn>& init, const CQRVProxyHVInitSettings& settings, const Texts&... texts) const;
    // "" when the getter is missing or answers null.
    std::string GetText(const JavaStatic<std::string()>& getter) const { return getter(m_szClass); }

    // The calls above, on this edition's class; the init call with the
    // edition's own texts, and the getters it reads.
    template <typename Fn>
    void AddJavaCalls(JavaContract& contract, const JavaStatic<Fn>& init, std::vector<std::string> ownTexts,
                      std::initializer_list<JavaStatic<std::string()>> getters) const
    {
        AddJavaCalls(contract, init.Contract(InitArgs(std::move(ownTexts))), getters);
    }

    const char* const m_szClass;

private:
    static std::vector<std::string> InitArgs(std::vector<std::string> ownTexts);
    void AddJavaCalls(JavaContract& contract, const JavaMethodContract& init,
                      std::initializer_list<JavaStatic<std::string()>> getters) const;
};

template <typename Fn, typename... Texts>
void CQRVProxyHVMediator::SendInit(const JavaStatic<Fn>& init, const CQRVProxyHVInitSettings& settings,
                                   const Texts&... texts) const
{
    if (!init.IsThere(m_szClass))
        return;
    QRVProxyCore* core = Core();
    core->Log("zol java init");
    init(m_szClass, settings.m_strAppId, settings.m_strAppKey, settings.m_strChannel, texts...,
         core->Orientation() == kDeviceOrientationSecond ? 1 : 0, settings.m_nForceNetwork, core->UsesInner() ? 1 : 0,
         core->InReviewState() ? 1 : 0, settings.m_nPlatformFlag, settings.m_nSdkType, settings.m_nWapRecharge);
    core->Log("zol java init over");
}

}  // namespace QRVProxy

#endif
