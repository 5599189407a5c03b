// The "動作環境" page of the settings dialog: its clock, size and version texts, what it shows
// without a device, the log in its detailed view and the log copied to the clipboard.
#include "front/settings/system_page.h"

#include "app/frame/scripted_frame.h"
#include "device/sound/direct_sound.h"
#include "foundation/log/log.h"
#include "foundation/log/system_report.h"
#include "platform/d3d9/d3d9_types.h"
#include "platform/text/cp932.h"
#include "platform/win/clipboard.h"
#include "platform/win/window.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

using namespace orvane;

namespace {

std::string cp932(const char* utf8) { return platform::text::utf8_to_cp932(utf8); }

TEST(SystemPageTexts, TheClockIsInMegahertzBelowOneGigahertzWithTwoTruncatedDecimals)
{
    struct case_t {
        std::uint32_t clock; // units of 10 kHz
        const char* text;
    };
    const case_t cases[] = {
        {340000, "3.40GHz"}, {99999, "999.99MHz"}, {100000, "1.00GHz"}, {123999, "1.23GHz"},
        {5, "0.05MHz"},      {0, "0.00MHz"},       {4294967295u, "42949.67GHz"},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(front::clock_text(c.clock), c.text) << c.clock;
}

TEST(SystemPageTexts, VersionsShowTheirFourPartsMostSignificantFirst)
{
    EXPECT_EQ(front::version_text(0, 0), "0.00.00.0000");
    EXPECT_EQ(front::version_text(22u << 16 | 3, 6u << 16), "22.03.06.0000");
    EXPECT_EQ(front::version_text(6u << 16 | 14, 10u << 16 | 8250), "6.14.10.8250");
    EXPECT_EQ(front::version_text(0xFFFFFFFF, 0xFFFFFFFF), "65535.65535.65535.65535");
}

TEST(SystemPageTexts, TheSummaryTakesTheReportTheAdapterAndTheFirstSoundDevice)
{
    system_info_t info;
    info.processor_name = "Test CPU @ 3.40GHz";
    info.cpu_frequency = 340000;
    info.os_text = "Debian GNU/Linux 12 (bookworm) Linux 6.1";
    D3DADAPTER_IDENTIFIER9 adapter{};
    std::snprintf(adapter.Description, sizeof adapter.Description, "llvmpipe (LLVM 15.0.6, 256 bits)");
    adapter.DriverVersionHighPart = 22 << 16 | 3;
    adapter.DriverVersionLowPart = 6 << 16;
    const std::vector<sound_device_record> devices = {{"OpenAL Soft", "", 1 << 16 | 2, 3 << 16 | 4},
                                                      {"Second", "", 0, 0}};

    const front::system_summary_t summary = front::system_summary(info, &adapter, devices);
    EXPECT_EQ(summary.processor, info.processor_name);
    EXPECT_EQ(summary.clock, "3.40GHz");
    EXPECT_EQ(summary.system, info.os_text);
    EXPECT_EQ(summary.video_card, "llvmpipe (LLVM 15.0.6, 256 bits)");
    EXPECT_EQ(summary.video_driver, "22.03.06.0000");
    EXPECT_EQ(summary.sound_device, "OpenAL Soft");
    EXPECT_EQ(summary.sound_version, "1.02.03.0004");

    // No sound device, no Direct3D device.
    const front::system_summary_t bare = front::system_summary(info, nullptr, {});
    EXPECT_EQ(bare.sound_device, "");
    EXPECT_EQ(bare.sound_version, "0.00.00.0000");
    EXPECT_EQ(bare.video_card, "");
    EXPECT_EQ(bare.video_driver, "0.00.00.0000");
}

// Each unit up to 1023 of it, the next from 1024; two truncated decimals from "MB" on.
TEST(SystemPageTexts, TheMemoryIsABytesSizeInTheLargestUnitBelow1024)
{
    struct case_t {
        std::uint64_t bytes;
        const char* text;
    };
    const case_t cases[] = {
        {0, "0byte"},
        {1023, "1023byte"},
        {1024, "1KB"},
        {1024 * 1024 - 1, "1023KB"},
        {1024 * 1024, "1.00MB"},
        {1024ull * 1024 * 1024 - 1, "1023.99MB"},
        {1024ull * 1024 * 1024 * 3 / 2, "1.50GB"},
        {16ull << 30, "16.00GB"},
        {1ull << 40, "1.00TB"},
    };
    system_info_t info;
    for (const case_t& c : cases) {
        info.memory.total_physical = c.bytes;
        EXPECT_EQ(front::system_summary(info, nullptr, {}).memory, c.text) << c.bytes;
    }
}

class SystemPage : public testing::Test {
protected:
    void SetUp() override
    {
        platform::win::use_headless_video();
        ASSERT_NE(platform::win::early_window(), nullptr);
        system_info();
        saved_log = read_log_file();
        page.body = front::draw_system_page;
    }
    void TearDown() override
    {
        std::filesystem::remove_all(log_file_path());
        if (saved_log)
            test::write_file_bytes(log_file_path(), *saved_log);
    }
    test::scripted_frame_t& opened()
    {
        front::open_system_page();
        frame.emplace(page);
        frame->turn();
        return *frame;
    }

    std::optional<std::string> saved_log;
    platform::win::dialog_t page;
    std::optional<test::scripted_frame_t> frame;
};

TEST_F(SystemPage, TheDetailedViewShowsTheWholeLogInPlaceOfTheSummary)
{
    const std::string log = "[Information]\r\n" + cp932("ＣＰＵ：テスト") + "\r\nlast line\r\n";
    test::write_file_bytes(log_file_path(), log);
    auto& page_frame = opened();
    EXPECT_FALSE(front::system_page_view().detailed);
    EXPECT_EQ(front::system_page_view().log, log);
    const auto summary_lines = page_frame.texts;
    EXPECT_NE(std::find(summary_lines.begin(), summary_lines.end(),
                        cp932("クロック: ") + front::clock_text(system_info()->cpu_frequency)),
              summary_lines.end());
    EXPECT_EQ(std::find(summary_lines.begin(), summary_lines.end(), log), summary_lines.end());

    page_frame.turn(front::detailed_view_check);
    page_frame.turn();
    EXPECT_EQ(page_frame.texts, std::vector<std::string>{log});
    page_frame.turn(front::detailed_view_check);
    page_frame.turn();
    EXPECT_EQ(page_frame.texts, summary_lines);
}

TEST_F(SystemPage, CopyingPutsTheLogOnTheClipboardAndAnUnreadableLogLeavesItAsItWas)
{
    const std::string log = "line one\r\n" + cp932("二行目") + "\r\n";
    test::write_file_bytes(log_file_path(), log);
    ASSERT_TRUE(platform::win::set_clipboard_text("before"));
    auto& page_frame = opened();
    page_frame.turn(front::copy_log_button);
    EXPECT_EQ(platform::win::clipboard_text(), log);

    // A folder where the log was: nothing to read, nothing copied, nothing shown.
    ASSERT_TRUE(platform::win::set_clipboard_text("before"));
    std::filesystem::remove(log_file_path());
    std::filesystem::create_directory(log_file_path());
    EXPECT_FALSE(front::copy_log_to_clipboard());
    EXPECT_EQ(platform::win::clipboard_text(), "before");
    front::open_system_page();
    EXPECT_EQ(front::system_page_view().log, "");
}

// Bytes that are no code page 932 text are shown as the replacement character, the rest as is.
TEST_F(SystemPage, ALogWithBytesThatAreNoTextShowsWhatConverts)
{
    const std::string log = std::string("ok \x81\x20 \xFF end\r\n");
    test::write_file_bytes(log_file_path(), log);
    auto& page_frame = opened();
    page_frame.turn(front::detailed_view_check);
    page_frame.turn();
    ASSERT_EQ(page_frame.texts.size(), 1u);
    const std::string shown = platform::text::cp932_to_utf8(page_frame.texts[0]);
    EXPECT_EQ(shown.rfind("ok ", 0), 0u);
    EXPECT_NE(shown.find(" end"), std::string::npos);
    page_frame.turn(front::copy_log_button);
    EXPECT_TRUE(platform::win::clipboard_text());
}

} // namespace
