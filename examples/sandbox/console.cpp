#include "console.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace QRVProxy {
namespace Sandbox {

namespace {

const std::string kMask = "***";

std::mutex s_mutex;
LogView s_eLogView = LogView::None;
std::vector<std::string> s_vecSecrets;
int s_nLeakedLines = 0;

const char* Prefix(Speaker who)
{
    switch (who) {
        case Speaker::Game:
            return "game   | ";
        case Speaker::Proxy:
            return "proxy  | ";
        case Speaker::Server:
            return "server | ";
        case Speaker::Java:
            return "java   | ";
        case Speaker::Host:
            return "host   | ";
        case Speaker::Check:
            return "check  | ";
    }
    return "";
}

// Replaces every registered secret; true when there was one. Needs s_mutex.
bool MaskSecrets(std::string& text)
{
    bool found = false;
    for (const std::string& secret : s_vecSecrets) {
        // The search resumes behind the inserted mask, so a secret such as "*" cannot match the
        // mask itself and loop forever.
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + kMask.size())) {
            text.replace(at, secret.size(), kMask);
            found = true;
        }
    }
    return found;
}

void MaskQueryValue(std::string& url, const std::string& key)
{
    const std::string marker = key + "=";
    for (size_t at = url.find(marker); at != std::string::npos; at = url.find(marker, at + 1)) {
        // Skips a match inside a longer name: for pPort, "?xpPort=1" stays as it is, while
        // "?pPort=1" becomes "?pPort=***".
        if (at > 0 && url[at - 1] != '?' && url[at - 1] != '&')
            continue;
        const size_t start = at + marker.size();
        const size_t end = url.find('&', start);
        url.replace(start, (end == std::string::npos ? url.size() : end) - start, kMask);
    }
}

}  // namespace

void Say(Speaker who, const std::string& text)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    std::string line = text;
    if (MaskSecrets(line))
        ++s_nLeakedLines;
    std::printf("%s%s\n", Prefix(who), line.c_str());
    std::fflush(stdout);
}

void SetLogView(LogView view)
{
    s_eLogView = view;
}

bool ShowsLogPriority(int priority)
{
    const int kWarn = 5;  // the Android log's WARN
    return s_eLogView == LogView::Every || (s_eLogView == LogView::Diagnostics && priority >= kWarn);
}

void AddSecret(const std::string& value)
{
    // An empty secret would match at every position, and the loop in MaskSecrets would never end.
    if (value.empty())
        return;
    std::lock_guard<std::mutex> lock(s_mutex);
    s_vecSecrets.push_back(value);
}

int LeakedLines()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_nLeakedLines;
}

std::string MaskUrl(const std::string& url)
{
    std::string masked = url;
    MaskQueryValue(masked, "pPort");
    MaskQueryValue(masked, "pWord");
    std::lock_guard<std::mutex> lock(s_mutex);
    MaskSecrets(masked);
    return masked;
}

}  // namespace Sandbox
}  // namespace QRVProxy
