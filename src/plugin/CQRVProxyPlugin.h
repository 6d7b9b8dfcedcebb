// The base every plugin derives from first: its name, flags, the parameters
// of its first initialisation and the credentials the server exchanges use.
#ifndef QRVPROXY_PLUGIN_CQRVPROXYPLUGIN_H
#define QRVPROXY_PLUGIN_CQRVPROXYPLUGIN_H

#include <string>

#include "jni/QRVProxyJavaContract.h"
#include "plugin/QRVProxyPluginProtocols.h"

namespace QRVProxy {

class CQRVProxyPlugin : public IQRVProxyPluginProtocol {
public:
    // Runs once: later calls keep the first parameters and delegate.
    void Init(const QRVProxyParams& params) override;
    void SetDebugMode(bool on) override;
    bool GetDebugMode() override;
    const char* GetPluginName() final;  // m_strPluginName, which initialisation compares
    using IQRVProxyPluginProtocol::SetPluginName;

    virtual ~CQRVProxyPlugin();
    virtual void SetPlatformDelegate();
    virtual bool IsSelfUpdate();
    virtual void SetPluginName(const std::string& name);
    // Every Java call the plugin can make; none for a plugin that reaches no Java.
    virtual JavaContract JavaCalls() const;

    std::string m_strPluginName;
    bool m_bDebugMode = false;
    bool m_bInited = false;
    QRVProxyParams m_params;
    std::string m_strPort;
    std::string m_strWord;
    std::string m_strNotifyUrl;
};

}  // namespace QRVProxy

#endif
