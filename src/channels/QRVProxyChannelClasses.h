// The classes behind one Android channel and the macros that declare them:
// the plugin class CQRVProxyPlugin<Name>, its delegate interface
// IQRVProxy<Name>PlatformDelegate with the one implementation
// CQRVProxy<Name>PlatformDelegate, and its creator __create<Name>Plugin.
// A channel's own interface holds only the operations it adds to the
// family's; a delegate derives from it beside the family's delegate, so no
// base is virtual (virtual bases cost every channel class its construction
// vtables, the larger part of the library's data).
#ifndef QRVPROXY_CHANNELS_QRVPROXYCHANNELCLASSES_H
#define QRVPROXY_CHANNELS_QRVPROXYCHANNELCLASSES_H

#include "channels/QRVProxyChannelPlugin.h"

namespace QRVProxy {

// A delegate that knows its plugin's class.
template <typename Plugin>
class CQRVProxyChannelDelegateOf : public CQRVProxyChannelDelegate {
public:
    using CQRVProxyChannelDelegate::CQRVProxyChannelDelegate;

protected:
    // The back pointer as the plugin's own class; the plugin made this delegate.
    Plugin* Owner() const { return static_cast<Plugin*>(m_pPlugin); }
};

// clang-format off
// A channel that adds no operation has the family's interface.
#define QRVPROXY_CHANNEL_INTERFACE(Name) \
    using IQRVProxy##Name##PlatformDelegate = IQRVProxyChannelPlatformDelegate

#define QRVPROXY_CHANNEL_DELEGATE_CLASS(Name) \
    class CQRVProxy##Name##PlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPlugin##Name> { \
    public: \
        using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf; \
    }

#define QRVPROXY_CHANNEL_INTERFACE_AND_DELEGATE(Name) \
    class CQRVProxyPlugin##Name; \
    QRVPROXY_CHANNEL_INTERFACE(Name); \
    QRVPROXY_CHANNEL_DELEGATE_CLASS(Name)

// The plugin over its protocol parts, in the channel's order, and its creator.
#define QRVPROXY_CHANNEL_PLUGIN(Name, ...) \
    class CQRVProxyPlugin##Name : public CQRVProxyChannelPlugin<__VA_ARGS__> { \
    public: \
        CQRVProxyPlugin##Name(); \
    protected: \
        IQRVProxyChannelPlatformDelegate* CreateDelegate() override; \
    }; \
    CQRVProxy##Name##PlatformDelegate* __create##Name##Plugin(CQRVProxyPlugin##Name* plugin)

// A channel that makes only the family's calls.
#define QRVPROXY_CHANNEL(Name, ...) \
    QRVPROXY_CHANNEL_INTERFACE_AND_DELEGATE(Name); \
    QRVPROXY_CHANNEL_PLUGIN(Name, __VA_ARGS__)
// clang-format on

}  // namespace QRVProxy

#endif
