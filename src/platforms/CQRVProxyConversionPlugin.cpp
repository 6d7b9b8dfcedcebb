#include "platforms/CQRVProxyConversionPlugin.h"

#include <cstddef>
#include <vector>

#include "core/QRVProxyCore.h"
#include "jni/QRVProxyJavaMember.h"
#include "qrvproxysdk/QRVProxyStringUtil.h"

namespace QRVProxy {

namespace {

const char* const kConversionMediator = "sdk/proxy/android_conversion/QRVProxyConversionMediator";

// A tracker's method takes its Init parameters' texts in the order of its
// keys, so its signature is made from their count.
struct ConversionTracker {
    template <std::size_t Count>
    ConversionTracker(const char* key, const char* name, const char* const (&keys)[Count], const char* line)
        : switchKey(key),
          method(name),
          signature(JavaTextsSignature<Count>::kText.chars),
          argumentKeys(keys, keys + Count),
          logLine(line)
    {
    }
    ConversionTracker(const char* key, const char* name)
        : switchKey(key), method(name), signature(JavaTextsSignature<0>::kText.chars), logLine(nullptr)
    {
    }

    const char* switchKey;
    const char* method;
    const char* signature;
    std::vector<const char*> argumentKeys;  // in the order Java takes them
    const char* logLine;                    // null: the tracker writes none
};

const std::vector<ConversionTracker>& Trackers()
{
    // clang-format off
    static const std::vector<ConversionTracker> trackers = {
        {"use_mta_conversion", "SetMtaConversion",
         {"mta_conversion_key", "mta_conversion_id", "mta_register_code", "mta_register_value"}, "mta init"},
        {"use_baidu_conversion", "SetBaiduConversion",
         {"baidu_conversion_key", "baidu_register_code", "baidu_register_value", "baidu_conversion_channel"},
         "baidu init"},
        {"use_inmobi_conversion", "SetInmobiConversion", {"inmobi_conversion_id"}, "inmobi init"},
        {"use_google_conversion", "SetGoogleConversion",
         {"google_conversion_id", "google_register_code", "google_register_cash", "google_download_code",
          "google_download_cash"},
         nullptr},
        {"use_dmp_conversion", "SetDmpConversion", {"dmp_conversion_key", "dmp_conversion_id", "dmp_conversion_channel"},
         nullptr},
        {"use_cocosplay_conversion", "SetCocosplayConversion"},
    };
    // clang-format on
    return trackers;
}

bool IsSwitchedOn(const QRVProxyParams& params, const char* switchKey)
{
    // Starts at 0 so that a text the parser leaves unread counts as off. "1" switches on; "0" and
    // "2" do not.
    int value = 0;
    QRVProxyStringUtil::ParseString2Int(params.GetParam(switchKey), value);
    return value == 1;
}

// The tracker's log line belongs only to a call that can be made.
bool HasMediatorMethod(const ConversionTracker& tracker)
{
    return HasStaticJavaMethod(kConversionMediator, tracker.method, tracker.signature);
}

}  // namespace

JavaContract CQRVProxyConversionPlugin::JavaCalls()
{
    JavaContract contract;
    for (const ConversionTracker& tracker : Trackers()) {
        std::vector<std::string> args;
        // Gives, for example, the Init parameter "mta_conversion_key" as the description of the
        // argument.
        for (const char* key : tracker.argumentKeys) args.push_back(std::string("the Init parameter \"") + key + "\"");
        AddJavaCall(contract, kConversionMediator,
                    {tracker.method, tracker.signature, JavaMemberKind::Static,
                     std::string("QRVProxyUtil::InitPlugins with \"") + tracker.switchKey + "\" set to 1", args,
                     true});
    }
    return contract;
}

void CQRVProxyConversionPlugin::Init(const QRVProxyParams& params)
{
    QRVProxyCore* core = Core();
    core->Log("Conversion init");
    for (const ConversionTracker& tracker : Trackers()) {
        // A fresh list for each tracker keeps one tracker's settings out of the next call.
        JavaArgList args;
        for (const char* key : tracker.argumentKeys) args.AddOwnedText(params.GetParam(key));
        // The switch is tested first, so a tracker that is off causes no Java lookup. Either
        // failure skips this tracker alone and the loop goes on.
        if (!IsSwitchedOn(params, tracker.switchKey) || !HasMediatorMethod(tracker))
            continue;
        if (tracker.logLine != nullptr)
            core->Log(tracker.logLine);
        // With "use_inmobi_conversion" set to 1 and the method present, "inmobi init" is logged
        // and SetInmobiConversion gets the single text "inmobi_conversion_id" names.
        CallStaticJavaList(kConversionMediator, tracker.method, tracker.signature, args);
    }
}

}  // namespace QRVProxy
