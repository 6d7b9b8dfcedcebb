// Holds the library's Java lookups against its contract: every method the
// library looks up by name while the watch runs is recorded, and the ones no
// contract row lists can be asked for.
#ifndef QRV_TESTS_SUPPORT_CONTRACTWATCH_H
#define QRV_TESTS_SUPPORT_CONTRACTWATCH_H

#include <string>
#include <vector>

namespace qrvtest {

class ContractWatch {
public:
    static void Start();
    static void Stop();
    static void Clear();
    // "class.method signature (static|instance)" for each unlisted lookup, once.
    static std::vector<std::string> Unlisted();
};

}  // namespace qrvtest

#endif
