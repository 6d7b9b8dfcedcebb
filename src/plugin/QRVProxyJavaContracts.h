// The app's half of the contract by channel id, gathered from the code that
// makes the calls: the plugin's own calls and those every app gets.
#ifndef QRVPROXY_PLUGIN_QRVPROXYJAVACONTRACTS_H
#define QRVPROXY_PLUGIN_QRVPROXYJAVACONTRACTS_H

#include <string>

#include "jni/QRVProxyJavaContract.h"

namespace QRVProxy {

// The calls every app gets whatever its channels: the activity's class
// loader and the utilities class.
JavaContract AppJavaCalls();

// The plugin's calls for the id; false for an id the factory does not know.
bool PluginJavaCalls(const std::string& id, JavaContract& contract);

// The calls the host reaches itself, not through a channel id: the platform
// SDK entry and the microblog delegates.
JavaContract HostJavaCalls();

// Whether a method lookup by name is one the contract lists, for any id.
bool IsListedJavaLookup(const std::string& className, const std::string& method, const std::string& signature,
                        bool isStatic);

}  // namespace QRVProxy

#endif
