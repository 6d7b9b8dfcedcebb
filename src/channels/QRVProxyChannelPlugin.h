// The plugin side of an Android channel: a base that owns the delegate and
// knows the channel's kind, and one forwarding part per protocol. A channel
// plugin is CQRVProxyChannelPlugin over the parts of its protocols.
#ifndef QRVPROXY_CHANNELS_QRVPROXYCHANNELPLUGIN_H
#define QRVPROXY_CHANNELS_QRVPROXYCHANNELPLUGIN_H

#include "channels/QRVProxyChannelDelegate.h"
#include "plugin/CQRVProxyPlugin.h"

namespace QRVProxy {

class CQRVProxyChannelPluginBase : public CQRVProxyPlugin {
public:
    explicit CQRVProxyChannelPluginBase(const ChannelFacts& facts) : m_facts(facts) {}
    ~CQRVProxyChannelPluginBase() override;
    CQRVProxyChannelPluginBase(const CQRVProxyChannelPluginBase&) = delete;
    CQRVProxyChannelPluginBase& operator=(const CQRVProxyChannelPluginBase&) = delete;

    void Init(const QRVProxyParams& params) override;
    void SetDeviceOrientation(DeviceOrientation orientation) override;
    void SetDebugMode(bool on) override;
    bool GetDebugMode() override;
    void SetPlatformDelegate() override;
    bool IsSelfUpdate() override;
    // The family's calls for the channel's facts and protocols.
    JavaContract JavaCalls() const override;

    IQRVProxyChannelPlatformDelegate* Delegate() { return m_pDelegate; }
    const ChannelFacts& Facts() const { return m_facts; }

    bool m_bIsPaying = false;  // kind A keeps the flag here

protected:
    // The channel's creator (__create<Name>Plugin); called once, on the first Init.
    virtual IQRVProxyChannelPlatformDelegate* CreateDelegate() = 0;

    IQRVProxyChannelPlatformDelegate* m_pDelegate = nullptr;  // owned
    const ChannelFacts& m_facts;
};

// The protocol parts. Each reaches the delegate through Channel().
class ChannelAccount : public IQRVProxyAccountPluginProtocol {
public:
    bool IsLogin() override;
    void Login() override;
    void SwitchAccount() override;
    void Logout() override;
    void ShowUserCenter() override;
    void OnGameLoginFinish() override;
    void SetExtendParams(const QRVProxyParams& params) override;
    void GameLoginFail() override;

protected:
    virtual CQRVProxyChannelPluginBase& Channel() = 0;
};

class ChannelIAP : public IQRVProxyIAPPluginProtocol {
public:
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;
    void FinishTransaction(const std::string& transactionId) override;
    bool GetIsPaying() override;
    void SetIsPaying(bool paying) override;

protected:
    virtual CQRVProxyChannelPluginBase& Channel() = 0;
};

class ChannelAD : public IQRVProxyADPluginProtocol {
public:
    void ShowExitAd() override;
    void ShowPauseAd() override;

protected:
    virtual CQRVProxyChannelPluginBase& Channel() = 0;
};

class ChannelBlog : public IQRVProxyBlogPluginProtocol {
public:
    void Share(const std::string& content, const std::string& imagePath, const std::string& url,
               const QRVProxyParams& params) override;
    // Raises "event_blog_result" for the game.
    void OnShareResult(const std::string& result) override;

protected:
    virtual CQRVProxyChannelPluginBase& Channel() = 0;
};

class ChannelStatistic : public IQRVProxyStatisticPluginProtocol {
public:
    void Statistic(const std::string& name, const QRVProxyParams& params) override;

protected:
    virtual CQRVProxyChannelPluginBase& Channel() = 0;
};

// CQRVProxyPlugin first, then the protocols in the channel's order.
template <typename... Protocols>
class CQRVProxyChannelPlugin : public CQRVProxyChannelPluginBase, public Protocols... {
public:
    using CQRVProxyChannelPluginBase::CQRVProxyChannelPluginBase;

protected:
    CQRVProxyChannelPluginBase& Channel() override { return *this; }
};

}  // namespace QRVProxy

#endif
