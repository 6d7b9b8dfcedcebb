// The one checked down-cast of the library: a plugin or delegate pointer as
// the class a route needs, or null when it is another (or null itself).
#ifndef QRVPROXY_PLUGIN_QRVPROXYDOWNCAST_H
#define QRVPROXY_PLUGIN_QRVPROXYDOWNCAST_H

namespace QRVProxy {

template <typename Target, typename Source>
Target* As(Source* object)
{
    return dynamic_cast<Target*>(object);
}

}  // namespace QRVProxy

#endif
