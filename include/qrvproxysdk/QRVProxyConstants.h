// The shared vocabulary: channel ids, parameter keys, plugin configuration
// keys and event names. Constants compare by value; code never relies on
// their addresses.
#ifndef QRVPROXY_CORE_QRVPROXYCONSTANTS_H
#define QRVPROXY_CORE_QRVPROXYCONSTANTS_H

#include <string>

// Each constant is declared here and defined once, in the library: a game
// reads the library's strings, and no file builds copies of its own.
// QRVProxyConstants.cpp gives QRVPROXY_CONSTANT its definition form.
#ifndef QRVPROXY_CONSTANT
#define QRVPROXY_CONSTANT(name, text) extern const std::string name
#endif

namespace QRVProxy {

// clang-format off
// Channel ids: each names one plugin.
QRVPROXY_CONSTANT(kChannelAppstore, "appstore");
// The declaration form drops the second argument, so a file that only includes this header takes
// the value from the library's definition and not from the text seen here. The definition form
// expands the same list, which is why a new constant needs just one line.
QRVPROXY_CONSTANT(kChannelZolAppstore, "zol_appstore");
QRVPROXY_CONSTANT(kChannelZolIos91, "zol_ios_91");
QRVPROXY_CONSTANT(kChannelZolIosTongbu, "zol_ios_tongbu");
QRVPROXY_CONSTANT(kChannelZolIosPp, "zol_ios_pp");
QRVPROXY_CONSTANT(kChannelZolIosItools, "zol_ios_itools");
QRVPROXY_CONSTANT(kChannelZolIosKy, "zol_ios_ky");
// A numbered id is a plugin id of its own, not a version of the one before. Since "zol_ios_ky" is
// also the start of "zol_ios_ky2", ids must be compared whole; a prefix test would take one for
// the other.
QRVPROXY_CONSTANT(kChannelZolIosKy2, "zol_ios_ky2");
QRVPROXY_CONSTANT(kChannelZolIosXy, "zol_ios_xy");
QRVPROXY_CONSTANT(kChannelZolIosI4, "zol_ios_i4");
QRVPROXY_CONSTANT(kChannelZolIosHaima, "zol_ios_haima");
// The order of the lines carries no meaning: each constant is a separate object with no index, so
// 3 may stand before 2.
QRVPROXY_CONSTANT(kChannelZolIosHaima3, "zol_ios_haima3");
QRVPROXY_CONSTANT(kChannelZolIosHaima2, "zol_ios_haima2");
QRVPROXY_CONSTANT(kChannelZolIosIiapple, "zol_ios_iiapple");
QRVPROXY_CONSTANT(kChannelZolIosDownjoy, "zol_ios_downjoy");
QRVPROXY_CONSTANT(kChannelZolIosRk, "zol_ios_rk");
QRVPROXY_CONSTANT(kChannelZolIosBaiduyd, "zol_ios_baiduyd");
// The platform has no fixed place in an id. It comes first here, in the middle in "zol_ios_ky" and
// last in "txwy_ios", while "kr_appstore" names neither ios nor android. Code that needs the
// platform can't cut it out of the text by position.
QRVPROXY_CONSTANT(kChannelIosAdtracking, "ios_adtracking");
QRVPROXY_CONSTANT(kChannelZolIos, "zol_ios");
QRVPROXY_CONSTANT(kChannelTxwyIos, "txwy_ios");
QRVPROXY_CONSTANT(kChannelZolIosChangba, "zol_ios_changba");
QRVPROXY_CONSTANT(kChannelZolIos9377, "zol_ios_9377");
QRVPROXY_CONSTANT(kChannelZolIosLe8, "zol_ios_le8");
QRVPROXY_CONSTANT(kChannelZolIosLehihi, "zol_ios_lehihi");
QRVPROXY_CONSTANT(kChannelEfunIos, "efun_ios");
QRVPROXY_CONSTANT(kChannelKrAppstore, "kr_appstore");
QRVPROXY_CONSTANT(kChannelZolAndroidMzw, "zol_android_mzw");
QRVPROXY_CONSTANT(kChannelZolAndroidVivo, "zol_android_vivo");
QRVPROXY_CONSTANT(kChannelZolAndroidCoolpad2, "zol_android_coolpad2");
QRVPROXY_CONSTANT(kChannelZolAndroid, "zol_android");
// The final "a" follows without an underscore. Code that strips the 12 characters of
// "zol_android_" to get a short name would be left with nothing for this id, and "zol_android" has
// only 11 characters to strip.
QRVPROXY_CONSTANT(kChannelZolAndroida, "zol_androida");
QRVPROXY_CONSTANT(kChannelZolAndroid360, "zol_android_360");
// This text is also the tail of "zol_android_360", so a substring search for it finds both ids.
// Only equality tells them apart.
QRVPROXY_CONSTANT(kChannelAndroid360, "android_360");
QRVPROXY_CONSTANT(kChannelZolAndroid91, "zol_android_91");
QRVPROXY_CONSTANT(kChannelZolAndroidXiaomi, "zol_android_xiaomi");
QRVPROXY_CONSTANT(kChannelZolAndroidBaidu, "zol_android_baidu");
QRVPROXY_CONSTANT(kChannelZolAndroidBaiduyd, "zol_android_baiduyd");
// Four ids begin with "zol_android_baidu", and this one differs from the line above by its last
// letter alone. Check the whole text when adding a case for one of them.
QRVPROXY_CONSTANT(kChannelZolAndroidBaiduyda, "zol_android_baiduyda");
QRVPROXY_CONSTANT(kChannelZolAndroidBaiduad, "zol_android_baiduad");
QRVPROXY_CONSTANT(kChannelZolAndroidAnzhi, "zol_android_anzhi");
QRVPROXY_CONSTANT(kChannelZolAndroidUc, "zol_android_uc");
QRVPROXY_CONSTANT(kChannelZolAndroidJinli, "zol_android_jinli");
QRVPROXY_CONSTANT(kChannelZolAndroidWandoujia, "zol_android_wandoujia");
// The order reply fuzz target registers its plugin under this text as a literal, as it does with
// "zol_android_xmwan". A change here doesn't reach it, so both places must change together.
QRVPROXY_CONSTANT(kChannelZolAndroidMeizu, "zol_android_meizu");
QRVPROXY_CONSTANT(kChannelZolAndroidOppo, "zol_android_oppo");
QRVPROXY_CONSTANT(kChannelZolAndroidZixia, "zol_android_zixia");
QRVPROXY_CONSTANT(kChannelZolAndroidDuokoo, "zol_android_duokoo");
QRVPROXY_CONSTANT(kChannelZolAndroid37wan, "zol_android_37wan");
QRVPROXY_CONSTANT(kChannelZolAndroidLenovo, "zol_android_lenovo");
QRVPROXY_CONSTANT(kChannelZolAndroidLenovo2, "zol_android_lenovo2");
QRVPROXY_CONSTANT(kChannelZolAndroidWostore, "zol_android_wostore");
QRVPROXY_CONSTANT(kChannelZolAndroidCoolpad, "zol_android_coolpad");
QRVPROXY_CONSTANT(kChannelZolAndroidJoloplay, "zol_android_joloplay");
QRVPROXY_CONSTANT(kChannelZolAndroidMmarket, "zol_android_mmarket");
QRVPROXY_CONSTANT(kChannelZolAndroidSjqq, "zol_android_sjqq");
QRVPROXY_CONSTANT(kChannelZolAndroidEgame, "zol_android_egame");
QRVPROXY_CONSTANT(kChannelZolAndroidSy37, "zol_android_sy37");
QRVPROXY_CONSTANT(kChannelZolAndroidDownjoy, "zol_android_downjoy");
QRVPROXY_CONSTANT(kChannelZolAndroidGohigh, "zol_android_gohigh");
QRVPROXY_CONSTANT(kChannelZolAndroid49you, "zol_android_49you");
QRVPROXY_CONSTANT(kChannelZolAndroidWeibo, "zol_android_weibo");
QRVPROXY_CONSTANT(kChannelZolAndroidNduo, "zol_android_nduo");
// The digits alone identify nothing: "zol_android_37wan" starts with this id, and
// "zol_android_sy37" ends with the same number. The ids with 91 overlap likewise, in
// "zol_android_91", "zol_android_91bd" and "zol_android_91wan".
QRVPROXY_CONSTANT(kChannelZolAndroid37, "zol_android_37");
QRVPROXY_CONSTANT(kChannelZolAndroid91bd, "zol_android_91bd");
QRVPROXY_CONSTANT(kChannelZolAndroidAppchina, "zol_android_appchina");
QRVPROXY_CONSTANT(kChannelZolAndroidXmwan, "zol_android_xmwan");
QRVPROXY_CONSTANT(kChannelZolAndroidJifeng, "zol_android_jifeng");
QRVPROXY_CONSTANT(kChannelZolAndroidYywan, "zol_android_yywan");
QRVPROXY_CONSTANT(kChannelZolAndroidHaima, "zol_android_haima");
QRVPROXY_CONSTANT(kChannelZolAndroidPps, "zol_android_pps");
QRVPROXY_CONSTANT(kChannelZolAndroidZhuoyou, "zol_android_zhuoyou");
QRVPROXY_CONSTANT(kChannelZolAndroidAnfeng, "zol_android_anfeng");
QRVPROXY_CONSTANT(kChannelZolAndroidHuawei, "zol_android_huawei");
QRVPROXY_CONSTANT(kChannelZolAndroid4399, "zol_android_4399");
QRVPROXY_CONSTANT(kChannelZolAndroidMumayi, "zol_android_mumayi");
QRVPROXY_CONSTANT(kChannelZolAndroidKuwo, "zol_android_kuwo");
QRVPROXY_CONSTANT(kChannelZolAndroidSina, "zol_android_sina");
// One letter separates this id from "zol_android_joloplay" above; both are declared, and neither
// stands in for the other.
QRVPROXY_CONSTANT(kChannelZolAndroidJodoplay, "zol_android_jodoplay");
QRVPROXY_CONSTANT(kChannelZolAndroidEgame2, "zol_android_egame2");
QRVPROXY_CONSTANT(kChannelZolAndroidWostore2, "zol_android_wostore2");
QRVPROXY_CONSTANT(kChannelTxwyAndroid, "txwy_android");
QRVPROXY_CONSTANT(kChannelZolAndroidSuning, "zol_android_suning");
QRVPROXY_CONSTANT(kChannelZolAndroidSdo, "zol_android_sdo");
QRVPROXY_CONSTANT(kChannelZolAndroidCk, "zol_android_ck");
QRVPROXY_CONSTANT(kChannelZolAndroid91wan, "zol_android_91wan");
QRVPROXY_CONSTANT(kChannelZolAndroidCcplay, "zol_android_ccplay");
QRVPROXY_CONSTANT(kChannelZolAndroidTx, "zol_android_tx");
QRVPROXY_CONSTANT(kChannelZolAndroidSohu, "zol_android_sohu");
QRVPROXY_CONSTANT(kChannelZolAndroidXy, "zol_android_xy");
// The id without the final "a", "kq_googleplay", is declared further down and is a different
// channel id.
QRVPROXY_CONSTANT(kChannelKqGoogleplaya, "kq_googleplaya");
QRVPROXY_CONSTANT(kChannelKqAndroid, "kq_android");
QRVPROXY_CONSTANT(kChannelZolAndroidChangba, "zol_android_changba");
QRVPROXY_CONSTANT(kChannelZolAndroidKd, "zol_android_kd");
QRVPROXY_CONSTANT(kChannelZolAndroidItools, "zol_android_itools");
QRVPROXY_CONSTANT(kChannelZolAndroidZhuoyou2, "zol_android_zhuoyou2");
QRVPROXY_CONSTANT(kChannelZolAndroidKy, "zol_android_ky");
QRVPROXY_CONSTANT(kChannelZolAndroidKpzs, "zol_android_kpzs");
QRVPROXY_CONSTANT(kChannelZolAndroidSguo, "zol_android_sguo");
QRVPROXY_CONSTANT(kChannelZolAndroidLehihi, "zol_android_lehihi");
QRVPROXY_CONSTANT(kChannelEfunAndroid, "efun_android");
QRVPROXY_CONSTANT(kChannelEfunAndroida, "efun_androida");
QRVPROXY_CONSTANT(kChannelZolAndroidYouku, "zol_android_youku");
QRVPROXY_CONSTANT(kChannelTwAndroid58play, "tw_android_58play");
QRVPROXY_CONSTANT(kChannelZolAndroidPptv, "zol_android_pptv");
QRVPROXY_CONSTANT(kChannelZolAndroidPapa, "zol_android_papa");
QRVPROXY_CONSTANT(kChannelZolAndroidPyw, "zol_android_pyw");
QRVPROXY_CONSTANT(kChannelZolAndroidMgwyx, "zol_android_mgwyx");
QRVPROXY_CONSTANT(kChannelKrGoogleplay, "kr_googleplay");
QRVPROXY_CONSTANT(kChannelKrOnestore, "kr_onestore");
QRVPROXY_CONSTANT(kChannelZolAndroidXo, "zol_android_xo");
QRVPROXY_CONSTANT(kChannelTwGoogleplayFunmobi, "tw_googleplay_funmobi");
// Here the "a" has an underscore before it, unlike in "kq_googleplaya" or "efun_androida", so no
// single rule turns a base id into its "a" form.
QRVPROXY_CONSTANT(kChannelTwGoogleplayFunmobiA, "tw_googleplay_funmobi_a");
QRVPROXY_CONSTANT(kChannelTwAndroidFunmobi, "tw_android_funmobi");
QRVPROXY_CONSTANT(kChannelTwFunmobiPromotion, "tw_funmobi_promotion");
QRVPROXY_CONSTANT(kChannelTwIosFunmobi, "tw_ios_funmobi");
// The capital F belongs to the id. std::string comparison is case-sensitive, so
// "tw_ios_funmobi_facebook" would not match, and the constant's name does not show the difference
// because its words all start with a capital.
QRVPROXY_CONSTANT(kChannelTwIosFunmobiFacebook, "tw_ios_funmobi_Facebook");
QRVPROXY_CONSTANT(kChannelKqGoogleplay, "kq_googleplay");
QRVPROXY_CONSTANT(kChannelKqAppstore, "kq_appstore");
QRVPROXY_CONSTANT(kChannelTzAppstore, "tz_appstore");
// The offline ids put the platform last. They are distinct from the "zol_android_" ids with a
// similar name: "zol_android_wostore", "zol_android_wostore2" and this one are three separate
// channels.
QRVPROXY_CONSTANT(kChannelWostoreOfflineAndroid, "wostore_offline_android");
QRVPROXY_CONSTANT(kChannelAndgameOfflineAndroid, "andgame_offline_android");
QRVPROXY_CONSTANT(kChannelEgameOfflineAndroid, "egame_offline_android");
QRVPROXY_CONSTANT(kChannelMmOfflineAndroid, "mm_offline_android");
QRVPROXY_CONSTANT(kChannelIosSina, "ios_sina");
QRVPROXY_CONSTANT(kChannelIosTencent, "ios_tencent");
QRVPROXY_CONSTANT(kChannelIosWeixin, "ios_weixin");
QRVPROXY_CONSTANT(kChannelAndroidWeixin, "android_weixin");
QRVPROXY_CONSTANT(kChannelAndroidSharesdk, "android_sharesdk");
QRVPROXY_CONSTANT(kChannelIosSharesdk, "ios_sharesdk");
QRVPROXY_CONSTANT(kChannelAndroidQrvshare, "android_qrvshare");
// Each platform has its own id where a service is listed for both, as with xgpush below. For jpush
// this list holds an Android id only.
QRVPROXY_CONSTANT(kChannelAndroidJpush, "android_jpush");
QRVPROXY_CONSTANT(kChannelAndroidXgpush, "android_xgpush");
QRVPROXY_CONSTANT(kChannelIosXgpush, "ios_xgpush");
// These ids are upper case with an underscore that the constant's name leaves out: kChannelPTFB
// stands for "PT_FB". Use the constant, since its name doesn't give the exact text.
QRVPROXY_CONSTANT(kChannelPTFB, "PT_FB");
QRVPROXY_CONSTANT(kChannelPTUM, "PT_UM");
QRVPROXY_CONSTANT(kChannelPT3816, "PT_3816");

// Parameter keys carried in game events.
QRVPROXY_CONSTANT(kParamIapProductId, "iap_product_id");
QRVPROXY_CONSTANT(kParamIapProductQuantity, "iap_product_quantity");
QRVPROXY_CONSTANT(kParamIapProductName, "iap_product_name");
QRVPROXY_CONSTANT(kParamIapProductPriceYuanbao, "iap_product_price_yuanbao");
QRVPROXY_CONSTANT(kParamIapProductPriceRmb, "iap_product_price_rmb");
QRVPROXY_CONSTANT(kParamIapProductOrderSerial, "iap_product_order_serial");
// The purchase has its own server and role keys. "iap_server_id" and "iap_role_id" are different
// strings from "server_id" and "role_id" below, so a lookup by one name does not match the other.
QRVPROXY_CONSTANT(kParamIapServerId, "iap_server_id");
QRVPROXY_CONSTANT(kParamIapRoleId, "iap_role_id");
QRVPROXY_CONSTANT(kParamShareKey, "share_key");
QRVPROXY_CONSTANT(kParamShareSecret, "share_secret");
QRVPROXY_CONSTANT(kParamShareName, "share_name");
QRVPROXY_CONSTANT(kParamShareContent, "share_content");
QRVPROXY_CONSTANT(kParamShareImagePath, "share_image_path");
QRVPROXY_CONSTANT(kParamShareUrl, "share_url");
QRVPROXY_CONSTANT(kParamShareTitle, "share_title");
QRVPROXY_CONSTANT(kParamShareWxflag, "share_wxflag");
QRVPROXY_CONSTANT(kParamRoleId, "role_id");
QRVPROXY_CONSTANT(kParamRoleName, "role_name");
QRVPROXY_CONSTANT(kParamServerId, "server_id");
QRVPROXY_CONSTANT(kParamExtendName, "extend_name");
QRVPROXY_CONSTANT(kParamJpushConfig, "jpush_config");

// Plugin configuration keys, read by plugin initialisation.
QRVPROXY_CONSTANT(kConfigTzAppId, "tz_app_id");
QRVPROXY_CONSTANT(kConfigTzChannelId, "tz_channel_id");
// As with the other keys here that speak of tickets, secrets or passwords, the string is the name
// a value is looked up by, not the value itself.
QRVPROXY_CONSTANT(kConfigTzAuthorTicket, "tz_author_ticket");
QRVPROXY_CONSTANT(kConfigTzAuthorUid, "tz_author_uid");
QRVPROXY_CONSTANT(kConfigMmAppId, "mm_app_id");
QRVPROXY_CONSTANT(kConfigMmAppKey, "mm_app_key");
// The offline keys are a pair of their own beside "mm_app_id" and "mm_app_key". The word stands in
// the middle of the text, so adding something to the end of the plain key does not produce it.
QRVPROXY_CONSTANT(kConfigMmOfflineAppId, "mm_offline_app_id");
QRVPROXY_CONSTANT(kConfigMmOfflineAppKey, "mm_offline_app_key");
QRVPROXY_CONSTANT(kConfigDuokooAppId, "duokoo_app_id");
QRVPROXY_CONSTANT(kConfigDuokooAppKey, "duokoo_app_key");
QRVPROXY_CONSTANT(kConfigDuokooAppSecret, "duokoo_app_secret");
// The prefix mixes cases, and the matching channel id is written "zol_android_49you". A key can
// therefore not be built from the channel id; take the constant.
QRVPROXY_CONSTANT(kConfigPT49youAppId, "PT_49you_app_id");
QRVPROXY_CONSTANT(kConfigPT49youAppKey, "PT_49you_app_key");
QRVPROXY_CONSTANT(kConfigPT49youAppAgent, "PT_49you_app_agent");
QRVPROXY_CONSTANT(kConfigPT49youAppServerId, "PT_49you_app_server_id");
QRVPROXY_CONSTANT(kConfigUmengAppKey, "umeng_app_key");
QRVPROXY_CONSTANT(kConfigMumayiAppKey, "mumayi_app_key");
QRVPROXY_CONSTANT(kConfigWostoreOfflineAppId, "wostore_offline_app_id");
QRVPROXY_CONSTANT(kConfigWostoreOfflineAppKey, "wostore_offline_app_key");
QRVPROXY_CONSTANT(kConfigHvAppId, "hv_app_id");
QRVPROXY_CONSTANT(kConfigHvAppKey, "hv_app_key");
QRVPROXY_CONSTANT(kConfigForceNetworkFlag, "force_network_flag");
QRVPROXY_CONSTANT(kConfigFunmobiLoginUrl, "funmobi_login_url");
QRVPROXY_CONSTANT(kConfigFunmobiLoginAccount, "funmobi_login_account");
QRVPROXY_CONSTANT(kConfigFunmobiLoginPassword, "funmobi_login_password");
QRVPROXY_CONSTANT(kConfigFunmobiLoginChannel, "funmobi_login_channel");
QRVPROXY_CONSTANT(kConfigFunmobiSkuGas, "funmobi_sku_gas");
QRVPROXY_CONSTANT(kConfigFunmobiRcRequest, "funmobi_rc_request");
QRVPROXY_CONSTANT(kConfigFunmobiIsGoogleplay, "funmobi_is_googleplay");
QRVPROXY_CONSTANT(kConfigFunmobiIabPublicKey, "funmobi_iab_public_key");
QRVPROXY_CONSTANT(kConfigFunmobiTrackId, "funmobi_track_id");
QRVPROXY_CONSTANT(kConfigFunmobiTrackKey, "funmobi_track_key");

// Event names, in both directions.
QRVPROXY_CONSTANT(kEventInitFinish, "event_init_finish");
// The proxy sends this to the game once the channel login is done. "event_game_login_finish" goes
// the other way: the game sends it after entering the game. The word "finish" does not tell the
// direction.
QRVPROXY_CONSTANT(kEventLoginFinish, "event_login_finish");
// Answers the game's "event_logout", but not on every channel: the sandbox expects it only where
// ChannelFlow::bLogsOut is set, so a game can't count on it arriving.
QRVPROXY_CONSTANT(kEventLogoutFinish, "event_logout_finish");
QRVPROXY_CONSTANT(kEventCashFinish, "event_cash_finish");
QRVPROXY_CONSTANT(kEventExitGame, "event_exit_game");
QRVPROXY_CONSTANT(kEventLoginFail, "event_login_fail");
QRVPROXY_CONSTANT(kEventUnbindAll, "event_unbind_all");
QRVPROXY_CONSTANT(kEventBindAction, "event_bind_action");
QRVPROXY_CONSTANT(kEventExitadConfirm, "event_exitad_confirm");
QRVPROXY_CONSTANT(kEventPushToken, "event_push_token");
QRVPROXY_CONSTANT(kEventBlogResult, "event_blog_result");
QRVPROXY_CONSTANT(kEventKeyBackClicked, "event_key_back_clicked");
// The exact spelling is the event's name. A script that writes the text itself must use these same
// letters or the names will not compare equal.
QRVPROXY_CONSTANT(kEventAppWillEnterForground, "event_app_will_enter_forground");
QRVPROXY_CONSTANT(kEventRestartGame, "event_restart_game");
// These are std::string objects, so they can't be case labels, and their construction has no fixed
// order against globals in other files. A global table may hold references to them, as the
// bridge's Route does, but an initialiser that runs at start-up should not read their text.
QRVPROXY_CONSTANT(kEventEnterGame, "event_enter_game");
QRVPROXY_CONSTANT(kEventLogout, "event_logout");
// The game sends this twice in a session with a channel login: first to log in with the channel,
// then, after "event_login_finish", for its own server login. A handler must tell the two apart by
// more than the name.
QRVPROXY_CONSTANT(kEventLogin, "event_login");
QRVPROXY_CONSTANT(kEventSwitchAccount, "event_switch_account");
QRVPROXY_CONSTANT(kEventSendQa, "event_send_qa");
// The answer varies: "event_pay_refused" when the price is refused or no payment plugin takes it,
// "event_cash_finish" when the payment reports back, and neither on a channel that doesn't pay
// back.
QRVPROXY_CONSTANT(kEventPay, "event_pay");
QRVPROXY_CONSTANT(kEventAppWillEnterBackground, "event_app_will_enter_background");
QRVPROXY_CONSTANT(kEventShowUserCenter, "event_show_user_center");
QRVPROXY_CONSTANT(kEventShare, "event_share");
QRVPROXY_CONSTANT(kEventAuthorizationLogin, "event_authorization_login");
QRVPROXY_CONSTANT(kEventGameLoginFinish, "event_game_login_finish");
QRVPROXY_CONSTANT(kEventTransactionInit, "event_transaction_init");
QRVPROXY_CONSTANT(kEventSetExtend, "event_set_extend");
QRVPROXY_CONSTANT(kEventStatistic, "event_statistic");
QRVPROXY_CONSTANT(kEventGameLoginFail, "event_game_login_fail");
QRVPROXY_CONSTANT(kEventShowLeaderboard, "event_show_leaderboard");
QRVPROXY_CONSTANT(kEventShowAchievements, "event_show_achievements");
QRVPROXY_CONSTANT(kEventGoogleUnlock, "event_google_unlock");
QRVPROXY_CONSTANT(kEventSendScore, "event_send_score");
QRVPROXY_CONSTANT(kEventAppstoreIap, "event_appstore_iap");
QRVPROXY_CONSTANT(kEventCashFailure, "event_cash_failure");
QRVPROXY_CONSTANT(kEventRegisterFinish, "event_register_finish");
QRVPROXY_CONSTANT(kEventOrdernoFinish, "event_orderno_finish");
QRVPROXY_CONSTANT(kEventBindingFinish, "event_binding_finish");
QRVPROXY_CONSTANT(kEventGameRoleFinish, "event_game_role_finish");
QRVPROXY_CONSTANT(kEventStatusOverdue, "event_status_overdue");
// A pay refused before any order, and the payments an earlier session left open.
QRVPROXY_CONSTANT(kEventPayRefused, "event_pay_refused");
// It can arrive before or after "event_init_finish", so a game must be ready for it before
// initialisation is reported. The sandbox accepts exactly one in a session with open payments and
// none otherwise.
QRVPROXY_CONSTANT(kEventPendingPayments, "event_pending_payments");

// clang-format on

}  // namespace QRVProxy

#undef QRVPROXY_CONSTANT

#endif
