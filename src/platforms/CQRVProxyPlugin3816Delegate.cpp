/*
 * Drives a Java mediator object through instance methods, so the calls go to the object in
 * m_mediator rather than to the class alone. Simple operations become an integer code sent through
 * SendMessage. Pay and InitGameInfo instead copy a C++ record into a new Java object, guided by a
 * table of field names and member pointers. The same tables produce the contract rows for those
 * record classes, which keeps filling and declaration in step.
 */
#include "platforms/CQRVProxyPlugin3816Delegate.h"

#include <string>
#include <vector>

#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "jni/QRVProxyJavaMember.h"
#include "jni/QRVProxyJavaRecord.h"
#include "platforms/CQRVProxyPlugin3816.h"
#include "platforms/QRVProxyMediatorSession.h"

namespace QRVProxy {

namespace {

const char* const kMediator = "com/tavixsdk/pt3816/QRV3816SdkLibMediator";

// The message codes of the mediator.
constexpr int kInit = 0;
constexpr int kLogin = 1;
// This code and kGameInfoCode go as the second argument beside a record object; the other codes
// are sent alone through SendMessage.
constexpr int kPayCode = 2;
constexpr int kDenyAutoLogon = 3;
constexpr int kCustomer = 4;
constexpr int kGameInfoCode = 5;
constexpr int kExit = 7;

using Text = std::string;
using GameInfo = IQRVProxyPlugin3816Delegate::GameInfo;
using ProductInfo = IQRVProxyPlugin3816Delegate::ProductInfo;

constexpr const char* kPayAnswer = "pay, then call QRVProxyJniMethod.nativeOnCashFinish()";

// clang-format off
constexpr JavaInstance<void(int)> kSendMessage{"SendMessageToHandler",
    "Init (0), \"event_login\" and ShowLoginActivity (1), DenyAutoLogon (3), ShowCustomerActivity and "
    "\"event_send_qa\" (4), \"event_switch_account\" (7)",
    {"the message code: 0 init, 1 login, 3 deny auto logon, 4 customer service, 7 exit"}, true,
    "for 1: log in, then call QRVProxyJniMethod.nativeSetPortAndWord(port, word)"};
constexpr JavaInstance<void(Text)> kNewPay{"SendNewPayMessage", "\"event_pay\"", {"the product name"}, false,
    kPayAnswer};
constexpr JavaInstance<void(jobject, int)> kPay{"SendPayMessage", "CQRVProxyPlugin3816::Pay",
    {"a com.tavixsdk.pt3816.ProductInfo", "the message code 2"}, false, kPayAnswer};
constexpr JavaInstance<void(jobject, int)> kInitGameInfo{"SendInitGameInfoMessage",
    "CQRVProxyPlugin3816::InitGameInfo", {"a com.tavixsdk.pt3816.GameInfo", "the message code 5"}};
constexpr JavaInstance<void(Text)> kOpen{"InvokeOpenMessage", "\"event_share\" and CQRVProxyPlugin3816::ShareFacebook",
    {"the share text"}};
// clang-format on

// A record class the mediator takes: its fields, each from a text or an
// integer of the C++ record, set in this order.
template <typename Info>
struct RecordField {
    const char* name;
    // Exactly one of text and number is set. Readers test text first, so an entry with neither
    // would be taken for an integer and read through a null member pointer.
    const std::string Info::*text;
    const int Info::*number;
};

template <typename Info>
struct RecordClass {
    const char* className;
    const char* trigger;
    std::vector<RecordField<Info>> fields;

    // Valid while record lives; null unless it and all its fields were made.
    jobject Fill(JavaRecord& record, const Info& info) const
    {
        // Setting a field reports nothing at this point. A failure shows only in the null that
        // Object() returns after the loop, so callers must test the result before using it.
        for (const RecordField<Info>& field : fields) {
            if (field.text != nullptr)
                record.SetText(field.name, info.*field.text);
            else
                record.SetInt(field.name, info.*field.number);
        }
        return record.Object();
    }

