// Every line the library writes to the Android log comes here instead,
// shown with its level. Errors of the game's Lua handlers always show; the
// rest as the log view asks.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "console.h"
#include "session_check.h"

namespace {

const char* LevelName(int priority)
{
    switch (priority) {
        case 3:
            return "DEBUG ";
        case 4:
            return "INFO  ";
        case 5:
            return "WARN  ";
        case 6:
            return "ERROR ";
        default:
            return "";
    }
}

void Show(int priority, const char* tag, const char* text)
{
    using namespace QRVProxy::Sandbox;
    const bool luaError = std::strstr(text, "[LUA ERROR]") != nullptr;
    if (luaError)
        Record("proxy lua error");
    if (!luaError && !ShowsLogPriority(priority))
        return;
    std::string line = text;
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    if (std::strcmp(tag, "QRVProxy") != 0)
        line = std::string(tag) + ": " + line;
    Say(Speaker::Proxy, LevelName(priority) + line);
}

}  // namespace

extern "C" int __android_log_write(int priority, const char* tag, const char* text)
{
    Show(priority, tag != nullptr ? tag : "", text != nullptr ? text : "");
    return 1;
}

extern "C" int __android_log_print(int priority, const char* tag, const char* format, ...)
{
    char text[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    Show(priority, tag != nullptr ? tag : "", text);
    return 1;
}
