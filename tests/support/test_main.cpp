// Every test program runs with a private home folder, so nothing reaches the user's real
// Documents or configuration folders, and with the debug output (standard error) quiet unless
// ORVANE_TEST_VERBOSE is set. The temporary folders an earlier test program left when it was
// killed go first: side by side, the end-to-end runs' installed games fill a disk quickly.
#include "platform/sys/debug_output.h"
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// The shards of one program start side by side, so GoogleTest's own choice of a free report name
// in a report folder finds the same name for each of them and the last to end overwrites the
// others: a shard writes its report under its program's name and its number instead, counted
// from 1 as the CTest entries are.
void name_the_shards_report(const char* program)
{
    const std::string output = GTEST_FLAG_GET(output);
    const char* shard = std::getenv("GTEST_SHARD_INDEX");
    if (!shard || !output.starts_with("xml:") || !output.ends_with('/'))
        return;
    const std::string name = std::filesystem::path(program).filename().string();
    GTEST_FLAG_SET(output, output + name + "_shard_" + std::to_string(std::atoi(shard) + 1) + ".xml");
}

} // namespace

int main(int argc, char** argv)
{
    name_the_shards_report(argv[0]);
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
