// The plugins outside the Android channel family, for the factory:
// X(plugin class, channel ids...). The channels are in QRVProxyChannelList.h.
#ifndef QRVPROXY_PLUGIN_QRVPROXYPLUGINLIST_H
#define QRVPROXY_PLUGIN_QRVPROXYPLUGINLIST_H

// clang-format off
#define QRVPROXY_OTHER_PLUGINS(X) \
    X(CQRVProxyPlugin3816, "PT_3816") \
    X(CQRVProxyBlogPluginUMeng, "PT_UM") \
    X(CQRVProxyPluginAndGameOffline, "andgame_offline_android") \
    X(CQRVProxyPluginJPush, "android_jpush") \
    X(CQRVProxyBlogPluginQrvshareSdk, "android_qrvshare") \
    X(CQRVProxyBlogPluginShareSdk, "android_sharesdk", "ios_sharesdk") \
    X(CQRVProxyPluginWeixin, "android_weixin", "ios_weixin") \
    X(CQRVProxyPluginXGPush, "android_xgpush", "ios_xgpush") \
    X(CQRVProxyAppstorePlugin, "appstore") \
    X(CQRVProxyPluginEfun, "efun_android", "efun_ios") \
    X(CQRVProxyPluginefuna, "efun_androida") \
    X(CQRVProxyPluginEgameOffline, "egame_offline_android") \
    X(CQRVProxyPluginAdTracking, "ios_adtracking") \
    X(CQRVProxyBlogPluginSina, "ios_sina") \
    X(CQRVProxyBlogPluginTencent, "ios_tencent") \
    X(CQRVProxyPluginHV_TW, "kq_android", "kq_appstore", "kq_googleplay", "kq_googleplaya") \
    X(CQRVProxyPluginKr_Googleplay, "kr_googleplay", "kr_onestore") \
    X(CQRVProxyPluginMMOffline, "mm_offline_android") \
    X(CQRVProxyPluginFunmobi, "tw_android_funmobi", "tw_funmobi_promotion", "tw_googleplay_funmobi", "tw_googleplay_funmobi_a", "tw_ios_funmobi") \
    X(CQRVProxyPluginFacebook, "tw_ios_funmobi_Facebook") \
    X(CQRVProxyPluginWoStoreOffline, "wostore_offline_android") \
    X(CQRVProxyPluginHV, "zol_android", "zol_androida", "zol_ios") \
    X(CQRVProxyPluginEgame, "zol_android_egame") \
    X(CQRVProxyPluginMM, "zol_android_mmarket") \
    X(CQRVProxyPluginUnicom, "zol_android_wostore") \
    X(CQRVProxyPlugin9377, "zol_ios_9377") \
    X(CQRVProxyPluginHaima2, "zol_ios_haima2") \
    X(CQRVProxyPluginI4, "zol_ios_i4") \
    X(CQRVProxyPluginIIApple, "zol_ios_iiapple") \
    X(CQRVProxyPluginKY, "zol_ios_ky") \
    X(CQRVProxyPluginKY2, "zol_ios_ky2") \
    X(CQRVProxyPluginle8, "zol_ios_le8") \
    X(CQRVProxyPluginPP, "zol_ios_pp") \
    X(CQRVProxyPluginTongBu, "zol_ios_tongbu")
// clang-format on

#endif
