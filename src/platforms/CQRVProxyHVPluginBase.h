// What both editions of the maker's platform plugin share: the protocols, the
// owned delegate and the forwarding of every operation to it. An edition
// creates its delegate in SetPlatformDelegate.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYHVPLUGINBASE_H
#define QRVPROXY_PLATFORMS_CQRVPROXYHVPLUGINBASE_H

#include <string>

#include "plugin/CQRVProxyPlugin.h"

namespace QRVProxy {

template <typename Delegate>
class CQRVProxyHVPluginBase : public CQRVProxyPlugin,
                              public IQRVProxyAccountPluginProtocol,
                              public IQRVProxyADPluginProtocol,
                              public IQRVProxyIAPPluginProtocol,
                              public IQRVProxyQAPluginProtocol,
                              public IQRVProxyStatisticPluginProtocol {
public:
    CQRVProxyHVPluginBase() = default;
    CQRVProxyHVPluginBase(const CQRVProxyHVPluginBase&) = delete;
    CQRVProxyHVPluginBase& operator=(const CQRVProxyHVPluginBase&) = delete;
    ~CQRVProxyHVPluginBase() override
    {
        delete m_pDelegate;
        m_pDelegate = nullptr;
    }

    void Init(const QRVProxyParams& params) override
    {
        if (m_bInited)
            return;
        CQRVProxyPlugin::Init(params);
        if (m_pDelegate != nullptr)
            m_pDelegate->Init(params);
    }
    void SetDeviceOrientation(DeviceOrientation orientation) override
    {
        if (m_pDelegate != nullptr)
            m_pDelegate->SetDeviceOrientation(orientation);
    }
    void SetDebugMode(bool on) override
    {
        CQRVProxyPlugin::SetDebugMode(on);
        if (m_pDelegate != nullptr)
            m_pDelegate->SetDebugMode(on ? 1 : 0);
    }
    bool IsSelfUpdate() override { return m_pDelegate == nullptr || m_pDelegate->IsSelfUpdate(); }

    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override
    {
        if (m_pDelegate != nullptr)
            m_pDelegate->PayForProduct(priceRmb, priceYuanbao, productId, quantity, productName);
    }
    void FinishTransaction(const std::string&) override {}
    void Login() override { Forward(&Delegate::Login); }
    void SwitchAccount() override { Forward(&Delegate::SwitchAccount); }
    void Logout() override { Forward(&Delegate::Logout); }
    bool IsLogin() override { return m_pDelegate != nullptr && m_pDelegate->IsLogin(); }
    void ShowExitAd() override { Forward(&Delegate::ShowExitAd); }
    void ShowPauseAd() override { Forward(&Delegate::ShowPauseAd); }
    virtual void OnLogout() { Forward(&Delegate::OnLogout); }
    virtual void EnterBBS() { Forward(&Delegate::EnterBBS); }
    virtual void EnterUserFeedback() { Forward(&Delegate::EnterUserFeedback); }
    void ShowQA() override { Forward(&Delegate::ShowQA); }
    void ShowSendQA() override { Forward(&Delegate::ShowSendQA); }
    void SetExtendParams(const QRVProxyParams& params) override
    {
        if (m_pDelegate != nullptr)
            m_pDelegate->SetExtendParams(params);
    }
    void OnGameLoginFinish() override { Forward(&Delegate::OnGameLoginFinish); }
    virtual void ShowPayView() { Forward(&Delegate::ShowPayView); }
    virtual void CreateOrderNoForWish(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                                      const std::string& productName)
    {
        if (m_pDelegate != nullptr)
            m_pDelegate->CreateOrderNoForWish(priceRmb, priceYuanbao, productId, quantity, productName);
    }
    virtual void SetUseAppCheck(bool use)
    {
        if (m_pDelegate != nullptr)
            m_pDelegate->SetUseAppCheck(use);
    }
    virtual void SetUnUseSdkExit() { Forward(&Delegate::SetUnUseSdkExit); }
    virtual void InitTransactionObserver() { Forward(&Delegate::InitTransactionObserver); }
    void Statistic(const std::string& name, const QRVProxyParams& params) override
    {
        if (m_pDelegate != nullptr)
            m_pDelegate->Statistic(name, params);
    }
    // The paying flag stays with the plugin.
    bool GetIsPaying() override { return m_bIsPaying; }
    void SetIsPaying(bool paying) override { m_bIsPaying = paying; }

protected:
    void Forward(void (Delegate::*operation)())
    {
        if (m_pDelegate != nullptr)
            (m_pDelegate->*operation)();
    }

    Delegate* m_pDelegate = nullptr;  // owned
    bool m_bIsPaying = false;
};

}  // namespace QRVProxy

#endif
