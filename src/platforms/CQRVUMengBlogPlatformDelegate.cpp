#include "platforms/CQRVUMengBlogPlatformDelegate.h"

#include "jni/QRVProxyJniCall.h"

namespace QRVProxy {

namespace {

const char* const kUmengMediator = "sdk/proxy/android_umeng/QRVProxyUmengSocialsdk";

}  // namespace

void CQRVUMengBlogPlatformDelegate::Init(const QRVProxyParams&)
{
    CallStaticJava(kUmengMediator, "InvokeInitMessage", "()V");
}

void CQRVUMengBlogPlatformDelegate::Share(const std::string& content, const std::string&, const std::string&)
{
    CallStaticJava(kUmengMediator, "InvokeOpenMessage", "(Ljava/lang/String;)V", content);
}

IQRVUMengBlogPlatformDelegate* __createBlogPlugin(CQRVProxyBlogPluginUMeng*)
{
    auto* delegate = new CQRVUMengBlogPlatformDelegate();
    // The mediator lives as long as the process; its methods are static.
    PinStaticJavaObject(kUmengMediator, "getQRVUmengSocialsdk");
    return delegate;
}

}  // namespace QRVProxy
