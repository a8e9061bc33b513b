// The test engine's temporary persistent folder: a temporary folder nobody can make a folder in
// ends the test with the reason, instead of trying new names for ever.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/testing/TestEngine.h"

TEST(TestEngineTempFolder, unwritableTemporaryFolder_failsWithTheReason) {
    // No process, root included, can make a folder in /proc.
    ASSERT_EQ(::setenv("TMPDIR", "/proc", 1), 0);
    try {
        engine::testing::TestEngine engine;
        FAIL() << "made " << engine.persistentDir();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("cannot make a temporary folder in /proc"), std::string::npos) << e.what();
    }
}
