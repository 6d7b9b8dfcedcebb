// One carrier store on the real JVM: a fresh proxy for one channel id whose
// host records every order URL and answers with a set reply, a bridge that
// records the game's events, and the table of what each store sends Java.
#ifndef QRV_TESTS_CARRIERS_CARRIERRIG_H
#define QRV_TESTS_CARRIERS_CARRIERRIG_H

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plugin/CQRVProxyPlugin.h"
#include "qrvproxysdk/QRVProxyGameProxyBridge.h"
#include "qrvproxysdk/QRVProxyParams.h"
#include "support/JavaRecorder.h"

namespace qrvtest {

// What one store sends its mediator, written from the store's contract.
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

class CarrierRecordingBridge : public QRVProxy::QRVProxyGameProxyBridge {
public:
    void OnProxyToGameEvent(const std::string& event, const std::string& data) override
    {
        m_vecEvents.emplace_back(event, data);
    }

    std::vector<std::pair<std::string, std::string>> m_vecEvents;
};

class CarrierRig : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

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
    static void Send(const std::string& event, const QRVProxy::QRVProxyParams& params = {});

    static JavaCall InitCall(const CarrierStore& store);
    static JavaCall PayCall(const CarrierStore& store, const std::string& serial);
    // The order request of Pay() for the store.
    static std::string OrderUrl(const CarrierStore& store);

    static std::vector<std::string>& Urls();
    static std::string& Reply();

    // True once nothing holds the last mediator object made of the class.
    static bool MediatorReleased(const std::string& mediator);

    CarrierRecordingBridge m_bridge;
};

}  // namespace qrvtest

#endif
