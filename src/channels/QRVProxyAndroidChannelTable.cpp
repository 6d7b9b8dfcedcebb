// The facts of every Android channel: its mediator class, kind, the init
// and pay calls of its Java mediator and its departures from the standard
// calls. Argument names follow the values they carry.
#include "channels/QRVProxyAndroidChannels.h"

#include "channels/QRVProxyChannelArgs.h"
#include "jni/QRVProxyJavaMember.h"

namespace QRVProxy {

namespace {

using Text = std::string;

// clang-format off
constexpr ChannelFacts k360Facts = {"CQRVProxyPlugin360", ChannelKind::A, "sdk/proxy/android_360/QRVProxy360SdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(int, Text, Text)>(),
     {kOrientation01, Param("app_name"), Param("key_360_rate")}},
    {JavaSignatureOf<void(Text, Text, Text, Text, Text, int, Text, Text)>(),
     {kProductId, kProductName, kPassport, kRoleID, kRoleName, kIntPriceRmb, kOrderSerial, kNotifyUrl}, OrderTag::Fixed, "zol_android_360"},
    ChannelQuirks().ExitAd("sdkQuit").LogsIsLogin().LogsInitBanner()};

constexpr ChannelFacts k37wanFacts = {"CQRVProxyPlugin37wan", ChannelKind::A, "sdk/proxy/android_37wan/QRVProxy37wanSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text)>(),
     {Param("PT_37wan_app_id"), Param("PT_37wan_app_key")}},
    {JavaSignatureOf<void(Text, int, Text)>(),
     {kProductName, kIntPriceRmb, Join(ChannelValue::ServerID, '`', ChannelValue::OrderSerial)}},
    ChannelQuirks().LogsIsLogin().LogsPayStart().LogsInitName()};

constexpr ChannelFacts k4399Facts = {"CQRVProxyPlugin4399", ChannelKind::B, "sdk/proxy/android_4399/QRVProxy4399SdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, int)>(),
     {kEmpty, Param("s4399_app_key"), kIsOrientation1}},
    {JavaSignatureOf<void(Text, Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kServerID, kQuantity, kPriceRmb}},
    ChannelQuirks()};

constexpr ChannelFacts k49youFacts = {"CQRVProxyPlugin49you", ChannelKind::A, "sdk/proxy/android_49you/QRVProxy49youSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, Text, Text)>(),
     {Param("PT_49you_app_id"), Param("PT_49you_app_key"), Param("PT_49you_app_agent"), Param("PT_49you_app_server_id")}},
    {JavaSignatureOf<void(Text, int, Text)>(),
     {Join(ChannelValue::ServerID, '`', ChannelValue::OrderSerial), kIntPriceRmb, kOrderSerial}},
    ChannelQuirks().LogsIsLogin().LogsPayStart().LogsInitName()};

constexpr ChannelFacts k58playFacts = {"CQRVProxyPlugin58play", ChannelKind::B, "sdk/proxy/android_58play/QRVProxy58playSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text)>(),
     {kEmpty, Param("tw_58play_gamesn")}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks().Shares(ShareCall::Texts)};

constexpr ChannelFacts k91Facts = {"CQRVProxyPlugin91", ChannelKind::A, "sdk/proxy/android_91/QRVProxy91SdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text)>(),
     {Param("sj91_app_id"), Param("sj91_app_key")}},
    {JavaSignatureOf<void(Text, Text, Text, int, float, Text)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb, kServerID}},
    ChannelQuirks().LogsIsLogin()};

constexpr ChannelFacts k91WanFacts = {"CQRVProxyPlugin91Wan", ChannelKind::B, "sdk/proxy/android_91wan/QRVProxy91WanSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, Text, Text, int)>(),
     {Param("s91wan_app_id"), Param("s91wan_app_key"), Param("s91wan_login_key"), Param("s91wan_pay_key"), kIsOrientation1}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks().OnGameLoginFinish(GameLoginFinishCall::RoleAndServer)};

