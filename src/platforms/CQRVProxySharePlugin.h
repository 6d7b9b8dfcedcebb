// What the share plugins have in common. None updates itself, and each
// answers any share result with one fixed value of its own, whatever Java
// reported. A plugin without a delegate shares nothing; one with a delegate
// owns it and hands its calls on once it exists.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYSHAREPLUGIN_H
#define QRVPROXY_PLATFORMS_CQRVPROXYSHAREPLUGIN_H

#include <string>

#include "core/QRVProxyCore.h"
#include "plugin/CQRVProxyPlugin.h"
#include "plugin/QRVProxyDelegate.h"
#include "qrvproxysdk/QRVProxyConstants.h"

namespace QRVProxy {

// Protocols are the plugin's further protocols, placed between the plugin
// base and the share protocol.
template <const std::string& ShareResult, typename... Protocols>
class CQRVProxySharePlugin : public CQRVProxyPlugin, public Protocols..., public IQRVProxyBlogPluginProtocol {
public:
    bool IsSelfUpdate() override { return false; }

    void Share(const std::string&, const std::string&, const std::string&, const QRVProxyParams&) override {}

    void OnShareResult(const std::string&) override { Core()->OnProxyToGameEvent(kEventBlogResult, ShareResult); }
};

// CreateDelegate runs once, at the first SetPlatformDelegate.
template <typename Plugin, typename Delegate, Delegate* (*CreateDelegate)(Plugin*), const std::string& ShareResult>
class CQRVProxyShareDelegatePlugin : public CQRVProxySharePlugin<ShareResult> {
public:
    CQRVProxyShareDelegatePlugin() = default;
    CQRVProxyShareDelegatePlugin(const CQRVProxyShareDelegatePlugin&) = delete;
    CQRVProxyShareDelegatePlugin& operator=(const CQRVProxyShareDelegatePlugin&) = delete;
    ~CQRVProxyShareDelegatePlugin() override { delete m_pDelegate; }

    void SetPlatformDelegate() override
    {
        if (m_pDelegate == nullptr)
            m_pDelegate = CreateDelegate(static_cast<Plugin*>(this));
    }

    Delegate* m_pDelegate = nullptr;  // owned

protected:
    template <typename... Args>
    void InitDelegate(const Args&... args)
    {
        ForwardTo(m_pDelegate, &Delegate::Init, args...);
    }

    template <typename... Args>
    void ShareThroughDelegate(const Args&... args)
    {
        ForwardTo(m_pDelegate, &Delegate::Share, args...);
    }
};

// A plugin whose delegate takes the game's text, image and link as they
// come; the map is not read.
template <typename Plugin, typename Delegate, Delegate* (*CreateDelegate)(Plugin*), const std::string& ShareResult>
class CQRVProxyDirectShareDelegatePlugin
    : public CQRVProxyShareDelegatePlugin<Plugin, Delegate, CreateDelegate, ShareResult> {
public:
    void Share(const std::string& content, const std::string& imagePath, const std::string& url,
               const QRVProxyParams&) override
    {
        this->ShareThroughDelegate(content, imagePath, url);
    }
};

// The app key and secret a share plugin keeps. The share event may
// overwrite them; nothing on this platform reads them.
class CQRVProxyShareKeys {
public:
    void ReadShareKeys(const QRVProxyParams& params)
    {
        m_strShareKey = params.GetParam(kParamShareKey);
        m_strShareSecret = params.GetParam(kParamShareSecret);
    }

    std::string m_strShareKey;
    std::string m_strShareSecret;
};

}  // namespace QRVProxy

#endif
