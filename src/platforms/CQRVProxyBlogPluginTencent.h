// The Tencent microblog share plugin. A share event stores its key and
// secret; on this platform it shares nothing: it creates no delegate.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYBLOGPLUGINTENCENT_H
#define QRVPROXY_PLATFORMS_CQRVPROXYBLOGPLUGINTENCENT_H

#include "platforms/CQRVProxySharePlugin.h"

namespace QRVProxy {

class CQRVProxyBlogPluginTencent : public CQRVProxySharePlugin<kChannelIosTencent>, public CQRVProxyShareKeys {};

}  // namespace QRVProxy

#endif
