// The platform SDK bridge's Java call, as the contract lists it. Internal:
// the public header of the bridge holds only what a host calls.
#ifndef QRVPROXY_JNI_QRVPROXYNRPSDKCALLS_H
#define QRVPROXY_JNI_QRVPROXYNRPSDKCALLS_H

#include "jni/QRVProxyJavaContract.h"

namespace QRVProxy {

// The one Java call of the SDK entry.
JavaContract NRPSDKJavaCalls();

}  // namespace QRVProxy

#endif
