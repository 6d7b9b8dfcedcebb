// Forwards the ShareSDK kit plugin to its Java mediator. The configuration
// is read from the plugin registered under the Android kit's name.
#ifndef QRVPROXY_PLATFORMS_CQRVSHARESDKPLATFORMDELEGATE_H
#define QRVPROXY_PLATFORMS_CQRVSHARESDKPLATFORMDELEGATE_H

#include <string>

#include "jni/QRVProxyJniRef.h"
#include "platforms/CQRVProxyBlogPluginShareSdk.h"

namespace QRVProxy {

class CQRVShareSdkPlatformDelegate : public IQRVShareSdkPlatformDelegate {
public:
    // Without an app key the kit is never initialised.
    void Init() override;
    void Share(const std::string& content, const std::string& imagePath, const std::string& url,
               const std::string& wxFlag) override;

    // The mediator object the SDK asks for, held while this delegate lives.
    ScopedGlobalRef m_pinnedMediator;
};

}  // namespace QRVProxy

#endif
