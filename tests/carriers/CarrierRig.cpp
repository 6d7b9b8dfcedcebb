#include "CarrierRig.h"

#include "plugin/CQRVProxyPluginManager.h"
#include "qrvproxysdk/QRVProxyUtil.h"
#include "support/GameEvents.h"
#include "support/JvmFixture.h"
#include "support/LogCapture.h"

using QRVProxy::QRVProxyParams;
using QRVProxy::QRVProxyUtil;

namespace qrvtest {

namespace {

// A role name that a URL must carry encoded and Java must get as it is.
const char* const kRoleName = "Li Lei&Co";
const char* const kOrderReply = R"({"code":"0","obj":"ord-1","msg":"ok"})";

bool IsSecretKey(const std::string& key)
{
    return key.find("key") != std::string::npos;
}

}  // namespace

const std::vector<CarrierStore>& CarrierStores()
{
    // clang-format off
    static const std::vector<CarrierStore> stores = {
        {"zol_android_mmarket", "sdk/proxy/android_mm/QRVProxyMMSdkLibMediator", true,
         {"mm_app_id", "mm_app_key", "hv_app_id", "hv_app_key", "force_network_flag"},
         {"1", "v-mm_app_id", "v-mm_app_key", "v-hv_app_id", "v-hv_app_key", "v-force_network_flag"},
         {"gem", "Gems", "s-9", "r-9", kRoleName, "6", "$serial"}},
        {"zol_android_wostore", "sdk/proxy/android_unicom/QRVProxyUnicomSdkLibMediator", true,
         {"unicom_app_id", "unicom_cp_code", "unicom_cp_id", "unicom_company_name", "unicom_company_phone",
          "unicom_game_name", "unicom_user_id"},
         {"v-unicom_app_id", "v-unicom_cp_code", "v-unicom_cp_id", "v-unicom_company_name", "v-unicom_company_phone",
          "v-unicom_game_name", "v-unicom_user_id"},
         {"6", "$serial", "Gems", "gem", ""}},
        {"zol_android_egame", "sdk/proxy/android_egame/QRVProxyEgameSdkLibMediator", true,
         {},
         {"", ""},
         {"Gems", "$serial", "6.99", "s-9,pp-9"}},
        {"mm_offline_android", "sdk/proxy/android_mm_offline/QRVProxyMMOfflineSdkLibMediator", false,
         {"mm_offline_app_id", "mm_offline_app_key"},
         {"v-mm_offline_app_id", "v-mm_offline_app_key"},
         {"Gems", "2", "gem"}},
        // Its keys are configured but never sent.
        {"wostore_offline_android", "sdk/proxy/android_wostore_offline/QRVProxyWoStoreOfflineSdkLibMediator", false,
         {"wostore_offline_app_id", "wostore_offline_app_key"},
         {"", ""},
         {"Gems", "", "6.99", "s-9,pp-9"}},
        {"andgame_offline_android", "sdk/proxy/android_andgame_offline/QRVProxyAndGameOfflineSdkLibMediator", false,
         {},
         {"", ""},
         {"Gems", "", "6.99", "s-9,pp-9"}},
        {"egame_offline_android", "sdk/proxy/android_egame_offline/QRVProxyEgameOfflineSdkLibMediator", false,
         {},
         {"", ""},
         {"Gems", "", "6.99", "s-9,pp-9"}},
    };
    // clang-format on
    return stores;
}

const CarrierStore& Store(const std::string& id)
{
    for (const CarrierStore& store : CarrierStores()) {
        if (store.id == id)
            return store;
    }
    ADD_FAILURE() << "no store " << id;
    return CarrierStores().front();
}

void CarrierRig::SetUp()
{
    ProxyRig::SetUp();
    Reply() = kOrderReply;
}

void CarrierRig::Boot(const CarrierStore& store, int orientation)
{
    Boot(store.id, orientation);
}

void CarrierRig::Boot(const std::string& plugins, int orientation)
{
    Restart(kOrderReply);
    ProxyRig::Boot(plugins, ProxyBoot().Orientation(orientation));
    Player player;
    player.serverName.clear();
    player.roleName = kRoleName;
    player.roleLevel.clear();
    SetPlayer(player);
}

void CarrierRig::Start(const CarrierStore& store, int orientation)
{
    Boot(store, orientation);
    QRVProxyUtil::InitPlugins(InitParams(store));
    JavaRecorder::Clear();
    Urls().clear();
}

QRVProxyParams CarrierRig::InitParams(const CarrierStore& store)
{
    QRVProxyParams params;
    params.AddParam("PluginName", store.id);
    for (const std::string& key : store.initKeys) {
        params.AddParam(key, "v-" + key);
        if (IsSecretKey(key))
            RegisterSecret("v-" + key);
    }
    return params;
}

QRVProxy::CQRVProxyPlugin* CarrierRig::Plugin(const CarrierStore& store)
{
    return QRVProxy::CQRVProxyPluginManager::Instance()->GetPlugin(store.id);
}

void CarrierRig::Pay(const std::string& priceRmb)
{
    Send("event_pay", PayParams(priceRmb));
}

JavaCall CarrierRig::InitCall(const CarrierStore& store)
{
    return {store.mediator, "SendInitMessageToHandler", store.initArgs};
}

JavaCall CarrierRig::PayCall(const CarrierStore& store, const std::string& serial)
{
    JavaCall call{store.mediator, "SendPayForProductMessageToHandler", store.payArgs};
    for (std::string& arg : call.args) {
        if (arg == "$serial")
            arg = serial;
    }
    return call;
}

std::string CarrierRig::OrderUrl(const CarrierStore& store)
{
    return "http://srv/app/svc/createOrder.do?pSID=s-9&roleid=r-9&rolename=Li+Lei%26Co&passport=pp-9&channel=" +
           store.id + "&cash=6&money=65&item=gem&itemnum=2&device=d&mac=m&model=x&ext=";
}

bool CarrierRig::MediatorReleased(const std::string& mediator)
{
    JNIEnv* env = Jvm::Env();
    jclass liveness = Jvm::FindClass("qrvtest/carriers/Liveness");
    jmethodID released = env->GetStaticMethodID(liveness, "released", "(Ljava/lang/String;)Z");
    jstring cls = env->NewStringUTF(mediator.c_str());
    const bool answer = env->CallStaticBooleanMethod(liveness, released, cls) != JNI_FALSE;
    ExpectNoPendingException(env);
    env->DeleteLocalRef(cls);
    env->DeleteLocalRef(liveness);
    return answer;
}

}  // namespace qrvtest
