/*
 * Creates the HV delegate on demand, passing the plugin as its owner.
 */
#include "platforms/CQRVProxyPluginHV.h"

namespace QRVProxy {

void CQRVProxyPluginHV::SetPlatformDelegate()
{
    if (m_pDelegate == nullptr)
        m_pDelegate = __createHVPlugin(this);
}

}  // namespace QRVProxy
