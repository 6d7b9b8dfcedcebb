// The journal of payments under way, kept in the host's value store so that
// a payment survives the app's death between the vendor's pay call and the
// SDK's answer. A record opens when the vendor's pay method gets an order
// serial and closes on "event_cash_finish"; at the next session the open
// ones go to the game in "event_pending_payments" until the game
// acknowledges each serial, or until they are too old or reported too often.
#ifndef QRVPROXY_CORE_QRVPROXYPAYMENTJOURNAL_H
#define QRVPROXY_CORE_QRVPROXYPAYMENTJOURNAL_H

#include <cstddef>
#include <string>
#include <vector>

namespace QRVProxy {

class QRVProxyCore;

// One payment as recorded: what the game's server needs to find the order,
// never a credential.
struct PendingPayment {
    std::string serial;
    std::string channel;
    std::string productId;
    int quantity = 0;
    std::string priceRmb;  // decimal text, as the float was
    std::string priceYuanbao;
    std::string serverId;
    std::string roleId;
    long long time = 0;  // seconds since 1970
    int reported = 0;    // sessions that reported it
};

// A record's price: the shortest text that reads back as the same float.
std::string PaymentPriceText(float price);

// The key of the journal in the host's value store, and of an unreadable
// journal set aside. In a namespace of their own: the library exports its
// k-constants to games, and these are no concern of a game's code.
namespace PaymentJournalKeys {
extern const char* const kJournal;
extern const char* const kSetAside;
}  // namespace PaymentJournalKeys

// A record is reported at this many sessions at most, and for this long.
constexpr int kPaymentJournalMaxReports = 10;
constexpr long long kPaymentJournalMaxAgeSeconds = 30LL * 24 * 60 * 60;
// Records kept at most; a new one pushes the oldest out.
constexpr std::size_t kPaymentJournalMaxRecords = 20;

// The stored text: a JSON array of records. "" is an empty journal; false
// for any other text that is no journal.
bool ParsePaymentJournal(const std::string& text, std::vector<PendingPayment>& payments);
std::string WritePaymentJournal(const std::vector<PendingPayment>& payments);

// The journal of one session; the core holds it.
class QRVProxyPaymentJournal {
public:
    // The vendor's pay method is about to get the serial.
    void Open(QRVProxyCore& core, PendingPayment payment);
    // "event_cash_finish" carries nothing to match: it closes the newest
    // record this session opened. Records of earlier sessions wait for the
    // game's acknowledgement.
    void CloseNewest(QRVProxyCore& core);
    // Once a session, when the plugins have initialised.
    void ReportPending(QRVProxyCore& core);
    // True when a record had the serial.
    bool Acknowledge(QRVProxyCore& core, const std::string& serial);
    // Whether the host has a value store; without one, one line says the
    // journal is off.
    bool Available(QRVProxyCore& core);

private:
    std::vector<PendingPayment> Load(QRVProxyCore& core);
    static void Store(QRVProxyCore& core, const std::vector<PendingPayment>& payments);

    std::vector<std::string> m_vecOpened;  // serials this session opened, oldest first
    bool m_bReported = false;
    bool m_bToldOff = false;
};

}  // namespace QRVProxy

#endif
