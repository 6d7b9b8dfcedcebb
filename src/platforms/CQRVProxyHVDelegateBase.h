// What the delegates of both editions of the maker's platform share: the
// operations their interfaces declare alike, the ones both hand unchanged
// to their own mediator, and the wish published with the edition's order.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYHVDELEGATEBASE_H
#define QRVPROXY_PLATFORMS_CQRVPROXYHVDELEGATEBASE_H

#include <string>

#include "platforms/CQRVProxyHVMediator.h"
#include "plugin/QRVProxyDelegate.h"
#include "qrvproxysdk/QRVProxyParams.h"

// The two interfaces order their slots differently around ShowPayView and
// FinishTransaction, so the shared runs are spliced in, not inherited.
// clang-format off
#define QRVPROXY_HV_DELEGATE_PAY_OPERATIONS                                                  \
    virtual void Init(const QRVProxyParams&) {}                                              \
    virtual bool IsSelfUpdate() { return true; }                                             \
    virtual void PayForProduct(float, float, const std::string&, int, const std::string&) {} \
    virtual bool GetIsPaying() { return false; }                                             \
    virtual void SetIsPaying(bool) {}

// These bodies are empty instead of pure, so an edition overrides just the operations its SDK
// supports and a call to the rest has no effect; IsLogin then answers false.
// IQRVProxyHVPlatformDelegate splices this run in after its own ShowPayView and FinishTransaction.
// Moving or inserting a line here shifts the virtual slots of an interface that uses the macro.
#define QRVPROXY_HV_DELEGATE_SESSION_OPERATIONS                                                     \
    virtual void Login() {}                                                                         \
    virtual void Logout() {}                                                                        \
    virtual void SwitchAccount() {}                                                                 \
    virtual bool IsLogin() { return false; }                                                        \
    virtual void ShowPauseAd() {}                                                                   \
    virtual void ShowExitAd() {}                                                                    \
    virtual void SetDeviceOrientation(DeviceOrientation) {}                                         \
    virtual void OnLogout() {}                                                                      \
    virtual void EnterBBS() {}                                                                      \
    virtual void EnterUserFeedback() {}                                                             \
    virtual void SetDebugMode(int) {}                                                               \
    virtual void ShowQA() {}                                                                        \
    virtual void ShowSendQA() {}                                                                    \
    virtual void SetExtendParams(const QRVProxyParams&) {}                                          \
    virtual void OnGameLoginFinish() {}                                                             \
    virtual void CreateOrderNoForWish(float, float, const std::string&, int, const std::string&) {} \
    virtual void SetUseAppCheck(bool) {}                                                            \
    virtual void SetUnUseSdkExit() {}                                                               \
    virtual void InitTransactionObserver() {}                                                       \
    virtual void Statistic(const std::string&, const QRVProxyParams&) {}
// clang-format on

namespace QRVProxy {

template <typename Interface, typename Plugin>
class CQRVProxyHVDelegateBase : public Interface, public CQRVProxyDelegateLink<Plugin> {
public:
    // Binds a reference and copies nothing, so the mediator must outlive the delegate. Both
    // editions pass a constant at namespace scope, which does.
    explicit CQRVProxyHVDelegateBase(const CQRVProxyHVMediator& mediator) : m_mediator(mediator) {}

    void Login() override { m_mediator.Login(); }
    void Logout() override { m_mediator.Logout(); }
    void SwitchAccount() override { m_mediator.SwitchAccount(); }
    bool IsLogin() override { return m_mediator.IsLogin(); }
    void ShowQA() override { m_mediator.ShowQA(); }
    void ShowSendQA() override { m_mediator.ShowSendQA(); }
    void SetExtendParams(const QRVProxyParams& params) override
    {
        if (this->m_pPlugin != nullptr)
            m_mediator.SetExtendParams(params);
    }
    void OnGameLoginFinish() override { m_mediator.OnGameLoginFinish(); }
    void SetUseAppCheck(bool use) override { m_mediator.SetUseAppCheck(use); }
    void SetUnUseSdkExit() override { m_mediator.SetUnUseSdkExit(); }
    void CreateOrderNoForWish(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                              const std::string& productName) override
    {
        m_mediator.PublishWish(OrderSerial(priceRmb, priceYuanbao, productId, quantity, productName));
    }

protected:
    // The serial of an order for the product, as the edition gets it.
    virtual std::string OrderSerial(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                                    const std::string& productName) = 0;

    // A const reference, so just the mediator's const methods can be called, and a delegate cannot
    // be assigned to another.
    const CQRVProxyHVMediator& m_mediator;
};

}  // namespace QRVProxy

#endif
