#include "platform/fs/desktop_open.h"
#include "support/fake_desktop.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using orvane::platform::fs::open_with_desktop;

TEST(DesktopOpen, PassesTheTargetAsOneArgumentUntouchedByAShell)
{
    orvane::test::fake_desktop desktop;
    const auto marker = desktop.folder() / "pwned";
    const std::string target = "https://example.test/a b?x=1&y=$(touch " + marker.string() + ");`id`";
    ASSERT_TRUE(open_with_desktop(target));
    EXPECT_EQ(desktop.opened(), target + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(DesktopOpen, RefusesEmptyTargetsAndOptionLookalikes)
{
    orvane::test::fake_desktop desktop;
    EXPECT_FALSE(open_with_desktop(""));
    EXPECT_FALSE(open_with_desktop("--help"));
}

TEST(DesktopOpen, FailsWhenThereIsNoHandler)
{
    orvane::test::fake_desktop desktop;
    desktop.remove_handler();
    EXPECT_FALSE(open_with_desktop("https://example.test/"));
}

} // namespace
