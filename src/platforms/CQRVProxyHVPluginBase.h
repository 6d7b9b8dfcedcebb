// What both editions of the maker's platform plugin share: the protocols, the
// owned delegate and the forwarding of every operation to it. An edition
// creates its delegate in SetPlatformDelegate.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYHVPLUGINBASE_H
#define QRVPROXY_PLATFORMS_CQRVPROXYHVPLUGINBASE_H

#include <string>

#include "plugin/CQRVProxyPlugin.h"
#include "plugin/QRVProxyDelegate.h"

namespace QRVProxy {

// Delegate is the edition's interface. It needs no common base with the other edition, since the
// operations are named as &Delegate::Login and the like and a missing one fails to compile. They
// are virtual, so the call reaches the override in the concrete delegate, which goes on to the
// mediator and Java.
template <typename Delegate>
class CQRVProxyHVPluginBase : public CQRVProxyPlugin,
                              public IQRVProxyAccountPluginProtocol,
                              public IQRVProxyADPluginProtocol,
                              public IQRVProxyIAPPluginProtocol,
                              public IQRVProxyQAPluginProtocol,
                              public IQRVProxyStatisticPluginProtocol {
public:
    CQRVProxyHVPluginBase() = default;
    // Copying is ruled out because two plugins would hold the same delegate and both would delete
    // it.
    CQRVProxyHVPluginBase(const CQRVProxyHVPluginBase&) = delete;
    CQRVProxyHVPluginBase& operator=(const CQRVProxyHVPluginBase&) = delete;
    // Deletes through the interface pointer, so Delegate needs a virtual destructor. Deleting null
    // is harmless, which covers a plugin that got no delegate.
    ~CQRVProxyHVPluginBase() override
    {
        delete m_pDelegate;
        m_pDelegate = nullptr;
    }

    void Init(const QRVProxyParams& params) override { InitOnceWith(*this, m_pDelegate, params); }
    void SetDeviceOrientation(DeviceOrientation orientation) override
    {
        ForwardTo(m_pDelegate, &Delegate::SetDeviceOrientation, orientation);
    }
    void SetDebugMode(bool on) override
    {
        // The plugin's own setting is changed first, then the delegate is told. Its operation
        // takes an int, hence 1 or 0.
        CQRVProxyPlugin::SetDebugMode(on);
        ForwardTo(m_pDelegate, &Delegate::SetDebugMode, on ? 1 : 0);
    }
    // Without a delegate the answer is true, the same as the default in the delegate interface.
    bool IsSelfUpdate() override { return m_pDelegate == nullptr || m_pDelegate->IsSelfUpdate(); }

    // Neither reads nor changes the paying flag, so a payment is not held back here while another
    // one is marked as running.
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override
    {
        ForwardTo(m_pDelegate, &Delegate::PayForProduct, priceRmb, priceYuanbao, productId, quantity, productName);
    }
    // Ends here: the call is not passed on, although the delegate interface has an operation of
    // the same name.
    void FinishTransaction(const std::string&) override {}
    void Login() override { ForwardTo(m_pDelegate, &Delegate::Login); }
    void SwitchAccount() override { ForwardTo(m_pDelegate, &Delegate::SwitchAccount); }
    void Logout() override { ForwardTo(m_pDelegate, &Delegate::Logout); }
    // The delegate's answer is handed back as it comes; the plugin keeps no login state of its
    // own.
    bool IsLogin() override { return ForwardTo(m_pDelegate, &Delegate::IsLogin); }
    void ShowExitAd() override { ForwardTo(m_pDelegate, &Delegate::ShowExitAd); }
    void ShowPauseAd() override { ForwardTo(m_pDelegate, &Delegate::ShowPauseAd); }
    virtual void OnLogout() { ForwardTo(m_pDelegate, &Delegate::OnLogout); }
    virtual void EnterBBS() { ForwardTo(m_pDelegate, &Delegate::EnterBBS); }
    virtual void EnterUserFeedback() { ForwardTo(m_pDelegate, &Delegate::EnterUserFeedback); }
    void ShowQA() override { ForwardTo(m_pDelegate, &Delegate::ShowQA); }
    void ShowSendQA() override { ForwardTo(m_pDelegate, &Delegate::ShowSendQA); }
    void SetExtendParams(const QRVProxyParams& params) override
    {
        ForwardTo(m_pDelegate, &Delegate::SetExtendParams, params);
    }
    void OnGameLoginFinish() override { ForwardTo(m_pDelegate, &Delegate::OnGameLoginFinish); }
    // In both editions the delegate reads login values from Java here and stores them in
    // QRVProxyUtil; it does not draw anything.
    virtual void ShowPayView() { ForwardTo(m_pDelegate, &Delegate::ShowPayView); }
    // Returns no serial. The delegate sends it to Java through PublishWish, so the caller cannot
    // tell from here whether an order was made.
    virtual void CreateOrderNoForWish(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                                      const std::string& productName)
    {
        ForwardTo(m_pDelegate, &Delegate::CreateOrderNoForWish, priceRmb, priceYuanbao, productId, quantity,
                  productName);
    }
    virtual void SetUseAppCheck(bool use) { ForwardTo(m_pDelegate, &Delegate::SetUseAppCheck, use); }
    virtual void SetUnUseSdkExit() { ForwardTo(m_pDelegate, &Delegate::SetUnUseSdkExit); }
    virtual void InitTransactionObserver() { ForwardTo(m_pDelegate, &Delegate::InitTransactionObserver); }
    // Name and parameters both go on, since one edition sends the name alone while the other reads
    // levels and positions from the parameters.
    void Statistic(const std::string& name, const QRVProxyParams& params) override
    {
        ForwardTo(m_pDelegate, &Delegate::Statistic, name, params);
    }
    // The paying flag stays with the plugin.
    bool GetIsPaying() override { return m_bIsPaying; }
    // Just stores the value; nothing in this class clears it after a payment, so whoever sets it
    // has to reset it.
    void SetIsPaying(bool paying) override { m_bIsPaying = paying; }

protected:
    // Null until the edition creates its delegate. Whatever is stored here must come from new and
    // belong to this plugin alone, as the destructor deletes it.
    Delegate* m_pDelegate = nullptr;  // owned
    bool m_bIsPaying = false;
};

}  // namespace QRVProxy

#endif
