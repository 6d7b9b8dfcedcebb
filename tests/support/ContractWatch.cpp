/*
 * Start gives the library Record as its lookup recorder, and from then on each reported lookup
 * goes into one mutex-guarded set until Stop takes the recorder away. Unlisted filters that set
 * through the contract. Stop keeps what was gathered, so it can be read afterwards; Clear empties
 * it.
 */
#include "support/ContractWatch.h"

#include <mutex>
#include <set>
#include <tuple>

#include "jni/QRVProxyJavaContract.h"
#include "plugin/QRVProxyJavaContracts.h"

namespace qrvtest {

namespace {

using Lookup = std::tuple<std::string, std::string, std::string, bool>;

std::mutex& Mutex()
{
    static std::mutex mutex;
    return mutex;
}

std::set<Lookup>& Lookups()
{
    static std::set<Lookup> lookups;
    return lookups;
}

// Lookups may come from the library's own threads.
void Record(const char* className, const char* method, const char* signature, bool isStatic)
{
    std::lock_guard<std::mutex> lock(Mutex());
    // A null name is stored as empty text, since a std::string must not be built from a null
    // pointer. A repeated lookup leaves the set unchanged.
    Lookups().emplace(className != nullptr ? className : "", method != nullptr ? method : "",
                      signature != nullptr ? signature : "", isStatic);
}

}  // namespace

void ContractWatch::Start()
{
    QRVProxy::SetJavaLookupRecorder(&Record);
}

void ContractWatch::Stop()
{
    QRVProxy::SetJavaLookupRecorder(nullptr);
}

void ContractWatch::Clear()
{
    std::lock_guard<std::mutex> lock(Mutex());
    Lookups().clear();
}

std::vector<std::string> ContractWatch::Unlisted()
{
    std::set<Lookup> lookups;
    {
        std::lock_guard<std::mutex> lock(Mutex());
        // Copied so that the lock is not held while the contract is consulted.
        lookups = Lookups();
    }
    std::vector<std::string> unlisted;
    for (const auto& [className, method, signature, isStatic] : lookups) {
        if (!QRVProxy::IsListedJavaLookup(className, method, signature, isStatic))
            unlisted.push_back(className + "." + method + " " + signature + (isStatic ? " (static)" : " (instance)"));
    }
    return unlisted;
}

}  // namespace qrvtest
