#include "server/QRVProxyOrderReply.h"

#include <json/reader.h>

#include <memory>

#include "core/CSingleT.h"
#include "core/QRVProxyConstants.h"
#include "core/QRVProxyCore.h"

namespace QRVProxy {

namespace {

QRVProxyCore* Core()
{
    return CSingleT<QRVProxyCore>::Instance();
}

}  // namespace

bool OrderExtrasFor(const std::string& channelKey, float /*priceRmb*/, const std::string& /*productId*/,
                    int /*quantity*/, const std::string& productName, OrderRequestExtras& extras)
{
    extras = OrderRequestExtras();
    if (channelKey.empty())
        return true;
    if (channelKey == kChannelZolAndroidJinli || channelKey == kChannelZolIosHaima3) {
        extras.strChannel = channelKey;
        return true;
    }
    if (channelKey == kChannelZolAndroidVivo) {
        extras.strExt = "{}";
        extras.strChannel = channelKey;
        return true;
    }
    if (channelKey == kChannelZolAndroidTx) {
        extras.strExt = productName;
        extras.strChannel = channelKey;
        return true;
    }
    return false;
}

void ApplyOrderReply(const std::string& channel, const Json::Value& reply, const Json::Value& ext,
                     std::string& serial)
{
    QRVProxyCore* core = Core();
    if (channel == kChannelZolAndroidJoloplay) {
        serial += "#" + JsonString(ext, "sign");
    } else if (channel == kChannelZolAndroidSjqq) {
        serial += "#" + JsonString(ext, "url_params");
    } else if (channel == kChannelZolAndroidJinli) {
        serial += "#" + JsonString(ext, "submit_time");
    } else if (channel == kChannelZolAndroidCoolpad2) {
        core->SetAccessToken(JsonString(ext, "at"));
        core->SetRefreshToken(JsonString(ext, "rt"));
        serial = "transid=" + JsonString(ext, "transid") + "&appid=";
        core->Log(serial);
    } else if (channel == kChannelZolAndroidVivo) {
        serial = JsonString(ext, "accessKey") + ";" + JsonString(ext, "orderNumber") + ";" + JsonString(ext, "price");
        core->Log(OrderSerialForLog(channel, serial));
    } else if (channel == kChannelZolIosHaima3) {
        serial = JsonString(ext, "transid");
    } else if (channel == kChannelZolAndroidTx) {
        serial = JsonString(reply, "msg");
    }
}

std::string OrderSerialForLog(const std::string& channelKey, const std::string& serial)
{
    // The vivo serial starts with the payment's access key.
    if (channelKey != kChannelZolAndroidVivo)
        return serial;
    std::string::size_type keyEnd = serial.find(';');
    return keyEnd == std::string::npos ? std::string("***") : "***" + serial.substr(keyEnd);
}

bool ParseJsonObject(const std::string& text, Json::Value& root)
{
    if (text.empty())
        return false;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors))
        return false;
    return root.isObject();
}

std::string JsonString(const Json::Value& object, const char* member)
{
    if (!object.isObject())
        return std::string();
    const Json::Value& value = object[member];
    return value.isString() ? value.asString() : std::string();
}

int JsonInt(const Json::Value& object, const char* member)
{
    if (!object.isObject())
        return 0;
    const Json::Value& value = object[member];
    return value.isInt() ? value.asInt() : 0;
}

const Json::Value& JsonObject(const Json::Value& object, const char* member)
{
    static const Json::Value kEmpty(Json::objectValue);
    if (!object.isObject())
        return kEmpty;
    const Json::Value& value = object[member];
    return value.isObject() ? value : kEmpty;
}

}  // namespace QRVProxy
