#include "platforms/CQRVWeixinPlatformDelegate.h"

#include "jni/QRVProxyJniCall.h"

namespace QRVProxy {

namespace {

const char* const kWechatMediator = "sdk/proxy/android_wechat/QRVProxyWechatSocialsdk";

}  // namespace

void CQRVWeixinPlatformDelegate::Init()
{
    CallStaticJava(kWechatMediator, "SendInitMessageToHandler", "()V");
}

void CQRVWeixinPlatformDelegate::Share(const std::string& content, const std::string& imagePath, const std::string& url)
{
    CallStaticJava(kWechatMediator, "SendShareMessageToHandler",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", content, imagePath, url);
}

IQRVWeixinPlatformDelegate* __createWeixinPlugin(CQRVProxyPluginWeixin*)
{
    auto* delegate = new CQRVWeixinPlatformDelegate();
    // The mediator lives as long as the process; its methods are static.
    NewPinnedJavaObject(kWechatMediator);
    return delegate;
}

}  // namespace QRVProxy
