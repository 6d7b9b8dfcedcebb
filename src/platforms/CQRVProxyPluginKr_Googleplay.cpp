#include "platforms/CQRVProxyPluginKr_Googleplay.h"

#include "platforms/CQRVProxyKr_GoogleplayPlatformDelegate.h"

namespace QRVProxy {

CQRVProxyPluginKr_Googleplay::~CQRVProxyPluginKr_Googleplay()
{
    delete m_pDelegate;
    m_pDelegate = nullptr;
}

void CQRVProxyPluginKr_Googleplay::Init(const QRVProxyParams& params)
{
    CQRVProxyPlugin::Init(params);
    if (m_pDelegate != nullptr)
        m_pDelegate->Init(params);
}

void CQRVProxyPluginKr_Googleplay::SetDeviceOrientation(DeviceOrientation orientation)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->SetDeviceOrientation(orientation);
}

void CQRVProxyPluginKr_Googleplay::SetDebugMode(bool on)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->SetDebugMode(on);
}

bool CQRVProxyPluginKr_Googleplay::GetDebugMode()
{
    return m_pDelegate != nullptr && m_pDelegate->GetDebugMode();
}

void CQRVProxyPluginKr_Googleplay::SetPlatformDelegate()
{
    if (m_pDelegate == nullptr)
        m_pDelegate = __createKr_GoogleplayPlugin(this);
}

bool CQRVProxyPluginKr_Googleplay::IsSelfUpdate()
{
    return false;
}

bool CQRVProxyPluginKr_Googleplay::IsLogin()
{
    return m_pDelegate != nullptr && m_pDelegate->IsLogin();
}

void CQRVProxyPluginKr_Googleplay::Login()
{
    if (m_pDelegate != nullptr)
        m_pDelegate->Login();
}

void CQRVProxyPluginKr_Googleplay::SwitchAccount()
{
    if (m_pDelegate != nullptr)
        m_pDelegate->SwitchAccount();
}

void CQRVProxyPluginKr_Googleplay::Logout()
{
    if (m_pDelegate != nullptr)
        m_pDelegate->Logout();
}

void CQRVProxyPluginKr_Googleplay::ShowUserCenter()
{
    if (m_pDelegate != nullptr)
        m_pDelegate->ShowUserCenter();
}

bool CQRVProxyPluginKr_Googleplay::IsTryAccount()
{
    return m_pDelegate != nullptr && m_pDelegate->IsTryAccount();
}

void CQRVProxyPluginKr_Googleplay::StopService()
{
    if (m_pDelegate != nullptr)
        m_pDelegate->StopService();
}

void CQRVProxyPluginKr_Googleplay::OnGameLoginFinish()
{
    if (m_pDelegate != nullptr)
        m_pDelegate->OnGameLoginFinish();
}

void CQRVProxyPluginKr_Googleplay::SetExtendParams(const QRVProxyParams& params)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->SetExtendParams(params);
}

void CQRVProxyPluginKr_Googleplay::ShowLeaderBoard(const std::string& leaderboardId)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->ShowLeaderBoard(leaderboardId);
}

void CQRVProxyPluginKr_Googleplay::ShowAchievements()
{
    if (m_pDelegate != nullptr)
        m_pDelegate->ShowAchievements();
}

void CQRVProxyPluginKr_Googleplay::SendScore(const std::string& leaderboardId, const std::string& score)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->SendScore(leaderboardId, score);
}

void CQRVProxyPluginKr_Googleplay::GoogleUnLock(const std::string& achievementId)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->GoogleUnLock(achievementId);
}

void CQRVProxyPluginKr_Googleplay::InitTransactionObserver()
{
    if (m_pDelegate != nullptr)
        m_pDelegate->InitTransactionObserver();
}

void CQRVProxyPluginKr_Googleplay::PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId,
                                                 int quantity, const std::string& productName)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->PayForProduct(priceRmb, priceYuanbao, productId, quantity, productName);
}

void CQRVProxyPluginKr_Googleplay::FinishTransaction(const std::string& transactionId)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->FinishTransaction(transactionId);
}

bool CQRVProxyPluginKr_Googleplay::GetIsPaying()
{
    return m_pDelegate != nullptr && m_pDelegate->GetIsPaying();
}

void CQRVProxyPluginKr_Googleplay::SetIsPaying(bool paying)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->SetIsPaying(paying);
}

void CQRVProxyPluginKr_Googleplay::ShowQA()
{
    if (m_pDelegate != nullptr)
        m_pDelegate->ShowQA();
}

void CQRVProxyPluginKr_Googleplay::Statistic(const std::string& name, const QRVProxyParams& params)
{
    if (m_pDelegate != nullptr)
        m_pDelegate->Statistic(name, params);
}

}  // namespace QRVProxy
