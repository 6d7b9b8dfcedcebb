#include "server/QRVProxyJson.h"

#include <json/reader.h>
#include <json/writer.h>

#include <exception>
#include <memory>

namespace QRVProxy {

namespace {

// Building a reader costs more than parsing a short reply; a reader keeps
// state while it parses, hence one per thread, made when first needed.
Json::CharReader& WholeTextReader()
{
    thread_local const std::unique_ptr<Json::CharReader> reader = [] {
        Json::CharReaderBuilder builder;
        builder["failIfExtra"] = true;
        return std::unique_ptr<Json::CharReader>(builder.newCharReader());
    }();
    return *reader;
}

Json::CharReader& PrefixReader()
{
    thread_local const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    return *reader;
}

}  // namespace

bool ParseJson(const char* begin, const char* end, JsonText extent, Json::Value& root)
{
    // The reader throws for nesting beyond its limit; no text takes the game down.
    try {
        return (extent == JsonText::Whole ? WholeTextReader() : PrefixReader()).parse(begin, end, &root, nullptr);
    } catch (const std::exception&) {
        return false;
    }
}

bool ParseJson(const std::string& text, Json::Value& root)
{
    return ParseJson(text.data(), text.data() + text.size(), JsonText::Whole, root);
}

bool ParseJsonObject(const std::string& text, Json::Value& root)
{
    return !text.empty() && ParseJson(text, root) && root.isObject();
}

std::string JsonString(const Json::Value& object, const char* member)
{
    if (!object.isObject())
        return std::string();
    const Json::Value* value = object.find(member, member + std::char_traits<char>::length(member));
    return value != nullptr && value->isString() ? value->asString() : std::string();
}

int JsonInt(const Json::Value& object, const char* member)
{
    if (!object.isObject())
        return 0;
    const Json::Value* value = object.find(member, member + std::char_traits<char>::length(member));
    // A whole-valued real is not an integer member of the reply; an integer
    // beyond int's range reads as 0, since asInt would throw for it.
    if (value != nullptr && (value->type() == Json::intValue || value->type() == Json::uintValue) &&
        value->isInt())
        return value->asInt();
    return 0;
}

const Json::Value& JsonObject(const Json::Value& object, const char* member)
{
    static const Json::Value kEmpty(Json::objectValue);
    if (!object.isObject())
        return kEmpty;
    const Json::Value* value = object.find(member, member + std::char_traits<char>::length(member));
    return value != nullptr && value->isObject() ? *value : kEmpty;
}

std::string CompactJson(const Json::Value& value)
{
    thread_local const Json::StreamWriterBuilder writer = [] {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        return builder;
    }();
    return Json::writeString(writer, value);
}

}  // namespace QRVProxy
