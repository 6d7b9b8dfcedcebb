// Linked into a test executable whose plugins' calls the contract must list:
// the whole run is watched, and each lookup the contract does not list fails
// it at the end.
#include <gtest/gtest.h>

#include "support/ContractWatch.h"

namespace {

class ContractCheck : public testing::Environment {
public:
    void SetUp() override { qrvtest::ContractWatch::Start(); }
    void TearDown() override
    {
        qrvtest::ContractWatch::Stop();
        for (const std::string& lookup : qrvtest::ContractWatch::Unlisted())
            ADD_FAILURE() << "a Java lookup the contract does not list: " << lookup;
    }
};

const testing::Environment* const kContractCheck = testing::AddGlobalTestEnvironment(new ContractCheck);

}  // namespace
