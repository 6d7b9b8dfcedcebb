// The plugin of the Korean stores (Google Play and the second Korean store):
// account, payment, customer service and statistics, every operation
// forwarded to its platform delegate. The Google Play games operations are
// public members for callers that hold the plugin as its own class.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYPLUGINKR_GOOGLEPLAY_H
#define QRVPROXY_PLATFORMS_CQRVPROXYPLUGINKR_GOOGLEPLAY_H

#include <string>

#include "plugin/CQRVProxyPlugin.h"

namespace QRVProxy {

class IQRVProxyKr_GoogleplayPlatformDelegate;

class CQRVProxyPluginKr_Googleplay : public CQRVProxyPlugin,
                                     public IQRVProxyAccountPluginProtocol,
                                     public IQRVProxyIAPPluginProtocol,
                                     public IQRVProxyQAPluginProtocol,
                                     public IQRVProxyStatisticPluginProtocol {
public:
    CQRVProxyPluginKr_Googleplay() = default;
    ~CQRVProxyPluginKr_Googleplay() override;
    CQRVProxyPluginKr_Googleplay(const CQRVProxyPluginKr_Googleplay&) = delete;
    CQRVProxyPluginKr_Googleplay& operator=(const CQRVProxyPluginKr_Googleplay&) = delete;

    // Attaches the delegate on the first call; the delegate gets every call.
    void Init(const QRVProxyParams& params) override;
    void SetDeviceOrientation(DeviceOrientation orientation) override;
    void SetDebugMode(bool on) override;
    bool GetDebugMode() override;
    void SetPlatformDelegate() override;
    bool IsSelfUpdate() override;

    bool IsLogin() override;
    void Login() override;
    void SwitchAccount() override;
    void Logout() override;
    void ShowUserCenter() override;
    bool IsTryAccount() override;
    void StopService() override;
    void OnGameLoginFinish() override;
    void SetExtendParams(const QRVProxyParams& params) override;
    virtual void ShowLeaderBoard(const std::string& leaderboardId);
    virtual void ShowAchievements();
    virtual void SendScore(const std::string& leaderboardId, const std::string& score);
    virtual void GoogleUnLock(const std::string& achievementId);
    virtual void InitTransactionObserver();
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;
    void FinishTransaction(const std::string& transactionId) override;
    bool GetIsPaying() override;
    void SetIsPaying(bool paying) override;
    void ShowQA() override;
    void Statistic(const std::string& name, const QRVProxyParams& params) override;

    IQRVProxyKr_GoogleplayPlatformDelegate* m_pDelegate = nullptr;  // owned
};

}  // namespace QRVProxy

#endif
