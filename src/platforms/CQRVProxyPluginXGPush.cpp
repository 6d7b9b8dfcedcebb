#include "platforms/CQRVProxyPluginXGPush.h"

#include "core/QRVProxyCore.h"
#include "plugin/QRVProxyDelegate.h"
#include "server/QRVProxyUrlText.h"

namespace QRVProxy {

namespace {

const char* const kStoredTokenKey = "XG_TOKEN";
const char* const kRegisterConnName = "XG_CONN_NAME";

// Encoded, so that neither value can add or override a parameter.
std::string RegisterUrl(const QRVProxyCore& core, const std::string& token)
{
    return UrlWriter(256)
        .ServerAddress(core.PushAddr())
        .Text("/rest/")
        .Text(core.AppName())
        .Text("/")
        .Text(core.ServicePath())
        .Text("/register.do?")
        .Param("deviceToken=", token)
        .Param("&mac=", core.Mac())
        .Take();
}

}  // namespace

CQRVProxyPluginXGPush::~CQRVProxyPluginXGPush()
{
    delete m_pDelegate;
}

void CQRVProxyPluginXGPush::Init(const QRVProxyParams& params)
{
    if (!m_bInited)
        Core()->Log("CQRVProxyPluginXGPush::init");
    InitOnceWith(*this, m_pDelegate, params);
}

void CQRVProxyPluginXGPush::SetPlatformDelegate()
{
    if (m_pDelegate == nullptr)
        m_pDelegate = __createXGPushPlugin(this);
}

bool CQRVProxyPluginXGPush::IsSelfUpdate()
{
    return false;
}

void CQRVProxyPluginXGPush::RegisterXGPush()
{
    ForwardTo(m_pDelegate, &IQRVProxyXGPushPlatformDelegate::RegisterXGPush);
}

// The token is stored before the request goes out, so a failed request is
// not repeated for the same token.
void CQRVProxyPluginXGPush::OnXGRegisterFinish(const std::string& token)
{
    m_strDeviceToken = token;
    QRVProxyCore* core = Core();
    if (core->ReadValue(kStoredTokenKey) == token)
        return;
    core->WriteValue(kStoredTokenKey, token);
    core->GetStringAsync(kRegisterConnName, RegisterUrl(*core, token));
}

}  // namespace QRVProxy
