// The installed games of killed end-to-end runs are removed by the next test program.
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane::test {
namespace {

namespace fs = std::filesystem;

// The id of a process that has ended (and been waited for), so none runs under it for a while.
pid_t ended_process_id()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(AbandonedTempFolders, OnlyTheFoldersOfEndedProcessesAreRemoved)
{
    const fs::path temp = fs::temp_directory_path();
    const fs::path abandoned = temp / ("orvane-test-" + std::to_string(ended_process_id()) + "-Ab1234");
    const fs::path unrelated = temp / ("orvane-testing-" + std::to_string(ended_process_id()) + "-Ab1234");
    fs::create_directories(abandoned / "game" / "save");
    fs::create_directories(unrelated);
    const temp_folder own;
    write_file_bytes(own / "kept.txt", "kept");

    remove_abandoned_temp_folders();

    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(unrelated));
    EXPECT_EQ(read_file_bytes(own / "kept.txt"), "kept");
    fs::remove_all(unrelated);
}

} // namespace
} // namespace orvane::test
