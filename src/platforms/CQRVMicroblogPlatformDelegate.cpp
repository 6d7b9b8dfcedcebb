#include "platforms/CQRVMicroblogPlatformDelegate.h"

#include <string>
#include <utility>

#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJavaMember.h"

namespace QRVProxy {

namespace {

// Delegates keep a reference to their table, not a copy, so it needs static storage; a temporary
// would leave m_mediator dangling.
const MicroblogMediator kSinaMediator = {"sdk/proxy/android_sina/QRVProxySinaSocialsdk", "sina blog init", nullptr};
const MicroblogMediator kTencentMediator = {"sdk/proxy/android_tencent/QRVProxyTencentSocialsdk", "tencent blog init",
                                            "tencent blog Share"};

// The getters' trigger is the function that creates the delegate; the
// delegate's calls are named after it.
// clang-format off
constexpr JavaStatic<jobject()> kSinaGetter{"getQRVSinaSocialsdk", "__createSinaBlogPlugin", {}, true,
    "return the one mediator object"};
constexpr JavaStatic<jobject()> kTencentGetter{"getQRVTencentSocialsdk", "__createTencentBlogPlugin", {}, true,
    "return the one mediator object"};
constexpr JavaStatic<void()> kInit{"InvokeInitMessage", "Init"};
constexpr JavaStatic<void(std::string)> kShare{"InvokeOpenMessage", "Share", {"the share text"}};
// clang-format on

IQRVMicroblogPlatformDelegate* Create(const MicroblogMediator& mediator, const JavaStatic<jobject()>& getter)
{
    AndroidLog("createBlogPlugin");
    auto* delegate = new CQRVMicroblogPlatformDelegate(mediator);
    delegate->m_pinnedMediator = getter.Pin(mediator.className);
    return delegate;
}

// The delegate's call as its creator makes it.
template <typename Member>
JavaMethodContract DelegateCall(const Member& member, const JavaStatic<jobject()>& getter)
{
    JavaMethodContract call = member.Contract();
    call.trigger = std::string(getter.Row().trigger) + "'s delegate: " + call.trigger;
    return call;
}

}  // namespace

void CQRVMicroblogPlatformDelegate::Init()
{
    AndroidLog(m_mediator.initLog);
    kInit(m_mediator.className);
}

void CQRVMicroblogPlatformDelegate::Share(const std::string& content)
{
    if (m_mediator.shareLog != nullptr)
        AndroidLog(m_mediator.shareLog);
    kShare(m_mediator.className, content);
}

IQRVMicroblogPlatformDelegate* __createSinaBlogPlugin(CQRVProxyBlogPluginSina*)
{
    return Create(kSinaMediator, kSinaGetter);
}

IQRVMicroblogPlatformDelegate* __createTencentBlogPlugin(CQRVProxyBlogPluginTencent*)
{
    return Create(kTencentMediator, kTencentGetter);
}

JavaContract MicroblogJavaCalls()
{
    JavaContract contract;
    for (const auto& [mediator, getter] :
         {std::make_pair(kSinaMediator, kSinaGetter), std::make_pair(kTencentMediator, kTencentGetter)}) {
        AddJavaCall(contract, mediator.className, getter.Row());
        AddJavaCall(contract, mediator.className, DelegateCall(kInit, getter));
        AddJavaCall(contract, mediator.className, DelegateCall(kShare, getter));
    }
    return contract;
}

}  // namespace QRVProxy
