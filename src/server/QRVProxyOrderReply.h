// The channel-specific parts of an order request and of its reply.
#ifndef QRVPROXY_SERVER_QRVPROXYORDERREPLY_H
#define QRVPROXY_SERVER_QRVPROXYORDERREPLY_H

#include <json/value.h>

#include <string>

namespace QRVProxy {

struct OrderRequestExtras {
    std::string strExt;      // the "ext" value of the request
    std::string strChannel;  // selects the reply handling
};

// False for a channel key that makes no order request.
bool OrderExtrasFor(const std::string& channelKey, float priceRmb, const std::string& productId, int quantity,
                    const std::string& productName, OrderRequestExtras& extras);

// Reads the reply's "ext" members for the channel into serial and plugins.
void ApplyOrderReply(const std::string& channel, const Json::Value& reply, const Json::Value& ext,
                     std::string& serial);

// The serial as it may be logged: parts that carry a key are masked.
std::string OrderSerialForLog(const std::string& channelKey, const std::string& serial);

// JSON reading with the exchange's defaults.
bool ParseJsonObject(const std::string& text, Json::Value& root);
std::string JsonString(const Json::Value& object, const char* member);
int JsonInt(const Json::Value& object, const char* member);
const Json::Value& JsonObject(const Json::Value& object, const char* member);

}  // namespace QRVProxy

#endif
