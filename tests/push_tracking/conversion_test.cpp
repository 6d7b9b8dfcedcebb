// Conversion tracking: which switch turns which tracker on, what each tracker
// hands to the mediator, and the core's log lines.
#include <gmock/gmock.h>

#include "PushTrackingRig.h"
#include "platforms/CQRVProxyConversionPlugin.h"

using QRVProxy::CQRVProxyConversionPlugin;
using QRVProxy::QRVProxyParams;
using qrvtest::JavaCall;
using qrvtest::JavaRecorder;
using qrvtest::LogTexts;
using testing::ElementsAre;

namespace {

const char* const kMediator = "sdk/proxy/android_conversion/QRVProxyConversionMediator";

// One row describes a tracker completely: the switch that turns it on, the Java call it then makes
// and the line it logs. The tests build both their input and their expectations from these rows.
struct Tracker {
    const char* switchKey;
    JavaCall call;         // with every setting's value equal to its key
    const char* logLine;   // "" for none
};

// The order of the rows matters, because with all switches on the calls are expected in exactly
// this order. The order of the arguments matters too, since they are compared by position.
const std::vector<Tracker>& Trackers()
{
    static const std::vector<Tracker> trackers = {
        {"use_mta_conversion",
         {kMediator, "SetMtaConversion",
          {"mta_conversion_key", "mta_conversion_id", "mta_register_code", "mta_register_value"}},
         "mta init"},
        {"use_baidu_conversion",
         {kMediator, "SetBaiduConversion",
          {"baidu_conversion_key", "baidu_register_code", "baidu_register_value", "baidu_conversion_channel"}},
         "baidu init"},
        {"use_inmobi_conversion", {kMediator, "SetInmobiConversion", {"inmobi_conversion_id"}}, "inmobi init"},
        {"use_google_conversion",
         {kMediator, "SetGoogleConversion",
          {"google_conversion_id", "google_register_code", "google_register_cash", "google_download_code",
           "google_download_cash"}},
         ""},
        {"use_dmp_conversion",
         {kMediator, "SetDmpConversion", {"dmp_conversion_key", "dmp_conversion_id", "dmp_conversion_channel"}},
         ""},
        {"use_cocosplay_conversion", {kMediator, "SetCocosplayConversion", {}}, ""},
    };
    return trackers;
}

// Every setting of every tracker, its value its own key; the values are
// watched as secrets, so none may reach the log.
QRVProxyParams AllSettings()
{
    // No switch is among the settings, so every tracker stays off until a test adds its switchKey.
    QRVProxyParams params;
    for (const Tracker& tracker : Trackers())
        for (const std::string& key : tracker.call.args) {
            // Each value names its own setting, so swapped arguments show up: an Mta call with its
            // first two exchanged would begin with "mta_conversion_id" instead of
            // "mta_conversion_key".
            params.AddParam(key, key);
            qrvtest::RegisterSecret(key);
        }
    return params;
}

class Conversion : public qrvtest::PushTrackingRig {
protected:
    void SetUp() override
    {
        PushTrackingRig::SetUp();
        Core();  // its first-creation line is not the tracker's
        qrvtest::ClearLog();
    }
};

TEST_F(Conversion, OnlyASwitchOfExactlyOneTurnsTheTrackersOn)
{
    // Only the exact text "1" counts as on; another number such as "2" or the word "true" leaves
    // the trackers off.
    const struct {
        const char* value;
        bool on;
    } cases[] = {{"1", true}, {"0", false}, {"", false}, {"2", false}, {"x", false}, {"true", false}};
    for (const auto& c : cases) {
        QRVProxyParams params = AllSettings();
        for (const Tracker& tracker : Trackers()) params.AddParam(tracker.switchKey, c.value);
        CQRVProxyConversionPlugin::Init(params);

        std::vector<JavaCall> calls;
        // This line is expected in every case, even when no tracker runs.
        std::vector<std::string> logs = {"Conversion init"};
        if (c.on) {
            for (const Tracker& tracker : Trackers()) calls.push_back(tracker.call);
            // These are the rows with a log line, in row order; the Google, DMP and Cocosplay rows
            // have none. A tracker that gains a log line must be added here as well as in its row.
            logs.insert(logs.end(), {"mta init", "baidu init", "inmobi init"});
        }
        EXPECT_EQ(JavaRecorder::Calls(), calls) << "switches at \"" << c.value << "\"";
        EXPECT_EQ(LogTexts(), logs) << "switches at \"" << c.value << "\"";
        // Calls and log lines pile up across the loop, so both are emptied before the next value
        // is tried.
        JavaRecorder::Clear();
        qrvtest::ClearLog();
    }
}

TEST_F(Conversion, EachSwitchTurnsOnItsOwnTrackerAlone)
{
    for (const Tracker& tracker : Trackers()) {
        // The settings of all trackers are present but only one switch is, so a tracker that
        // started because its settings exist would appear as an extra call.
        QRVProxyParams params = AllSettings();
        params.AddParam(tracker.switchKey, "1");
        CQRVProxyConversionPlugin::Init(params);

        EXPECT_THAT(JavaRecorder::Calls(), ElementsAre(tracker.call)) << tracker.switchKey;
        std::vector<std::string> logs = {"Conversion init"};
        // An empty logLine means that no line is expected: for the Google row the log holds
        // "Conversion init" alone.
        if (*tracker.logLine != '\0')
            logs.push_back(tracker.logLine);
        EXPECT_EQ(LogTexts(), logs) << tracker.switchKey;
        JavaRecorder::Clear();
        qrvtest::ClearLog();
    }
}

TEST_F(Conversion, MissingSettingsGoToJavaAsEmptyTexts)
{
    QRVProxyParams params;
    params.AddParam("use_baidu_conversion", "1");
    CQRVProxyConversionPlugin::Init(params);
    // A missing setting keeps its place as an empty text, so the call still has its four
    // arguments.
    EXPECT_THAT(JavaRecorder::Calls(), ElementsAre(JavaCall{kMediator, "SetBaiduConversion", {"", "", "", ""}}));
    EXPECT_THAT(LogTexts(), ElementsAre("Conversion init", "baidu init"));
}

TEST_F(Conversion, SettingsPassAsTheyAreAndEveryCallRepeatsTheWork)
{
    QRVProxyParams params;
    params.AddParam("use_google_conversion", "1");
    // These values would change if they were encoded or read as numbers: the space and "&" would
    // be escaped, "0.50" would lose its last zero and "007" would become 7. The two codes left out
    // arrive as empty texts between them.
    params.AddParam("google_conversion_id", "AW-12 &x=1");
    params.AddParam("google_register_cash", "0.50");
    params.AddParam("google_download_cash", "007");
    CQRVProxyConversionPlugin::Init(params);
    // Nothing remembers the first call, so the same map produces the same Java call and log line
    // again.
    CQRVProxyConversionPlugin::Init(params);
    const JavaCall google{kMediator, "SetGoogleConversion", {"AW-12 &x=1", "", "0.50", "", "007"}};
    EXPECT_THAT(JavaRecorder::Calls(), ElementsAre(google, google));
    EXPECT_THAT(LogTexts(), ElementsAre("Conversion init", "Conversion init"));
}

}  // namespace
