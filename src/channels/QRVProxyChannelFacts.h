// What one Android channel is: its mediator class, its kind, the Java calls
// it makes for initialisation and payment, and the few ways it departs from
// the family's standard calls. One row of facts per channel.
#ifndef QRVPROXY_CHANNELS_QRVPROXYCHANNELFACTS_H
#define QRVPROXY_CHANNELS_QRVPROXYCHANNELFACTS_H

#include <string>
#include <vector>

namespace QRVProxy {

// Kind A keeps the paying flag itself and initialises its SDK once; kind B
// forwards everything, orientation, debug mode and paying flag included.
enum class ChannelKind { A, B };

// The values a Java argument is made from.
enum class ChannelValue {
    Empty,             // ""
    Param,             // an Init parameter, by key
    IntParam,          // an Init parameter read as an int
    Orientation,       // the core's orientation as it is
    IsOrientation1,    // 1 when the orientation is 1, else 0
    Orientation01,     // the orientation when 0 or 1, else -1
    Orientation01Or4,  // the same with 4 in place of -1
    PriceRmb,          // as a Java float
    IntPriceRmb,       // truncated toward zero
    ProductId,
    ProductName,
    Quantity,
    OrderSerial,
    ServerID,
    ServerName,
    RoleID,
    RoleName,
    RoleLevel,
    Passport,
    LoginWord,
    NotifyUrl,
    PluginFields,      // the plugin's own order fields, each a text argument
};

// One argument: a value, or two values joined by a separator character.
struct ChannelArg {
    ChannelValue value;
    const char* key = nullptr;
    char separator = 0;  // 0: not joined
    ChannelValue joined = ChannelValue::Empty;
};

inline ChannelArg Arg(ChannelValue value) { return {value}; }
inline ChannelArg Param(const char* key) { return {ChannelValue::Param, key}; }
inline ChannelArg IntParam(const char* key) { return {ChannelValue::IntParam, key}; }
inline ChannelArg Join(ChannelValue first, char separator, ChannelValue second)
{
    return {first, nullptr, separator, second};
}

// Which order tag a payment sends with its order request.
enum class OrderTag { None, Fixed, OwnName };

// The call a channel makes when the game login has finished.
enum class GameLoginFinishCall {
    None,           // kind B only logs it
    RoleAndServer,  // RoleName, RoleID, RoleLevel, ServerID, ServerName
    RoleNameAndId,  // RoleName, RoleID
    Passport,
    LoginWord,
};

enum class ShareCall { None, Texts, TitleAndTexts };
enum class ShareResult { Text, LoggedText, TxwyIos };

// How a channel departs from the family's standard calls and which of the
// family's debug lines it writes; set with the chained setters.
struct ChannelQuirks {
    bool showsUserCenter = false;  // kind A with the standard user-centre call
    bool switchesAccount = true;
    GameLoginFinishCall gameLoginFinish = GameLoginFinishCall::None;
    ShareCall share = ShareCall::None;
    ShareResult shareResult = ShareResult::Text;
    const char* exitAdMethod = nullptr;
    const char* exitAdLog = nullptr;
    bool logsIsLogin = false;       // "IsLogin JNI_TRUE" / "IsLogin JNI_FALSE"
    bool logsEmptySerial = true;    // "strOrderSerial.empty()......"
    bool logsPayStart = false;      // "PayForProduct......" in the core log
    bool logsInitName = false;      // "<class>::init" on every Init
    bool logsInitBanner = false;    // "========<class>=============" before the first

    ChannelQuirks& ShowsUserCenter() { showsUserCenter = true; return *this; }
    ChannelQuirks& NoAccountSwitch() { switchesAccount = false; return *this; }
    ChannelQuirks& OnGameLoginFinish(GameLoginFinishCall call) { gameLoginFinish = call; return *this; }
    ChannelQuirks& Shares(ShareCall call) { share = call; return *this; }
    ChannelQuirks& SharesResult(ShareResult result) { shareResult = result; return *this; }
    ChannelQuirks& ExitAd(const char* method, const char* log = nullptr)
    {
        exitAdMethod = method;
        exitAdLog = log;
        return *this;
    }
    ChannelQuirks& LogsIsLogin() { logsIsLogin = true; return *this; }
    ChannelQuirks& QuietEmptySerial() { logsEmptySerial = false; return *this; }
    ChannelQuirks& LogsPayStart() { logsPayStart = true; return *this; }
    ChannelQuirks& LogsInitName() { logsInitName = true; return *this; }
    ChannelQuirks& LogsInitBanner() { logsInitBanner = true; return *this; }
};

struct ChannelInitCall {
    const char* method;
    const char* signature;
    std::vector<ChannelArg> args;
};

struct ChannelPayCall {
    const char* signature;  // of "SendPayForProductMessageToHandler"
    std::vector<ChannelArg> args;
    OrderTag orderTag = OrderTag::None;
    const char* fixedOrderTag = "";
};

struct ChannelFacts {
    const char* className;  // for the debug lines some channels write
    ChannelKind kind;
    const char* mediator;
    ChannelInitCall init;
    ChannelPayCall pay;
    ChannelQuirks quirks;
};

}  // namespace QRVProxy

#endif
