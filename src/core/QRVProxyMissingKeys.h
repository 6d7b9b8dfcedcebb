// Diagnostics of the parameter maps: which keys a plugin read and was not given.
#ifndef QRVPROXY_CORE_QRVPROXYMISSINGKEYS_H
#define QRVPROXY_CORE_QRVPROXYMISSINGKEYS_H

#include <string>
#include <vector>

#include "qrvproxysdk/QRVProxyParams.h"

namespace QRVProxy {

// While it lives, collects the keys that code on this thread reads from
// params but that params lacks: what a plugin expected and was not given.
class QRVProxyMissingKeys {
public:
    explicit QRVProxyMissingKeys(const QRVProxyParams& params);
    ~QRVProxyMissingKeys();
    QRVProxyMissingKeys(const QRVProxyMissingKeys&) = delete;
    QRVProxyMissingKeys& operator=(const QRVProxyMissingKeys&) = delete;

    // In the order of the first read, each once.
    const std::vector<std::string>& Keys() const { return m_vecKeys; }

private:
    friend class QRVProxyParams;
    void Record(const QRVProxyParams& params, const std::string& key);

    const QRVProxyParams& m_params;
    std::vector<std::string> m_vecKeys;
    QRVProxyMissingKeys* m_pPrevious;
};

}  // namespace QRVProxy

#endif
