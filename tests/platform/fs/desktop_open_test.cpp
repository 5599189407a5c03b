#include "platform/fs/desktop_open.h"
#include "support/temp_folder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace {

using orvane::platform::fs::open_with_desktop;

// A stand-in handler on PATH that writes each argument it got on a line of its own.
class DesktopOpen : public testing::Test {
protected:
    void SetUp() override
    {
        old_path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        orvane::test::write_file_bytes(folder_ / "xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
                                                             "mv \"$0.args.tmp\" \"$0.args\"\n");
        std::filesystem::permissions(folder_ / "xdg-open", std::filesystem::perms::owner_all);
        setenv("PATH", (folder_.path().string() + ":" + old_path_).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", old_path_.c_str(), 1); }

    std::string arguments_seen()
    {
        const auto file = folder_ / "xdg-open.args";
        for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return std::filesystem::exists(file) ? orvane::test::read_file_bytes(file) : "";
    }

    orvane::test::temp_folder folder_;
    std::string old_path_;
};

TEST_F(DesktopOpen, PassesTheTargetAsOneArgumentUntouchedByAShell)
{
    const auto marker = folder_ / "pwned";
    const std::string target = "https://example.test/a b?x=1&y=$(touch " + marker.string() + ");`id`";
    ASSERT_TRUE(open_with_desktop(target));
    EXPECT_EQ(arguments_seen(), target + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(DesktopOpen, RefusesEmptyTargetsAndOptionLookalikes)
{
    EXPECT_FALSE(open_with_desktop(""));
    EXPECT_FALSE(open_with_desktop("--help"));
}

TEST_F(DesktopOpen, FailsWhenThereIsNoHandler)
{
    setenv("PATH", folder_.path().string().c_str(), 1);
    std::filesystem::remove(folder_ / "xdg-open");
    EXPECT_FALSE(open_with_desktop("https://example.test/"));
}

} // namespace
