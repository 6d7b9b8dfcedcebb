// Forwards the WeChat share plugin to its Java mediator.
#ifndef QRVPROXY_PLATFORMS_CQRVWEIXINPLATFORMDELEGATE_H
#define QRVPROXY_PLATFORMS_CQRVWEIXINPLATFORMDELEGATE_H

#include <string>

#include "jni/QRVProxyJniRef.h"
#include "platforms/CQRVProxyPluginWeixin.h"

namespace QRVProxy {

class CQRVWeixinPlatformDelegate : public IQRVWeixinPlatformDelegate {
public:
    void Init() override;
    void Share(const std::string& content, const std::string& imagePath, const std::string& url) override;

    // The mediator object the SDK asks for, held while this delegate lives.
    ScopedGlobalRef m_pinnedMediator;
};

}  // namespace QRVProxy

#endif
