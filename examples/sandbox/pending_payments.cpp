#include "pending_payments.h"

#include <json/json.h>

#include <memory>
#include <string>

#include "key_value_store.h"

namespace QRVProxy {
namespace Sandbox {

namespace {

// The library's documented key in the host's value store.
const char* const kJournalKey = "QRV_PENDING_PAYMENTS";

}  // namespace

std::size_t OpenPayments(const KeyValueStore& store)
{
    const std::string text = store.Read(kJournalKey);
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value journal;
    if (text.empty() || !reader->parse(text.data(), text.data() + text.size(), &journal, nullptr) || !journal.isArray())
        return 0;
    return journal.size();
}

}  // namespace Sandbox
}  // namespace QRVProxy
