#include "platforms/CQRVWeixinPlatformDelegate.h"

#include "jni/QRVProxyJavaMember.h"
#include "platforms/CQRVProxyPluginWeixin.h"

namespace QRVProxy {

namespace {

const char* const kWechatMediator = "sdk/proxy/android_wechat/QRVProxyWechatSocialsdk";

// clang-format off
constexpr JavaStatic<void()> kInit{"SendInitMessageToHandler", "QRVProxyUtil::InitPlugins"};
constexpr JavaStatic<void(std::string, std::string, std::string)> kShare{"SendShareMessageToHandler",
    "\"event_share\"", {"the share text", "the image path", "the URL"}, false,
    "share, then call QRVProxyJniMethod.nativeShareResult()"};
// clang-format on

}  // namespace

void CQRVWeixinPlatformDelegate::Init()
{
    kInit(kWechatMediator);
}

void CQRVWeixinPlatformDelegate::Share(const std::string& content, const std::string& imagePath, const std::string& url)
{
    kShare(kWechatMediator, content, imagePath, url);
}

IQRVWeixinPlatformDelegate* __createWeixinPlugin(CQRVProxyPluginWeixin*)
{
    auto* delegate = new CQRVWeixinPlatformDelegate();
    delegate->m_pinnedMediator = kPinnedMediator.Pin(kWechatMediator);
    return delegate;
}

JavaContract CQRVProxyPluginWeixin::JavaCalls() const
{
    JavaContract contract;
    AddJavaCalls(contract, kWechatMediator, {kPinnedMediator.Row(), kInit.Row(), kShare.Row()});
    return contract;
}

}  // namespace QRVProxy
