#include "platforms/CQRVProxyPlugin3816Delegate.h"

#include "core/CSingleT.h"
#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJavaRecord.h"
#include "jni/QRVProxyJniCall.h"

namespace QRVProxy {

namespace {

const char* const kMediator = "com/tavixsdk/pt3816/QRV3816SdkLibMediator";
const char* const kGameInfo = "com/tavixsdk/pt3816/GameInfo";
const char* const kProductInfo = "com/tavixsdk/pt3816/ProductInfo";

// The message codes of the mediator.
constexpr int kInit = 0;
constexpr int kLogin = 1;
constexpr int kPayCode = 2;
constexpr int kDenyAutoLogon = 3;
constexpr int kCustomer = 4;
constexpr int kGameInfoCode = 5;
constexpr int kExit = 7;

void CoreLog(const std::string& text)
{
    CSingleT<QRVProxyCore>::Instance()->Log(text);
}

}  // namespace

CQRVProxyPlugin3816Delegate* __create3816Plugin(CQRVProxyPlugin3816* plugin)
{
    auto* delegate = new CQRVProxyPlugin3816Delegate();
    delegate->SetPlugin(plugin);
    if (!HasJavaConstructor(kMediator))
        return delegate;
    CoreLog("3816 ------begin -----2");
    delegate->SetQRV3816SdkLibMediator(NewPinnedJavaObject(kMediator));
    return delegate;
}

void CQRVProxyPlugin3816Delegate::SendMessage(int code)
{
    CallJava<void>(m_pMediator, kMediator, "SendMessageToHandler", "(I)V", code);
}

void CQRVProxyPlugin3816Delegate::Init(const QRVProxyParams& /*params*/)
{
    if (m_pPlugin == nullptr)
        return;
    if (!HasJavaMethod(kMediator, "SendMessageToHandler", "(I)V"))
        return;
    CoreLog("3816 ------Init -----");
    SendMessage(kInit);
}

void CQRVProxyPlugin3816Delegate::Login()
{
    SendMessage(kLogin);
}

void CQRVProxyPlugin3816Delegate::Logout() {}

bool CQRVProxyPlugin3816Delegate::IsLogin()
{
    bool found = false;
    const bool login = CallStaticJavaIfFound<bool>(found, kMediator, "IsLogin", "()Z");
    if (found)
        AndroidLog(login ? "IsLogin JNI_TRUE" : "IsLogin JNI_FALSE");
    return login;
}

void CQRVProxyPlugin3816Delegate::SwitchAccount()
{
    ShowExitActivity();
}

void CQRVProxyPlugin3816Delegate::PayForProduct(float /*priceRmb*/, float /*priceYuanbao*/,
                                                const std::string& /*productId*/, int /*quantity*/,
                                                const std::string& productName)
{
    // The Java side works from the product name alone.
    CoreLog("3816 ------begin---pay-----3" + productName);
    CallJava<void>(m_pMediator, kMediator, "SendNewPayMessage", "(Ljava/lang/String;)V", productName);
}

void CQRVProxyPlugin3816Delegate::ShowLoginActivity()
{
    SendMessage(kLogin);
}

void CQRVProxyPlugin3816Delegate::Pay(ProductInfo& info)
{
    JavaRecord record(kProductInfo);
    record.SetText("strServerId", info.strServerId);
    record.SetText("strOrderId", info.strOrderId);
    record.SetText("strMac", info.strMac);
    record.SetText("strImei", info.strImei);
    record.SetText("strChannel", info.strChannel);
    record.SetText("strProductId", info.strProductId);
    record.SetText("strProductName", info.strProductName);
    record.SetText("strPrivateStr", info.strPrivateStr);
    record.SetInt("nMoney", info.nMoney);
    record.SetInt("nCount", info.nCount);
    if (jobject object = record.Object())
        CallJava<void>(m_pMediator, kMediator, "SendPayMessage", "(Ljava/lang/Object;I)V", object, kPayCode);
}

void CQRVProxyPlugin3816Delegate::DenyAutoLogon()
{
    SendMessage(kDenyAutoLogon);
}

void CQRVProxyPlugin3816Delegate::ShowCustomerActivity()
{
    SendMessage(kCustomer);
}

void CQRVProxyPlugin3816Delegate::InitGameInfo(GameInfo& info)
{
    JavaRecord record(kGameInfo);
    record.SetText("strRoleId", info.strRoleId);
    record.SetText("strRoleName", info.strRoleName);
    record.SetText("strServerId", info.strServerId);
    if (jobject object = record.Object())
        CallJava<void>(m_pMediator, kMediator, "SendInitGameInfoMessage", "(Ljava/lang/Object;I)V", object,
                       kGameInfoCode);
}

void CQRVProxyPlugin3816Delegate::ShareFacebook(std::string text)
{
    CallJava<void>(m_pMediator, kMediator, "InvokeOpenMessage", "(Ljava/lang/String;)V", text);
}

void CQRVProxyPlugin3816Delegate::ShowExitActivity()
{
    SendMessage(kExit);
}

void CQRVProxyPlugin3816Delegate::ShowQA()
{
    SendMessage(kCustomer);
}

}  // namespace QRVProxy
