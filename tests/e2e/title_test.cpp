// The sample game's title screen, played with keys: Down and Return choose "はじめから" and the
// scene runs; back on the title its dawn background's thumbnail leads into the gallery's pages;
// "つづきから" opens the load menu, which Escape closes; "終了" ends the game. A click on
// the steps enters the dungeon.
#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"
#include "e2e/suite_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace orvane;

namespace {

// The pointer starts off the items, so the first Down takes the item nearest to it: the first
// of the menu, "はじめから"; the scene runs to its staff roll and the title is built afresh.
// The cursor's own clicks choose from there on.
constexpr char scene_played[] = "5 move 100 100\n"
                             "60 key PrintScreen down\n"
                             "61 key PrintScreen up\n"
                             "70 key Down down\n"
                             "71 key Down up\n"
                             "80 key Return down\n"
                             "81 key Return up\n"
                             // The scene's pages, the first answer of its choice and its last pages.
                             "160 key Return down\n161 key Return up\n"
                             "220 key Return down\n221 key Return up\n"
                             "280 key Return down\n281 key Return up\n"
                             "380 key Return down\n381 key Return up\n"
                             "440 key Return down\n441 key Return up\n"
                             "500 key Return down\n501 key Return up\n"
                             // The town's square: its first choice goes back to the hill.
                             "560 key Return down\n561 key Return up\n"
                             "620 key Return down\n621 key Return up\n"
                             // The pointer where the first Return left it, on "はじめから", as the
                             // rebuilt title begins (the choice's keys moved it).
                             "660 move 640 470\n"
                             "680 key Return down\n681 key Return up\n";
// The scene's staff roll (the first: it runs whole, 480 frames), then the title is back: its
// picture, the load menu and the end.
const std::string title_road = std::string("ticks 1540\n") + scene_played +
                             "1230 key PrintScreen down\n"
                             "1231 key PrintScreen up\n"
                             "1240 key Down down\n"
                             "1241 key Down up\n"
                             "1250 key Return down\n"
                             "1251 key Return up\n"
                             "1300 key Escape down\n"
                             "1301 key Escape up\n"
                             "1340 key Down down\n"
                             "1341 key Down up\n"
                             "1350 key Return down\n"
                             "1351 key Return up\n";

// Where the gallery's thumbnail lies in the standard window, and so in a picture of any width:
// its dawn sky, or the backdrop's sea without it.
constexpr int gallery_x = 1100, gallery_y = 648;

std::uint32_t gallery_pixel(const tools::rgba_image_t& image)
{
    const int width = int(e2e::standard_window.width);
    return image.pixel(gallery_x * image.width / width, gallery_y * image.width / width);
}

bool reddish_dawn(const tools::rgba_image_t& image)
{
    const std::uint32_t rgba = gallery_pixel(image);
    return (rgba >> 24) > 0x80 && ((rgba >> 8) & 0xFF) < 0xC0;
}

TEST(Title, KeysChooseTheSceneTheLoadMenuAndTheEndAndTheSceneUnlocksTheGallery)
{
    e2e::sample_install_t install;
    e2e::use_small_window(install);
    const auto run = e2e::run_replay(install, e2e::with_pointer_scaled(title_road, int(e2e::small_window.width)));
    e2e::expect_normal_run(install, run);
    const std::vector<std::string> expected = {"start: top",
                                               "title: chose 1",
                                               "title: party of 10 with 1 valet and 1 item",
                                               "prologue: ended",
                                               "start: top",
                                               "title: chose 2",
                                               "title: load menu closed",
                                               "title: chose 3"};
    auto line = run.log_lines.begin();
    for (const auto& start : expected) {
        line = std::find_if(line, run.log_lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        if (line == run.log_lines.end()) {
            ADD_FAILURE() << "no \"" << start << "\" in its place:\n" << e2e::joined(run.log_lines);
            break;
        }
    }
    // The seen background was written to the title's flag file.
    const auto saves = e2e::named_contents(install.saves());
    EXPECT_TRUE(saves.contains("save990.dat"));

    const auto shots = install.screenshots();
    EXPECT_EQ(shots.size(), 2u);
    try {
        if (shots.size() != 2u)
            throw std::runtime_error("two screenshots expected");
        const auto first = e2e::read_screenshot(shots[0]);
        EXPECT_FALSE(reddish_dawn(first)) << "a gallery item before the scene";
        e2e::expect_matches_golden(first, "title_menu");
        const auto after = e2e::read_screenshot(shots[1]);
        EXPECT_TRUE(reddish_dawn(after)) << "no gallery item after the scene: " << std::hex
                                         << gallery_pixel(after);
        e2e::expect_matches_golden(after, "title_gallery");
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    install.keep_output_of_failure();
}

// After the scene (the hill road) the title's thumbnail opens the gallery. Its first page shows
// the dawn background's picture full screen through the script "title_cg" until a click; its
// second page holds the roads, whose menu replays the hill road (the town road greyed out), and
// the town's lights, still locked, which do not react. The way back leads to the title, where the
// thumbnail stays after a restart.
TEST(Title, TheGalleryPagesShowTheUnlockedEntriesReplayARoadAndKeepThemAfterARestart)
{
    e2e::sample_install_t install;
    e2e::use_small_window(install);
    const std::string road = std::string("ticks 1760\n") + scene_played +
                             "1230 move 1100 648\n"
                             "1240 button left down\n1242 button left up\n"
                             "1280 key PrintScreen down\n1281 key PrintScreen up\n"
                             // The dawn's picture, left with a click.
                             "1290 move 420 330\n"
                             "1300 button left down\n1302 button left up\n"
                             "1360 key PrintScreen down\n1361 key PrintScreen up\n"
                             "1370 button left down\n1372 button left up\n"
                             // On a page, the locked town's lights clicked, the roads' menu.
                             "1420 move 1140 330\n"
                             "1430 button left down\n1432 button left up\n"
                             "1470 move 860 330\n"
                             "1480 button left down\n1482 button left up\n"
                             "1490 move 420 330\n"
                             "1500 button left down\n1502 button left up\n"
                             "1540 key PrintScreen down\n1541 key PrintScreen up\n"
                             // The hill road's replay, left with a click; back to the title.
                             "1550 key Return down\n1551 key Return up\n"
                             "1620 button left down\n1622 button left up\n"
                             "1660 move 640 600\n"
                             "1670 button left down\n1672 button left up\n"
                             "1740 key PrintScreen down\n1741 key PrintScreen up\n";
    const auto run = e2e::run_replay(install, e2e::with_pointer_scaled(road, int(e2e::small_window.width)));
    e2e::expect_normal_run(install, run);
    for (const char* line : {"prologue: ended", "title: gallery page 1", "title: picture 0", "title_cg: bg_dawn",
                             "title: gallery page 2", "title: road 0", "road_hill: replay", "title: gallery closed"})
        EXPECT_TRUE(e2e::has_line_starting(run.log_lines, line)) << line << "\n" << e2e::joined(run.log_lines);
    for (const char* line : {"title: picture 3", "title_cg: bg_lights", "road_town: replay"})
        EXPECT_FALSE(e2e::has_line_starting(run.log_lines, line)) << line << "\n" << e2e::joined(run.log_lines);

    const auto shots = install.screenshots();
    ASSERT_EQ(shots.size(), 5u);

    // The restart's clock starts again, so its screenshot is the one name not there before.
    const auto restarted = e2e::run_replay(install, "ticks 200\n100 key PrintScreen down\n101 key PrintScreen up\n");
    e2e::expect_normal_run(install, restarted);
    std::vector<std::filesystem::path> after_restart = install.screenshots();
    std::erase_if(after_restart, [&](const auto& shot) { return std::ranges::find(shots, shot) != shots.end(); });
    ASSERT_EQ(after_restart.size(), 1u);
    try {
        EXPECT_FALSE(reddish_dawn(e2e::read_screenshot(shots[0]))) << "a gallery item before the scene";
        e2e::expect_matches_golden(e2e::read_screenshot(shots[1]), "title_gallery_page1");
        e2e::expect_matches_golden(e2e::read_screenshot(shots[2]), "title_cg_dawn");
        e2e::expect_matches_golden(e2e::read_screenshot(shots[3]), "title_gallery_roads");
        EXPECT_TRUE(reddish_dawn(e2e::read_screenshot(shots[4]))) << "no gallery item back on the title";
        EXPECT_TRUE(reddish_dawn(e2e::read_screenshot(after_restart[0]))) << "no gallery item after the restart";
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    install.keep_output_of_failure();
}

// A click on the steps beside "終了" (once they have risen into place) sets up a new game's party
// and enters the sample dungeon's first floor, which then runs until the recording's end. No
// picture is compared, so the run plays in the least window.
TEST(Title, TheStepsEnterTheSampleDungeon)
{
    e2e::sample_install_t install;
    e2e::use_least_window(install);
    const auto run = e2e::run_replay(install, e2e::with_pointer_scaled("ticks 300\n"
                                                                       "5 move 910 620\n"
                                                                       "60 button left down\n"
                                                                       "62 button left up\n",
                                                                       int(e2e::least_window.width)));
    e2e::expect_normal_run(install, run);
    for (const char* line : {"title: chose 4", "title: party of 10 with 1 valet and 1 item", "grotto: floor 1001 set up"})
        EXPECT_TRUE(e2e::has_line_starting(run.log_lines, line)) << line << "\n" << e2e::joined(run.log_lines);
    EXPECT_TRUE(e2e::named_contents(install.saves()).contains("save100.dat")) << "the floor's automatic save";
    install.keep_output_of_failure();
}

} // namespace
