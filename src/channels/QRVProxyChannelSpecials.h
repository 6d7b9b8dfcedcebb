// The Android channels with operations of their own beyond the family's
// calls; their facts rows and definitions come with the others' from the
// channel list, their operations are in QRVProxyChannelSpecials.cpp.
#ifndef QRVPROXY_CHANNELS_QRVPROXYCHANNELSPECIALS_H
#define QRVPROXY_CHANNELS_QRVPROXYCHANNELSPECIALS_H

#include <string>
#include <vector>

#include "channels/QRVProxyChannelClasses.h"

namespace QRVProxy {

// Declared ahead because the delegate's base takes the plugin type as a template argument, while
// the plugin class comes after the delegate. An incomplete type is enough for that; code that
// touches the plugin's members has to wait for the full class.
class CQRVProxyPlugin91;
// The defaults do nothing or return an empty string, so a delegate may leave any of them out, and
// a caller must take an empty id as a normal answer. CQRVProxy91PlatformDelegate keeps all three
// defaults.
class IQRVProxy91PlatformDelegate {
public:
    virtual ~IQRVProxy91PlatformDelegate() = default;
    virtual void LogoutAndGotoLogin() {}
    virtual std::string Get91UID() { return std::string(); }
    virtual std::string Get91SessionID() { return std::string(); }
};
// The two bases are separate subobjects with different addresses. Code that holds the family's
// delegate interface needs a checked cast to reach the 91 calls; reinterpreting the pointer would
// call through the wrong table.
class CQRVProxy91PlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPlugin91>,
                                    public IQRVProxy91PlatformDelegate {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;
};
// Its LogoutAndGotoLogin and the two id getters are declared here and not as overrides, so a
// caller needs this concrete type to use them. It is the one plugin in this header that lists
// ChannelAD.
class CQRVProxyPlugin91 : public CQRVProxyChannelPlugin<ChannelAccount, ChannelAD, ChannelIAP> {
public:
    CQRVProxyPlugin91();
    // Orientation and debug mode reach a delegate that ignores them.
    void SetDeviceOrientation(DeviceOrientation orientation) override;
    void SetDebugMode(bool on) override;
    void LogoutAndGotoLogin();
    std::string Get91UID();
    std::string Get91SessionID();

protected:
    IQRVProxyChannelPlatformDelegate* CreateDelegate() override;
};
// The return type is the concrete delegate, so both of its bases are in reach. Once the pointer is
// handed on as the family's interface, the 91 calls are out of sight until it is cast back.
CQRVProxy91PlatformDelegate* __create91Plugin(CQRVProxyPlugin91* plugin);
class CQRVProxyPluginBaidu;
QRVPROXY_CHANNEL_INTERFACE(Baidu);
class CQRVProxyBaiduPlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginBaidu> {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;
    // An instance method of the channel's mediator object.
    void ShowUserCenter() override;
};
// The plugin adds no members of its own, so the macro with the channel name and its capabilities
// is enough. Channels whose plugin has extra methods or fields spell the class out instead.
QRVPROXY_CHANNEL_PLUGIN(Baidu, ChannelAccount, ChannelIAP);
class CQRVProxyPluginBaiDuMove;
QRVPROXY_CHANNEL_INTERFACE(BaiDuMove);
class CQRVProxyBaiDuMovePlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginBaiDuMove> {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;
    // Being an override, this is already an operation of the family's delegate. The channel
    // therefore needs no extra interface of its own, unlike 91, Gionee, JoloPlay and Tx.
    void GameLoginFail() override;
};
class CQRVProxyPluginBaiDuMove : public CQRVProxyChannelPlugin<ChannelAccount, ChannelIAP> {
public:
    CQRVProxyPluginBaiDuMove();
    // Also an override, so code that holds the plugin by a family base class reaches this version
    // without a cast.
    void GameLoginFail() override;

protected:
    IQRVProxyChannelPlatformDelegate* CreateDelegate() override;
};
CQRVProxyBaiDuMovePlatformDelegate* __createBaiDuMovePlugin(CQRVProxyPluginBaiDuMove* plugin);
// The channel changes nothing in its delegate, so interface and delegate come from one macro. The
// plugin is written out for its two string fields.
QRVPROXY_CHANNEL_INTERFACE_AND_DELEGATE(DuoKoo);
class CQRVProxyPluginDuoKoo : public CQRVProxyChannelPlugin<ChannelAccount, ChannelIAP> {
public:
    CQRVProxyPluginDuoKoo();

