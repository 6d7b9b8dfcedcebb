// The Sina microblog share plugin. On this platform it keeps its key and
// secret and shares nothing: it creates no delegate. Its share result is
// always the UMeng value, whatever the share reported.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYBLOGPLUGINSINA_H
#define QRVPROXY_PLATFORMS_CQRVPROXYBLOGPLUGINSINA_H

#include "platforms/CQRVProxySharePlugin.h"

namespace QRVProxy {

class CQRVProxyBlogPluginSina : public CQRVProxySharePlugin<kChannelPTUM>, public CQRVProxyShareKeys {
public:
    void Init(const QRVProxyParams& params) override;
};

}  // namespace QRVProxy

#endif
