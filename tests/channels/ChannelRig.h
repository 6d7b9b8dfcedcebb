// One channel plugin on the shared rig: a fresh proxy started for a channel
// id whose host answers every synchronous transfer with an order reply, and
// what the channel table's expressions mean for the default player.
#ifndef QRV_TESTS_CHANNELS_CHANNELRIG_H
#define QRV_TESTS_CHANNELS_CHANNELRIG_H

#include <string>
#include <vector>

#include "ChannelTable.h"
#include "qrvproxysdk/QRVProxyParams.h"
#include "support/JavaRecorder.h"
#include "support/ProxyRig.h"

namespace qrvtest {

class ChannelRig : public ProxyRig {
protected:
    void SetUp() override;

    // A fresh proxy for the id's plugin, initialised with every Init key of
    // the member set, the player data and the login word, port and notify URL.
    void Start(const ChannelMember& member, const std::string& id, int orientation = 1);
    // The same with the Init parameters given.
    void Start(const std::string& id, int orientation, const QRVProxy::QRVProxyParams& params);
    // A fresh proxy listing the id, with the player data set; no plugin yet.
    void Boot(const std::string& id, int orientation = 1);

    // "event_pay" for 2 "gem" "Gems" at priceRmb RMB and 65 yuanbao.
    static void Pay(const std::string& priceRmb = "6.5");
    // The same product straight to the payment plugin, below the bridge's
    // refusal of prices it cannot pay honestly.
    static void PayPlugin(float priceRmb);

    // Every Init key of the member set to its own value (see InitValues).
    static QRVProxy::QRVProxyParams InitParams(const ChannelMember& member, const std::string& id);
    // What the member's expressions name, for the given orientation.
    static ChannelValues Values(const ChannelMember& member, int orientation = 1);
    static std::vector<JavaCall> Expected(const ChannelMember& member, const std::vector<ChannelCall>& calls,
                                          const ChannelValues& values);
    static std::string ExpectedOrderUrl(const ChannelMember& member, const std::string& id);

    // URLs given to the host's synchronous transfer, and what it answers.
    static std::vector<std::string>& Urls() { return RecordingHost::Urls(); }
    static std::string& Reply() { return RecordingHost::Reply(); }
};

// The order reply every test gets unless it sets another.
extern const char* const kOrderReply;

}  // namespace qrvtest

#endif
