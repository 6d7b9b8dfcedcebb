/*
 * Base behaviour shared by plugins: initialisation guarded by a flag, the name and debug setting,
 * and defaults that derived classes can override.
 */
#include "plugin/CQRVProxyPlugin.h"

namespace QRVProxy {

CQRVProxyPlugin::~CQRVProxyPlugin() = default;

void CQRVProxyPlugin::Init(const QRVProxyParams& params)
{
    if (m_bInited)
        return;
    // Runs before m_params is stored, so an override must not expect the new parameters there.
    SetPlatformDelegate();
    m_bInited = true;
    m_params = params;
}

void CQRVProxyPlugin::SetDebugMode(bool on)
{
    m_bDebugMode = on;
}

bool CQRVProxyPlugin::GetDebugMode()
{
    return m_bDebugMode;
}

const char* CQRVProxyPlugin::GetPluginName()
{
    // Points into m_strPluginName, so the pointer must not be kept across a change of name.
    return m_strPluginName.c_str();
}

void CQRVProxyPlugin::SetPlatformDelegate() {}

bool CQRVProxyPlugin::IsSelfUpdate()
{
    return true;
}

void CQRVProxyPlugin::SetPluginName(const std::string& name)
{
    m_strPluginName = name;
}

JavaContract CQRVProxyPlugin::JavaCalls() const
{
    return {};
}

}  // namespace QRVProxy
