#include "plugin/CQRVProxyCreatePlugin.h"

#include <map>

#include "channels/QRVProxyAndroidChannels.h"
#include "channels/QRVProxyCarrierChannels.h"
#include "channels/QRVProxyEfunChannels.h"
#include "channels/QRVProxyIosChannels.h"
#include "platforms/CQRVProxyAppstorePlugin.h"
#include "platforms/CQRVProxyBlogPluginQrvshareSdk.h"
#include "platforms/CQRVProxyBlogPluginShareSdk.h"
#include "platforms/CQRVProxyBlogPluginSina.h"
#include "platforms/CQRVProxyBlogPluginTencent.h"
#include "platforms/CQRVProxyBlogPluginUMeng.h"
#include "platforms/CQRVProxyPlugin3816.h"
#include "platforms/CQRVProxyPluginAdTracking.h"
#include "platforms/CQRVProxyPluginFacebook.h"
#include "platforms/CQRVProxyPluginFunmobi.h"
#include "platforms/CQRVProxyPluginHV.h"
#include "platforms/CQRVProxyPluginHV_TW.h"
#include "platforms/CQRVProxyPluginJPush.h"
#include "platforms/CQRVProxyPluginKr_Googleplay.h"
#include "platforms/CQRVProxyPluginWeixin.h"
#include "platforms/CQRVProxyPluginXGPush.h"
#include "core/QRVProxyConstants.h"
#include "core/QRVProxyCore.h"

