// The list of Android channels: a channel's row names its class and every
// channel id that selects it. The class declarations, the definitions and
// the factory's rows are made from these rows; each channel also has one
// facts row in QRVProxyAndroidChannelTable.cpp.
#ifndef QRVPROXY_CHANNELS_QRVPROXYCHANNELLIST_H
#define QRVPROXY_CHANNELS_QRVPROXYCHANNELLIST_H

// Strips the parentheses that keep a protocol list one macro argument.
#define QRVPROXY_UNPAREN(...) __VA_ARGS__

// The plain channels, which make only the family's calls:
// X(Name, (protocol parts in base order), channel ids...)
// clang-format off
#define QRVPROXY_PLAIN_CHANNELS(X) \
    X(360, (ChannelAccount, ChannelIAP, ChannelAD), "zol_android_360") \
    X(37wan, (ChannelAccount, ChannelIAP), "zol_android_37wan", "zol_android_sy37") \
    X(4399, (ChannelAccount, ChannelIAP), "zol_android_4399") \
    X(49you, (ChannelAccount, ChannelIAP), "zol_android_49you") \
    X(58play, (ChannelAccount, ChannelBlog, ChannelIAP), "tw_android_58play") \
    X(91Wan, (ChannelAccount, ChannelIAP), "zol_android_91wan") \
    X(AnFeng, (ChannelAccount, ChannelIAP), "zol_android_anfeng") \
    X(AnZhi, (ChannelAccount, ChannelIAP), "zol_android_anzhi") \
    X(AppChina, (ChannelAccount, ChannelIAP), "zol_android_appchina") \
    X(Ccplay, (ChannelAccount, ChannelIAP), "zol_android_ccplay") \
    X(Changba, (ChannelAccount, ChannelIAP), "zol_android_changba", "zol_ios_changba") \
    X(Ck, (ChannelAccount, ChannelIAP), "zol_android_ck") \
    X(Coolpad2, (ChannelAccount, ChannelIAP), "zol_android_coolpad2") \
    X(DJ, (ChannelAccount, ChannelIAP), "zol_android_downjoy", "zol_ios_downjoy") \
    X(Haima, (ChannelAccount, ChannelIAP), "zol_android_haima", "zol_ios_haima", "zol_ios_haima3") \
    X(Huawei, (ChannelAccount, ChannelIAP), "zol_android_huawei") \
    X(ITools, (ChannelAccount, ChannelIAP), "zol_android_itools", "zol_ios_itools") \
    X(JiFeng, (ChannelAccount, ChannelIAP), "zol_android_jifeng") \
    X(Jodoplay, (ChannelAccount, ChannelIAP), "zol_android_jodoplay") \
    X(Kd, (ChannelAccount, ChannelIAP, ChannelStatistic), "zol_android_kd") \
    X(Kpzs, (ChannelAccount, ChannelIAP), "zol_android_kpzs") \
    X(KyAndroid, (ChannelAccount, ChannelIAP, ChannelStatistic), "zol_android_ky") \
    X(lehihi, (ChannelAccount, ChannelBlog, ChannelIAP), "zol_android_lehihi", "zol_ios_lehihi") \
    X(Lenovo, (ChannelAccount, ChannelIAP), "zol_android_lenovo", "zol_android_lenovo2") \
    X(Mgwyx, (ChannelAccount, ChannelIAP), "zol_android_mgwyx") \
    X(Papa, (ChannelAccount, ChannelIAP), "zol_android_papa") \
    X(PPS, (ChannelAccount, ChannelIAP, ChannelStatistic), "zol_android_pps") \
    X(PPTV, (ChannelAccount, ChannelIAP), "zol_android_pptv") \
    X(Pyw, (ChannelAccount, ChannelIAP), "zol_android_pyw") \
    X(Sguo, (ChannelAccount, ChannelIAP), "zol_android_sguo") \
    X(Sina, (ChannelAccount, ChannelIAP), "zol_android_sina") \
    X(Sohu, (ChannelAccount, ChannelIAP), "zol_android_sohu") \
    X(Sy37, (ChannelAccount, ChannelIAP), "zol_android_37") \
    X(UC, (ChannelAccount, ChannelIAP, ChannelAD, ChannelStatistic), "zol_android_uc") \
    X(WanDouJia, (ChannelAccount, ChannelIAP), "zol_android_wandoujia") \
    X(Weibo, (ChannelAccount, ChannelIAP), "zol_android_weibo") \
    X(Wostore2, (ChannelAccount, ChannelIAP), "zol_android_wostore2") \
    X(xx, (ChannelAccount, ChannelIAP), "zol_android_xxzhushou", "zol_ios_xxzhushou") \
    X(XY, (ChannelAccount, ChannelIAP), "zol_android_xy", "zol_ios_xy") \
    X(Youku, (ChannelAccount, ChannelIAP), "zol_android_youku") \
    X(ZhuoYou, (ChannelIAP), "zol_android_zhuoyou") \
    X(Zhuoyou2, (ChannelAccount, ChannelIAP), "zol_android_zhuoyou2")

// The channels with operations of their own, declared by hand in
// QRVProxyChannelSpecials.h: X(Name, channel ids...)
#define QRVPROXY_SPECIAL_CHANNELS(X) \
    X(91, "zol_android_91", "zol_ios_91") \
    X(Baidu, "zol_android_baidu") \
    X(BaiDuMove, "zol_android_91bd", "zol_android_baiduad", "zol_android_baiduyd", "zol_android_baiduyda", "zol_ios_baiduyd") \
    X(DuoKoo, "zol_android_duokoo") \
    X(Egame2, "zol_android_egame2") \
    X(Gionee, "zol_android_jinli") \
    X(JoloPlay, "zol_android_joloplay") \
    X(MeiZu, "zol_android_meizu") \
    X(Oppo, "zol_android_oppo") \
    X(Tx, "zol_android_tx") \
    X(Txwy, "txwy_android", "txwy_ios") \
    X(Vivo, "zol_android_vivo") \
    X(XiaoMi, "zol_android_xiaomi") \
    X(XMWan, "zol_android_xmwan")
// clang-format on

#endif
