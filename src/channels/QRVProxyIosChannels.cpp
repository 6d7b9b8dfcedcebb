/*
 * Gives each inert store plugin a constructor that passes its base a constant facts record, chosen
 * by channel kind and otherwise empty.
 */
#include "channels/QRVProxyIosChannels.h"

namespace QRVProxy {

namespace {

// Only the shape matters: no delegate is ever made.
constexpr ChannelFacts kInertKindA = {"", ChannelKind::A, "", {"", "", {}}, {"", {}}, ChannelQuirks()};
// Differs from the record above in its kind alone; the last four constructors take it. Both
// records are namespace constants, so they outlive plugins deleted during the run.
constexpr ChannelFacts kInertKindB = {"", ChannelKind::B, "", {"", "", {}}, {"", {}}, ChannelQuirks()};

}  // namespace

CQRVProxyPluginPP::CQRVProxyPluginPP() : CQRVProxyChannelPlugin(kInertKindA) {}
CQRVProxyPluginKY::CQRVProxyPluginKY() : CQRVProxyChannelPlugin(kInertKindA) {}
CQRVProxyPluginKY2::CQRVProxyPluginKY2() : CQRVProxyChannelPlugin(kInertKindA) {}
CQRVProxyPluginTongBu::CQRVProxyPluginTongBu() : CQRVProxyChannelPlugin(kInertKindA) {}
CQRVProxyPluginI4::CQRVProxyPluginI4() : CQRVProxyChannelPlugin(kInertKindA) {}
CQRVProxyPluginHaima2::CQRVProxyPluginHaima2() : CQRVProxyChannelPlugin(kInertKindB) {}
CQRVProxyPluginIIApple::CQRVProxyPluginIIApple() : CQRVProxyChannelPlugin(kInertKindB) {}
CQRVProxyPlugin9377::CQRVProxyPlugin9377() : CQRVProxyChannelPlugin(kInertKindB) {}
CQRVProxyPluginle8::CQRVProxyPluginle8() : CQRVProxyChannelPlugin(kInertKindB) {}

}  // namespace QRVProxy
