#include "core/QRVProxyLog.h"

#include <android/log.h>

#include <atomic>
#include <mutex>
#include <set>

#include "qrvproxysdk/QRVProxyUtil.h"

namespace QRVProxy {

namespace {

const char* const kTag = "QRVProxy";

void Write(int priority, const char* text)
{
    if (priority >= g_nLogLevel.load(std::memory_order_relaxed))
        __android_log_write(priority, kTag, text);
}

}  // namespace

std::atomic<int> g_nLogLevel{kLogPriorityInfo};

// Any thread may set it, before InitProxy too.
void QRVProxyUtil::SetLogLevel(int priority)
{
    g_nLogLevel.store(priority, std::memory_order_relaxed);
}

// Any thread may report; the keys seen so far are shared.
bool FirstTimeSeen(const std::string& key)
{
    static std::mutex mutex;
    static std::set<std::string> seen;
    std::lock_guard<std::mutex> lock(mutex);
    // The insertion reports whether the key was new. Keys are never removed, so each counts as new
    // once per process.
    return seen.insert(key).second;
}

void AndroidLog(const char* text)
{
    Write(ANDROID_LOG_INFO, text);
}

void AndroidLogErrorOnce(const std::string& text)
{
    if (FirstTimeSeen(text))
        Write(ANDROID_LOG_ERROR, text.c_str());
}

void AndroidLogWarningOnce(const std::string& text)
{
    if (FirstTimeSeen(text))
        Write(ANDROID_LOG_WARN, text.c_str());
}

void AndroidLogError(const std::string& text)
{
    Write(ANDROID_LOG_ERROR, text.c_str());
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
