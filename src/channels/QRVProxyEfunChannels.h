// The two Efun channel plugins, CQRVProxyPluginEfun and CQRVProxyPluginefuna:
// kind-B channels that pay without an order request and add tutorial
// tracking (statistics), invitations (extension event) and a role report
// (transaction observer). The twins differ only in names, so both are the
// Efun family's plugin and delegate with their own facts.
#ifndef QRVPROXY_CHANNELS_QRVPROXYEFUNCHANNELS_H
#define QRVPROXY_CHANNELS_QRVPROXYEFUNCHANNELS_H

#include <string>

#include "channels/QRVProxyChannelPlugin.h"

namespace QRVProxy {

// What an Efun delegate offers beyond the family's operations.
class IQRVProxyEfunFamilyPlatformDelegate {
public:
    virtual ~IQRVProxyEfunFamilyPlatformDelegate() = default;
    virtual void InitTransactionObserver() {}
};

class CQRVProxyEfunFamilyDelegate : public CQRVProxyChannelDelegate, public IQRVProxyEfunFamilyPlatformDelegate {
public:
    // delegateName starts the delegate's own log lines.
    CQRVProxyEfunFamilyDelegate(const ChannelFacts& facts, const char* delegateName);

    void Init(const QRVProxyParams& params) override;
    void SetExtendParams(const QRVProxyParams& params) override;
    void Share(const std::string& content, const std::string& imagePath, const std::string& url,
               const QRVProxyParams& params) override;
    void Statistic(const std::string& name, const QRVProxyParams& params) override;
    void InitTransactionObserver() override;

    // Reports the player's role and server to the SDK.
    virtual void GetRoleInfo();
    virtual void Invitation();
    // Sends the tutorial-completion event when level is the one set at Init.
    virtual void TrackLevel(const std::string& level);

protected:
    // The SDK makes its own orders.
    bool RequestOrder(const ChannelPayment& payment, std::string& serial) override;

private:
    std::string m_strDelegateName;
    std::string m_strTrackLevel;
};

class CQRVProxyEfunFamilyPlugin
    : public CQRVProxyChannelPlugin<ChannelAccount, ChannelBlog, ChannelIAP, ChannelStatistic> {
public:
    using CQRVProxyChannelPlugin::CQRVProxyChannelPlugin;

    // Raises "event_blog_result" with the result after logging it.
    void OnShareResult(const std::string& result) override;
    // The family's calls with the twins' own in place of the statistic call.
    JavaContract JavaCalls() const override;
    virtual void InitTransactionObserver();
};

// One twin: its interface, delegate, plugin and creator.
// clang-format off
#define QRVPROXY_EFUN_CHANNEL(Name, CreatorName) \
    class CQRVProxyPlugin##Name; \
    using IQRVProxy##Name##PlatformDelegate = IQRVProxyEfunFamilyPlatformDelegate; \
    class CQRVProxy##Name##PlatformDelegate : public CQRVProxyEfunFamilyDelegate { \
    public: \
        CQRVProxy##Name##PlatformDelegate(); \
    }; \
    class CQRVProxyPlugin##Name : public CQRVProxyEfunFamilyPlugin { \
    public: \
        CQRVProxyPlugin##Name(); \
    protected: \
        IQRVProxyChannelPlatformDelegate* CreateDelegate() override; \
    }; \
    CQRVProxy##Name##PlatformDelegate* __create##CreatorName##Plugin(CQRVProxyPlugin##Name* plugin)
// clang-format on

QRVPROXY_EFUN_CHANNEL(Efun, Efun);
QRVPROXY_EFUN_CHANNEL(efuna, Efuna);

}  // namespace QRVProxy

#endif
