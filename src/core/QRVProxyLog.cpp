#include "core/QRVProxyLog.h"

#include <android/log.h>

#include <cstring>
#include <mutex>
#include <set>

namespace QRVProxy {

namespace {

const char* const kTag = "QRVProxy";

}  // namespace

// Any thread may report; the keys seen so far are shared.
bool FirstTimeSeen(const std::string& key)
{
    static std::mutex mutex;
    static std::set<std::string> seen;
    std::lock_guard<std::mutex> lock(mutex);
    return seen.insert(key).second;
}

void AndroidLog(const char* text)
{
    __android_log_write(ANDROID_LOG_INFO, kTag, text);
}

void AndroidLogErrorOnce(const std::string& text)
{
    if (FirstTimeSeen(text))
        __android_log_write(ANDROID_LOG_ERROR, kTag, text.c_str());
}

void AndroidLogWarningOnce(const std::string& text)
{
    if (FirstTimeSeen(text))
        __android_log_write(ANDROID_LOG_WARN, kTag, text.c_str());
}

void AndroidLogError(const std::string& text)
{
    __android_log_write(ANDROID_LOG_ERROR, kTag, text.c_str());
}

void AndroidLog(const char* prefix, const std::string& text)
{
    // Most lines fit on the stack; the rest pay for one string.
    char line[256];
    const std::size_t prefixLength = std::strlen(prefix);
    if (prefixLength + text.size() < sizeof(line)) {
        std::memcpy(line, prefix, prefixLength);
        std::memcpy(line + prefixLength, text.c_str(), text.size() + 1);
        AndroidLog(line);
        return;
    }
    AndroidLog((prefix + text).c_str());
}

}  // namespace QRVProxy
