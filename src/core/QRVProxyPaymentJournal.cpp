#include "core/QRVProxyPaymentJournal.h"

#include <json/value.h>

#include <algorithm>
#include <charconv>
#include <ctime>

#include "core/QRVProxyCore.h"
#include "core/QRVProxyGameThread.h"
#include "core/QRVProxyLog.h"
#include "qrvproxysdk/QRVProxyConstants.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "server/QRVProxyJson.h"

namespace QRVProxy {

const char* const PaymentJournalKeys::kJournal = "QRV_PENDING_PAYMENTS";
const char* const PaymentJournalKeys::kSetAside = "QRV_PENDING_PAYMENTS_UNREADABLE";

namespace {

long long JsonInt64(const Json::Value& object, const char* member)
{
    const Json::Value* value = object.find(member, member + std::char_traits<char>::length(member));
    return value != nullptr && value->isIntegral() && value->isInt64() ? value->asInt64() : 0;
}

bool ReadRecord(const Json::Value& record, PendingPayment& payment)
{
    if (!record.isObject())
        return false;
    payment.serial = JsonString(record, "serial");
    payment.channel = JsonString(record, "channel");
    payment.productId = JsonString(record, "product_id");
    payment.quantity = JsonInt(record, "quantity");
    payment.priceRmb = JsonString(record, "price_rmb");
    payment.priceYuanbao = JsonString(record, "price_yuanbao");
    payment.serverId = JsonString(record, "server_id");
    payment.roleId = JsonString(record, "role_id");
    payment.time = JsonInt64(record, "time");
    payment.reported = JsonInt(record, "reported");
    return !payment.serial.empty();
}

Json::Value Record(const PendingPayment& payment)
{
    Json::Value record(Json::objectValue);
    record["serial"] = payment.serial;
    record["channel"] = payment.channel;
    record["product_id"] = payment.productId;
    record["quantity"] = payment.quantity;
    record["price_rmb"] = payment.priceRmb;
    record["price_yuanbao"] = payment.priceYuanbao;
    record["server_id"] = payment.serverId;
    record["role_id"] = payment.roleId;
    record["time"] = static_cast<Json::Int64>(payment.time);
    record["reported"] = payment.reported;
    return record;
}

long long Now()
{
    return static_cast<long long>(std::time(nullptr));
}

}  // namespace

std::string PaymentPriceText(float price)
{
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof(text), price);
    return std::string(text, written.ptr);
}

bool ParsePaymentJournal(const std::string& text, std::vector<PendingPayment>& payments)
{
    payments.clear();
    if (text.empty())
        return true;
    Json::Value root;
    if (!ParseJson(text, root) || !root.isArray())
        return false;
    for (const Json::Value& record : root) {
        PendingPayment payment;
        if (!ReadRecord(record, payment)) {
            payments.clear();
            return false;
        }
        payments.push_back(std::move(payment));
    }
    return true;
}

std::string WritePaymentJournal(const std::vector<PendingPayment>& payments)
{
    Json::Value root(Json::arrayValue);
    for (const PendingPayment& payment : payments) root.append(Record(payment));
    return CompactJson(root);
}

void QRVProxyPaymentJournal::Open(QRVProxyCore& core, PendingPayment payment)
{
    if (payment.serial.empty() || !Available(core))
        return;
    payment.serverId = core.ServerID();
    payment.roleId = core.RoleID();
    payment.time = Now();
    std::vector<PendingPayment> payments = Load(core);
    while (payments.size() >= kPaymentJournalMaxRecords) {
        AndroidLog("payment journal full: dropped serial ", payments.front().serial);
        payments.erase(payments.begin());
    }
    m_vecOpened.push_back(payment.serial);
    payments.push_back(std::move(payment));
    Store(core, payments);
}

