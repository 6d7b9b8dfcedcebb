#include "ChannelTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace qrvtest {
namespace {

std::vector<std::string> Tokens(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> tokens;
    std::string token;
    while (in >> token) tokens.push_back(token);
    return tokens;
}

// method is the index of the method name, with the signature in the token after it, and first is
// where the arguments begin. An "init" line uses 1 and 3; a "call" line has the probe name at 1,
// so it uses 2 and 4. With nothing from first on, args is empty.
ChannelCall CallFrom(const std::vector<std::string>& t, size_t method, size_t first)
{
    ChannelCall call;
    call.method = t[method];
    call.signature = t[method + 1];
    call.args.assign(t.begin() + first, t.end());
    return call;
}

// What "std <probe>" stands for: the mediator calls all channels share.
std::vector<ChannelCall> CommonProbe(const std::string& probe)
{
    if (probe == "login")
        return {{"IsLogin", "()Z", {}}, {"SendLoginMessageToHandler", "()V", {}}};
    if (probe == "logout")
        return {{"SendLogoutMessageToHandler", "()V", {}}};
    if (probe == "switch")
        return {{"SendSwitchAccountMessageToHandler", "()V", {}}};
    if (probe == "usercenter")
        return {{"SendShowUserCenterMessageToHandler", "()V", {}}};
    ADD_FAILURE() << "unknown std probe " << probe;
    return {};
}

bool IsLogDeparture(const std::string& token)
{
    for (const char* known : {"init-name", "init-banner", "islogin", "pay-start", "quiet-empty-serial"})
        if (token == known)
            return true;
    return false;
}

// Strips one pair of surrounding quotes and returns anything else unchanged. The size check keeps
// a lone quote character from counting as both ends.
std::string Unquoted(const std::string& token)
{
    return token.size() >= 2 && token.front() == '"' && token.back() == '"' ? token.substr(1, token.size() - 2) : token;
}

std::vector<ChannelMember> Load()
{
    std::ifstream in(QRV_CHANNEL_TABLE);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", QRV_CHANNEL_TABLE);
        std::abort();
    }
    std::vector<ChannelMember> members;
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> t = Tokens(line);
        // A token is never empty, so t[0][0] can be read once t is known to have an element.
        if (t.empty() || t[0][0] == '#')
            continue;
        if (t[0] == "member") {
            members.emplace_back();
            members.back().name = t[1];
            members.back().kind = t[2][0];
            members.back().mediator = t[3];
            continue;
        }
        // The first line that is neither blank nor a comment must be a "member" line, since back()
        // needs a record to return.
        ChannelMember& m = members.back();
        if (t[0] == "ids") {
            m.ids.assign(t.begin() + 1, t.end());
        } else if (t[0] == "init") {
            m.init = CallFrom(t, 1, 3);
        } else if (t[0] == "init-again") {
            m.initAgain = true;
        } else if (t[0] == "keys") {
            m.unsentKeys.assign(t.begin() + 1, t.end());
        } else if (t[0] == "pay") {
            m.pay.method = "SendPayForProductMessageToHandler";
            m.pay.signature = t[1];
            m.pay.args.assign(t.begin() + 2, t.end());
        } else if (t[0] == "order") {
            // "order none" marks a channel that pays without an order request; with no "order"
            // line, ordered keeps its default of true.
            m.ordered = t[1] != "none";
            m.orderTag = Unquoted(t[1]);
        } else if (t[0] == "order-ext") {
            // Taken from the raw line after its first space, not from the tokens, so spaces inside
            // the expression survive.
            m.orderExt = line.substr(line.find(' ') + 1);
        } else if (t[0] == "order-serial") {
            m.orderSerial = t[1];
        } else if (t[0] == "std") {
            // This assigns the probe's calls while "call" below appends, so extra "call" lines for
            // the same probe must come after its "std" line.
            for (size_t i = 1; i < t.size(); ++i) m.probes[t[i]] = CommonProbe(t[i]);
        } else if (t[0] == "call") {
            m.probes[t[1]].push_back(CallFrom(t, 2, 4));
        } else if (t[0] == "logs") {
            for (size_t i = 1; i < t.size(); ++i) {
                if (!IsLogDeparture(t[i])) {
                    std::fprintf(stderr, "%s: unknown log departure %s\n", QRV_CHANNEL_TABLE, t[i].c_str());
                    std::abort();
                }
                m.logs.insert(t[i]);
            }
        }
    }
    return members;
}

// The parts of expr at the '+' signs outside quotes.
std::vector<std::string> Parts(const std::string& expr)
{
    // Starts with one empty part, so an expression without '+' comes back whole. Quotes are kept
    // for Evaluate to tell text from names: "a+b"+Id gives "a+b" and Id.
    std::vector<std::string> parts(1);
    bool quoted = false;
    for (char c : expr) {
        if (c == '"')
            quoted = !quoted;
        if (c == '+' && !quoted)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// Returns "?" after reporting the failure, so the rest of the expression is still evaluated.
std::string Lookup(const std::map<std::string, std::string>& values, const std::string& key, const std::string& expr)
{
    auto it = values.find(key);
    if (it != values.end())
        return it->second;
    ADD_FAILURE() << "no value for " << key << " in " << expr;
    return "?";
}

}  // namespace

void PrintTo(const ChannelMember& member, std::ostream* os)
{
    *os << member.name;
}

const std::vector<ChannelMember>& ChannelMembers()
{
    // Loaded when first asked for and kept for the whole run, so references to members stay valid.
    static const std::vector<ChannelMember> s_members = Load();
    return s_members;
}

const ChannelMember& ChannelMemberNamed(const std::string& name)
{
    for (const ChannelMember& member : ChannelMembers()) {
        if (member.name == name)
            return member;
    }
    ADD_FAILURE() << "no channel member " << name;
    static const ChannelMember s_none;
    return s_none;
}

// Quoted parts are copied without their quotes and the others are looked up. With params["port"]
// set to 80, "p-"+int:port gives p-80; int: and param: read the same map.
std::string Evaluate(const std::string& expr, const ChannelValues& values)
{
    std::string text;
    for (const std::string& part : Parts(expr)) {
        if (part.size() >= 2 && part.front() == '"')
            text += Unquoted(part);
        else if (part.compare(0, 6, "param:") == 0 || part.compare(0, 4, "int:") == 0)
            text += Lookup(values.params, part.substr(part.find(':') + 1), expr);
        else if (part.compare(0, 4, "ext:") == 0)
            text += Lookup(values.ext, part.substr(4), expr);
        else
            text += Lookup(values.named, part, expr);
    }
    return text;
}

}  // namespace qrvtest
