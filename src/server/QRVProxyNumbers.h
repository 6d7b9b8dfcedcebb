// Conversions of prices for the game server and the vendor SDKs.
#ifndef QRVPROXY_SERVER_QRVPROXYNUMBERS_H
#define QRVPROXY_SERVER_QRVPROXYNUMBERS_H

#include <climits>
#include <cmath>

namespace QRVProxy {

// Truncates toward zero; a price outside int's range saturates and NaN gives
// 0 (a plain cast would be undefined there).
inline int TruncateToInt(float value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<float>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<float>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace QRVProxy

#endif
