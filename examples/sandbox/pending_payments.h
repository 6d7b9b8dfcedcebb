// What the library's payment journal in the host's store holds, as the host
// sees it: the sandbox shows it and expects its report.
#ifndef QRVPROXY_SANDBOX_PENDING_PAYMENTS_H
#define QRVPROXY_SANDBOX_PENDING_PAYMENTS_H

#include <cstddef>

namespace QRVProxy {
namespace Sandbox {

class KeyValueStore;

// The open payments the journal lists.
std::size_t OpenPayments(const KeyValueStore& store);

}  // namespace Sandbox
}  // namespace QRVProxy

#endif
