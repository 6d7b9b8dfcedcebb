// Base64 for the bytes the host game exchanges with its server.
#ifndef QRVPROXY_SERVER_QRVPROXYBASE64UTIL_H
#define QRVPROXY_SERVER_QRVPROXYBASE64UTIL_H

#include <string>

namespace QRVProxy {

class QRVProxyBase64Util {
public:
    // Standard alphabet with padding; CR LF after every 76 characters of
    // complete groups.
    static std::string Encode(const unsigned char* data, int length);
    // Reads at most length characters and stops at a zero byte; every byte
    // produced adds 1 to counter, which the caller resets.
    static std::string Decode(const char* text, int length, int& counter);
};

}  // namespace QRVProxy

#endif
