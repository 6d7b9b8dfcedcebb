// Signatures of the services a native host hands over at initialisation.
#ifndef QRVPROXY_CORE_QRVPROXYHOSTSERVICES_H
#define QRVPROXY_CORE_QRVPROXYHOSTSERVICES_H

#include <string>

namespace QRVProxy {

using GetStringSyncFunc = bool (*)(const std::string& connName, const std::string& url, std::string& response);
using GetStringAsyncFunc = bool (*)(const std::string& connName, const std::string& url);
using ShowWaitingFunc = void (*)(bool show);
using ShowTextFunc = void (*)(const std::string& text);
using WriteValueFunc = void (*)(const std::string& key, const std::string& value);
using ReadValueFunc = std::string (*)(const std::string& key);

// A store purchase; produced outside the library and never owned by it.
struct QRVProxyStoreTransaction {
    std::string strTransactionIdentifier;
    std::string strProductIdentifier;
    std::string strEncodedReceipt;
    int nQuantity = 0;
};

}  // namespace QRVProxy

#endif