constexpr ChannelFacts kAnFengFacts = {"CQRVProxyPluginAnFeng", ChannelKind::B, "sdk/proxy/android_anfeng/QRVProxyAnFengSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, Text)>(),
     {Param("anfeng_app_name"), Param("anfeng_app_id"), Param("anfeng_app_key")}},
    {JavaSignatureOf<void(Text, Text, Text, int, float, Text)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb, kNotifyUrl}},
    ChannelQuirks().OnGameLoginFinish(GameLoginFinishCall::RoleAndServer)};

constexpr ChannelFacts kAnZhiFacts = {"CQRVProxyPluginAnZhi", ChannelKind::A, "sdk/proxy/android_anzhi/QRVProxyAnZhiSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, Text, int, Text)>(),
     {Param("anzhi_app_id"), Param("anzhi_app_secret"), Param("anzhi_game_name"), kOrientation01Or4, Param("anzhi_channel")}},
    {JavaSignatureOf<void(Text, int, Text)>(),
     {Join(ChannelValue::ServerID, '`', ChannelValue::OrderSerial), kIntPriceRmb, kProductName}},
    ChannelQuirks().ShowsUserCenter().LogsIsLogin().LogsPayStart()};

constexpr ChannelFacts kAppChinaFacts = {"CQRVProxyPluginAppChina", ChannelKind::B, "sdk/proxy/android_appchina/QRVProxyAppChinaSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, Text, Text, int)>(),
     {Param("appchina_app_id"), Param("appchina_app_key"), Param("appchina_app_id_pay"), Param("appchina_app_key_pay"), kOrientation}},
    {JavaSignatureOf<void(Text, Text, Text, int, float, Text)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb, Join(ChannelValue::ServerID, '`', ChannelValue::Passport)}},
    ChannelQuirks()};

constexpr ChannelFacts kBaiduFacts = {"CQRVProxyPluginBaidu", ChannelKind::A, "sdk/proxy/android_baidu/QRVProxyBaiduSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(int, Text, Text)>(),
     {kOrientation01, Param("baidu_app_id"), Param("baidu_app_key")}},
    {JavaSignatureOf<void(Text, Text, float, Text, Text)>(),
     {kProductName, kOrderSerial, kPriceRmb, Join(ChannelValue::ServerID, ',', ChannelValue::Passport), kNotifyUrl}},
    ChannelQuirks().NoAccountSwitch().LogsIsLogin().QuietEmptySerial()};

constexpr ChannelFacts kBaiDuMoveFacts = {"CQRVProxyPluginBaiDuMove", ChannelKind::A, "sdk/proxy/android_baiduyd/QRVProxyBaiduMoveSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, int)>(),
     {Param("baidumove_app_key"), Param("baidumove_app_id"), kIsOrientation1}},
    {JavaSignatureOf<void(Text, Text, int, Text)>(),
     {kProductName, kServerID, kIntPriceRmb, kOrderSerial}},
    ChannelQuirks().LogsIsLogin().LogsPayStart()};

constexpr ChannelFacts kCcplayFacts = {"CQRVProxyPluginCcplay", ChannelKind::B, "sdk/proxy/android_ccplay/QRVProxyCcplaySdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, Text, Text)>(),
     {Param("ccplay_app_id"), Param("ccplay_app_conversion_id"), Param("ccplay_dev_key"), Param("ccplay_channel")}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks()};

constexpr ChannelFacts kChangbaFacts = {"CQRVProxyPluginChangba", ChannelKind::B, "sdk/proxy/android_changba/QRVProxyChangbaSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(int, Text, Text, Text, Text, Text, Text, Text)>(),
     {kOrientation01, Param("changba_app_id"), Param("changba_app_pay_id"), Param("changba_app_key"), Param("changba_app_secret"), Param("changba_app_vkey"), Param("changba_app_pkey"), Param("changba_app_url")}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks()};

constexpr ChannelFacts kCkFacts = {"CQRVProxyPluginCk", ChannelKind::B, "sdk/proxy/android_ck/QRVProxyCkSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text)>(),
     {Param("ck_app_id"), Param("ck_channel_id")}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks()};

