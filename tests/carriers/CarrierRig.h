// One carrier store on the shared rig: a fresh proxy for one channel id whose
// host answers order requests, and the table of what each store sends Java.
#ifndef QRV_TESTS_CARRIERS_CARRIERRIG_H
#define QRV_TESTS_CARRIERS_CARRIERRIG_H

#include <string>
#include <vector>

#include "plugin/CQRVProxyPlugin.h"
#include "qrvproxysdk/QRVProxyParams.h"
#include "support/JavaRecorder.h"
#include "support/ProxyRig.h"

namespace qrvtest {

// What one store sends its mediator, from its block of channels.txt.
struct CarrierStore {
    std::string id;
    std::string mediator;
    bool ordersOnline;
    std::vector<std::string> initKeys;  // each set to "v-<key>"
    std::vector<std::string> initArgs;  // at orientation 1
    std::vector<std::string> payArgs;   // for Pay(); "$serial" stands for the order serial
};

const std::vector<CarrierStore>& CarrierStores();
const CarrierStore& Store(const std::string& id);

class CarrierRig : public ProxyRig {
protected:
    void SetUp() override;

    // A fresh proxy listing the store alone, with the player data set.
    void Boot(const CarrierStore& store, int orientation = 1);
    // The same for a comma-separated plugin list, the first id as the channel.
    void Boot(const std::string& plugins, int orientation = 1);
    // Boot, then InitPlugins with the store's keys; forgets what that recorded.
    void Start(const CarrierStore& store, int orientation = 1);
    static QRVProxy::QRVProxyParams InitParams(const CarrierStore& store);
    static QRVProxy::CQRVProxyPlugin* Plugin(const CarrierStore& store);

    // "event_pay" for 2 "gem" "Gems" at priceRmb RMB and 65 yuanbao.
    static void Pay(const std::string& priceRmb = "6.99");

    static JavaCall InitCall(const CarrierStore& store);
    static JavaCall PayCall(const CarrierStore& store, const std::string& serial);
    // The order request of Pay() for the store.
    static std::string OrderUrl(const CarrierStore& store);

    static std::vector<std::string>& Urls() { return RecordingHost::Urls(); }
    static std::string& Reply() { return RecordingHost::Reply(); }

    // True once nothing holds the last mediator object made of the class.
    static bool MediatorReleased(const std::string& mediator);
};

}  // namespace qrvtest

#endif
