// The one definition of every shared constant. They are made before any
// other object of the library, whose tables may be built from them.
#include <string>

#define QRVPROXY_CONSTANT(name, text) \
    extern const std::string name;    \
    const std::string name __attribute__((init_priority(101))) = text

#include "qrvproxysdk/QRVProxyConstants.h"