    void AddJavaCalls(JavaContract& contract) const
    {
        // Gives one constructor row and one row per field, with the JNI type chosen as in Fill:
        // "strOrderId" becomes a String and "nMoney" becomes "I". ProductInfo thus adds eleven
        // rows and GameInfo four.
        AddJavaCall(contract, className, JavaConstructor(trigger).Row());
        for (const RecordField<Info>& field : fields)
            AddJavaCall(contract, className,
                        JavaMemberRow{field.name, field.text != nullptr ? "Ljava/lang/String;" : "I",
                                      JavaMemberKind::Field, trigger, nullptr, 0, false, "", ""});
    }
};

// Deduces the record type from the member pointer and leaves the integer side null, which keeps
// the rule of RecordField.
template <typename Info>
RecordField<Info> TextField(const char* name, std::string Info::*text)
{
    return {name, text, nullptr};
}

template <typename Info>
RecordField<Info> IntField(const char* name, int Info::*number)
{
    return {name, nullptr, number};
}

// The names are those of the Java fields, so renaming a C++ member needs only the pointer changed,
// not the text. A new field added here is both filled and declared.
const RecordClass<ProductInfo>& ProductInfoClass()
{
    static const RecordClass<ProductInfo> record = {
        "com/tavixsdk/pt3816/ProductInfo",
        "CQRVProxyPlugin3816::Pay",
        {TextField("strServerId", &ProductInfo::strServerId), TextField("strOrderId", &ProductInfo::strOrderId),
         TextField("strMac", &ProductInfo::strMac), TextField("strImei", &ProductInfo::strImei),
         TextField("strChannel", &ProductInfo::strChannel), TextField("strProductId", &ProductInfo::strProductId),
         TextField("strProductName", &ProductInfo::strProductName),
         TextField("strPrivateStr", &ProductInfo::strPrivateStr), IntField("nMoney", &ProductInfo::nMoney),
         IntField("nCount", &ProductInfo::nCount)}};
    return record;
}

const RecordClass<GameInfo>& GameInfoClass()
{
    static const RecordClass<GameInfo> record = {
        "com/tavixsdk/pt3816/GameInfo",
        "CQRVProxyPlugin3816::InitGameInfo",
        {TextField("strRoleId", &GameInfo::strRoleId), TextField("strRoleName", &GameInfo::strRoleName),
         TextField("strServerId", &GameInfo::strServerId)}};
    return record;
}

}  // namespace

CQRVProxyPlugin3816Delegate* __create3816Plugin(CQRVProxyPlugin3816* plugin)
{
    return NewDelegate<CQRVProxyPlugin3816Delegate>(plugin, []() -> ScopedGlobalRef {
        // An absent mediator gives an empty reference, and the log line below is then not written.
        if (!kPinnedMediator.IsThere(kMediator))
            return {};
        AndroidLog("3816 ------begin -----2");
        return kPinnedMediator.Pin(kMediator);
    });
}

// The shared path for the plain codes. The object is the target of the call and the class name
// goes along with it.
void CQRVProxyPlugin3816Delegate::SendMessage(int code)
{
    kSendMessage.On(m_mediator.get(), kMediator, code);
}

// The parameters are unused: Java receives code 0 and no configuration. Only this operation tests
// for the method beforehand, so the log line means that it was found.
void CQRVProxyPlugin3816Delegate::Init(const QRVProxyParams& /*params*/)
{
    if (m_pPlugin == nullptr)
        return;
    if (!kSendMessage.IsThere(kMediator))
        return;
    AndroidLog("3816 ------Init -----");
    SendMessage(kInit);
}

void CQRVProxyPlugin3816Delegate::Login()
{
    SendMessage(kLogin);
}

// Sends nothing to Java, so a caller must not wait for an answer or expect the mediator's login
// state to change.
void CQRVProxyPlugin3816Delegate::Logout() {}

// The login state is asked of the Java side by class name; the delegate keeps no copy.
bool CQRVProxyPlugin3816Delegate::IsLogin()
{
    return MediatorSession::IsLogin(kMediator);
}

// Switching accounts is the exit message: ShowExitActivity() sends code 7.
void CQRVProxyPlugin3816Delegate::SwitchAccount()
{
    ShowExitActivity();
}

// Price, product id and quantity are dropped here. A caller that must pass them to Java uses
// Pay(), whose record has fields for the product id, the money and the count.
void CQRVProxyPlugin3816Delegate::PayForProduct(float /*priceRmb*/, float /*priceYuanbao*/,
                                                const std::string& /*productId*/, int /*quantity*/,
                                                const std::string& productName)
{
    // The Java side works from the product name alone.
    AndroidLog("3816 ------begin---pay-----3" + productName);
    kNewPay.On(m_mediator.get(), kMediator, productName);
}

void CQRVProxyPlugin3816Delegate::ShowLoginActivity()
{
    SendMessage(kLogin);
}

void CQRVProxyPlugin3816Delegate::Pay(ProductInfo& info)
{
    // The record owns the Java object, so it must stay in scope until the call below has returned.
    // If the object or one of its fields could not be made, Fill gives null and no payment is
    // sent.
    JavaRecord record(ProductInfoClass().className);
    if (jobject object = ProductInfoClass().Fill(record, info))
        kPay.On(m_mediator.get(), kMediator, object, kPayCode);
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
    // Follows the same pattern as Pay, with the three role and server texts and code 5.
    JavaRecord record(GameInfoClass().className);
    if (jobject object = GameInfoClass().Fill(record, info))
        kInitGameInfo.On(m_mediator.get(), kMediator, object, kGameInfoCode);
}

void CQRVProxyPlugin3816Delegate::ShareFacebook(std::string text)
{
    kOpen.On(m_mediator.get(), kMediator, text);
}

void CQRVProxyPlugin3816Delegate::ShowExitActivity()
{
    SendMessage(kExit);
}

// Sends the same code 4 as ShowCustomerActivity(), so Java cannot tell the two apart.
void CQRVProxyPlugin3816Delegate::ShowQA()
{
    SendMessage(kCustomer);
}

JavaContract CQRVProxyPlugin3816::JavaCalls() const
{
    JavaContract contract;
    AddJavaCalls(contract, kMediator,
                 {kPinnedMediator.Row(), kSendMessage.Row(), MediatorSession::kIsLogin.Row(), kNewPay.Row(), kPay.Row(),
                  kInitGameInfo.Row(), kOpen.Row()});
    // The record classes are part of the contract too, since their constructors and fields are
    // looked up by name.
    ProductInfoClass().AddJavaCalls(contract);
    GameInfoClass().AddJavaCalls(contract);
    return contract;
}

}  // namespace QRVProxy
