// Reading the JSON texts the library receives: game-server replies and the
// platform SDK's messages. Each thread builds its readers once.
#ifndef QRVPROXY_SERVER_QRVPROXYJSON_H
#define QRVPROXY_SERVER_QRVPROXYJSON_H

#include <json/value.h>

#include <string>

namespace QRVProxy {

// How much of a text must be the JSON value.
enum class JsonText {
    Whole,   // text after the value makes the whole text no JSON
    Prefix,  // JsonCpp's defaults: text after the value is ignored
};

// One JSON value; false for no JSON, also where JsonCpp would throw.
bool ParseJson(const char* begin, const char* end, JsonText extent, Json::Value& root);
bool ParseJson(const std::string& text, Json::Value& root);
// A whole, non-empty text that is a JSON object.
bool ParseJsonObject(const std::string& text, Json::Value& root);

// Members read with the exchanges' defaults: a member of another type, or of
// something that is no object, reads as "", 0 or an empty object.
std::string JsonString(const Json::Value& object, const char* member);
int JsonInt(const Json::Value& object, const char* member);
const Json::Value& JsonObject(const Json::Value& object, const char* member);

// The value as JSON text on one line, for payloads and stored values.
std::string CompactJson(const Json::Value& value);

}  // namespace QRVProxy

#endif
