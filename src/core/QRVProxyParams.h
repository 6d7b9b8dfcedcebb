// The parameter map that every exchange between game, proxy and plugins uses.
#ifndef QRVPROXY_CORE_QRVPROXYPARAMS_H
#define QRVPROXY_CORE_QRVPROXYPARAMS_H

#include <map>
#include <string>

namespace QRVProxy {

// Ordered string-to-string map; a missing key reads as "".
class QRVProxyParams {
public:
    std::string GetParam(const std::string& key) const;
    // Whether the key was added, even with an empty value.
    bool HasParam(const std::string& key) const;
    void AddParam(const std::string& key, const std::string& value);
    void Clear();
    bool IsEmpty() const;

private:
    std::map<std::string, std::string> m_mapParams;
};

// Screen orientation handed over at initialisation; which value means
// portrait is fixed by the vendor SDKs behind the mediators. Any int is kept
// as it came (some channels map other values themselves), hence the fixed type.
enum DeviceOrientation : int {
    kDeviceOrientationFirst = 0,
    kDeviceOrientationSecond = 1,
};

}  // namespace QRVProxy

#endif
