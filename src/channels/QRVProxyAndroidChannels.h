// Every Android channel: the plain ones, whose classes the channel list
// declares, and the ones with operations of their own.
#ifndef QRVPROXY_CHANNELS_QRVPROXYANDROIDCHANNELS_H
#define QRVPROXY_CHANNELS_QRVPROXYANDROIDCHANNELS_H

#include "channels/QRVProxyChannelClasses.h"
#include "channels/QRVProxyChannelList.h"
#include "channels/QRVProxyChannelSpecials.h"

namespace QRVProxy {

#define QRVPROXY_DECLARE_PLAIN_CHANNEL(Name, Protocols, ...) QRVPROXY_CHANNEL(Name, QRVPROXY_UNPAREN Protocols);
QRVPROXY_PLAIN_CHANNELS(QRVPROXY_DECLARE_PLAIN_CHANNEL)
#undef QRVPROXY_DECLARE_PLAIN_CHANNEL

}  // namespace QRVProxy

#endif
