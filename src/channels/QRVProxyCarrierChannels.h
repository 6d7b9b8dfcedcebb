// The payment plugins of the mobile carriers' stores, built like the Android
// channels: facts, a delegate over the family's calls, one Java mediator.
// MM, Unicom and Egame ask the game server for an order unless the game is
// offline; the four offline stores never do. MM alone also logs in.
#ifndef QRVPROXY_CHANNELS_QRVPROXYCARRIERCHANNELS_H
#define QRVPROXY_CHANNELS_QRVPROXYCARRIERCHANNELS_H

#include <string>

#include "channels/QRVProxyAndroidChannels.h"
#include "channels/QRVProxyChannelClasses.h"
#include "plugin/QRVProxyDowncast.h"

namespace QRVProxy {

// What a carrier store adds to its channel facts; set with the chained setters.
struct CarrierQuirks {
    bool ordersOnline = false;           // order first, unless the game is offline
    bool keepsMediator = true;           // false: the Java side works in static state alone
    const char* createLog = nullptr;     // core log, once the mediator's constructor is found
    const char* initLog = nullptr;       // Android log, before anything else in Init
    const char* payLog = nullptr;        // Android log, before the payment
    const char* moreGamesLog = nullptr;  // core log, before the more-games call

    // clang-format off
    constexpr CarrierQuirks& OrdersOnline() { ordersOnline = true; return *this; }
    constexpr CarrierQuirks& DropsMediator() { keepsMediator = false; return *this; }
    constexpr CarrierQuirks& LogsCreate(const char* text) { createLog = text; return *this; }
    constexpr CarrierQuirks& LogsInit(const char* text) { initLog = text; return *this; }
    constexpr CarrierQuirks& LogsPay(const char* text) { payLog = text; return *this; }
    constexpr CarrierQuirks& LogsMoreGames(const char* text) { moreGamesLog = text; return *this; }
    // clang-format on
};

struct CarrierFacts {
    ChannelFacts channel;
    CarrierQuirks carrier;
};

// The family's init and pay calls with the carriers' order rule and lines.
class CQRVProxyCarrierDelegate : public CQRVProxyChannelDelegate {
public:
    explicit CQRVProxyCarrierDelegate(const CarrierFacts& facts)
        : CQRVProxyChannelDelegate(facts.channel), m_carrier(facts.carrier)
    {
    }

    void Init(const QRVProxyParams& params) override;
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;

protected:
    // The store's more-games page, which its SDK calls the user centre.
    void CallMoreGames();
    // Offline stores never order; an offline game pays an online store offline too.
    bool PaysOffline() const override;

    const CarrierQuirks& m_carrier;
};

// The Misc protocol part of a store with a more-games page; Interface is
// its delegate interface, which declares ShowMoreGames.
template <typename Interface>
class ChannelMisc : public IQRVProxyMiscPluginProtocol {
public:
    void ShowMoreGames() override
    {
        if (auto* delegate = As<Interface>(Channel().Delegate()))
            delegate->ShowMoreGames();
    }

protected:
    virtual CQRVProxyChannelPluginBase& Channel() = 0;
};

// clang-format off
#define QRVPROXY_CARRIER_DELEGATE_CLASS(Name) \
    class CQRVProxy##Name##PlatformDelegate : public CQRVProxyCarrierDelegate { \
    public: \
        using CQRVProxyCarrierDelegate::CQRVProxyCarrierDelegate; \
    }

#define QRVPROXY_MORE_GAMES_INTERFACE(Name) \
    class IQRVProxy##Name##PlatformDelegate { \
    public: \
        virtual ~IQRVProxy##Name##PlatformDelegate() = default; \
        virtual void ShowMoreGames() {} \
    }

#define QRVPROXY_MORE_GAMES_DELEGATE_CLASS(Name) \
    class CQRVProxy##Name##PlatformDelegate : public CQRVProxyCarrierDelegate, \
                                             public IQRVProxy##Name##PlatformDelegate { \
    public: \
        using CQRVProxyCarrierDelegate::CQRVProxyCarrierDelegate; \
        void ShowMoreGames() override { CallMoreGames(); } \
    }

// An online store with a more-games page: IAP, then Misc.
#define QRVPROXY_ONLINE_CARRIER(Name) \
    class CQRVProxyPlugin##Name; \
    QRVPROXY_MORE_GAMES_INTERFACE(Name); \
    QRVPROXY_MORE_GAMES_DELEGATE_CLASS(Name); \
    QRVPROXY_CHANNEL_PLUGIN(Name, ChannelIAP, ChannelMisc<IQRVProxy##Name##PlatformDelegate>)

// An offline store: IAP only.
#define QRVPROXY_OFFLINE_CARRIER(Name) \
    class CQRVProxyPlugin##Name; \
    QRVPROXY_CHANNEL_INTERFACE(Name); \
    QRVPROXY_CARRIER_DELEGATE_CLASS(Name); \
    QRVPROXY_CHANNEL_PLUGIN(Name, ChannelIAP)
// clang-format on

class CQRVProxyPluginMM;
using IQRVProxyMMPlatformDelegate = IQRVProxyChannelPlatformDelegate;
class CQRVProxyPluginMMDelegate : public CQRVProxyCarrierDelegate {
public:
    using CQRVProxyCarrierDelegate::CQRVProxyCarrierDelegate;
};
class CQRVProxyPluginMM : public CQRVProxyChannelPlugin<ChannelAccount, ChannelAD, ChannelIAP> {
public:
    CQRVProxyPluginMM();
    // Initialises the SDK again at every call.
    void Init(const QRVProxyParams& params) override;

protected:
    IQRVProxyChannelPlatformDelegate* CreateDelegate() override;
};
CQRVProxyPluginMMDelegate* __createMMPlugin(CQRVProxyPluginMM* plugin);

QRVPROXY_ONLINE_CARRIER(Unicom);
QRVPROXY_ONLINE_CARRIER(Egame);
QRVPROXY_OFFLINE_CARRIER(MMOffline);
QRVPROXY_OFFLINE_CARRIER(WoStoreOffline);
QRVPROXY_OFFLINE_CARRIER(AndGameOffline);
QRVPROXY_OFFLINE_CARRIER(EgameOffline);

}  // namespace QRVProxy

#endif
