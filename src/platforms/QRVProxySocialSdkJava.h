// What the two share-kit delegates (ShareSDK and the maker's share) do
// alike on the Java side: the same creation, and the same first steps of
// their Java initialisation.
#ifndef QRVPROXY_PLATFORMS_QRVPROXYSOCIALSDKJAVA_H
#define QRVPROXY_PLATFORMS_QRVPROXYSOCIALSDKJAVA_H

#include <string>

#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJniCall.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "plugin/QRVProxyDowncast.h"

namespace QRVProxy {

template <typename Delegate>
Delegate* NewShareKitDelegate(const char* className)
{
    AndroidLog("create share sdk Plugin");
    auto* delegate = new Delegate();
    delegate->m_pinnedMediator = PinStaticJavaObject(className, "getQRVShareSdkSocialsdk");
    return delegate;
}

// The plugin registered as pluginName, looked up only once the mediator is
// known to have the initialising method; null when either is missing.
template <typename Plugin>
Plugin* FindShareKitPlugin(const char* className, const char* methodName, const char* signature,
                           const std::string& pluginName)
{
    AndroidLog("share sdk init");
    if (!HasStaticJavaMethod(className, methodName, signature))
        return nullptr;
    auto* plugin = As<Plugin>(CQRVProxyPluginManager::Instance()->GetPlugin(pluginName));
    if (plugin != nullptr)
        AndroidLog("share sdk init pPlugin");
    return plugin;
}

}  // namespace QRVProxy

#endif