constexpr ChannelFacts kCoolpad2Facts = {"CQRVProxyPluginCoolpad2", ChannelKind::B, "sdk/proxy/android_coolpad2/QRVProxyCoolpad2SdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, int)>(),
     {Param("coolpad2_app_id"), Param("coolpad2_app_key"), kIsOrientation1}},
    {JavaSignatureOf<void(Text, Text, Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kPassport, kLoginWord, kQuantity, kPriceRmb}, OrderTag::Fixed, "zol_android_coolpad2"},
    ChannelQuirks()};

constexpr ChannelFacts kDJFacts = {"CQRVProxyPluginDJ", ChannelKind::A, "sdk/proxy/android_downjoy/QRVDownJoySdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, Text, Text)>(),
     {Param("downjoy_app_id"), Param("downjoy_app_key"), Param("downjoy_app_server_seq_num"), Param("downjoy_app_merchant_id")}},
    {JavaSignatureOf<void(Text, int, Text)>(),
     {Join(ChannelValue::ServerID, '`', ChannelValue::OrderSerial), kIntPriceRmb, kProductName}},
    ChannelQuirks().OnGameLoginFinish(GameLoginFinishCall::RoleAndServer).LogsIsLogin().QuietEmptySerial()};

constexpr ChannelFacts kDuoKooFacts = {"CQRVProxyPluginDuoKoo", ChannelKind::A, "sdk/proxy/android_duoku/QRVProxyDuoKooSdkLibMediator",
    {"Init", JavaSignatureOf<void()>(),
     {}},
    {JavaSignatureOf<void(Text, Text, int, Text)>(),
     {kProductName, kOrderSerial, kIntPriceRmb, Join(ChannelValue::ServerID, '`', ChannelValue::Empty)}},
    ChannelQuirks().LogsIsLogin().QuietEmptySerial()};

constexpr ChannelFacts kEgame2Facts = {"CQRVProxyPluginEgame2", ChannelKind::B, "sdk/proxy/android_egame2/QRVProxyEgame2SdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text)>(),
     {Param("egame2_app_clientId"), kEmpty}},
    {JavaSignatureOf<void(Text, Text, Text, float)>(),
     {kProductName, kOrderSerial, Join(ChannelValue::ServerID, ',', ChannelValue::Passport), kPriceRmb}},
    ChannelQuirks().QuietEmptySerial()};

constexpr ChannelFacts kGioneeFacts = {"CQRVProxyPluginGionee", ChannelKind::A, "sdk/proxy/android_gionee/QRVProxyGioneeSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text)>(),
     {Param("gionee_app_id")}},
    {JavaSignatureOf<void(Text, int, Text)>(),
     {kOrderSerial, kIntPriceRmb, kProductName}, OrderTag::Fixed, "zol_android_jinli"},
    ChannelQuirks().LogsIsLogin().LogsPayStart()};

constexpr ChannelFacts kHaimaFacts = {"CQRVProxyPluginHaima", ChannelKind::A, "sdk/proxy/android_haima/QRVProxyHaimaSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, int)>(),
     {Param("haima_game_name"), kOrientation}},
    {JavaSignatureOf<void(Text, Text, Text, int, float, Text)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb, Join(ChannelValue::ServerID, '_', ChannelValue::Passport)}},
    ChannelQuirks().ShowsUserCenter()};

constexpr ChannelFacts kHuaweiFacts = {"CQRVProxyPluginHuawei", ChannelKind::B, "sdk/proxy/android_huawei/QRVProxyHuaweiSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, Text, Text, Text)>(),
     {Param("huawei_app_id"), Param("huawei_pay_id"), Param("huawei_private_fb_key"), Param("huawei_pay_public_key"), Param("huawei_pay_private_key")}},
    {JavaSignatureOf<void(Text, Text, Text, int, float, Text)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb, Join(ChannelValue::ServerID, '`', ChannelValue::Passport)}},
    ChannelQuirks().OnGameLoginFinish(GameLoginFinishCall::RoleNameAndId)};

