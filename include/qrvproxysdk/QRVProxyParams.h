// The parameter map that every exchange between game, proxy and plugins uses.
#ifndef QRVPROXY_CORE_QRVPROXYPARAMS_H
#define QRVPROXY_CORE_QRVPROXYPARAMS_H

#include <map>
#include <string>

namespace QRVProxy {

// Ordered string-to-string map; a missing key reads as "".
class QRVProxyParams {
public:
    // The value under key; "" when the key is missing.
    std::string GetParam(const std::string& key) const;
    // The stored value without a copy; valid until the map changes.
    const std::string& GetParamRef(const std::string& key) const;
    // Stores value under key, replacing an earlier value.
    void AddParam(const std::string& key, const std::string& value);
    // Removes every pair.
    void Clear();
    // True when the map holds no pair.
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
