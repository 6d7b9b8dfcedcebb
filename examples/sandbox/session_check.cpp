/*
 * Keeps a running list of a session's steps as text and judges it at the end. Record appends under
 * a mutex from whichever thread calls it; CheckSession copies the list, takes out the
 * pending-payments report, lets ExpectedSteps derive the right list from the scenario and has
 * ShowDifference print both when they differ. Steps match as whole strings in exact order, so the
 * wording used when recording must agree letter for letter with ExpectedSteps. Call CheckSession
 * after the session's last step, since later steps miss its copy.
 */
#include "session_check.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "console.h"

namespace QRVProxy {
namespace Sandbox {

namespace {

std::mutex s_mutex;
std::vector<std::string> s_vecSteps;

// One session of the game script: init, SDK login, server login, enter
// the game, buy one product, log out.
std::vector<std::string> ExpectedSteps(const Scenario& scenario)
{
    // A missing server and a silent one look the same to the host, so both give the "no reply"
    // steps.
    const bool noReply = scenario.bNoServer || scenario.bSilentServer;
    const ChannelFlow& flow = scenario.flow;
    std::vector<std::string> steps;
    if (flow.bInitsBack)
        steps.push_back("game <- event_init_finish");
    steps.push_back("game -> event_login");
    // Without the channel login the game plays on as a guest: no server login.
    if (flow.bLogsIn) {
        steps.push_back("game <- event_login_finish");
        // The second "event_login" is the server login. With the defaults the whole list has 12
        // steps.
        steps.push_back("game -> event_login");
        if (flow.bLogsInAgain)
            steps.push_back("game <- event_login_finish");
        steps.push_back(noReply ? "host no reply to login.do" : "server login.do 0");
    }
    for (const char* step : {"game -> event_enter_game", "game -> event_game_login_finish", "game -> event_pay"})
        steps.push_back(step);
    // Refusal comes before any order, so the server flags no longer matter here.
    if (!flow.bTakesPayment || scenario.bNonsensePrice) {
        steps.push_back("game <- event_pay_refused");
    } else if (!flow.bOrdersFirst) {
        // Without an order first, bRefuseOrder and noReply leave the payment steps unchanged.
        if (flow.bPaysBack)
            steps.push_back("game <- event_cash_finish");
    } else if (noReply) {
        steps.push_back("host no reply to createOrder.do");
    } else if (scenario.bRefuseOrder) {
        steps.push_back("server createOrder.do 3");
        steps.push_back("host notification");
    } else {
        steps.push_back("server createOrder.do 0");
        if (flow.bPaysBack)
            steps.push_back("game <- event_cash_finish");
    }
    steps.push_back("game -> event_logout");
    if (flow.bLogsOut)
        steps.push_back("game <- event_logout_finish");
    return steps;
}

void ShowDifference(const std::vector<std::string>& expected, const std::vector<std::string>& seen)
{
    // "expected" has 8 letters, so 28 spaces fill its column to 36; the 3-character mark matches
    // the header's indent.
    const size_t width = 36;
    Say(Speaker::Check, "the session went differently:");
    Say(Speaker::Check, "   " + std::string("expected").append(width - 8, ' ') + "seen");
    const size_t rows = std::max(expected.size(), seen.size());
    for (size_t i = 0; i < rows; ++i) {
        std::string want = i < expected.size() ? expected[i] : "";
        const std::string got = i < seen.size() ? seen[i] : "";
        // Rows pair up by index, so one missing step also marks the rows after it; read the first
        // mark.
        const char* mark = want == got ? "   " : " ! ";
        want.resize(std::max(want.size(), width), ' ');
        Say(Speaker::Check, mark + want + got);
    }
}

}  // namespace

void Record(const std::string& step)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_vecSteps.push_back(step);
}

bool CheckSession(const Scenario& scenario)
{
    std::vector<std::string> seen;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        seen = s_vecSteps;
    }
    // The report of an earlier session's payments comes while the plugins
    // initialise, before or after the SDK's own answer.
    const auto pending = std::remove(seen.begin(), seen.end(), "game <- event_pending_payments");
    // Count the removed tail before erase drops it.
    const long reports = seen.end() - pending;
    seen.erase(pending, seen.end());
    const std::vector<std::string> expected = ExpectedSteps(scenario);
    // Every check runs, so one call reports all failures.
    bool ok = true;
    if (reports != (scenario.bPendingPayments ? 1 : 0)) {
        Say(Speaker::Check, std::string("\"event_pending_payments\" came ") + std::to_string(reports) +
                                " time(s); the store " +
                                (scenario.bPendingPayments ? "held open payments" : "held none"));
        ok = false;
    }
    if (seen != expected) {
        ShowDifference(expected, seen);
        ok = false;
    }
    if (LeakedLines() > 0) {
        Say(Speaker::Check, "a login secret reached " + std::to_string(LeakedLines()) + " output line(s)");
        ok = false;
    }
    if (ok)
        Say(Speaker::Check, "ok: " + std::to_string(seen.size()) + " steps in the expected order");
    return ok;
}

}  // namespace Sandbox
}  // namespace QRVProxy