constexpr ChannelFacts kIToolsFacts = {"CQRVProxyPluginITools", ChannelKind::A, "sdk/proxy/android_itools/QRVProxyItoolsSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text)>(),
     {kEmpty, kEmpty}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks().ShowsUserCenter()};

constexpr ChannelFacts kJiFengFacts = {"CQRVProxyPluginJiFeng", ChannelKind::B, "sdk/proxy/android_jifeng/QRVProxyJiFengSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void()>(),
     {}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {Join(ChannelValue::OrderSerial, '`', ChannelValue::Passport), kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks()};

constexpr ChannelFacts kJodoplayFacts = {"CQRVProxyPluginJodoplay", ChannelKind::B, "sdk/proxy/android_jodoplay/QRVProxyJodoplaySdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text)>(),
     {kEmpty, kEmpty}},
    {JavaSignatureOf<void(Text, Text, Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kServerID, kPassport, kQuantity, kPriceRmb}},
    ChannelQuirks()};

constexpr ChannelFacts kJoloPlayFacts = {"CQRVProxyPluginJoloPlay", ChannelKind::A, "sdk/proxy/android_joloplay/QRVProxyJoloPlaySdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(int, Text, Text, Text)>(),
     {kIsOrientation1, Param("joloplay_app_id"), Param("joloplay_game_name"), Param("joloplay_app_key")}},
    {JavaSignatureOf<void(int, Text, Text, Text, Text)>(),
     {kIntPriceRmb, kProductId, kPassport, kProductName, kNotifyUrl}},
    ChannelQuirks().LogsIsLogin()};

constexpr ChannelFacts kKdFacts = {"CQRVProxyPluginKd", ChannelKind::B, "sdk/proxy/android_kd/QRVProxyKdSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text)>(),
     {kEmpty, kEmpty}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks()};

constexpr ChannelFacts kKpzsFacts = {"CQRVProxyPluginKpzs", ChannelKind::B, "sdk/proxy/android_kpzs/QRVProxyKpzsSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text)>(),
     {kEmpty, Param("kpzs_game_name")}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks().OnGameLoginFinish(GameLoginFinishCall::RoleNameAndId)};

constexpr ChannelFacts kKyAndroidFacts = {"CQRVProxyPluginKyAndroid", ChannelKind::B, "sdk/proxy/android_ky/QRVProxyKySdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text)>(),
     {kEmpty, kEmpty}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks().OnGameLoginFinish(GameLoginFinishCall::Passport)};

constexpr ChannelFacts klehihiFacts = {"CQRVProxyPluginlehihi", ChannelKind::B, "sdk/proxy/android_lehihi/QRVProxyLehihiSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, Text)>(),
     {Param("lehihi_app_gameid"), Param("lehihi_app_key"), Param("lehihi_app_pid")}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks()};

constexpr ChannelFacts kLenovoFacts = {"CQRVProxyPluginLenovo", ChannelKind::A, "sdk/proxy/android_lenovo/QRVProxyLenovoSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(int, Text, Text)>(),
     {kIsOrientation1, Param("lenovo_app_id"), Param("lenovo_app_key")}},
    {JavaSignatureOf<void(int, Text, Text, Text, Text)>(),
     {kIntPriceRmb, kProductId, kOrderSerial, Join(ChannelValue::ServerID, '`', ChannelValue::Passport), kNotifyUrl}},
    ChannelQuirks().LogsIsLogin().QuietEmptySerial()};

constexpr ChannelFacts kMeiZuFacts = {"CQRVProxyPluginMeiZu", ChannelKind::B, "sdk/proxy/android_meizu/QRVProxyMeiZuSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text)>(),
     {Param("meizu_app_id"), Param("meizu_app_key")}},
    {JavaSignatureOf<void(Text, Text, Text, int, float, Text, Text, Text, Text, Text, Text)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb, kServerID, kPluginFields}, OrderTag::OwnName},
    ChannelQuirks()};

