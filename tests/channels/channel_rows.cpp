// Compiled by channel_rows.cmake once for each CASE: the fitting row
// compiles, every other case must stop the compiler with its message.
#include <string>

#include "channels/QRVProxyChannelArgs.h"
#include "jni/QRVProxyJavaMember.h"

using namespace QRVProxy;
using Text = std::string;

#define INIT_TYPE void(Text, int, int)
#define INIT_ARGS Param("app_id"), IntParam("cp_id"), kIsOrientation1

#if CASE == 0
#define PAY_TYPE void(Text, Text, int, float, Text, Text)
#define PAY_ARGS \
    Join(ChannelValue::ServerID, '`', ChannelValue::OrderSerial), kProductName, kQuantity, kPriceRmb, kPluginFields
#elif CASE == 1  // the price, a float, where the type says text
#define PAY_TYPE void(Text, Text)
#define PAY_ARGS kOrderSerial, kPriceRmb
#elif CASE == 2  // a joined text where the type says int
#define PAY_TYPE void(Text, int)
#define PAY_ARGS kOrderSerial, Join(ChannelValue::ServerID, '`', ChannelValue::Passport)
#elif CASE == 3  // the whole price where the type says float
#define PAY_TYPE void(Text, float)
#define PAY_ARGS kOrderSerial, kIntPriceRmb
#elif CASE == 4  // one value short
#define PAY_TYPE void(Text, int, float)
#define PAY_ARGS kOrderSerial, kQuantity
#elif CASE == 5  // one value too many
#define PAY_TYPE void(Text, int)
#define PAY_ARGS kOrderSerial, kQuantity, kPriceRmb
#elif CASE == 6  // the plugin's fields before another value
#define PAY_TYPE void(Text, Text, int)
#define PAY_ARGS kOrderSerial, kPluginFields, kQuantity
#elif CASE == 7  // the plugin's fields where the type says int
#define PAY_TYPE void(Text, Text, int)
#define PAY_ARGS kOrderSerial, kPluginFields
#elif CASE == 8  // a parameter no value makes
#define PAY_TYPE void(Text, bool)
#define PAY_ARGS kOrderSerial, kQuantity
#elif CASE == 9  // a pay call that answers
#define PAY_TYPE bool(Text)
#define PAY_ARGS kOrderSerial
#elif CASE == 10  // the init's text parameter where the type says int
#undef INIT_TYPE
#define INIT_TYPE void(Text, int, int)
#undef INIT_ARGS
#define INIT_ARGS Param("app_id"), Param("cp_id"), kIsOrientation1
#define PAY_TYPE void(Text)
#define PAY_ARGS kOrderSerial
#endif

// clang-format off
constexpr ChannelFacts kRowFacts = {"CQRVProxyPluginRow", ChannelKind::B, "sdk/proxy/android_row/RowMediator",
    {kChannelInitMethod, JavaSignatureOf<INIT_TYPE>(), {INIT_ARGS}},
    {JavaSignatureOf<PAY_TYPE>(), {PAY_ARGS}},
    ChannelQuirks()};
// clang-format on

static_assert(ChannelCallsFit(kRowFacts));
