#include "app/launcher/launcher.h"

#include "foundation/log/version.h"
#include "app/online/online_fixture.h"
#include "platform/text/cp932.h"
#include "platform/win/message_box.h"

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

using platform::text::cp932_to_utf8;

class Launcher : public test::online_test {
protected:
    void SetUp() override
    {
        online_test::SetUp();
        settings.connect_network = 0; // the news tab reads the local page
    }
    void TearDown() override
    {
        launcher_settings() = {};
        online_test::TearDown();
    }
};

TEST_F(Launcher, StartsLoadingAndIsReadyOnTheFirstPollWithoutArchives)
{
    int loads = 0;
    launcher_settings().load_display_settings = [&] { ++loads; };
    launcher_t launcher;
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(launcher.current_tab(), news_tab);
    ASSERT_NE(launcher.news_page(), nullptr);
    EXPECT_EQ(launcher.news_page()->creation_flag(), 0);
    EXPECT_EQ(cp932_to_utf8(launcher.start_caption()), "データを読み込んでいます...");
    EXPECT_FALSE(launcher.start_enabled());

    launcher.poll_archives();
    EXPECT_EQ(cp932_to_utf8(launcher.start_caption()), "ゲームを開始します");
    EXPECT_TRUE(launcher.start_enabled());
    EXPECT_FALSE(launcher.polling());
}

TEST_F(Launcher, TabChangesMakeTheNewsPageAgain)
{
    launcher_t launcher;
    launcher.select_tab(settings_tab);
    EXPECT_EQ(launcher.current_tab(), settings_tab);
    EXPECT_EQ(launcher.news_page(), nullptr);
    for (int round = 0; round < 2; ++round) {
        launcher.select_tab(news_tab);
        ASSERT_NE(launcher.news_page(), nullptr);
        EXPECT_EQ(launcher.news_page()->creation_flag(), 1);
        launcher.select_tab(settings_tab);
    }
    launcher.select_tab(7);
    EXPECT_EQ(launcher.current_tab(), settings_tab);
}

TEST_F(Launcher, StartWithoutUsableDisplayModeShowsTheSettingsAndAsks)
{
    launcher_settings().display_modes_empty = [] { return true; };
    launcher_t launcher;
    platform::win::queue_dialog_answer(IDNO);
    EXPECT_EQ(launcher.start(), 0);
    EXPECT_EQ(launcher.current_tab(), settings_tab);
    const auto& question = platform::win::shown_dialogs().back();
    EXPECT_EQ(question.title, "");
    EXPECT_EQ(cp932_to_utf8(question.text), "対応している解像度がないので、このままでは動作しないと思われます。\n"
                                   "「フルスクリーンで起動する」「フルカラーで表示」等を変更してみてください。\n\n"
                                   "このままゲームを起動しますか？");
    platform::win::queue_dialog_answer(IDYES);
    EXPECT_EQ(launcher.start(), 1);

    launcher_settings().display_modes_empty = [] { return false; };
    EXPECT_EQ(launcher.start(), 1);
}

TEST_F(Launcher, TheCloseBoxEndsTheProgramAndNobodyStartsTheGame)
{
    platform::win::queue_dialog_answer(IDCANCEL);
    EXPECT_EQ(run_launcher(), 2);
    EXPECT_EQ(platform::win::shown_dialogs().back().title, version_file_description());

    EXPECT_EQ(run_launcher(), 1); // unattended
}

TEST_F(Launcher, TheButtonWaitsForEveryArchiveEvent)
{
    launcher_t launcher;
    std::vector<pak_event> events{std::make_shared<platform::sys::event_t>(true), std::make_shared<platform::sys::event_t>(true)};
    events[0]->set();
    launcher.poll_archives(events);
    EXPECT_FALSE(launcher.start_enabled());
    EXPECT_TRUE(launcher.polling());
    events[1]->set();
    launcher.poll_archives(events);
    EXPECT_TRUE(launcher.start_enabled());
}

} // namespace
} // namespace orvane::app
