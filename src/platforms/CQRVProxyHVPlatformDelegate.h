// The Android side of the maker's own platform: the delegate that drives the
// HV mediator, the platform's order numbers and the values fetched from Java
// for the pay view.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYHVPLATFORMDELEGATE_H
#define QRVPROXY_PLATFORMS_CQRVPROXYHVPLATFORMDELEGATE_H

#include <string>
#include <vector>

#include "core/QRVProxyParams.h"

namespace QRVProxy {

class CQRVProxyPluginHV;

class IQRVProxyHVPlatformDelegate {
public:
    virtual ~IQRVProxyHVPlatformDelegate() = default;
    virtual void Init(const QRVProxyParams&) {}
    virtual bool IsSelfUpdate() { return true; }
    virtual void PayForProduct(float, float, const std::string&, int, const std::string&) {}
    virtual bool GetIsPaying() { return false; }
    virtual void SetIsPaying(bool) {}
    virtual void ShowPayView() {}
    virtual void FinishTransaction(const std::string&) {}
    virtual void Login() {}
    virtual void Logout() {}
    virtual void SwitchAccount() {}
    virtual bool IsLogin() { return false; }
    virtual void ShowPauseAd() {}
    virtual void ShowExitAd() {}
    virtual void SetDeviceOrientation(DeviceOrientation) {}
    virtual void OnLogout() {}
    virtual void EnterBBS() {}
    virtual void EnterUserFeedback() {}
    virtual void SetDebugMode(int) {}
    virtual void ShowQA() {}
    virtual void ShowSendQA() {}
    virtual void SetExtendParams(const QRVProxyParams&) {}
    virtual void OnGameLoginFinish() {}
    virtual void CreateOrderNoForWish(float, float, const std::string&, int, const std::string&) {}
    virtual void SetUseAppCheck(bool) {}
    virtual void SetUnUseSdkExit() {}
    virtual void InitTransactionObserver() {}
    virtual void Statistic(const std::string&, const QRVProxyParams&) {}
};

class CQRVProxyHVPlatformDelegate : public IQRVProxyHVPlatformDelegate {
public:
    void SetPlugin(CQRVProxyPluginHV* plugin) { m_pPlugin = plugin; }

    void Init(const QRVProxyParams& params) override;
    // Only a platform without its own flag updates itself.
    bool IsSelfUpdate() override;
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;
    void ShowPayView() override;
    void Login() override;
    void Logout() override;
    void SwitchAccount() override;
    bool IsLogin() override;
    void ShowQA() override;
    void ShowSendQA() override;
    void SetExtendParams(const QRVProxyParams& params) override;
    void OnGameLoginFinish() override;
    void CreateOrderNoForWish(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                              const std::string& productName) override;
    void SetUseAppCheck(bool use) override;
    void SetUnUseSdkExit() override;
    void Statistic(const std::string& name, const QRVProxyParams& params) override;

    CQRVProxyPluginHV* m_pPlugin = nullptr;  // not owned
    int m_nPlatformFlag = 0;
};

// Creates the delegate of the plugin and pins one HV mediator object.
IQRVProxyHVPlatformDelegate* __createHVPlugin(CQRVProxyPluginHV* plugin);

// The raw "hv_platform_flag" of the last Init; "3" means the game embeds the
// order serial in the product name.
extern std::string strPlatformFlag;
// The serial of the last payment or wish order.
extern std::string strOrderSerial;

std::string getTypeStr();
std::string getTokenStr();
std::string getUuidStr();
std::string getUidStr();

// Appends the pieces of text between the delimiters; a text without one is one piece.
void split(const std::string& text, const std::string& delimiter, std::vector<std::string>* pieces);

}  // namespace QRVProxy

#endif
