// The order rules of each channel key: what its request carries and how its
// reply is read. Both order exchanges and the fuzz target go by these rows.
#ifndef QRVPROXY_SERVER_QRVPROXYORDERROWS_H
#define QRVPROXY_SERVER_QRVPROXYORDERROWS_H

#include <json/value.h>

#include <cstddef>
#include <string>

namespace QRVProxy {

// What an order request's "ext" is made from.
struct OrderProduct {
    float priceRmb;
    const std::string& productId;
    int quantity;
    const std::string& productName;
};

using OrderExtBuilder = std::string (*)(const OrderProduct&);
// Reads the reply's "ext" members into the serial and the channel's plugin.
using OrderReplyReader = void (*)(const Json::Value& reply, const Json::Value& ext, std::string& serial);

struct OrderRow {
    const std::string& key;
    OrderExtBuilder ext;         // null: the key orders nothing of itself; its reply rules hold when passed on
    bool passesChannel;          // the key goes on as the channel that selects the reply rules
    OrderReplyReader readReply;  // null: the reply's "ext" is not read
    bool sendsItemName;          // the request carries "&itemname="
    bool keepsSerialOnError;     // the serial is returned whatever the code
    bool serialStartsWithKey;    // the serial's first ';' field is a key, masked in the log
};

// The row of a channel key, or null.
const OrderRow* FindOrderRow(const std::string& key);

// Every row, for whoever must visit each key.
const OrderRow* OrderRows(std::size_t& count);

// The serial as it may be logged under the row (null for no row).
std::string OrderSerialForLog(const OrderRow* row, const std::string& serial);

}  // namespace QRVProxy

#endif
