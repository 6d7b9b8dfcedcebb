// What the two share-kit delegates (ShareSDK and the maker's share) do
// alike on the Java side: the same creation, and the same first steps of
// their Java initialisation.
#ifndef QRVPROXY_PLATFORMS_QRVPROXYSOCIALSDKJAVA_H
#define QRVPROXY_PLATFORMS_QRVPROXYSOCIALSDKJAVA_H

#include <string>

#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJavaMember.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "plugin/QRVProxyDowncast.h"

namespace QRVProxy {

// A static getter of the one mediator object, pinned at the plugin's first Init.
constexpr JavaStatic<jobject()> MediatorGetter(const char* name)
{
    return {name, "the first Init of the plugin", {}, true, "return the one mediator object"};
}

constexpr auto kShareKitGetter = MediatorGetter("getQRVShareSdkSocialsdk");

template <typename Delegate>
Delegate* NewShareKitDelegate(const char* className)
{
    AndroidLog("create share sdk Plugin");
    auto* delegate = new Delegate();
    delegate->m_pinnedMediator = kShareKitGetter.Pin(className);
    return delegate;
}

// The plugin registered as pluginName, looked up only once the mediator is
// known to have the initialising method; null when either is missing.
template <typename Plugin, typename Init>
Plugin* FindShareKitPlugin(const char* className, const Init& init, const std::string& pluginName)
{
    AndroidLog("share sdk init");
    if (!init.IsThere(className))
        return nullptr;
    auto* plugin = As<Plugin>(CQRVProxyPluginManager::Instance()->GetPlugin(pluginName));
    if (plugin != nullptr)
        AndroidLog("share sdk init pPlugin");
    return plugin;
}

}  // namespace QRVProxy

#endif
