/*
 * Drives a proxy through boot, initialisation and payment for one carrier store, and works out
 * what Java and the order server should receive. The expected arguments are evaluated once from
 * the channel table with fixed values, and the boot and payment steps feed the proxy matching
 * ones, so recorded calls and URLs can be compared whole. Start has to come before Pay where a
 * payment is expected, because it boots, initialises the plugin and then empties both records.
 */
#include "CarrierRig.h"

#include "ChannelTable.h"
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

// The match is by substring and in lower case. InitParams registers the value of a matching key as
// a secret.
bool IsSecretKey(const std::string& key)
{
    return key.find("key") != std::string::npos;
}

}  // namespace

// The stores' blocks of channels.txt, their arguments as the carrier tests
// send them: orientation 1, a role name to encode, 6.99 RMB, no notify URL.
const std::vector<CarrierStore>& CarrierStores()
{
    // Built on first use and kept for the whole run, so references from Store() stay valid and two
    // of them can be compared by address.
    static const std::vector<CarrierStore> stores = [] {
        std::vector<CarrierStore> result;
        for (const char* name :
             {"MM", "Unicom", "Egame", "MMOffline", "WoStoreOffline", "AndGameOffline", "EgameOffline"}) {
            const ChannelMember& m = ChannelMemberNamed(name);
            ChannelValues values;
            values.named = {{"Orientation01", "1"}, {"ProductId", "gem"},  {"ProductName", "Gems"},
                            {"Quantity", "2"},      {"PriceRmb", "6.99"},  {"IntPriceRmb", "6"},
                            {"ServerID", "s-9"},    {"RoleID", "r-9"},     {"RoleName", kRoleName},
                            {"Passport", "pp-9"},   {"OrderSerial", "$serial"}};
            // A channel member may have several ids; the first one stands for the store here.
            CarrierStore store{m.ids.front(), m.mediator, m.ordered, {}, {}, {}};
            for (const std::string& arg : m.init.args)
                if (arg.compare(0, 6, "param:") == 0)
                    store.initKeys.push_back(arg.substr(6));
            // Unsent keys are given to Init like the others, though the init arguments don't name
            // them.
            store.initKeys.insert(store.initKeys.end(), m.unsentKeys.begin(), m.unsentKeys.end());
            // The key values must be in place before the next line evaluates the init arguments
            // that refer to them.
            for (const std::string& key : store.initKeys) values.params[key] = "v-" + key;
            for (const std::string& arg : m.init.args) store.initArgs.push_back(Evaluate(arg, values));
            for (const std::string& arg : m.pay.args) store.payArgs.push_back(Evaluate(arg, values));
            result.push_back(store);
        }
        return result;
    }();
    return stores;
}

const CarrierStore& Store(const std::string& id)
{
    for (const CarrierStore& store : CarrierStores()) {
        if (store.id == id)
            return store;
    }
    // An unknown id fails the test, but a reference must still be returned, so the first store
    // stands in and the test runs on.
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
    // The good reply is handed over at each boot, so a test that wants another sets Reply() after
    // Boot or Start.
    Restart(kOrderReply);
    ProxyRig::Boot(plugins, ProxyBoot().Orientation(orientation));
    Player player;
    player.serverName.clear();
    // Has to be the name used in CarrierStores() and, encoded, in OrderUrl(), or the comparisons
    // fail.
    player.roleName = kRoleName;
    player.roleLevel.clear();
    SetPlayer(player);
}

void CarrierRig::Start(const CarrierStore& store, int orientation)
{
    Boot(store, orientation);
    QRVProxyUtil::InitPlugins(InitParams(store));
    // Drops the mediator's creation and the init message, so a test sees only what it causes
    // itself. Tests of initialisation call Boot and InitPlugins instead.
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
    // Only an argument that is exactly "$serial" is replaced, in a copy; for a store without one
    // the serial makes no difference.
    for (std::string& arg : call.args) {
        if (arg == "$serial")
            arg = serial;
    }
    return call;
}

std::string CarrierRig::OrderUrl(const CarrierStore& store)
{
    // At 6.99 RMB the cash is cut to 6, and "Li Lei&Co" becomes "Li+Lei%26Co". The text fits Pay()
    // at its default price only.
    return "http://srv/app/svc/createOrder.do?pSID=s-9&roleid=r-9&rolename=Li+Lei%26Co&passport=pp-9&channel=" +
           store.id + "&cash=6&money=65&item=gem&itemnum=2&device=d&mac=m&model=x&ext=";
}

bool CarrierRig::MediatorReleased(const std::string& mediator)
{
    JNIEnv* env = Jvm::Env();
    jclass liveness = Jvm::FindClass("qrvtest/Liveness");
    jmethodID released = env->GetStaticMethodID(liveness, "released", "(Ljava/lang/String;)Z");
    jstring cls = env->NewStringUTF(mediator.c_str());
    const bool answer = env->CallStaticBooleanMethod(liveness, released, cls) != JNI_FALSE;
    ExpectNoPendingException(env);
    // Local references made outside a native method called from Java aren't freed by a return, so
    // they are deleted here.
    env->DeleteLocalRef(cls);
    env->DeleteLocalRef(liveness);
    return answer;
}

}  // namespace qrvtest
