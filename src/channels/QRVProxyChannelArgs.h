// The single-value arguments the channel tables build their Java calls from,
// named after the values they carry.
#ifndef QRVPROXY_CHANNELS_QRVPROXYCHANNELARGS_H
#define QRVPROXY_CHANNELS_QRVPROXYCHANNELARGS_H

#include "channels/QRVProxyChannelFacts.h"

namespace QRVProxy {

// Values that need a key, such as Param, have no constant here; the tables build them with the key
// in place.
inline constexpr ChannelArg kEmpty{ChannelValue::Empty};
inline constexpr ChannelArg kOrientation{ChannelValue::Orientation};
// The next three differ in how they treat other orientations: for orientation 2 they give 0, -1
// and 4, and for orientation 1 each gives 1.
inline constexpr ChannelArg kIsOrientation1{ChannelValue::IsOrientation1};
inline constexpr ChannelArg kOrientation01{ChannelValue::Orientation01};
inline constexpr ChannelArg kOrientation01Or4{ChannelValue::Orientation01Or4};
inline constexpr ChannelArg kPriceRmb{ChannelValue::PriceRmb};
inline constexpr ChannelArg kIntPriceRmb{ChannelValue::IntPriceRmb};
inline constexpr ChannelArg kProductId{ChannelValue::ProductId};
inline constexpr ChannelArg kProductName{ChannelValue::ProductName};
inline constexpr ChannelArg kQuantity{ChannelValue::Quantity};
inline constexpr ChannelArg kOrderSerial{ChannelValue::OrderSerial};
inline constexpr ChannelArg kServerID{ChannelValue::ServerID};
inline constexpr ChannelArg kRoleID{ChannelValue::RoleID};
inline constexpr ChannelArg kRoleName{ChannelValue::RoleName};
inline constexpr ChannelArg kRoleLevel{ChannelValue::RoleLevel};
inline constexpr ChannelArg kPassport{ChannelValue::Passport};
inline constexpr ChannelArg kLoginWord{ChannelValue::LoginWord};
inline constexpr ChannelArg kNotifyUrl{ChannelValue::NotifyUrl};
// Not one value but a placeholder for the plugin's own order fields, so it may stand for several
// slots of a signature.
inline constexpr ChannelArg kPluginFields{ChannelValue::PluginFields};

}  // namespace QRVProxy

#endif
