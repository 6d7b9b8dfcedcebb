// The 3816 game platform: login, payment, customer-service and exit screens
// and a Facebook share, behind one plugin of five protocols.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYPLUGIN3816_H
#define QRVPROXY_PLATFORMS_CQRVPROXYPLUGIN3816_H

#include <string>

#include "platforms/CQRVProxyPlugin3816Delegate.h"
#include "plugin/CQRVProxyPlugin.h"

namespace QRVProxy {

// One object serves the account, payment, customer-service, advertising and sharing protocols, so
// all of them share a single delegate. The overrides answer the protocols; the virtual methods
// after them add the platform's own operations, some of which the overrides reuse, as Share does
// with ShareFacebook and ShowExitAd with ShowExitActivity.
class CQRVProxyPlugin3816 : public CQRVProxyPlugin,
                            public IQRVProxyAccountPluginProtocol,
                            public IQRVProxyIAPPluginProtocol,
                            public IQRVProxyQAPluginProtocol,
                            public IQRVProxyADPluginProtocol,
                            public IQRVProxyBlogPluginProtocol {
public:
    JavaContract JavaCalls() const override;
    ~CQRVProxyPlugin3816() override;
    void Init(const QRVProxyParams& params) override;
    // Creates the delegate if there is none yet. PayForProduct does nothing but log until this has
    // run.
    void SetPlatformDelegate() override;
    bool IsSelfUpdate() override;

    bool IsLogin() override;
    void Login() override;
    void SwitchAccount() override;
    void Logout() override;
    void ShowQA() override;
    void ShowExitAd() override;
    void ShowPauseAd() override;
    void Share(const std::string& content, const std::string& imagePath, const std::string& url,
               const QRVProxyParams& params) override;
    void OnShareResult(const std::string& name) override;
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;
    void FinishTransaction(const std::string& transactionId) override;
    bool GetIsPaying() override;
    void SetIsPaying(bool paying) override;

    virtual void InitGameInfo();
    virtual void ShowLoginActivity();
    virtual void Pay(IQRVProxyPlugin3816Delegate::ProductInfo& info);
    virtual void DenyAutoLogon();
    virtual void ShowCustomerActivity();
    virtual void InitGameInfo(IQRVProxyPlugin3816Delegate::GameInfo& info);
    virtual void ShareFacebook(std::string text);
    virtual void ShareSuccess();
    virtual void ShowExitActivity();
    virtual void showServiceView();
    virtual void setServerID(std::string serverId);

    // Null until SetPlatformDelegate fills it, and deleted by the destructor, so no other code may
    // delete it.
    IQRVProxyPlugin3816Delegate* m_pPlugin3816Delegate = nullptr;  // owned
    // Read and written through GetIsPaying and SetIsPaying; starting a payment does not set it.
    bool m_bIsPaying = false;
};

}  // namespace QRVProxy

#endif
