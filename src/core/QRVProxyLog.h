// The library's log, under the tag "QRVProxy": the ordinary lines at INFO;
// what is wrong on the app's side at WARN or ERROR, each such line once.
#ifndef QRVPROXY_CORE_QRVPROXYLOG_H
#define QRVPROXY_CORE_QRVPROXYLOG_H

#include <string>

namespace QRVProxy {

void AndroidLog(const char* text);
// The line prefix + text, composed without a new string.
void AndroidLog(const char* prefix, const std::string& text);

// A fault of the app's integration. The first time a line is seen it is
// written; the same line later is not, so a loop cannot flood the log.
void AndroidLogErrorOnce(const std::string& text);
void AndroidLogWarningOnce(const std::string& text);

// True only the first time key is given; for a report whose making is dear.
bool FirstTimeSeen(const std::string& key);

// A line written every time at ERROR.
void AndroidLogError(const std::string& text);

}  // namespace QRVProxy

#endif
