// Channels of iOS stores, present on this platform without a delegate or a
// Java side: a configuration naming one still gets a plugin with the full
// protocol surface, and every operation is inert.
#ifndef QRVPROXY_CHANNELS_QRVPROXYIOSCHANNELS_H
#define QRVPROXY_CHANNELS_QRVPROXYIOSCHANNELS_H

#include "channels/QRVProxyChannelPlugin.h"

namespace QRVProxy {

// clang-format off
#define QRVPROXY_INERT_CHANNEL(Name, ...) \
    class CQRVProxyPlugin##Name : public CQRVProxyChannelPlugin<__VA_ARGS__> { \
    public: \
        CQRVProxyPlugin##Name(); \
    protected: \
        IQRVProxyChannelPlatformDelegate* CreateDelegate() override { return nullptr; } \
    }

QRVPROXY_INERT_CHANNEL(PP, ChannelAccount, ChannelIAP);
QRVPROXY_INERT_CHANNEL(KY, ChannelAccount, ChannelIAP);
QRVPROXY_INERT_CHANNEL(KY2, ChannelAccount, ChannelIAP);
QRVPROXY_INERT_CHANNEL(TongBu, ChannelAccount, ChannelIAP);
QRVPROXY_INERT_CHANNEL(I4, ChannelAccount, ChannelIAP);
QRVPROXY_INERT_CHANNEL(Haima2, ChannelAccount, ChannelIAP);
QRVPROXY_INERT_CHANNEL(IIApple, ChannelAccount, ChannelIAP);
QRVPROXY_INERT_CHANNEL(9377, ChannelAccount, ChannelBlog, ChannelIAP);
QRVPROXY_INERT_CHANNEL(le8, ChannelAccount, ChannelBlog, ChannelIAP);
// clang-format on

}  // namespace QRVProxy

#endif
