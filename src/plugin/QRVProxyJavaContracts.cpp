/*
 * Collects the Java calls the library declares into contracts and tells whether a given method
 * lookup is among them. The contracts come from the core and its JNI helper, from a plugin made
 * just to be asked, and from the platform SDK and microblog code. IsListedJavaLookup merges them
 * all into one set on its first call and from then on only searches that set.
 */
#include "plugin/QRVProxyJavaContracts.h"

#include <memory>
#include <set>
#include <tuple>

#include "core/QRVProxyCore.h"
#include "jni/QRVProxyJniHelper.h"
#include "jni/QRVProxyNRPSDKCalls.h"
#include "platforms/CQRVMicroblogPlatformDelegate.h"
#include "plugin/CQRVProxyCreatePlugin.h"
#include "plugin/CQRVProxyPlugin.h"
#include "plugin/QRVProxyDowncast.h"
#include "qrvproxysdk/QRVProxyNRPSDK.h"

namespace QRVProxy {

namespace {

using LookupKey = std::tuple<std::string, std::string, std::string, bool>;

// The set drops calls that several sources declare alike. Every kind other than Static is keyed as
// false, so a static and an instance method of one name stay apart.
void AddKeys(const JavaContract& contract, std::set<LookupKey>& keys)
{
    for (const JavaCallContract& call : contract)
        keys.emplace(call.className, call.method.method, call.method.signature,
                     call.method.kind == JavaMemberKind::Static);
}

}  // namespace

JavaContract AppJavaCalls()
{
    JavaContract contract = QRVProxyJniHelper::JavaCalls();
    for (const JavaCallContract& call : QRVProxyCore::JavaCalls()) contract.push_back(call);
    return contract;
}

bool PluginJavaCalls(const std::string& id, JavaContract& contract)
{
    // Every plugin class derives from CQRVProxyPlugin, whose destructor is virtual.
    std::unique_ptr<CQRVProxyPlugin> plugin(As<CQRVProxyPlugin>(CQRVProxyCreatePlugin::NewPlugin(id)));
    // An unknown id leaves the caller's contract as it was.
    if (plugin == nullptr)
        return false;
    contract = plugin->JavaCalls();
    return true;
}

JavaContract HostJavaCalls()
{
    JavaContract contract = NRPSDKJavaCalls();
    for (const JavaCallContract& call : MicroblogJavaCalls()) contract.push_back(call);
    return contract;
}

bool IsListedJavaLookup(const std::string& className, const std::string& method, const std::string& signature,
                        bool isStatic)
{
    // Filled once, under the language's lock for static locals, so the answers stay fixed after
    // the first call.
    static const std::set<LookupKey> listed = [] {
        std::set<LookupKey> keys;
        AddKeys(AppJavaCalls(), keys);
        AddKeys(HostJavaCalls(), keys);
        for (const std::string& id : CQRVProxyCreatePlugin::ChannelIds()) {
            JavaContract contract;
            // The result can be ignored: on false the fresh contract is still empty and adds no
            // keys.
            PluginJavaCalls(id, contract);
            AddKeys(contract, keys);
        }
        return keys;
    }();
    return listed.count(LookupKey(className, method, signature, isStatic)) != 0;
}

}  // namespace QRVProxy
