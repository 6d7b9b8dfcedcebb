// Conversion tracking: hands each switched-on tracker's settings to the
// conversion mediator once the platform plugin initialises. Keeps no state.
#ifndef QRVPROXY_PLATFORMS_CQRVPROXYCONVERSIONPLUGIN_H
#define QRVPROXY_PLATFORMS_CQRVPROXYCONVERSIONPLUGIN_H

#include "jni/QRVProxyJavaContract.h"
#include "qrvproxysdk/QRVProxyParams.h"

namespace QRVProxy {

class CQRVProxyConversionPlugin {
public:
    CQRVProxyConversionPlugin() = default;
    virtual ~CQRVProxyConversionPlugin() = default;

    // A tracker runs only when its switch reads exactly 1; every call repeats the work.
    static void Init(const QRVProxyParams& params);
    // Every tracker's call.
    static JavaContract JavaCalls();
};

}  // namespace QRVProxy

#endif
