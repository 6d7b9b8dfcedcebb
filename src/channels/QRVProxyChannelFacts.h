// What one Android channel is: its mediator class, its kind, the Java calls
// it makes for initialisation and payment, and the few ways it departs from
// the family's standard calls. One row of facts per channel.
#ifndef QRVPROXY_CHANNELS_QRVPROXYCHANNELFACTS_H
#define QRVPROXY_CHANNELS_QRVPROXYCHANNELFACTS_H

#include <initializer_list>

namespace QRVProxy {

// The enums below take a byte each: every row holds them.

// Kind A keeps the paying flag itself and initialises its SDK once; kind B
// forwards everything, orientation, debug mode and paying flag included.
enum class ChannelKind : unsigned char { A, B };

// The values a Java argument is made from.
enum class ChannelValue : unsigned char {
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
    PluginFields,  // the plugin's own order fields, each a text argument
};

// One argument: a value, or two values joined by a separator character.
struct ChannelArg {
    ChannelValue value;
    char separator = 0;  // 0: not joined
    ChannelValue joined = ChannelValue::Empty;
    const char* key = nullptr;
};

constexpr ChannelArg Param(const char* key)
{
    return {ChannelValue::Param, 0, ChannelValue::Empty, key};
}
constexpr ChannelArg IntParam(const char* key)
{
    return {ChannelValue::IntParam, 0, ChannelValue::Empty, key};
}
constexpr ChannelArg Join(ChannelValue first, char separator, ChannelValue second)
{
    return {first, separator, second};
}

// The arguments of one Java call. The rows are constants the compiler builds:
// a list written inside a row's braces lives as long as the row, so a row that
// writes its lists is a named constant, never a value a function returns.
using ChannelArgs = std::initializer_list<ChannelArg>;

// Which order tag a payment sends with its order request.
enum class OrderTag : unsigned char { None, Fixed, OwnName };

// The call a channel makes when the game login has finished.
enum class GameLoginFinishCall : unsigned char {
    None,           // kind B only logs it
    RoleAndServer,  // RoleName, RoleID, RoleLevel, ServerID, ServerName
    RoleNameAndId,  // RoleName, RoleID
    Passport,
    LoginWord,
};

enum class ShareCall : unsigned char { None, Texts, TitleAndTexts };
enum class ShareResult : unsigned char { Text, LoggedText, TxwyIos };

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

    // clang-format off
    constexpr ChannelQuirks& ShowsUserCenter() { showsUserCenter = true; return *this; }
    constexpr ChannelQuirks& NoAccountSwitch() { switchesAccount = false; return *this; }
    constexpr ChannelQuirks& OnGameLoginFinish(GameLoginFinishCall call) { gameLoginFinish = call; return *this; }
    constexpr ChannelQuirks& Shares(ShareCall call) { share = call; return *this; }
    constexpr ChannelQuirks& SharesResult(ShareResult result) { shareResult = result; return *this; }
    constexpr ChannelQuirks& ExitAd(const char* method, const char* log = nullptr)
    {
        exitAdMethod = method;
        exitAdLog = log;
        return *this;
    }
    constexpr ChannelQuirks& LogsIsLogin() { logsIsLogin = true; return *this; }
    constexpr ChannelQuirks& QuietEmptySerial() { logsEmptySerial = false; return *this; }
    constexpr ChannelQuirks& LogsPayStart() { logsPayStart = true; return *this; }
    constexpr ChannelQuirks& LogsInitName() { logsInitName = true; return *this; }
    constexpr ChannelQuirks& LogsInitBanner() { logsInitBanner = true; return *this; }
    // clang-format on
};

// The static void methods of the mediator that take a channel's init and
// payment; most channels' init has the first name.
inline constexpr const char* kChannelInitMethod = "SendInitMessageToHandler";
inline constexpr const char* kChannelPayMethod = "SendPayForProductMessageToHandler";

// A call's signature is made from its declared C++ type,
// JavaSignatureOf<void(int, std::string)>(), and its arguments must fit that
// type (ChannelCallsFit).
struct ChannelInitCall {
    const char* method;
    const char* signature;
    ChannelArgs args;
};

struct ChannelPayCall {
    const char* signature;
    ChannelArgs args;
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

namespace ChannelFactsDetail {

// A value's Java type, as the delegate makes its argument.
enum class JavaType : unsigned char { Int, Float, Text };

constexpr JavaType JavaTypeOf(const ChannelArg& arg)
{
    if (arg.separator != 0)
        return JavaType::Text;
    switch (arg.value) {
        case ChannelValue::IntParam:
        case ChannelValue::Orientation:
        case ChannelValue::IsOrientation1:
        case ChannelValue::Orientation01:
        case ChannelValue::Orientation01Or4:
        case ChannelValue::IntPriceRmb:
        case ChannelValue::Quantity: return JavaType::Int;
        case ChannelValue::PriceRmb: return JavaType::Float;
        default: return JavaType::Text;
    }
}

constexpr bool StartsWith(const char* text, const char* start)
{
    for (; *start != '\0'; ++text, ++start)
        if (*text != *start)
            return false;
    return true;
}

// The type of the parameter at signature[at]; at moves past it.
constexpr JavaType NextParam(const char* signature, int& at)
{
    constexpr char kText[] = "Ljava/lang/String;";
    switch (signature[at]) {
        case 'I': ++at; return JavaType::Int;
        case 'F': ++at; return JavaType::Float;
        case 'L':
            if (StartsWith(signature + at, kText)) {
                at += sizeof(kText) - 1;
                return JavaType::Text;
            }
            break;
    }
    throw "a channel call's parameters are int, float or std::string";
}

}  // namespace ChannelFactsDetail

// Whether args fit the void method of this signature, one value to each
// parameter; the plugin's fields come last and fill the texts left. Throws
// on a mismatch, so that a row checked in a static_assert does not compile.
constexpr bool ChannelArgsFit(const char* signature, ChannelArgs args)
{
    using namespace ChannelFactsDetail;
    if (signature[0] != '(')
        throw "a signature starts with its parameters";
    int at = 1;
    for (const ChannelArg& arg : args) {
        if (signature[at] == ')')
            throw "the row has more values than its declared type has parameters";
        if (arg.value == ChannelValue::PluginFields) {
            if (&arg != args.end() - 1)
                throw "the plugin's fields come last";
            do {
                if (NextParam(signature, at) != JavaType::Text)
                    throw "the plugin's fields are texts";
            } while (signature[at] != ')');
            break;
        }
        if (NextParam(signature, at) != JavaTypeOf(arg))
            throw "a value does not fit the Java type of its parameter";
    }
    if (signature[at] != ')')
        throw "the row has fewer values than its declared type has parameters";
    if (!StartsWith(signature + at, ")V") || signature[at + 2] != '\0')
        throw "a channel's init and pay calls return void";
    return true;
}

// Each family asserts it for every facts row where it defines the row's plugin.
constexpr bool ChannelCallsFit(const ChannelFacts& facts)
{
    return ChannelArgsFit(facts.init.signature, facts.init.args) && ChannelArgsFit(facts.pay.signature, facts.pay.args);
}

}  // namespace QRVProxy

#endif
