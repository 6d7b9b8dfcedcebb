#include "platforms/CQRVUMengBlogPlatformDelegate.h"

#include "jni/QRVProxyJavaMember.h"
#include "platforms/CQRVProxyBlogPluginUMeng.h"
#include "platforms/QRVProxySocialSdkJava.h"

namespace QRVProxy {

namespace {

const char* const kUmengMediator = "sdk/proxy/android_umeng/QRVProxyUmengSocialsdk";

// clang-format off
constexpr auto kGetMediator = MediatorGetter("getQRVUmengSocialsdk");
constexpr JavaStatic<void()> kInit{"InvokeInitMessage", "QRVProxyUtil::InitPlugins"};
constexpr JavaStatic<void(std::string)> kShare{"InvokeOpenMessage", "\"event_share\"", {"the share text"}, false,
    "share, then call QRVProxyJniMethod.nativeShareResult()"};
// clang-format on

}  // namespace

void CQRVUMengBlogPlatformDelegate::Init(const QRVProxyParams&)
{
    kInit(kUmengMediator);
}

void CQRVUMengBlogPlatformDelegate::Share(const std::string& content, const std::string&, const std::string&)
{
    kShare(kUmengMediator, content);
}

IQRVUMengBlogPlatformDelegate* __createBlogPlugin(CQRVProxyBlogPluginUMeng*)
{
    auto* delegate = new CQRVUMengBlogPlatformDelegate();
    delegate->m_pinnedMediator = kGetMediator.Pin(kUmengMediator);
    return delegate;
}

JavaContract CQRVProxyBlogPluginUMeng::JavaCalls() const
{
    JavaContract contract;
    AddJavaCalls(contract, kUmengMediator, {kGetMediator.Row(), kInit.Row(), kShare.Row()});
    return contract;
}

}  // namespace QRVProxy
