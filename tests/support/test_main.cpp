// Every test program runs with a private home folder, so nothing reaches the user's real
// Documents or configuration folders, and with the debug output (standard error) quiet unless
// ORVANE_TEST_VERBOSE is set. The temporary folders an earlier test program left when it was
// killed go first: side by side, the end-to-end runs' installed games fill a disk quickly.
#include "platform/sys/debug_output.h"
#include "support/temp_folder.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    orvane::test::remove_abandoned_temp_folders();
    orvane::test::temp_folder home;
    setenv("HOME", home.path().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    if (!std::getenv("ORVANE_TEST_VERBOSE"))
        orvane::platform::sys::set_debug_output_enabled(false);
    return RUN_ALL_TESTS();
}
