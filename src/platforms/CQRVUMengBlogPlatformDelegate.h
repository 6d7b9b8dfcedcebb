// Forwards the UMeng share plugin to its Java mediator.
#ifndef QRVPROXY_PLATFORMS_CQRVUMENGBLOGPLATFORMDELEGATE_H
#define QRVPROXY_PLATFORMS_CQRVUMENGBLOGPLATFORMDELEGATE_H

#include <string>

#include "jni/QRVProxyJniRef.h"
#include "platforms/CQRVProxyBlogPluginUMeng.h"

namespace QRVProxy {

class CQRVUMengBlogPlatformDelegate : public IQRVUMengBlogPlatformDelegate {
public:
    void Init(const QRVProxyParams& params) override;
    // The panel the SDK opens takes the text only.
    void Share(const std::string& content, const std::string& imagePath, const std::string& url) override;

    // The mediator object the SDK asks for, held while this delegate lives.
    ScopedGlobalRef m_pinnedMediator;
};

}  // namespace QRVProxy

#endif
