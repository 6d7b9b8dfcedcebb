// Plugin initialisation as the game drives it: one InitPlugins call per
// listed plugin, each naming its plugin with "PluginName".
#include "core/QRVProxyCore.h"
#include "core/QRVProxyGameThread.h"
#include "core/QRVProxyLog.h"
#include "core/QRVProxyMissingKeys.h"
#include "jni/QRVProxyJniDiagnostics.h"
#include "jni/QRVProxyJniHelper.h"
#include "platforms/CQRVProxyPluginHV.h"
#include "plugin/CQRVProxyPluginManager.h"
#include "plugin/QRVProxyDowncast.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyUtil.h"

namespace QRVProxy {

namespace {

const std::string kInitFinishData = "init_finish";

// The maker's platform plugin adjusts itself to a payment plugin of another channel.
void AdjustPlatformPlugin(CQRVProxyPluginManager* manager, QRVProxyCore* core)
{
    if (manager->m_pAccountPlugin == nullptr)
        return;
    const char* name = PluginNameOf(manager->m_pAccountPlugin);
    std::string accName = name != nullptr ? name : "";
    core->Log("Account Plugin Name = ", accName);
    if (accName != kChannelZolAndroid || manager->m_pIAPPlugin == nullptr)
        return;
    const char* iapPluginName = PluginNameOf(manager->m_pIAPPlugin);
    const std::string iapName = iapPluginName != nullptr ? iapPluginName : "";
    core->Log("IAP Plugin Name = ", iapName);
    if (iapName == kChannelZolAndroid)
        return;
    auto* platform = As<CQRVProxyPluginHV>(manager->m_pAccountPlugin);
    if (platform == nullptr)
        return;
    // Another channel takes the payments: no app check, and the carrier store keeps its own exit.
    platform->SetUseAppCheck(false);
    if (iapName == kChannelZolAndroidEgame)
        platform->SetUnUseSdkExit();
}

// A key the game forgot reaches the vendor SDK as "" or 0, and the SDK then
// fails far from the cause.
void WarnOfMissingKeys(const std::string& channel, const std::vector<std::string>& keys)
{
    for (const std::string& key : keys)
        AndroidLogWarningOnce("channel " + channel + ": init key \"" + key +
                              "\" was read but not passed to InitPlugins");
}

// Whether the plugin's name, read as the C string GetPluginName gives,
// equals name, which holds no NUL. The walk compares every listed plugin;
// the sizes decide most pairs.
bool IsNamed(const std::string& pluginName, const std::string& name)
{
    if (pluginName.size() < name.size())
        return false;
    if (pluginName.size() > name.size() && pluginName[name.size()] != '\0')
        return false;
    return pluginName.compare(0, name.size(), name) == 0;
}

}  // namespace

void QRVProxyUtil::InitPlugins(const QRVProxyParams& params)
{
    return Guarded([&] {
        QRVProxyCore* core = Core();
        // Without the configuration no plugin can be made or found.
        if (core->Bridge() == nullptr) {
            AndroidLogError("InitPlugins before InitProxy: \"" + params.GetParam("PluginName") + "\" not initialised");
            return;
        }
        CQRVProxyPluginManager* manager = CQRVProxyPluginManager::Instance();
        std::string name = params.GetParam("PluginName");
        // The list itself, not a copy: nothing here changes it.
        const std::vector<std::string>& list = core->Plugins();

        bool finishSent = false;
        if (!list.empty() && name == list.back() && manager->GetInited()) {
            core->Log("==>sdk inited");
            core->OnProxyToGameEvent(kEventInitFinish, kInitFinishData);
            finishSent = true;
        }
        if (core->IsInited()) {
            if (!finishSent)
                core->OnProxyToGameEvent(kEventInitFinish, kInitFinishData);
            return;
        }

        // Plugins made now would have no Java mediators and initialise no vendor
        // SDK: everything waits for a call after the activity has registered.
        if (!QRVProxyJniHelper::CanReachJava())
            return;
        core->Log("InitPlugins");
        if (name == kChannelZolAppstore)
            name = kChannelZolIos;

        const bool nameIsText = name.find('\0') == std::string::npos;  // else it matches no plugin name
        const std::vector<CQRVProxyPlugin* const*>& listed = manager->ListedPlugins();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string& id = list[i];
            QRVProxyCore::ListedIdLines& lines = core->PluginLines(i);
            if (!lines.walkWritten) {
                core->Log(lines.walk);
                lines.walkWritten = true;
            }
            // An id first registered during this walk is not listed yet.
            CQRVProxyPlugin* plugin = listed[i] != nullptr ? *listed[i] : manager->GetPlugin(id);
            if (plugin == nullptr) {
                plugin = As<CQRVProxyPlugin>(manager->CreatePlugin(id));
                if (plugin == nullptr)
                    continue;
            }
            if (!nameIsText || !IsNamed(plugin->m_strPluginName, name))
                continue;
            core->Log("Init plugin", name);
            const JavaCallChannel channel(name);
            QRVProxyMissingKeys missing(params);
            plugin->Init(params);
            WarnOfMissingKeys(name, missing.Keys());
            plugin->SetDeviceOrientation(core->Orientation());
        }

        if (list.empty())
            return;
        core->Log("strParamPluginName = ", name);
        core->Log("lastPluginName = ", list.back());
        if (name == list.back()) {
            manager->SetInited(true);
            core->Log("create all plugins");
            AdjustPlatformPlugin(manager, core);
            core->PaymentJournal().ReportPending(*core);
        }
    });
}

void QRVProxyUtil::InitPluginsLua(QRVProxyParams* params)
{
    return Guarded([&] {
        if (params != nullptr)
            InitPlugins(*params);
    });
}

IQRVProxyPluginProtocol* QRVProxyUtil::CreatePlugin(const std::string& id)
{
    return Guarded([&] { return CQRVProxyPluginManager::Instance()->CreatePlugin(id); });
}

bool QRVProxyUtil::IsSelfUpdate()
{
    return Guarded([&] { return CQRVProxyPluginManager::Instance()->IsSelfUpdate(); });
}

void QRVProxyUtil::FinishTransaction(const std::string& transactionId)
{
    return Guarded([&] { CQRVProxyPluginManager::Instance()->FinishTransaction(transactionId); });
}

}  // namespace QRVProxy
