#include "channels/QRVProxyChannelDelegate.h"

#include "channels/QRVProxyChannelCalls.h"
#include "core/QRVProxyCore.h"
#include "core/QRVProxyLog.h"
#include "core/QRVProxyPayCheck.h"
#include "core/QRVProxyPaymentJournal.h"
#include "plugin/CQRVProxyPlugin.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyStringUtil.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "server/QRVProxyNumbers.h"
#include "server/QRVProxyOrderRows.h"

namespace QRVProxy {

namespace {

// Text returns references, so its empty result needs an object that outlives the call; a local or
// temporary string would dangle.
const std::string kNone;

int OrientationValue(ChannelValue value)
{
    const int orientation = static_cast<int>(Core()->Orientation());
    switch (value) {
        case ChannelValue::IsOrientation1: return orientation == 1 ? 1 : 0;
        case ChannelValue::Orientation01: return orientation == 0 || orientation == 1 ? orientation : -1;
        case ChannelValue::Orientation01Or4: return orientation == 0 || orientation == 1 ? orientation : 4;
        default: return orientation;
    }
}

}  // namespace

void CQRVProxyChannelDelegate::Init(const QRVProxyParams& params)
{
    AndroidLog("Init");
    CallInit(params);
}

void CQRVProxyChannelDelegate::CallInit(const QRVProxyParams& params)
{
    // There is no payment yet, so an init list that names a price or quantity sends 0, and one
    // that names a product or serial sends an empty text.
    CallStaticJavaList(m_facts.mediator, m_facts.init.method, m_facts.init.signature,
                       Values(m_facts.init.args, &params, nullptr, nullptr));
}

void CQRVProxyChannelDelegate::SetDeviceOrientation(DeviceOrientation orientation)
{
    ChannelCalls::kSetDeviceOrientation(m_facts.mediator, static_cast<int>(orientation));
}

void CQRVProxyChannelDelegate::SetDebugMode(bool on)
{
    ChannelCalls::kSetDebugMode(m_facts.mediator, on);
}

bool CQRVProxyChannelDelegate::GetDebugMode()
{
    return ChannelCalls::kGetDebugMode(m_facts.mediator);
}

bool CQRVProxyChannelDelegate::IsLogin()
{
    bool found = false;
    const bool login = ChannelCalls::kIsLogin.IfFound(found, m_facts.mediator);
    if (found && m_facts.quirks.logsIsLogin)
        AndroidLog(login ? "IsLogin JNI_TRUE" : "IsLogin JNI_FALSE");
    return login;
}

void CQRVProxyChannelDelegate::Login()
{
    ChannelCalls::kLogin(m_facts.mediator);
}

void CQRVProxyChannelDelegate::SwitchAccount()
{
    if (m_facts.quirks.switchesAccount)
        ChannelCalls::kSwitchAccount(m_facts.mediator);
}

void CQRVProxyChannelDelegate::Logout()
{
    ChannelCalls::kLogout(m_facts.mediator);
}

void CQRVProxyChannelDelegate::ShowUserCenter()
{
    if (m_facts.kind == ChannelKind::B || m_facts.quirks.showsUserCenter)
        ChannelCalls::kShowUserCenter(m_facts.mediator);
}

void CQRVProxyChannelDelegate::OnGameLoginFinish()
{
    const QRVProxyCore* core = Core();
    switch (m_facts.quirks.gameLoginFinish) {
        case GameLoginFinishCall::None:
            if (m_facts.kind == ChannelKind::B)
                AndroidLog(ChannelCalls::kGameLoginFinishMethod);
            break;
        case GameLoginFinishCall::RoleAndServer:
            AndroidLog(ChannelCalls::kGameLoginFinishMethod);
            ChannelCalls::kGameLoginRoleAndServer(m_facts.mediator, core->RoleName(), core->RoleID(),
                                                  core->RoleLevel(), core->ServerID(), core->ServerName());
            break;
        case GameLoginFinishCall::RoleNameAndId:
            ChannelCalls::kGameLoginRoleNameAndId(m_facts.mediator, core->RoleName(), core->RoleID());
            break;
        case GameLoginFinishCall::Passport:
            ChannelCalls::kGameLoginPassport(m_facts.mediator, core->Passport());
            break;
        case GameLoginFinishCall::LoginWord:
            ChannelCalls::kGameLoginWord(m_facts.mediator, m_pPlugin != nullptr ? m_pPlugin->m_strWord : std::string());
            break;
    }
}

void CQRVProxyChannelDelegate::Share(const std::string& content, const std::string& imagePath,
                                     const std::string& url, const QRVProxyParams& params)
{
    if (m_facts.quirks.share == ShareCall::Texts)
        ChannelCalls::kShareTexts(m_facts.mediator, content, imagePath, url);
    else if (m_facts.quirks.share == ShareCall::TitleAndTexts)
        ChannelCalls::kShareTitleAndTexts(m_facts.mediator, params.GetParam(kParamShareTitle), content, imagePath,
                                         url);
}

void CQRVProxyChannelDelegate::PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId,
                                             int quantity, const std::string& productName)
{
    AndroidLog("PayForProduct... ");
    // The braces fill ChannelPayment in the order of its fields. Both prices are floats, so
    // swapping them would compile and send the wrong amount.
    PayWithOrder({priceRmb, priceYuanbao, productId, quantity, productName});
}

