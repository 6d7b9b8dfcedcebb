/*
 * Ignores share requests, answers no to a self-update question and reports share results to the
 * game.
 */
#include "platforms/CQRVProxyBlogPluginTencent.h"

#include "core/CSingleT.h"
#include "core/QRVProxyConstants.h"
#include "core/QRVProxyCore.h"

namespace QRVProxy {

bool CQRVProxyBlogPluginTencent::IsSelfUpdate()
{
    return false;
}

// No delegate on this platform.
void CQRVProxyBlogPluginTencent::Share(const std::string&, const std::string&, const std::string&,
                                       const QRVProxyParams&)
{
}

void CQRVProxyBlogPluginTencent::OnShareResult(const std::string&)
{
    // The reported text is dropped; the game gets the same channel value for every result.
    CSingleT<QRVProxyCore>::Instance()->OnProxyToGameEvent(kEventBlogResult, kChannelIosTencent);
}

}  // namespace QRVProxy
