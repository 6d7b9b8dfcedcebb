/*
 * Defines the Android log functions so that each line is stored in memory, under one mutex shared
 * with the list of registered secrets. Readers get copies and filter them by tag and priority.
 * Whenever captured lines are dropped, by ClearLog or at a test's end, they are searched for the
 * secrets. The check at the end runs only once InstallSecrecyWatch has added its listener.
 */
#include "support/LogCapture.h"

#include <android/log.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace qrvtest {
namespace {

std::mutex& Mutex()
{
    static std::mutex m;
    return m;
}

std::vector<LogLine>& Lines()
{
    static std::vector<LogLine> lines;
    return lines;
}

std::vector<std::string>& Secrets()
{
    static std::vector<std::string> secrets;
    return secrets;
}

void Record(int priority, const char* tag, const std::string& text)
{
    std::lock_guard<std::mutex> lock(Mutex());
    Lines().push_back({priority, tag != nullptr ? tag : "", text});
}

// Secrets must not be empty, since empty text is found at position 0 of every line.
void ExpectNoSecretIn(const std::vector<LogLine>& lines, const std::vector<std::string>& secrets)
{
    for (const auto& secret : secrets)
        for (const auto& line : lines)
            EXPECT_EQ(line.text.find(secret), std::string::npos)
                << "secret '" << secret << "' logged in: " << line.text;
}

// Checks every captured line against the registered secrets when a test ends.
class SecrecyWatch : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        std::vector<std::string> secrets;
        std::vector<LogLine> lines;
        {
            std::lock_guard<std::mutex> lock(Mutex());
            // Swapping empties both lists, so a secret lasts for one test and has to be registered
            // again in the next.
            secrets.swap(Secrets());
            lines.swap(Lines());
        }
        ExpectNoSecretIn(lines, secrets);
    }
};

}  // namespace

std::vector<LogLine> LogLines()
{
    std::lock_guard<std::mutex> lock(Mutex());
    return Lines();
}

std::vector<std::string> LogTexts()
{
    std::vector<std::string> texts;
    for (const auto& line : LogLines())
        if (line.tag == "QRVProxy" && line.priority == ANDROID_LOG_INFO)
            texts.push_back(line.text);
    return texts;
}

std::vector<std::string> DiagnosticTexts()
{
    std::vector<std::string> texts;
    for (const auto& line : LogLines())
        if (line.tag == "QRVProxy" && (line.priority == ANDROID_LOG_WARN || line.priority == ANDROID_LOG_ERROR))
            texts.push_back(line.text);
    return texts;
}

// Matches a whole line, not a part of it, and looks only at the lines LogTexts returns.
bool LogHas(const std::string& text)
{
    auto texts = LogTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The lines forgotten are checked for secrets first, as at the test's end.
void ClearLog()
{
    std::vector<std::string> secrets;
    std::vector<LogLine> lines;
    {
        std::lock_guard<std::mutex> lock(Mutex());
        // Copied, not swapped: the secrets stay in force for the rest of the test.
        secrets = Secrets();
        lines.swap(Lines());
    }
    ExpectNoSecretIn(lines, secrets);
}

// Lines captured earlier and not yet dropped are checked against the new value too.
void RegisterSecret(const std::string& value)
{
    std::lock_guard<std::mutex> lock(Mutex());
    Secrets().push_back(value);
}

void InstallSecrecyWatch()
{
    testing::UnitTest::GetInstance()->listeners().Append(new SecrecyWatch);
}

}  // namespace qrvtest

// The library's log writer resolves to these definitions of the executable.
extern "C" int __android_log_write(int prio, const char* tag, const char* text)
{
    qrvtest::Record(prio, tag, text != nullptr ? text : "");
    return 1;
}

extern "C" int __android_log_print(int prio, const char* tag, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    va_list copy;
    // The first vsnprintf only measures and uses up its argument list, so it gets a copy and args
    // stays fresh for the second.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    // The length leaves out the terminator: "%d" with 42 gives 2, and the second call may write 3
    // bytes, the last onto the string's own terminator. A formatting error, where n is negative,
    // records empty text.
    std::string text(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0)
        std::vsnprintf(&text[0], text.size() + 1, fmt, args);
    va_end(args);
    qrvtest::Record(prio, tag, text);
    return 1;
}
