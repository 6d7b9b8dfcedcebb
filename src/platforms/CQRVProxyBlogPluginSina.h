// The Sina microblog share plugin. On this platform it keeps its key and
// secret and shares nothing: it creates no delegate.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYBLOGPLUGINSINA_H
#define QRVPROXY_PLATFORMS_CQRVPROXYBLOGPLUGINSINA_H

#include <string>

#include "plugin/CQRVProxyPlugin.h"

namespace QRVProxy {

class CQRVProxyBlogPluginSina : public CQRVProxyPlugin, public IQRVProxyBlogPluginProtocol {
public:
    void Init(const QRVProxyParams& params) override;
    bool IsSelfUpdate() override;

    void Share(const std::string& content, const std::string& imagePath, const std::string& url,
               const QRVProxyParams& params) override;
    void OnShareResult(const std::string& name) override;

    std::string m_strShareKey;
    std::string m_strShareSecret;
};

}  // namespace QRVProxy

#endif
