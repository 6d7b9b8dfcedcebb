// Whether the library can make a game's payment honestly. A pay it cannot
// make is refused before anything is sent: no order with the game server,
// no vendor call; one ERROR line and "event_pay_refused" tell why.
#ifndef QRVPROXY_CORE_QRVPROXYPAYCHECK_H
#define QRVPROXY_CORE_QRVPROXYPAYCHECK_H

#include <string>

#include "qrvproxysdk/QRVProxyParams.h"

namespace QRVProxy {

// Why a pay was refused: the reason, the parameter key (or Java member) and
// the text the game gave (or the member's signature).
struct PayRefusal {
    std::string reason;
    std::string key;
    std::string value;
};

// The numbers of "event_pay" as the payment plugins take them.
struct PayNumbers {
    float priceRmb = 0;
    float priceYuanbao = 0;
    int quantity = 0;
};

// Reads the prices and the quantity and checks them and the product id;
// false with the refusal for the first value that cannot be paid.
bool CheckPayParams(const QRVProxyParams& params, PayNumbers& numbers, PayRefusal& refusal);

// The ERROR line and "event_pay_refused" with {"reason","key","value"}.
void RefusePay(const PayRefusal& refusal);

}  // namespace QRVProxy

#endif
