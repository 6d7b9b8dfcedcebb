/*
 * Answers the account, payment and invitation calls with nothing: actions return at once, the
 * login state is false and the user name is an empty string, so callers need no special case.
 */
#include "platforms/CQRVProxyPluginFacebook.h"

namespace QRVProxy {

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

void CQRVProxyPluginFacebook::UseFBInviteFriends(const std::string&) {}

}  // namespace QRVProxy
