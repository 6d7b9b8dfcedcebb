// The channel as the library states it, before the session: whether the
// library knows the id, whether it has an Android mediator, and whether the
// mediators on the classpath match the contract (the conformance report).
#ifndef QRVPROXY_EXAMPLES_SANDBOX_CONTRACT_CHECK_H
#define QRVPROXY_EXAMPLES_SANDBOX_CONTRACT_CHECK_H

#include <string>

#include "session_check.h"

namespace QRVProxy {
namespace Sandbox {

enum class ChannelStatus { Unknown, NoAndroidMediator, Conforms, DoesNotConform, Unusable, NotChecked };

// Runs qrvproxy-contract and the conformance check and prints what they
// found. The check covers appClassPath alone (with the library's Java side)
// when it is given, else the samples; Unusable: it names a path that is no
// jar or class folder, or one without classes. flow gets what the contract
// says the channel's SDK answers.
ChannelStatus CheckChannel(const std::string& channel, const std::string& appClassPath, ChannelFlow& flow);

}  // namespace Sandbox
}  // namespace QRVProxy

#endif
