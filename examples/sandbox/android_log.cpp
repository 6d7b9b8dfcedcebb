// Every line the library writes to the Android log comes here instead.
// Errors of the game's Lua handlers always show; the rest only when verbose.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "console.h"
#include "session_check.h"

namespace {

void Show(const char* tag, const char* text)
{
    using namespace QRVProxy::Sandbox;
    const bool luaError = std::strstr(text, "[LUA ERROR]") != nullptr;
    if (luaError)
        Record("proxy lua error");
    if (!luaError && !IsVerbose())
        return;
    std::string line = text;
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    if (std::strcmp(tag, "QRVProxy") != 0)
        line = std::string(tag) + ": " + line;
    Say(Speaker::Proxy, line);
}

}  // namespace

extern "C" int __android_log_write(int, const char* tag, const char* text)
{
    Show(tag != nullptr ? tag : "", text != nullptr ? text : "");
    return 1;
}

extern "C" int __android_log_print(int, const char* tag, const char* format, ...)
{
    char text[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    Show(tag != nullptr ? tag : "", text);
    return 1;
}
