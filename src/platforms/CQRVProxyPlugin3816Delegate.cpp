#include "platforms/CQRVProxyPlugin3816Delegate.h"

#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJavaRecord.h"
#include "jni/QRVProxyJniCall.h"
#include "platforms/CQRVProxyPlugin3816.h"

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

}  // namespace

CQRVProxyPlugin3816Delegate* __create3816Plugin(CQRVProxyPlugin3816* plugin)
{
    return NewDelegate<CQRVProxyPlugin3816Delegate>(plugin, []() -> ScopedGlobalRef {
        if (!HasJavaConstructor(kMediator))
            return {};
        AndroidLog("3816 ------begin -----2");
        return NewPinnedJavaObject(kMediator);
    });
}

void CQRVProxyPlugin3816Delegate::SendMessage(int code)
{
    CallJava<void>(m_mediator.get(), kMediator, "SendMessageToHandler", "(I)V", code);
}

void CQRVProxyPlugin3816Delegate::Init(const QRVProxyParams& /*params*/)
{
    if (m_pPlugin == nullptr)
        return;
    if (!HasJavaMethod(kMediator, "SendMessageToHandler", "(I)V"))
        return;
    AndroidLog("3816 ------Init -----");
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
    AndroidLog("3816 ------begin---pay-----3" + productName);
    CallJava<void>(m_mediator.get(), kMediator, "SendNewPayMessage", "(Ljava/lang/String;)V", productName);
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
        CallJava<void>(m_mediator.get(), kMediator, "SendPayMessage", "(Ljava/lang/Object;I)V", object, kPayCode);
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
        CallJava<void>(m_mediator.get(), kMediator, "SendInitGameInfoMessage", "(Ljava/lang/Object;I)V", object,
                       kGameInfoCode);
}

void CQRVProxyPlugin3816Delegate::ShareFacebook(std::string text)
{
    CallJava<void>(m_mediator.get(), kMediator, "InvokeOpenMessage", "(Ljava/lang/String;)V", text);
}

void CQRVProxyPlugin3816Delegate::ShowExitActivity()
{
    SendMessage(kExit);
}

void CQRVProxyPlugin3816Delegate::ShowQA()
{
    SendMessage(kCustomer);
}

JavaContract CQRVProxyPlugin3816::JavaCalls() const
{
    const char* const message = "(I)V";
    // clang-format off
    const JavaMethodContract calls[] = {
        {"<init>", "()V", JavaMemberKind::Constructor, "the first Init of the plugin", {}, true},
        {"SendMessageToHandler", message, JavaMemberKind::Instance,
         "Init (0), \"event_login\" and ShowLoginActivity (1), DenyAutoLogon (3), ShowCustomerActivity and "
         "\"event_send_qa\" (4), \"event_switch_account\" (7)",
         {"the message code: 0 init, 1 login, 3 deny auto logon, 4 customer service, 7 exit"}, true,
         "for 1: log in, then call QRVProxyJniMethod.nativeSetPortAndWord(port, word)"},
        {"IsLogin", "()Z", JavaMemberKind::Static, "whenever the game asks whether the player is logged in", {}, true,
         "return whether an account is logged in", kWithoutIsLogin},
        {"SendNewPayMessage", "(Ljava/lang/String;)V", JavaMemberKind::Instance, "\"event_pay\"",
         {"the product name"}, false, "pay, then call QRVProxyJniMethod.nativeOnCashFinish()"},
        {"SendPayMessage", "(Ljava/lang/Object;I)V", JavaMemberKind::Instance, "CQRVProxyPlugin3816::Pay",
         {"a com.tavixsdk.pt3816.ProductInfo", "the message code 2"}, false,
         "pay, then call QRVProxyJniMethod.nativeOnCashFinish()"},
        {"SendInitGameInfoMessage", "(Ljava/lang/Object;I)V", JavaMemberKind::Instance,
         "CQRVProxyPlugin3816::InitGameInfo", {"a com.tavixsdk.pt3816.GameInfo", "the message code 5"}},
        {"InvokeOpenMessage", "(Ljava/lang/String;)V", JavaMemberKind::Instance,
         "\"event_share\" and CQRVProxyPlugin3816::ShareFacebook", {"the share text"}},
    };
    // clang-format on
    JavaContract contract;
    for (const JavaMethodContract& call : calls) AddJavaCall(contract, kMediator, call);
    const auto addRecord = [&contract](const char* className, const char* trigger,
                                       const std::vector<std::pair<const char*, const char*>>& fields) {
        AddJavaCall(contract, className, {"<init>", "()V", JavaMemberKind::Constructor, trigger});
        for (const auto& [name, type] : fields)
            AddJavaCall(contract, className, {name, type, JavaMemberKind::Field, trigger});
    };
    const char* const text = "Ljava/lang/String;";
    addRecord(kProductInfo, "CQRVProxyPlugin3816::Pay",
              {{"strServerId", text}, {"strOrderId", text}, {"strMac", text}, {"strImei", text},
               {"strChannel", text}, {"strProductId", text}, {"strProductName", text}, {"strPrivateStr", text},
               {"nMoney", "I"}, {"nCount", "I"}});
    addRecord(kGameInfo, "CQRVProxyPlugin3816::InitGameInfo",
              {{"strRoleId", text}, {"strRoleName", text}, {"strServerId", text}});
    return contract;
}

}  // namespace QRVProxy
