/*
 * Runs the linked tests once GoogleTest has taken its flags and InstallSecrecyWatch has been
 * called.
 */
#include <gtest/gtest.h>

namespace qrvtest {
void InstallSecrecyWatch();
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qrvtest::InstallSecrecyWatch();
    return RUN_ALL_TESTS();
}
