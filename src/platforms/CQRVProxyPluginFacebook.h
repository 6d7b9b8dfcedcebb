// The Facebook plugin: an account and share plugin whose work belongs to a
// platform delegate. This platform has none, so every operation but the
// share result does nothing; that result is always the WeChat value,
// whatever the share reported.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYPLUGINFACEBOOK_H
#define QRVPROXY_PLATFORMS_CQRVPROXYPLUGINFACEBOOK_H

#include <string>

#include "platforms/CQRVProxySharePlugin.h"

namespace QRVProxy {

class CQRVProxyPluginFacebook : public CQRVProxySharePlugin<kChannelIosWeixin, IQRVProxyAccountPluginProtocol> {
public:
    void Login() override;
    void Logout() override;
    bool IsLogin() override;
    void SwitchAccount() override;
    virtual void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                               const std::string& productName);
    virtual void EnterPlatformCenter();
    void ShowUserCenter() override;
    virtual std::string GetUserName();
    virtual void UseFBInviteFriends(const std::string& text);
};

}  // namespace QRVProxy

#endif
