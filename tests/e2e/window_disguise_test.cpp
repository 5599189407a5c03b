// F1 during the sample scene's first page hides the game behind the text editor; the memo typed
// there is kept in "memo.txt" when F1 and Yes restore the game, which goes on from the same page.
#include "e2e/golden_check.h"
#include "e2e/page_line_pixels.h"
#include "e2e/run_expectations.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

using namespace orvane;

namespace {

// The launcher's start; in the editor "メモ" typed, F1, and Yes to "戻しますか？".
constexpr char disguise_answers[] = "1,1300=メモ,41027,6";

// "はじめから" with Down and Return; pictures of the first page before F1 and after the restore.
constexpr char disguise_recording[] = "ticks 260\n"
                             "5 move 100 100\n"
                             "70 key Down down\n71 key Down up\n"
                             "80 key Return down\n81 key Return up\n"
                             "200 key PrintScreen down\n201 key PrintScreen up\n"
                             "210 key F1 down\n211 key F1 up\n"
                             "230 key PrintScreen down\n231 key PrintScreen up\n";

TEST(WindowDisguise, F1InTheSceneShowsTheEditorWhoseMemoIsKeptAndTheSceneGoesOn)
{
    e2e::sample_install_t install;
    const e2e::dialog_answers_t dialog_answers(disguise_answers);
    const auto run = e2e::run_replay(install, disguise_recording);
    e2e::expect_normal_run(install, run);

    EXPECT_EQ(test::read_file_bytes(install.write_folder() / "memo.txt"), "\x83\x81\x83\x82") << "メモ in code page 932";
    const auto shots = install.screenshots();
    ASSERT_EQ(shots.size(), 2u);
    try {
        const int before = e2e::first_line_pixels(e2e::read_screenshot(shots[0]));
        EXPECT_GT(before, 200) << "the first page's line is shown";
        EXPECT_EQ(e2e::first_line_pixels(e2e::read_screenshot(shots[1])), before) << "the same page after the restore";
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    install.keep_output_of_failure();
}

} // namespace
