// The library's log, under the tag "QRVProxy": the ordinary lines at INFO;
// what is wrong on the app's side at WARN or ERROR, each such line once.
// Lines below the host's level (QRVProxyUtil::SetLogLevel) are not written.
#ifndef QRVPROXY_CORE_QRVPROXYLOG_H
#define QRVPROXY_CORE_QRVPROXYLOG_H

#include <atomic>
#include <cstring>
#include <string>
#include <string_view>

namespace QRVProxy {

// The Android log's priorities.
constexpr int kLogPriorityInfo = 4;
constexpr int kLogPriorityWarn = 5;
constexpr int kLogPriorityError = 6;

// The lowest priority written; INFO, every line, unless the host sets another.
extern std::atomic<int> g_nLogLevel;

// Whether an ordinary line would be written: a caller checks first where
// making the line costs.
inline bool WritesInfoLines()
{
    return g_nLogLevel.load(std::memory_order_relaxed) <= kLogPriorityInfo;
}

// The one entry point for the library's ordinary lines, in the shapes its
// callers have them.
void AndroidLog(const char* text);
inline void AndroidLog(const std::string& text)
{
    AndroidLog(text.c_str());
}
// A line too long for the stack buffer below.
void AndroidLongLog(std::string_view prefix, const std::string& text);

// The line prefix + text. Inline, so that a literal prefix is copied without
// a call: plugin initialisation writes such a line per listed plugin.
inline void AndroidLog(std::string_view prefix, const std::string& text)
{
    if (!WritesInfoLines())
        return;
    char line[256];
    if (prefix.size() + text.size() >= sizeof(line)) {
        AndroidLongLog(prefix, text);
        return;
    }
    std::memcpy(line, prefix.data(), prefix.size());
    std::memcpy(line + prefix.size(), text.c_str(), text.size() + 1);
    AndroidLog(static_cast<const char*>(line));
}

// A fault of the app's integration. The first time a line is seen it is
// written; the same line later is not, so a loop cannot flood the log.
void AndroidLogErrorOnce(const std::string& text);
void AndroidLogWarningOnce(const std::string& text);

// True only the first time key is given; for a report whose making is dear.
bool FirstTimeSeen(const std::string& key);

// A line written every time at ERROR, or at WARN.
void AndroidLogError(const std::string& text);
void AndroidLogWarning(const std::string& text);

}  // namespace QRVProxy

#endif
