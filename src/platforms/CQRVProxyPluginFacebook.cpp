#include "platforms/CQRVProxyPluginFacebook.h"

#include "core/CSingleT.h"
#include "core/QRVProxyConstants.h"
#include "core/QRVProxyCore.h"

namespace QRVProxy {

bool CQRVProxyPluginFacebook::IsSelfUpdate()
{
    return false;
}

void CQRVProxyPluginFacebook::Login() {}

void CQRVProxyPluginFacebook::Logout() {}

bool CQRVProxyPluginFacebook::IsLogin()
{
    return false;
}

void CQRVProxyPluginFacebook::SwitchAccount() {}

void CQRVProxyPluginFacebook::PayForProduct(float, float, const std::string&, int, const std::string&) {}

void CQRVProxyPluginFacebook::EnterPlatformCenter() {}

void CQRVProxyPluginFacebook::ShowUserCenter() {}

std::string CQRVProxyPluginFacebook::GetUserName()
{
    return std::string();
}

void CQRVProxyPluginFacebook::Share(const std::string&, const std::string&, const std::string&, const QRVProxyParams&)
{
}

// Always this value, whatever the share reported.
void CQRVProxyPluginFacebook::OnShareResult(const std::string&)
{
    CSingleT<QRVProxyCore>::Instance()->OnProxyToGameEvent(kEventBlogResult, kChannelIosWeixin);
}

void CQRVProxyPluginFacebook::UseFBInviteFriends(const std::string&) {}

}  // namespace QRVProxy
