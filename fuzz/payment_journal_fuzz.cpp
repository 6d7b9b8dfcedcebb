// The payment journal's stored text, as a host's value store may hand it
// back after a crash, an upgrade or a foreign write. Whatever it holds, the
// session's work on it succeeds and leaves a journal it reads again, and
// what the journal writes it reads back as the same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/QRVProxyCore.h"
#include "core/QRVProxyPaymentJournal.h"
#include "qrvproxysdk/QRVProxyUtil.h"

using namespace QRVProxy;

namespace {

std::map<std::string, std::string> g_store;

void Write(const std::string& key, const std::string& value)
{
    g_store[key] = value;
}

std::string Read(const std::string& key)
{
    return g_store[key];
}

void Start()
{
    QRVProxyUtil::InitProxy("srv", "", "app", "", "svc", "d", "m", "x", "1", "c", "", nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, Write, Read, nullptr, nullptr, kDeviceOrientationFirst);
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = (Start(), true);
    (void)started;
    if (size == 0)
        return 0;
    // The first byte picks how much of a journal the rest is, so that runs
    // reach the records and not only the outer shape.
    static const char* const kShapes[][2] = {
        {"", ""},
        {"[{\"serial\":\"a\",\"time\":", "}]"},
        {"[{\"serial\":", "]"},
        {"[{\"serial\":\"a\",\"reported\":1,", "}]"},
    };
    const auto& shape = kShapes[data[0] % 4];
    const std::string text = shape[0] + std::string(reinterpret_cast<const char*>(data + 1), size - 1) + shape[1];

    std::vector<PendingPayment> stored;
    if (ParsePaymentJournal(text, stored)) {
        const std::string written = WritePaymentJournal(stored);
        std::vector<PendingPayment> again;
        Require(ParsePaymentJournal(written, again));
        Require(again.size() == stored.size());
        Require(WritePaymentJournal(again) == written);
    }

    g_store.clear();
    g_store[QRVProxy::PaymentJournalKeys::kJournal] = text;
    QRVProxyCore& core = *Core();
    QRVProxyPaymentJournal journal;
    journal.ReportPending(core);
    PendingPayment payment;
    payment.serial = "fuzz-1";
    journal.Open(core, payment);
    journal.Acknowledge(core, stored.empty() ? std::string("none") : stored.front().serial);
    journal.CloseNewest(core);
    std::vector<PendingPayment> after;
    Require(ParsePaymentJournal(g_store[QRVProxy::PaymentJournalKeys::kJournal], after));
    Require(after.size() <= kPaymentJournalMaxRecords);
    return 0;
}
