// The Android side of the maker's own platform: the delegate that drives the
// HV mediator, the platform's order numbers and the values fetched from Java
// for the pay view.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYHVPLATFORMDELEGATE_H
#define QRVPROXY_PLATFORMS_CQRVPROXYHVPLATFORMDELEGATE_H

#include <string>
#include <vector>

#include "platforms/CQRVProxyHVDelegateBase.h"
#include "qrvproxysdk/QRVProxyParams.h"

namespace QRVProxy {

class CQRVProxyPluginHV;

class IQRVProxyHVPlatformDelegate {
public:
    virtual ~IQRVProxyHVPlatformDelegate() = default;
    QRVPROXY_HV_DELEGATE_PAY_OPERATIONS
    virtual void ShowPayView() {}
    virtual void FinishTransaction(const std::string&) {}
    QRVPROXY_HV_DELEGATE_SESSION_OPERATIONS
};

class CQRVProxyHVPlatformDelegate : public CQRVProxyHVDelegateBase<IQRVProxyHVPlatformDelegate, CQRVProxyPluginHV> {
public:
    CQRVProxyHVPlatformDelegate();

    void Init(const QRVProxyParams& params) override;
    // Only a platform without its own flag updates itself.
    bool IsSelfUpdate() override;
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;
    void ShowPayView() override;
    void Statistic(const std::string& name, const QRVProxyParams& params) override;

    int m_nPlatformFlag = 0;

protected:
    // With embedded orders the serial of the last payment is reused.
    std::string OrderSerial(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                            const std::string& productName) override;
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