bool CQRVProxyChannelDelegate::PayWithOrder(const ChannelPayment& payment)
{
    const JavaStaticMethod pay = PayMethod();
    std::string serial;
    if (!OrderPayment(pay, payment, serial))
        return false;
    CallPay(pay, payment, serial);
    return true;
}

bool CQRVProxyChannelDelegate::OrderPayment(const JavaStaticMethod& pay, const ChannelPayment& payment,
                                            std::string& serial)
{
    if (!pay || !RequestOrder(payment, serial))
        return false;
    JournalPayment(payment, serial);
    return true;
}

bool CQRVProxyChannelDelegate::RequestOrder(const ChannelPayment& payment, std::string& serial)
{
    if (PaysOffline()) {
        serial = "0";
        return true;
    }
    serial = QRVProxyUtil::QueryProductOrder(payment.priceRmb, payment.priceYuanbao, payment.productId,
                                             payment.quantity, payment.productName, OrderTagText());
    if (!serial.empty())
        return true;
    if (m_facts.quirks.logsEmptySerial)
        AndroidLog("strOrderSerial.empty()......");
    return false;
}

JavaStaticMethod CQRVProxyChannelDelegate::PayMethod(const char* method, const char* signature)
{
    JavaStaticMethod pay(m_facts.mediator, method, signature);
    if (!pay)
        RefusePay({"pay_method_missing", std::string(m_facts.mediator) + "." + method, signature});
    return pay;
}

JavaStaticMethod CQRVProxyChannelDelegate::PayMethod()
{
    return PayMethod(kChannelPayMethod, m_facts.pay.signature);
}

void CQRVProxyChannelDelegate::JournalPayment(const ChannelPayment& payment, const std::string& serial)
{
    QRVProxyCore* core = Core();
    if (serial.empty() || PaysOffline() || !core->PaymentJournal().Available(*core))
        return;
    PendingPayment record;
    // The serial as the log shows it: a key it may start with stays out.
    record.serial = OrderSerialForLog(FindOrderRow(OrderTagText()), serial);
    record.channel = m_pPlugin != nullptr ? m_pPlugin->m_strPluginName : std::string();
    record.productId = payment.productId;
    record.quantity = payment.quantity;
    record.priceRmb = PaymentPriceText(payment.priceRmb);
    record.priceYuanbao = PaymentPriceText(payment.priceYuanbao);
    core->PaymentJournal().Open(*core, std::move(record));
}

std::string CQRVProxyChannelDelegate::OrderTagText() const
{
    switch (m_facts.pay.orderTag) {
        // The tag is built from a C string, so a channel with a fixed tag must not set it to null;
        // the default is an empty text.
        case OrderTag::Fixed: return m_facts.pay.fixedOrderTag;
        case OrderTag::OwnName: return m_pPlugin != nullptr ? m_pPlugin->m_strPluginName : std::string();
        default: return std::string();
    }
}

void CQRVProxyChannelDelegate::CallPay(const JavaStaticMethod& pay, const ChannelPayment& payment,
                                       const std::string& serial)
{
    pay.CallList(Values(m_facts.pay.args, nullptr, &payment, &serial));
}

