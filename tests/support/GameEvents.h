// The game events tests send most, built in one place.
#ifndef QRV_TESTS_SUPPORT_GAMEEVENTS_H
#define QRV_TESTS_SUPPORT_GAMEEVENTS_H

#include <string>

#include "qrvproxysdk/QRVProxyParams.h"

namespace qrvtest {

// The parameters of "event_pay": 2 "gem" "Gems" unless said otherwise.
inline QRVProxy::QRVProxyParams PayParams(const std::string& priceRmb, const std::string& priceYuanbao = "65",
                                          const std::string& productName = "Gems",
                                          const std::string& productId = "gem", const std::string& quantity = "2")
{
    QRVProxy::QRVProxyParams params;
    params.AddParam("iap_product_price_rmb", priceRmb);
    params.AddParam("iap_product_price_yuanbao", priceYuanbao);
    params.AddParam("iap_product_id", productId);
    params.AddParam("iap_product_quantity", quantity);
    params.AddParam("iap_product_name", productName);
    return params;
}

}  // namespace qrvtest

#endif