constexpr ChannelFacts kMgwyxFacts = {"CQRVProxyPluginMgwyx", ChannelKind::B, "sdk/proxy/android_mgwyx/QRVProxyMgwyxSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, int)>(),
     {kEmpty, kEmpty, kIsOrientation1}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks()};

constexpr ChannelFacts kOppoFacts = {"CQRVProxyPluginOppo", ChannelKind::A, "sdk/proxy/android_oppo/QRVProxyOppoSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, int)>(),
     {Param("oppo_app_key"), Param("oppo_app_secret"), kIsOrientation1}},
    {JavaSignatureOf<void(Text, Text, int, Text, Text)>(),
     {kServerID, kOrderSerial, kIntPriceRmb, kProductName, kNotifyUrl}},
    ChannelQuirks().LogsIsLogin().QuietEmptySerial()};

constexpr ChannelFacts kPapaFacts = {"CQRVProxyPluginPapa", ChannelKind::B, "sdk/proxy/android_papa/QRVProxyPapaSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, Text, Text)>(),
     {Param("papa_app_name"), Param("papa_app_key"), Param("papa_app_private_key"), Param("papa_app_secret_key")}},
    {JavaSignatureOf<void(Text, Text, Text, int, float, Text)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb, kNotifyUrl}},
    ChannelQuirks()};

constexpr ChannelFacts kPPSFacts = {"CQRVProxyPluginPPS", ChannelKind::B, "sdk/proxy/android_pps/QRVProxyPPSSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text)>(),
     {Param("pps_app_gameid")}},
    {JavaSignatureOf<void(Text, Text, Text, int, float, Text, Text, Text)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb, kRoleID, kServerID, kPassport}},
    ChannelQuirks()};

constexpr ChannelFacts kPPTVFacts = {"CQRVProxyPluginPPTV", ChannelKind::B, "sdk/proxy/android_pptv/QRVProxyPPTVSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text)>(),
     {Param("pptv_app_gid"), Param("pptv_app_key")}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks()};

constexpr ChannelFacts kPywFacts = {"CQRVProxyPluginPyw", ChannelKind::B, "sdk/proxy/android_pyw/QRVProxyPywSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, int)>(),
     {Param("pyw_game_key"), kIsOrientation1}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks()};

constexpr ChannelFacts kSguoFacts = {"CQRVProxyPluginSguo", ChannelKind::B, "sdk/proxy/android_sguo/QRVProxySguoSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text)>(),
     {kEmpty, kEmpty}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks()};

constexpr ChannelFacts kSinaFacts = {"CQRVProxyPluginSina", ChannelKind::B, "sdk/proxy/android_sinanew/QRVProxySinaSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text)>(),
     {Param("sina_app_key"), Param("sina_app_secret")}},
    {JavaSignatureOf<void(Text, Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kServerID, kQuantity, kPriceRmb}},
    ChannelQuirks()};

constexpr ChannelFacts kSohuFacts = {"CQRVProxyPluginSohu", ChannelKind::B, "sdk/proxy/android_sohu/QRVProxySohuSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, Text)>(),
     {kEmpty, kEmpty, kEmpty}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks()};

constexpr ChannelFacts kSy37Facts = {"CQRVProxyPluginSy37", ChannelKind::A, "sdk/proxy/android_37/QRVProxySy37SdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text)>(),
     {Param("PT_37wan_app_id"), Param("PT_37wan_app_key")}},
    {JavaSignatureOf<void(Text, int, Text)>(),
     {kProductName, kIntPriceRmb, Join(ChannelValue::ServerID, '`', ChannelValue::OrderSerial)}},
    ChannelQuirks().LogsIsLogin().LogsPayStart().LogsInitName()};

constexpr ChannelFacts kTxFacts = {"CQRVProxyPluginTx", ChannelKind::B, "sdk/proxy/android_tx/QRVProxyTxSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, Text, Text, Text, Text)>(),
     {Param("tx_qq_app_id"), Param("tx_qq_app_key"), Param("tx_wx_app_id"), Param("tx_msdk_key"), Param("tx_mta_conversion_id"), Param("tx_mta_conversion_key")}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kEmpty, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks().OnGameLoginFinish(GameLoginFinishCall::RoleAndServer).Shares(ShareCall::TitleAndTexts).SharesResult(ShareResult::LoggedText)};