void CQRVProxyChannelDelegate::FinishTransaction(const std::string& transactionId)
{
    ChannelCalls::kFinishTransaction(m_facts.mediator, transactionId);
}

bool CQRVProxyChannelDelegate::GetIsPaying()
{
    return ChannelCalls::kGetIsPaying(m_facts.mediator);
}

void CQRVProxyChannelDelegate::SetIsPaying(bool paying)
{
    ChannelCalls::kSetIsPaying(m_facts.mediator, paying);
}

void CQRVProxyChannelDelegate::Statistic(const std::string& event, const QRVProxyParams& /*params*/)
{
    ChannelCalls::kStatistic(m_facts.mediator, event);
}

void CQRVProxyChannelDelegate::ShowExitAd()
{
    if (m_facts.quirks.exitAdMethod == nullptr)
        return;
    if (m_facts.quirks.exitAdLog != nullptr)
        AndroidLog(m_facts.quirks.exitAdLog);
    ChannelCalls::ExitAdCall(m_facts.quirks.exitAdMethod)(m_facts.mediator);
}

JavaArgList CQRVProxyChannelDelegate::Values(ChannelArgs args, const QRVProxyParams* params,
                                             const ChannelPayment* payment, const std::string* serial)
{
    JavaArgList values;
    for (const ChannelArg& arg : args) {
        switch (arg.value) {
            case ChannelValue::IntParam: {
                int number = 0;
                QRVProxyStringUtil::ParseString2Int(params != nullptr ? params->GetParamRef(arg.key) : "", number);
                values.Add(JavaArg::Int(number));
                break;
            }
            case ChannelValue::Orientation:
            case ChannelValue::IsOrientation1:
            case ChannelValue::Orientation01:
            case ChannelValue::Orientation01Or4:
                values.Add(JavaArg::Int(OrientationValue(arg.value)));
                break;
            case ChannelValue::PriceRmb:
                values.Add(JavaArg::Float(payment != nullptr ? payment->priceRmb : 0.0f));
                break;
            case ChannelValue::IntPriceRmb:
                values.Add(JavaArg::Int(payment != nullptr ? TruncateToInt(payment->priceRmb) : 0));
                break;
            case ChannelValue::Quantity:
                values.Add(JavaArg::Int(payment != nullptr ? payment->quantity : 0));
                break;
            case ChannelValue::PluginFields:
                for (std::string& field : PluginFields())
                    values.AddOwnedText(std::move(field));
                break;
            default: {
                // The texts live on through the call; only a joined one is made here.
                const std::string& text = Text(arg.value, arg.key, params, payment, serial);
                if (arg.separator == 0) {
                    values.Add(JavaArg::Text(text));
                    break;
                }
                std::string joined = text;
                joined += arg.separator;
                joined += Text(arg.joined, nullptr, params, payment, serial);
                values.AddOwnedText(std::move(joined));
                break;
            }
        }
    }
    return values;
}

const std::string& CQRVProxyChannelDelegate::Text(ChannelValue value, const char* key, const QRVProxyParams* params,
                                                  const ChannelPayment* payment, const std::string* serial)
{
    switch (value) {
        case ChannelValue::Param: return params != nullptr ? params->GetParamRef(key) : kNone;
        case ChannelValue::ProductId: return payment != nullptr ? payment->productId : kNone;
        case ChannelValue::ProductName: return payment != nullptr ? payment->productName : kNone;
        case ChannelValue::OrderSerial: return serial != nullptr ? *serial : kNone;
        case ChannelValue::ServerID: return Core()->ServerID();
        case ChannelValue::ServerName: return Core()->ServerName();
        case ChannelValue::RoleID: return Core()->RoleID();
        case ChannelValue::RoleName: return Core()->RoleName();
        case ChannelValue::RoleLevel: return Core()->RoleLevel();
        case ChannelValue::Passport: return Core()->Passport();
        case ChannelValue::LoginWord: return m_pPlugin != nullptr ? m_pPlugin->m_strWord : kNone;
        case ChannelValue::NotifyUrl: return m_pPlugin != nullptr ? m_pPlugin->m_strNotifyUrl : kNone;
        default: return kNone;
    }
}

}  // namespace QRVProxy