    // Kept for the channel; nothing sets them.
    std::string m_strDuoKooUid;
    std::string m_strDuoKooSession;

protected:
    IQRVProxyChannelPlatformDelegate* CreateDelegate() override;
};
CQRVProxyDuoKooPlatformDelegate* __createDuoKooPlugin(CQRVProxyPluginDuoKoo* plugin);
class CQRVProxyPluginEgame2;
QRVPROXY_CHANNEL_INTERFACE(Egame2);
// An offline game pays without an order.
class CQRVProxyEgame2PlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginEgame2> {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;

protected:
    // A const query: it can answer from existing state but cannot record anything in the
    // delegate's ordinary fields.
    bool PaysOffline() const override;
};
QRVPROXY_CHANNEL_PLUGIN(Egame2, ChannelAccount, ChannelIAP);
class CQRVProxyPluginGionee;
// The default does nothing, so a delegate without token handling could still be called through
// this interface. The Gionee delegate replaces it.
class IQRVProxyGioneePlatformDelegate {
public:
    virtual ~IQRVProxyGioneePlatformDelegate() = default;
    virtual void SetTokenUsed() {}
};
class CQRVProxyGioneePlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginGionee>,
                                        public IQRVProxyGioneePlatformDelegate {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;
    void SetTokenUsed() override;
};
class CQRVProxyPluginGionee : public CQRVProxyChannelPlugin<ChannelAccount, ChannelIAP> {
public:
    CQRVProxyPluginGionee();
    // The game login has started with the channel's token.
    void SetTokenUsed();

protected:
    IQRVProxyChannelPlatformDelegate* CreateDelegate() override;
};
CQRVProxyGioneePlatformDelegate* __createGioneePlugin(CQRVProxyPluginGionee* plugin);
class CQRVProxyPluginJoloPlay;
// With the defaults, showing the pay view does nothing and the order is an empty string. The
// JoloPlay delegate overrides both, since each belongs to a phase of its payment.
class IQRVProxyJoloPlayPlatformDelegate {
public:
    virtual ~IQRVProxyJoloPlayPlatformDelegate() = default;
    virtual void ShowPayView() {}
    virtual std::string GetOrder() { return std::string(); }
};
// Two-phase payment: the SDK is asked first and asks for the order later.
class CQRVProxyJoloPlayPlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginJoloPlay>,
                                          public IQRVProxyJoloPlayPlatformDelegate {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;
    // Both prices are float: whole numbers are exact up to 16777216, but a price such as 6.99 is
    // stored rounded, so comparing it with the double 6.99 by == fails.
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;
    void ShowPayView() override;
    std::string GetOrder() override;

private:
    // One slot for each delegate, bridging the time between the two phases. It can describe a
    // single payment, so a second one started before the first has its order has no place of its
    // own.
    ChannelPayment m_pendingPayment;
};
class CQRVProxyPluginJoloPlay : public CQRVProxyChannelPlugin<ChannelAccount, ChannelIAP> {
public:
    CQRVProxyPluginJoloPlay();
    void ShowPayView();
    std::string GetOrder();

protected:
    IQRVProxyChannelPlatformDelegate* CreateDelegate() override;
};
CQRVProxyJoloPlayPlatformDelegate* __createJoloPlayPlugin(CQRVProxyPluginJoloPlay* plugin);
class CQRVProxyPluginMeiZu;
QRVPROXY_CHANNEL_INTERFACE(MeiZu);
class CQRVProxyMeiZuPlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginMeiZu> {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;

protected:
    // Gives the plugin the unit and subject prefix of its goods; the channel
    // logs its creation here.
    void OnSetPlugin() override;
    // A plain list without names: whoever reads it can tell the values apart by position alone, so
    // adding or reordering entries changes what the reader gets.
    std::vector<std::string> PluginFields() override;
};
// The order fields are single strings, so they describe the latest reply only; values needed for
// an earlier order must be copied out before the next request.
class CQRVProxyPluginMeiZu : public CQRVProxyChannelPlugin<ChannelAccount, ChannelIAP> {
public:
    CQRVProxyPluginMeiZu();

