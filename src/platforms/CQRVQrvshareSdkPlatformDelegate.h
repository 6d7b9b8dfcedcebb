// Forwards the maker's share plugin to its Java mediator. The app ids are
// read from the plugin registered under the plugin's Android name.
#ifndef QRVPROXY_PLATFORMS_CQRVQRVSHARESDKPLATFORMDELEGATE_H
#define QRVPROXY_PLATFORMS_CQRVQRVSHARESDKPLATFORMDELEGATE_H

#include <string>

#include "jni/QRVProxyJniRef.h"
#include "platforms/CQRVProxyBlogPluginQrvshareSdk.h"

namespace QRVProxy {

class CQRVQrvshareSdkPlatformDelegate : public IQRVQrvshareSdkPlatformDelegate {
public:
    void Init() override;
    void Share(const std::string& title, const std::string& summary, const std::string& imagePath,
               const std::string& url, const std::string& wxFlag) override;

    // The mediator object the SDK asks for, held while this delegate lives.
    ScopedGlobalRef m_pinnedMediator;
};

}  // namespace QRVProxy

#endif
