// The platform delegate of an Android channel: it turns each operation its
// plugin forwards into a call of the channel's Java mediator.
#ifndef QRVPROXY_CHANNELS_QRVPROXYCHANNELDELEGATE_H
#define QRVPROXY_CHANNELS_QRVPROXYCHANNELDELEGATE_H

#include <jni.h>

#include <string>
#include <vector>

#include "channels/QRVProxyChannelFacts.h"
#include "jni/QRVProxyJavaContract.h"
#include "jni/QRVProxyJniCall.h"
#include "plugin/QRVProxyDelegate.h"
#include "qrvproxysdk/QRVProxyParams.h"

namespace QRVProxy {

class CQRVProxyPlugin;

// Every operation a channel plugin may forward. The bodies do nothing, so an
// operation a channel does not implement is harmless.
class IQRVProxyChannelPlatformDelegate {
public:
    virtual ~IQRVProxyChannelPlatformDelegate() = default;
    virtual void Init(const QRVProxyParams&) {}
    virtual void SetDeviceOrientation(DeviceOrientation) {}
    virtual void SetDebugMode(bool) {}
    virtual bool GetDebugMode() { return false; }
    virtual bool IsLogin() { return false; }
    virtual void Login() {}
    virtual void SwitchAccount() {}
    virtual void Logout() {}
    virtual void ShowUserCenter() {}
    virtual void OnGameLoginFinish() {}
    virtual void SetExtendParams(const QRVProxyParams&) {}
    virtual void GameLoginFail() {}
    virtual void Share(const std::string&, const std::string&, const std::string&, const QRVProxyParams&) {}
    virtual void PayForProduct(float, float, const std::string&, int, const std::string&) {}
    virtual void FinishTransaction(const std::string&) {}
    virtual bool GetIsPaying() { return false; }
    virtual void SetIsPaying(bool) {}
    virtual void Statistic(const std::string&, const QRVProxyParams&) {}
    virtual void ShowExitAd() {}
    virtual void ShowPauseAd() {}
};

// One payment as the game asked for it.
struct ChannelPayment {
    float priceRmb = 0;
    float priceYuanbao = 0;
    std::string productId;
    int quantity = 0;
    std::string productName;
};

// The family's standard calls, made from a channel's facts.
class CQRVProxyChannelDelegate : public IQRVProxyChannelPlatformDelegate,
                                 public CQRVProxyDelegateLink<CQRVProxyPlugin> {
public:
    explicit CQRVProxyChannelDelegate(const ChannelFacts& facts) : m_facts(facts) {}

    void Init(const QRVProxyParams& params) override;
    void SetDeviceOrientation(DeviceOrientation orientation) override;
    void SetDebugMode(bool on) override;
    bool GetDebugMode() override;
    bool IsLogin() override;
    void Login() override;
    void SwitchAccount() override;
    void Logout() override;
    void ShowUserCenter() override;
    void OnGameLoginFinish() override;
    void Share(const std::string& content, const std::string& imagePath, const std::string& url,
               const QRVProxyParams& params) override;
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;
    void FinishTransaction(const std::string& transactionId) override;
    bool GetIsPaying() override;
    void SetIsPaying(bool paying) override;
    void Statistic(const std::string& event, const QRVProxyParams& params) override;
    void ShowExitAd() override;

protected:
    // The order serial for a payment; false stops the payment. A payment
    // made offline gets the serial "0" without an order.
    virtual bool RequestOrder(const ChannelPayment& payment, std::string& serial);
    virtual bool PaysOffline() const { return false; }
    // The plugin's own fields a payment sends last (ChannelValue::PluginFields).
    virtual std::vector<std::string> PluginFields() { return {}; }

    // The channel's init call, without the family's "Init" line.
    void CallInit(const QRVProxyParams& params);
    // The method that takes the payment, looked up before any order: a pay
    // the mediator lacks is refused (an order no pay follows would wait on
    // the game server for ever).
    JavaStaticMethod PayMethod(const char* method, const char* signature);
    JavaStaticMethod PayMethod();
    void CallPay(const JavaStaticMethod& pay, const ChannelPayment& payment, const std::string& serial);
    // Orders an ordinary payment with the channel's tag and pays with it;
    // false when the payment stopped before the pay call.
    bool PayWithOrder(const ChannelPayment& payment);
    // Orders a payment whose pay method is there and journals it; false
    // stops the payment.
    bool OrderPayment(const JavaStaticMethod& pay, const ChannelPayment& payment, std::string& serial);
    // Records a payment with the game server's serial in the payment
    // journal, just before the vendor's pay method gets it.
    void JournalPayment(const ChannelPayment& payment, const std::string& serial);
    std::string OrderTagText() const;

    const ChannelFacts& m_facts;

private:
    JavaArgList Values(ChannelArgs args, const QRVProxyParams* params, const ChannelPayment* payment,
                       const std::string* serial);
    // Where the value lives, valid through the call it is made for.
    const std::string& Text(ChannelValue value, const char* key, const QRVProxyParams* params,
                            const ChannelPayment* payment, const std::string* serial);
};

}  // namespace QRVProxy

#endif
