/*
 * Fetches a URL in one blocking libcurl transfer and sorts the outcome into a body or a reason for
 * having none. InitHttp has to run before the first HttpGet.
 */
#include "http_client.h"

#include <curl/curl.h>

namespace QRVProxy {
namespace Sandbox {

namespace {

// Must return the full byte count, because libcurl takes a different number as a write error and
// aborts. A body may arrive in several calls, hence the append.
size_t Append(char* data, size_t size, size_t count, void* body)
{
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

}  // namespace

void InitHttp()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

std::string HttpGet(const std::string& url, std::string& problem)
{
    problem.clear();
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        problem = "libcurl could not start";
        return "";
    }
    std::string body;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 2000L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 3000L);
    // Time-outs without signals: the JVM shares this process.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (result != CURLE_OK) {
        problem = curl_easy_strerror(result);
        return "";
    }
    // Redirects are not followed, so a 302 ends here as "HTTP status 302". A 200 with an empty
    // body returns "" and leaves problem empty.
    if (status != 200) {
        problem = "HTTP status " + std::to_string(status);
        return "";
    }
    return body;
}

}  // namespace Sandbox
}  // namespace QRVProxy
