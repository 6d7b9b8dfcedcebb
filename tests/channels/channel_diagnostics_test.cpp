// What InitPlugins tells the app's developer: the init keys a channel reads
// that the game did not pass, naming the channel.
#include <gmock/gmock.h>

#include <string>

#include "ChannelRig.h"
#include "support/LogCapture.h"

using qrvtest::DiagnosticTexts;
using testing::ElementsAre;

namespace {

class ChannelDiagnostics : public qrvtest::ChannelRig {};

TEST_F(ChannelDiagnostics, AnInitKeyTheGameDidNotPassIsWarnedOnceAtInitPlugins)
{
    QRVProxy::QRVProxyParams params;
    params.AddParam("PluginName", "zol_android_xiaomi");
    params.AddParam("xiaomi_app_id", "");  // passed, though empty
    Start("zol_android_xiaomi", 1, params);
    Start("zol_android_xiaomi", 1, params);

    EXPECT_THAT(DiagnosticTexts(),
                ElementsAre("channel zol_android_xiaomi: init key \"xiaomi_app_key\" was read but not passed to "
                            "InitPlugins"));
}

}  // namespace
