// channels.txt read into memory: what each Android channel plugin must ask
// its mediator, with arguments still as expressions (see the file's header).
#ifndef QRV_TESTS_CHANNELS_CHANNELTABLE_H
#define QRV_TESTS_CHANNELS_CHANNELTABLE_H

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace qrvtest {

struct ChannelCall {
    std::string method;
    std::string signature;
    std::vector<std::string> args;
};

struct ChannelMember {
    std::string name;
    char kind = 'A';
    std::string mediator;
    std::vector<std::string> ids;
    ChannelCall init;
    bool initAgain = false;
    std::vector<std::string> unsentKeys;
    ChannelCall pay;
    bool ordered = true;
    std::string orderTag;
    std::string orderExt;
    std::string orderSerial = "Obj";
    // Probe name to the mediator calls it makes, in order.
    std::map<std::string, std::vector<ChannelCall>> probes;
    // Its log departures ("logs" line).
    std::set<std::string> logs;

    bool Logs(const std::string& departure) const { return logs.count(departure) != 0; }
};

// Test parameters print as the member's name.
void PrintTo(const ChannelMember& member, std::ostream* os);

const std::vector<ChannelMember>& ChannelMembers();
// The member of that name; the test fails and gets an empty member if none.
const ChannelMember& ChannelMemberNamed(const std::string& name);

// Values an argument expression may name.
struct ChannelValues {
    std::map<std::string, std::string> named;
    std::map<std::string, std::string> params;
    std::map<std::string, std::string> ext;
};

// Joins the parts of expr; an unknown name fails the test.
std::string Evaluate(const std::string& expr, const ChannelValues& values);

}  // namespace qrvtest

#endif