constexpr ChannelFacts kTxwyFacts = {"CQRVProxyPluginTxwy", ChannelKind::B, "sdk/proxy/android_txwy/QRVProxyTxwySdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, Text)>(),
     {Param("txwy_id"), Param("txwy_key"), Param("txwy_fuid")}},
    {JavaSignatureOf<void(Text, Text, int, float)>(),
     {kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks().Shares(ShareCall::Texts).SharesResult(ShareResult::TxwyIos)};

constexpr ChannelFacts kUCFacts = {"CQRVProxyPluginUC", ChannelKind::A, "sdk/proxy/android_uc/QRVProxyUCSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(int, int, int)>(),
     {IntParam("uc_app_cpid"), IntParam("uc_app_gameid"), kOrientation01}},
    {JavaSignatureOf<void(Text, Text, float, Text, Text, Text)>(),
     {kProductName, kOrderSerial, kPriceRmb, Join(ChannelValue::ServerID, '_', ChannelValue::OrderSerial), kRoleID, kRoleName}},
    ChannelQuirks().OnGameLoginFinish(GameLoginFinishCall::RoleAndServer).ExitAd("SendShowExitAdMessageToHandler", "ShowExitAd").LogsIsLogin().QuietEmptySerial()};

constexpr ChannelFacts kVivoFacts = {"CQRVProxyPluginVivo", ChannelKind::B, "sdk/proxy/android_vivo/QRVProxyVivoSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text)>(),
     {Param("vivo_app_id"), kEmpty}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}, OrderTag::Fixed, "zol_android_vivo"},
    ChannelQuirks()};

constexpr ChannelFacts kWanDouJiaFacts = {"CQRVProxyPluginWanDouJia", ChannelKind::A, "sdk/proxy/android_wandoujia/QRVProxyWanDouJiaSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, int)>(),
     {Param("wandoujia_app_key"), Param("wandoujia_app_id"), kIsOrientation1}},
    {JavaSignatureOf<void(Text, Text, int, Text, Text)>(),
     {kProductId, kProductName, kIntPriceRmb, kOrderSerial, kServerID}},
    ChannelQuirks().LogsIsLogin().LogsPayStart().LogsInitName().LogsInitBanner()};

constexpr ChannelFacts kWeiboFacts = {"CQRVProxyPluginWeibo", ChannelKind::A, "sdk/proxy/android_weibo/QRVProxyWeiboSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, int)>(),
     {Param("weibo_app_key"), Param("weibo_app_id"), kIsOrientation1}},
    {JavaSignatureOf<void(Text, Text, Text, Text, Text, int, Text)>(),
     {kProductId, kProductName, kServerID, kRoleID, kRoleName, kIntPriceRmb, kOrderSerial}},
    ChannelQuirks().LogsIsLogin().LogsPayStart()};

constexpr ChannelFacts kWostore2Facts = {"CQRVProxyPluginWostore2", ChannelKind::B, "sdk/proxy/android_wostore2/QRVProxyWostore2SdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text)>(),
     {Param("wostore_id"), Param("wostore_key")}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks()};

constexpr ChannelFacts kXiaoMiFacts = {"CQRVProxyPluginXiaoMi", ChannelKind::A, "sdk/proxy/android_xiaomi/QRVProxyXiaoMiSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, int)>(),
     {Param("xiaomi_app_key"), Param("xiaomi_app_id"), kIsOrientation1}},
    {JavaSignatureOf<void(Text, Text, Text, Text, Text, int, Text)>(),
     {kProductId, kProductName, kServerID, kRoleID, kRoleName, kIntPriceRmb, kOrderSerial}},
    ChannelQuirks().LogsIsLogin().LogsPayStart().LogsInitName().LogsInitBanner()};

