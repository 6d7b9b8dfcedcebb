// Compiled by java_member_calls.cmake once for each CASE: the fitting call
// compiles, every other case must stop the compiler with its message.
#include <string>

#include "jni/QRVProxyJavaMember.h"

namespace {

constexpr QRVProxy::JavaStatic<void(std::string, int, float, bool)> kPay{"Pay", "\"event_pay\""};
constexpr QRVProxy::JavaInstance<void(std::string)> kShare{"Share", "\"event_share\""};

}  // namespace

void Call(jobject mediator)
{
    const std::string serial = "order-1";
#if CASE == 0
    kPay("a/Mediator", serial, 2, 6.0f, true);
    kPay("a/Mediator", "literal", 2, 6.0f, false);
    kShare.On(mediator, "a/Mediator", serial);
#elif CASE == 1
    kPay("a/Mediator", serial, 2, 6.0, true);  // a double for the float
#elif CASE == 2
    kPay("a/Mediator", serial, 2, 6.0f, 1);  // an int for the bool
#elif CASE == 3
    kPay("a/Mediator", serial, 2, 6.0f);  // one argument short
#elif CASE == 4
    kPay("a/Mediator", 7, 2, 6.0f, true);  // a number for the text
#elif CASE == 5
    kShare("a/Mediator", serial);  // an instance member without its object
#endif
    (void)mediator;
}