    // From the reply to each order request.
    std::string m_strSign;
    std::string m_strSignType;
    std::string m_strCreateTime;
    // The delegate's OnSetPlugin supplies this and the prefix below, so unlike the three fields
    // above they do not wait for an order reply.
    std::string m_strUnit;
    std::string m_strSubjectPrefix;

protected:
    IQRVProxyChannelPlatformDelegate* CreateDelegate() override;
};
CQRVProxyMeiZuPlatformDelegate* __createMeiZuPlugin(CQRVProxyPluginMeiZu* plugin);
class CQRVProxyPluginOppo;
QRVPROXY_CHANNEL_INTERFACE(Oppo);
class CQRVProxyOppoPlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginOppo> {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;
    void ShowUserCenter() override;
};
QRVPROXY_CHANNEL_PLUGIN(Oppo, ChannelAccount, ChannelIAP);
class CQRVProxyPluginTx;
class IQRVProxyTxPlatformDelegate {
public:
    virtual ~IQRVProxyTxPlatformDelegate() = default;
    virtual void ShowPayView() {}
};
// Two-phase payment with one pending payment for the whole process.
class CQRVProxyTxPlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginTx>,
                                    public IQRVProxyTxPlatformDelegate {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;
    // The class has no field for the pending payment, in contrast to JoloPlay. Since that payment
    // belongs to the process, deleting this delegate does not by itself clear it.
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;
    void ShowPayView() override;
};
class CQRVProxyPluginTx : public CQRVProxyChannelPlugin<ChannelAccount, ChannelBlog, ChannelIAP> {
public:
    CQRVProxyPluginTx();
    void ShowPayView();

protected:
    IQRVProxyChannelPlatformDelegate* CreateDelegate() override;
};
CQRVProxyTxPlatformDelegate* __createTxPlugin(CQRVProxyPluginTx* plugin);
class CQRVProxyPluginTxwy;
QRVPROXY_CHANNEL_INTERFACE(Txwy);
// The channel's SDK creates its own orders.
class CQRVProxyTxwyPlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginTxwy> {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;

protected:
    // The order, traced before the payment takes it.
    bool RequestOrder(const ChannelPayment& payment, std::string& serial) override;
};
QRVPROXY_CHANNEL_PLUGIN(Txwy, ChannelAccount, ChannelIAP, ChannelBlog);
class CQRVProxyPluginVivo;
QRVPROXY_CHANNEL_INTERFACE(Vivo);
class CQRVProxyVivoPlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginVivo> {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;
    // Both arguments are references to the caller's objects, so anything needed after the call
    // returns has to be copied.
    void Statistic(const std::string& event, const QRVProxyParams& params) override;
};
// ChannelStatistic is in this list and in no other in this header, matching the delegate's own
// Statistic operation.
QRVPROXY_CHANNEL_PLUGIN(Vivo, ChannelAccount, ChannelIAP, ChannelStatistic);
class CQRVProxyPluginXiaoMi;
QRVPROXY_CHANNEL_INTERFACE(XiaoMi);
// Both the payment entry and the order step are replaced here for the sake of a trace. An override
// takes the place of the base's version, so each still has to pass the work and its result on.
class CQRVProxyXiaoMiPlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginXiaoMi> {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;

    // Traces the payment in the core log.
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;

protected:
    // The order, traced before the payment takes it.
    bool RequestOrder(const ChannelPayment& payment, std::string& serial) override;
};
QRVPROXY_CHANNEL_PLUGIN(XiaoMi, ChannelAccount, ChannelIAP);
class CQRVProxyPluginXMWan;
QRVPROXY_CHANNEL_INTERFACE(XMWan);
class CQRVProxyXMWanPlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginXMWan> {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;

protected:
    std::vector<std::string> PluginFields() override;
};
class CQRVProxyPluginXMWan : public CQRVProxyChannelPlugin<ChannelAccount, ChannelIAP> {
public:
    CQRVProxyPluginXMWan();

    // The order fields of the reply to each order request.
    std::string m_strSerial;
    // Amounts are held as text. Compared as strings, "10" sorts before "9", so they need
    // converting before any arithmetic or ordering.
    std::string m_strAmount;
    std::string m_strAppUserID;
    std::string m_strAppOrderID;
    std::string m_strAppExt1;
    std::string m_strAppExt2;
    std::string m_strCost;

protected:
    IQRVProxyChannelPlatformDelegate* CreateDelegate() override;
};
CQRVProxyXMWanPlatformDelegate* __createXMWanPlugin(CQRVProxyPluginXMWan* plugin);

}  // namespace QRVProxy

#endif
