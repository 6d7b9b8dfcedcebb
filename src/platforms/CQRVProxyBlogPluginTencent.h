// The Tencent microblog share plugin. A share event stores its key and
// secret; on this platform it shares nothing: it creates no delegate.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYBLOGPLUGINTENCENT_H
#define QRVPROXY_PLATFORMS_CQRVPROXYBLOGPLUGINTENCENT_H

#include <string>

#include "plugin/CQRVProxyPlugin.h"

namespace QRVProxy {

class CQRVProxyBlogPluginTencent : public CQRVProxyPlugin, public IQRVProxyBlogPluginProtocol {
public:
    bool IsSelfUpdate() override;

    void Share(const std::string& content, const std::string& imagePath, const std::string& url,
               const QRVProxyParams& params) override;
    void OnShareResult(const std::string& name) override;

    std::string m_strShareKey;
    std::string m_strShareSecret;
};

}  // namespace QRVProxy

#endif
