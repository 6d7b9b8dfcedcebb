// The Facebook plugin: an account and share plugin whose work belongs to a
// platform delegate. This platform has none, so every operation but the
// share result does nothing.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYPLUGINFACEBOOK_H
#define QRVPROXY_PLATFORMS_CQRVPROXYPLUGINFACEBOOK_H

#include <string>

#include "plugin/CQRVProxyPlugin.h"

namespace QRVProxy {

class CQRVProxyPluginFacebook : public CQRVProxyPlugin,
                                public IQRVProxyAccountPluginProtocol,
                                public IQRVProxyBlogPluginProtocol {
public:
    bool IsSelfUpdate() override;

    void Login() override;
    void Logout() override;
    bool IsLogin() override;
    void SwitchAccount() override;
    virtual void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                               const std::string& productName);
    virtual void EnterPlatformCenter();
    void ShowUserCenter() override;
    virtual std::string GetUserName();
    void Share(const std::string& content, const std::string& imagePath, const std::string& url,
               const QRVProxyParams& params) override;
    void OnShareResult(const std::string& name) override;
    virtual void UseFBInviteFriends(const std::string& text);
};

}  // namespace QRVProxy

#endif