void QRVProxyPaymentJournal::CloseNewest(QRVProxyCore& core)
{
    // A session that opened nothing leaves the store alone.
    if (m_vecOpened.empty())
        return;
    const std::string serial = m_vecOpened.back();
    m_vecOpened.pop_back();
    std::vector<PendingPayment> payments = Load(core);
    const auto newest = std::find_if(payments.rbegin(), payments.rend(),
                                     [&serial](const PendingPayment& payment) { return payment.serial == serial; });
    if (newest == payments.rend())
        return;
    payments.erase(std::next(newest).base());
    Store(core, payments);
}

void QRVProxyPaymentJournal::ReportPending(QRVProxyCore& core)
{
    if (m_bReported)
        return;
    m_bReported = true;
    if (!Available(core))
        return;
    const long long now = Now();
    std::vector<PendingPayment> payments = Load(core);
    const std::size_t stored = payments.size();
    payments.erase(
        std::remove_if(payments.begin(), payments.end(),
                       [now](const PendingPayment& payment) {
                           if (payment.reported >= kPaymentJournalMaxReports) {
                               AndroidLog("payment journal: dropped serial " + payment.serial + " after " +
                                          std::to_string(payment.reported) + " reports");
                               return true;
                           }
                           if (payment.time < now - kPaymentJournalMaxAgeSeconds) {
                               AndroidLog("payment journal: dropped serial " + payment.serial + ", older than 30 days");
                               return true;
                           }
                           return false;
                       }),
        payments.end());
    for (PendingPayment& payment : payments) ++payment.reported;
    if (payments.empty() && stored == 0)
        return;
    Store(core, payments);
    if (payments.empty())
        return;
    core.Log("payment journal: pending payments ", std::to_string(payments.size()));
    core.OnProxyToGameEvent(kEventPendingPayments, WritePaymentJournal(payments));
}

bool QRVProxyPaymentJournal::Acknowledge(QRVProxyCore& core, const std::string& serial)
{
    if (serial.empty() || !Available(core))
        return false;
    m_vecOpened.erase(std::remove(m_vecOpened.begin(), m_vecOpened.end(), serial), m_vecOpened.end());
    std::vector<PendingPayment> payments = Load(core);
    const std::size_t before = payments.size();
    payments.erase(std::remove_if(payments.begin(), payments.end(),
                                  [&serial](const PendingPayment& payment) { return payment.serial == serial; }),
                   payments.end());
    if (payments.size() == before)
        return false;
    Store(core, payments);
    core.Log("payment journal: acknowledged serial ", serial);
    return true;
}

bool QRVProxyPaymentJournal::Available(QRVProxyCore& core)
{
    if (core.HasValueStore())
        return true;
    if (!m_bToldOff)
        core.Log("payment journal off: the host has no value store");
    m_bToldOff = true;
    return false;
}

// An unreadable journal goes aside for the developer; the payments start
// afresh rather than stop.
std::vector<PendingPayment> QRVProxyPaymentJournal::Load(QRVProxyCore& core)
{
    const std::string text = core.ReadValue(PaymentJournalKeys::kJournal);
    std::vector<PendingPayment> payments;
    if (ParsePaymentJournal(text, payments))
        return payments;
    AndroidLogError(std::string("payment journal unreadable: set aside under \"") + PaymentJournalKeys::kSetAside + "\"");
    core.WriteValue(PaymentJournalKeys::kSetAside, text);
    core.WriteValue(PaymentJournalKeys::kJournal, WritePaymentJournal(payments));
    return payments;
}

// One write of the whole value: the store never holds half a journal.
void QRVProxyPaymentJournal::Store(QRVProxyCore& core, const std::vector<PendingPayment>& payments)
{
    core.WriteValue(PaymentJournalKeys::kJournal, WritePaymentJournal(payments));
}

bool QRVProxyUtil::AcknowledgePendingPayment(const std::string& serial)
{
    return Guarded([&] {
        QRVProxyCore* core = Core();
        return core->PaymentJournal().Acknowledge(*core, serial);
    });
}

}  // namespace QRVProxy
