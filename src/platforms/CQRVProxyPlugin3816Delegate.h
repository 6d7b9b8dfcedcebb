// The 3816 platform's delegate: one pinned mediator object whose instance
// methods take message codes, product names and record objects.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYPLUGIN3816DELEGATE_H
#define QRVPROXY_PLATFORMS_CQRVPROXYPLUGIN3816DELEGATE_H

#include <jni.h>

#include <string>

#include "plugin/QRVProxyDelegate.h"
#include "qrvproxysdk/QRVProxyParams.h"

namespace QRVProxy {

class CQRVProxyPlugin3816;

// The operations have bodies that do nothing or answer false, so a delegate overrides just what
// its platform supports while callers can use the whole interface.
class IQRVProxyPlugin3816Delegate {
public:
    struct GameInfo {
        std::string strRoleId;
        std::string strRoleName;
        std::string strServerId;
    };

    // Pay sets the Java fields by name, so it does not depend on the member order here. An amount
    // the caller leaves unset is passed on as 0.
    struct ProductInfo {
        std::string strMac;
        std::string strImei;
        std::string strOrderId;
        std::string strChannel;
        std::string strServerId;
        std::string strProductId;
        std::string strProductName;
        std::string strPrivateStr;
        int nMoney = 0;
        int nCount = 0;
    };

    // Virtual, so that a delegate can be deleted through a pointer to this interface.
    virtual ~IQRVProxyPlugin3816Delegate() = default;
    virtual void Init(const QRVProxyParams&) {}
    virtual void Login() {}
    virtual void Logout() {}
    virtual bool IsLogin() { return false; }
    virtual void SwitchAccount() {}
    virtual void PayForProduct(float, float, const std::string&, int, const std::string&) {}
    // CQRVProxyPlugin3816Delegate does not override this pair, so it reports false even after
    // SetIsPaying(true).
    virtual bool GetIsPaying() { return false; }
    virtual void SetIsPaying(bool) {}
    virtual void FinishTransaction(const std::string&) {}
    virtual void showServiceView() {}
    virtual void InitGameInfo() {}
    virtual void ShowLoginActivity() {}
    virtual void Pay(ProductInfo&) {}
    virtual void ShowPayActivity() {}
    virtual void DenyAutoLogon() {}
    virtual void ShowCustomerActivity() {}
    virtual void InitGameInfo(GameInfo&) {}
    virtual void ShareFacebook(std::string) {}
    virtual void ShowExitActivity() {}
    virtual void ShowQA() {}
};

// The mediator object and the pointer back to the plugin, m_pMediator and m_pPlugin, come from the
// link base; this class adds no state of its own.
class CQRVProxyPlugin3816Delegate : public IQRVProxyPlugin3816Delegate,
                                    public CQRVProxyDelegateLink<CQRVProxyPlugin3816> {
public:
    void Init(const QRVProxyParams& params) override;
    void Login() override;
    void Logout() override;
    bool IsLogin() override;
    void SwitchAccount() override;
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;
    void ShowLoginActivity() override;
    void Pay(ProductInfo& info) override;
    void DenyAutoLogon() override;
    void ShowCustomerActivity() override;
    // Overriding one InitGameInfo overload hides the form without arguments, so the using
    // declaration below brings it back for calls made through this class.
    void InitGameInfo(GameInfo& info) override;
    using IQRVProxyPlugin3816Delegate::InitGameInfo;
    void ShareFacebook(std::string text) override;
    void ShowExitActivity() override;
    void ShowQA() override;

private:
    // The shared path for requests that carry nothing but a code; those with data call their Java
    // method directly.
    void SendMessage(int code);
};

CQRVProxyPlugin3816Delegate* __create3816Plugin(CQRVProxyPlugin3816* plugin);

}  // namespace QRVProxy

#endif