constexpr ChannelFacts kXMWanFacts = {"CQRVProxyPluginXMWan", ChannelKind::B, "sdk/proxy/android_xmwan/QRVProxyXMWanSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, int)>(),
     {Param("xmwan_app_id"), Param("xmwan_app_secret"), kOrientation}},
    {JavaSignatureOf<void(Text, Text, Text, int, float, Text, Text, Text, Text, Text, Text, Text, Text, Text)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb, kServerID, kPassport, kPluginFields}, OrderTag::OwnName},
    ChannelQuirks().OnGameLoginFinish(GameLoginFinishCall::LoginWord)};

constexpr ChannelFacts kxxFacts = {"CQRVProxyPluginxx", ChannelKind::B, "sdk/proxy/android_xxzhushou/QRVProxyxxSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text)>(),
     {Param("xx_app_id"), Param("xx_app_key")}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks()};

constexpr ChannelFacts kXYFacts = {"CQRVProxyPluginXY", ChannelKind::A, "sdk/proxy/android_xy/QRVProxyXySdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text, Text)>(),
     {Param("xy_app_id"), Param("xy_app_key"), Param("xy_app_name")}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks().ShowsUserCenter()};

constexpr ChannelFacts kYoukuFacts = {"CQRVProxyPluginYouku", ChannelKind::B, "sdk/proxy/android_youku/QRVProxyYoukuSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void()>(),
     {}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks()};

constexpr ChannelFacts kZhuoYouFacts = {"CQRVProxyPluginZhuoYou", ChannelKind::B, "sdk/proxy/android_zhuoyou/QRVProxyZhuoYouSdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void()>(),
     {}},
    {JavaSignatureOf<void(Text, Text, Text, int, float, Text, Text)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb, kServerID, kPassport}},
    ChannelQuirks()};

constexpr ChannelFacts kZhuoyou2Facts = {"CQRVProxyPluginZhuoyou2", ChannelKind::B, "sdk/proxy/android_zhuoyou2/QRVProxyZhuoyou2SdkLibMediator",
    {kChannelInitMethod, JavaSignatureOf<void(Text, Text)>(),
     {kEmpty, kEmpty}},
    {JavaSignatureOf<void(Text, Text, Text, int, float)>(),
     {kOrderSerial, kProductId, kProductName, kQuantity, kPriceRmb}},
    ChannelQuirks()};
// clang-format on

}  // namespace

// The plugin's constructor and delegate creation, and the creator.
#define QRVPROXY_DEFINE_CHANNEL(Name)                                                                          \
    static_assert(ChannelCallsFit(k##Name##Facts));                                                            \
    CQRVProxyPlugin##Name::CQRVProxyPlugin##Name() : CQRVProxyChannelPlugin(k##Name##Facts) {}                 \
    IQRVProxyChannelPlatformDelegate* CQRVProxyPlugin##Name::CreateDelegate()                                  \
    {                                                                                                          \
        return __create##Name##Plugin(this);                                                                   \
    }                                                                                                          \
    CQRVProxy##Name##PlatformDelegate* __create##Name##Plugin(CQRVProxyPlugin##Name* plugin)                   \
    {                                                                                                          \
        return NewDelegate<CQRVProxy##Name##PlatformDelegate>(plugin, PinnedMediator(k##Name##Facts.mediator), \
                                                              k##Name##Facts);                                 \
    }

#define QRVPROXY_DEFINE_LISTED_CHANNEL(Name, ...) QRVPROXY_DEFINE_CHANNEL(Name)
// Expanding a list defines a constructor, CreateDelegate and the creator function for each name in
// it. A listed name needs a matching k...Facts constant above, spelled with the same case, or the
// build fails. A name in both lists would be defined twice, which C++ rejects. The expansion has
// to come after the anonymous namespace, because the generated code refers to its constants.
QRVPROXY_PLAIN_CHANNELS(QRVPROXY_DEFINE_LISTED_CHANNEL)
QRVPROXY_SPECIAL_CHANNELS(QRVPROXY_DEFINE_LISTED_CHANNEL)

}  // namespace QRVProxy
