// Every line the library writes to the Android log, captured in the test
// executable, and the secrecy watch over it.
#ifndef QRV_TESTS_SUPPORT_LOGCAPTURE_H
#define QRV_TESTS_SUPPORT_LOGCAPTURE_H

#include <string>
#include <vector>

namespace qrvtest {

struct LogLine {
    int priority;
    std::string tag;
    std::string text;
};

std::vector<LogLine> LogLines();
// Texts of the library's ordinary lines: tag "QRVProxy", priority INFO, in order.
std::vector<std::string> LogTexts();
// Texts of its lines about faults of the app's side: WARN and ERROR.
std::vector<std::string> DiagnosticTexts();
bool LogHas(const std::string& text);
void ClearLog();

// A value the test feeds in as a login word, token, key or password. Every
// test fails at its end if a captured line contains one of them.
void RegisterSecret(const std::string& value);

}  // namespace qrvtest

#endif
