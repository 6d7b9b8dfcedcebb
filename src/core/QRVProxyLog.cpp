#include "core/QRVProxyLog.h"

#include <android/log.h>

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

void AndroidLogWarning(const std::string& text)
{
    __android_log_write(ANDROID_LOG_WARN, kTag, text.c_str());
}

void AndroidLongLog(std::string_view prefix, const std::string& text)
{
    std::string line(prefix);
    line += text;
    AndroidLog(line.c_str());
}

}  // namespace QRVProxy
