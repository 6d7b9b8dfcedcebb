// The Android channel family: for each channel its plugin class
// CQRVProxyPlugin<Name>, its delegate interface IQRVProxy<Name>PlatformDelegate
// with the one implementation CQRVProxy<Name>PlatformDelegate, and its creator
// __create<Name>Plugin. Most channels are their facts alone (the table in
// QRVProxyAndroidChannelTable.cpp) and are declared with one line; the few
// with operations of their own are written out.
#ifndef QRVPROXY_CHANNELS_QRVPROXYANDROIDCHANNELS_H
#define QRVPROXY_CHANNELS_QRVPROXYANDROIDCHANNELS_H

#include <string>
#include <vector>

#include "channels/QRVProxyChannelPlugin.h"

namespace QRVProxy {

// A delegate that knows its plugin's class.
template <typename Plugin>
class CQRVProxyChannelDelegateOf : public CQRVProxyChannelDelegate {
public:
    using CQRVProxyChannelDelegate::CQRVProxyChannelDelegate;
    void SetPlugin(Plugin* plugin) { m_pOwner = plugin; }

protected:
    Plugin* m_pOwner = nullptr;
};

// clang-format off
#define QRVPROXY_CHANNEL_INTERFACE(Name) \
    class IQRVProxy##Name##PlatformDelegate : public virtual IQRVProxyChannelPlatformDelegate {}

#define QRVPROXY_CHANNEL_DELEGATE_CLASS(Name) \
    class CQRVProxy##Name##PlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPlugin##Name>, \
                                             public IQRVProxy##Name##PlatformDelegate { \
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

QRVPROXY_CHANNEL(360, ChannelAccount, ChannelIAP, ChannelAD);
QRVPROXY_CHANNEL(37wan, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(4399, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(49you, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(58play, ChannelAccount, ChannelBlog, ChannelIAP);
class CQRVProxyPlugin91;
class IQRVProxy91PlatformDelegate : public virtual IQRVProxyChannelPlatformDelegate {
public:
    virtual void LogoutAndGotoLogin() {}
    virtual std::string Get91UID() { return std::string(); }
    virtual std::string Get91SessionID() { return std::string(); }
};
QRVPROXY_CHANNEL_DELEGATE_CLASS(91);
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
CQRVProxy91PlatformDelegate* __create91Plugin(CQRVProxyPlugin91* plugin);
QRVPROXY_CHANNEL(91Wan, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(AnFeng, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(AnZhi, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(AppChina, ChannelAccount, ChannelIAP);
class CQRVProxyPluginBaidu;
QRVPROXY_CHANNEL_INTERFACE(Baidu);
class CQRVProxyBaiduPlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginBaidu>,
                                       public IQRVProxyBaiduPlatformDelegate {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;
    // An instance method of the channel's mediator object.
    void ShowUserCenter() override;
};
QRVPROXY_CHANNEL_PLUGIN(Baidu, ChannelAccount, ChannelIAP);
class CQRVProxyPluginBaiDuMove;
QRVPROXY_CHANNEL_INTERFACE(BaiDuMove);
class CQRVProxyBaiDuMovePlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginBaiDuMove>,
                                           public IQRVProxyBaiDuMovePlatformDelegate {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;
    void GameLoginFail() override;
};
class CQRVProxyPluginBaiDuMove : public CQRVProxyChannelPlugin<ChannelAccount, ChannelIAP> {
public:
    CQRVProxyPluginBaiDuMove();
    void GameLoginFail() override;

protected:
    IQRVProxyChannelPlatformDelegate* CreateDelegate() override;
};
CQRVProxyBaiDuMovePlatformDelegate* __createBaiDuMovePlugin(CQRVProxyPluginBaiDuMove* plugin);
QRVPROXY_CHANNEL(Ccplay, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(Changba, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(Ck, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(Coolpad2, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(DJ, ChannelAccount, ChannelIAP);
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
class CQRVProxyEgame2PlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginEgame2>,
                                        public IQRVProxyEgame2PlatformDelegate {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;

protected:
    bool RequestOrder(const ChannelPayment& payment, std::string& serial) override;
};
QRVPROXY_CHANNEL_PLUGIN(Egame2, ChannelAccount, ChannelIAP);
class CQRVProxyPluginGionee;
class IQRVProxyGioneePlatformDelegate : public virtual IQRVProxyChannelPlatformDelegate {
public:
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
QRVPROXY_CHANNEL(Haima, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(Huawei, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(ITools, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(JiFeng, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(Jodoplay, ChannelAccount, ChannelIAP);
class CQRVProxyPluginJoloPlay;
class IQRVProxyJoloPlayPlatformDelegate : public virtual IQRVProxyChannelPlatformDelegate {
public:
    virtual void ShowPayView() {}
    virtual std::string GetOrder() { return std::string(); }
};
// Two-phase payment: the SDK is asked first and asks for the order later.
class CQRVProxyJoloPlayPlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginJoloPlay>,
                                          public IQRVProxyJoloPlayPlatformDelegate {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;
    void ShowPayView() override;
    std::string GetOrder() override;

private:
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
QRVPROXY_CHANNEL(Kd, ChannelAccount, ChannelIAP, ChannelStatistic);
QRVPROXY_CHANNEL(Kpzs, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(KyAndroid, ChannelAccount, ChannelIAP, ChannelStatistic);
QRVPROXY_CHANNEL(lehihi, ChannelAccount, ChannelBlog, ChannelIAP);
QRVPROXY_CHANNEL(Lenovo, ChannelAccount, ChannelIAP);
class CQRVProxyPluginMeiZu;
QRVPROXY_CHANNEL_INTERFACE(MeiZu);
class CQRVProxyMeiZuPlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginMeiZu>,
                                       public IQRVProxyMeiZuPlatformDelegate {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;
    // Also gives the plugin the unit and subject prefix of its goods.
    void SetPlugin(CQRVProxyPluginMeiZu* plugin);

protected:
    std::vector<std::string> PluginFields() override;
};
class CQRVProxyPluginMeiZu : public CQRVProxyChannelPlugin<ChannelAccount, ChannelIAP> {
public:
    CQRVProxyPluginMeiZu();

    // From the reply to each order request.
    std::string m_strSign;
    std::string m_strSignType;
    std::string m_strCreateTime;
    std::string m_strUnit;
    std::string m_strSubjectPrefix;

protected:
    IQRVProxyChannelPlatformDelegate* CreateDelegate() override;
};
CQRVProxyMeiZuPlatformDelegate* __createMeiZuPlugin(CQRVProxyPluginMeiZu* plugin);
QRVPROXY_CHANNEL(Mgwyx, ChannelAccount, ChannelIAP);
class CQRVProxyPluginOppo;
QRVPROXY_CHANNEL_INTERFACE(Oppo);
class CQRVProxyOppoPlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginOppo>,
                                      public IQRVProxyOppoPlatformDelegate {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;
    void ShowUserCenter() override;
};
QRVPROXY_CHANNEL_PLUGIN(Oppo, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(Papa, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(PPS, ChannelAccount, ChannelIAP, ChannelStatistic);
QRVPROXY_CHANNEL(PPTV, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(Pyw, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(Sguo, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(Sina, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(Sohu, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(Sy37, ChannelAccount, ChannelIAP);
class CQRVProxyPluginTx;
class IQRVProxyTxPlatformDelegate : public virtual IQRVProxyChannelPlatformDelegate {
public:
    virtual void ShowPayView() {}
};
// Two-phase payment with one pending payment for the whole process.
class CQRVProxyTxPlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginTx>,
                                    public IQRVProxyTxPlatformDelegate {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;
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
class CQRVProxyTxwyPlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginTxwy>,
                                      public IQRVProxyTxwyPlatformDelegate {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;

protected:
    bool RequestOrder(const ChannelPayment& payment, std::string& serial) override;
};
QRVPROXY_CHANNEL_PLUGIN(Txwy, ChannelAccount, ChannelIAP, ChannelBlog);
QRVPROXY_CHANNEL(UC, ChannelAccount, ChannelIAP, ChannelAD, ChannelStatistic);
class CQRVProxyPluginVivo;
QRVPROXY_CHANNEL_INTERFACE(Vivo);
class CQRVProxyVivoPlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginVivo>,
                                      public IQRVProxyVivoPlatformDelegate {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;
    void Statistic(const std::string& event, const QRVProxyParams& params) override;
};
QRVPROXY_CHANNEL_PLUGIN(Vivo, ChannelAccount, ChannelIAP, ChannelStatistic);
QRVPROXY_CHANNEL(WanDouJia, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(Weibo, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(Wostore2, ChannelAccount, ChannelIAP);
class CQRVProxyPluginXiaoMi;
QRVPROXY_CHANNEL_INTERFACE(XiaoMi);
class CQRVProxyXiaoMiPlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginXiaoMi>,
                                        public IQRVProxyXiaoMiPlatformDelegate {
public:
    using CQRVProxyChannelDelegateOf::CQRVProxyChannelDelegateOf;

    // Traces the payment in the core log.
    void PayForProduct(float priceRmb, float priceYuanbao, const std::string& productId, int quantity,
                       const std::string& productName) override;
};
QRVPROXY_CHANNEL_PLUGIN(XiaoMi, ChannelAccount, ChannelIAP);
class CQRVProxyPluginXMWan;
QRVPROXY_CHANNEL_INTERFACE(XMWan);
class CQRVProxyXMWanPlatformDelegate : public CQRVProxyChannelDelegateOf<CQRVProxyPluginXMWan>,
                                       public IQRVProxyXMWanPlatformDelegate {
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
QRVPROXY_CHANNEL(xx, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(XY, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(Youku, ChannelAccount, ChannelIAP);
QRVPROXY_CHANNEL(ZhuoYou, ChannelIAP);
QRVPROXY_CHANNEL(Zhuoyou2, ChannelAccount, ChannelIAP);

}  // namespace QRVProxy

#endif