namespace QRVProxy {

namespace {

using PluginCreator = IQRVProxyPluginProtocol* (*)();

template <typename Plugin>
IQRVProxyPluginProtocol* Create()
{
    return new Plugin();
}

// One row per channel id.
const std::map<std::string, PluginCreator>& ChannelTable()
{
    // clang-format off
    static const std::map<std::string, PluginCreator> table = {
        {"PT_3816", &Create<CQRVProxyPlugin3816>},
        {"PT_UM", &Create<CQRVProxyBlogPluginUMeng>},
        {"andgame_offline_android", &Create<CQRVProxyPluginAndGameOffline>},
        {"android_jpush", &Create<CQRVProxyPluginJPush>},
        {"android_qrvshare", &Create<CQRVProxyBlogPluginQrvshareSdk>},
        {"android_sharesdk", &Create<CQRVProxyBlogPluginShareSdk>},
        {"android_weixin", &Create<CQRVProxyPluginWeixin>},
        {"android_xgpush", &Create<CQRVProxyPluginXGPush>},
        {"appstore", &Create<CQRVProxyAppstorePlugin>},
        {"efun_android", &Create<CQRVProxyPluginEfun>},
        {"efun_androida", &Create<CQRVProxyPluginefuna>},
        {"efun_ios", &Create<CQRVProxyPluginEfun>},
        {"egame_offline_android", &Create<CQRVProxyPluginEgameOffline>},
        {"ios_adtracking", &Create<CQRVProxyPluginAdTracking>},
        {"ios_sharesdk", &Create<CQRVProxyBlogPluginShareSdk>},
        {"ios_sina", &Create<CQRVProxyBlogPluginSina>},
        {"ios_tencent", &Create<CQRVProxyBlogPluginTencent>},
        {"ios_weixin", &Create<CQRVProxyPluginWeixin>},
        {"ios_xgpush", &Create<CQRVProxyPluginXGPush>},
        {"kq_android", &Create<CQRVProxyPluginHV_TW>},
        {"kq_appstore", &Create<CQRVProxyPluginHV_TW>},
        {"kq_googleplay", &Create<CQRVProxyPluginHV_TW>},
        {"kq_googleplaya", &Create<CQRVProxyPluginHV_TW>},
        {"kr_googleplay", &Create<CQRVProxyPluginKr_Googleplay>},
        {"kr_onestore", &Create<CQRVProxyPluginKr_Googleplay>},
        {"mm_offline_android", &Create<CQRVProxyPluginMMOffline>},
        {"tw_android_58play", &Create<CQRVProxyPlugin58play>},
        {"tw_android_funmobi", &Create<CQRVProxyPluginFunmobi>},
        {"tw_funmobi_promotion", &Create<CQRVProxyPluginFunmobi>},
        {"tw_googleplay_funmobi", &Create<CQRVProxyPluginFunmobi>},
        {"tw_googleplay_funmobi_a", &Create<CQRVProxyPluginFunmobi>},
        {"tw_ios_funmobi", &Create<CQRVProxyPluginFunmobi>},
        {"tw_ios_funmobi_Facebook", &Create<CQRVProxyPluginFacebook>},
        {"txwy_android", &Create<CQRVProxyPluginTxwy>},
        {"txwy_ios", &Create<CQRVProxyPluginTxwy>},
        {"wostore_offline_android", &Create<CQRVProxyPluginWoStoreOffline>},
        {"zol_android", &Create<CQRVProxyPluginHV>},
        {"zol_android_360", &Create<CQRVProxyPlugin360>},
        {"zol_android_37", &Create<CQRVProxyPluginSy37>},
        {"zol_android_37wan", &Create<CQRVProxyPlugin37wan>},
        {"zol_android_4399", &Create<CQRVProxyPlugin4399>},
        {"zol_android_49you", &Create<CQRVProxyPlugin49you>},
        {"zol_android_91", &Create<CQRVProxyPlugin91>},
        {"zol_android_91bd", &Create<CQRVProxyPluginBaiDuMove>},
        {"zol_android_91wan", &Create<CQRVProxyPlugin91Wan>},
        {"zol_android_anfeng", &Create<CQRVProxyPluginAnFeng>},
        {"zol_android_anzhi", &Create<CQRVProxyPluginAnZhi>},
        {"zol_android_appchina", &Create<CQRVProxyPluginAppChina>},
        {"zol_android_baidu", &Create<CQRVProxyPluginBaidu>},
        {"zol_android_baiduad", &Create<CQRVProxyPluginBaiDuMove>},
        {"zol_android_baiduyd", &Create<CQRVProxyPluginBaiDuMove>},
        {"zol_android_baiduyda", &Create<CQRVProxyPluginBaiDuMove>},
        {"zol_android_ccplay", &Create<CQRVProxyPluginCcplay>},
        {"zol_android_changba", &Create<CQRVProxyPluginChangba>},
        {"zol_android_ck", &Create<CQRVProxyPluginCk>},
        {"zol_android_coolpad2", &Create<CQRVProxyPluginCoolpad2>},
        {"zol_android_downjoy", &Create<CQRVProxyPluginDJ>},
        {"zol_android_duokoo", &Create<CQRVProxyPluginDuoKoo>},
        {"zol_android_egame", &Create<CQRVProxyPluginEgame>},
        {"zol_android_egame2", &Create<CQRVProxyPluginEgame2>},
        {"zol_android_haima", &Create<CQRVProxyPluginHaima>},
        {"zol_android_huawei", &Create<CQRVProxyPluginHuawei>},
        {"zol_android_itools", &Create<CQRVProxyPluginITools>},
        {"zol_android_jifeng", &Create<CQRVProxyPluginJiFeng>},
        {"zol_android_jinli", &Create<CQRVProxyPluginGionee>},
        {"zol_android_jodoplay", &Create<CQRVProxyPluginJodoplay>},
        {"zol_android_joloplay", &Create<CQRVProxyPluginJoloPlay>},
        {"zol_android_kd", &Create<CQRVProxyPluginKd>},
        {"zol_android_kpzs", &Create<CQRVProxyPluginKpzs>},
        {"zol_android_ky", &Create<CQRVProxyPluginKyAndroid>},
        {"zol_android_lehihi", &Create<CQRVProxyPluginlehihi>},
        {"zol_android_lenovo", &Create<CQRVProxyPluginLenovo>},
        {"zol_android_lenovo2", &Create<CQRVProxyPluginLenovo>},
        {"zol_android_meizu", &Create<CQRVProxyPluginMeiZu>},
        {"zol_android_mgwyx", &Create<CQRVProxyPluginMgwyx>},
        {"zol_android_mmarket", &Create<CQRVProxyPluginMM>},
        {"zol_android_oppo", &Create<CQRVProxyPluginOppo>},
        {"zol_android_papa", &Create<CQRVProxyPluginPapa>},
        {"zol_android_pps", &Create<CQRVProxyPluginPPS>},
        {"zol_android_pptv", &Create<CQRVProxyPluginPPTV>},
        {"zol_android_pyw", &Create<CQRVProxyPluginPyw>},
        {"zol_android_sguo", &Create<CQRVProxyPluginSguo>},
        {"zol_android_sina", &Create<CQRVProxyPluginSina>},
        {"zol_android_sohu", &Create<CQRVProxyPluginSohu>},
        {"zol_android_sy37", &Create<CQRVProxyPlugin37wan>},
        {"zol_android_tx", &Create<CQRVProxyPluginTx>},
        {"zol_android_uc", &Create<CQRVProxyPluginUC>},
        {"zol_android_vivo", &Create<CQRVProxyPluginVivo>},
        {"zol_android_wandoujia", &Create<CQRVProxyPluginWanDouJia>},
        {"zol_android_weibo", &Create<CQRVProxyPluginWeibo>},
        {"zol_android_wostore", &Create<CQRVProxyPluginUnicom>},
        {"zol_android_wostore2", &Create<CQRVProxyPluginWostore2>},
        {"zol_android_xiaomi", &Create<CQRVProxyPluginXiaoMi>},
        {"zol_android_xmwan", &Create<CQRVProxyPluginXMWan>},
        {"zol_android_xxzhushou", &Create<CQRVProxyPluginxx>},
        {"zol_android_xy", &Create<CQRVProxyPluginXY>},
        {"zol_android_youku", &Create<CQRVProxyPluginYouku>},
        {"zol_android_zhuoyou", &Create<CQRVProxyPluginZhuoYou>},
        {"zol_android_zhuoyou2", &Create<CQRVProxyPluginZhuoyou2>},
        {"zol_androida", &Create<CQRVProxyPluginHV>},
        {"zol_ios", &Create<CQRVProxyPluginHV>},
        {"zol_ios_91", &Create<CQRVProxyPlugin91>},
        {"zol_ios_9377", &Create<CQRVProxyPlugin9377>},
        {"zol_ios_baiduyd", &Create<CQRVProxyPluginBaiDuMove>},
        {"zol_ios_changba", &Create<CQRVProxyPluginChangba>},
        {"zol_ios_downjoy", &Create<CQRVProxyPluginDJ>},
        {"zol_ios_haima", &Create<CQRVProxyPluginHaima>},
        {"zol_ios_haima2", &Create<CQRVProxyPluginHaima2>},
        {"zol_ios_haima3", &Create<CQRVProxyPluginHaima>},
        {"zol_ios_i4", &Create<CQRVProxyPluginI4>},
        {"zol_ios_iiapple", &Create<CQRVProxyPluginIIApple>},
        {"zol_ios_itools", &Create<CQRVProxyPluginITools>},
        {"zol_ios_ky", &Create<CQRVProxyPluginKY>},
        {"zol_ios_ky2", &Create<CQRVProxyPluginKY2>},
        {"zol_ios_le8", &Create<CQRVProxyPluginle8>},
        {"zol_ios_lehihi", &Create<CQRVProxyPluginlehihi>},
        {"zol_ios_pp", &Create<CQRVProxyPluginPP>},
        {"zol_ios_tongbu", &Create<CQRVProxyPluginTongBu>},
        {"zol_ios_xxzhushou", &Create<CQRVProxyPluginxx>},
        {"zol_ios_xy", &Create<CQRVProxyPluginXY>},
    };
    // clang-format on
    return table;
}

}  // namespace

CQRVProxyCreatePlugin::~CQRVProxyCreatePlugin() = default;

IQRVProxyPluginProtocol* CQRVProxyCreatePlugin::CreatePlugin(const std::string& id)
{
    QRVProxyCore* core = CSingleT<QRVProxyCore>::Instance();
    core->Log("createplugin==>" + id);
    const auto& table = ChannelTable();
    auto it = table.find(id);
    if (it != table.end())
        return it->second();
    if (id == kChannelZolAndroidSuning)
        return nullptr;
    core->Log("not find plugin " + id);
    return nullptr;
}

}  // namespace QRVProxy
