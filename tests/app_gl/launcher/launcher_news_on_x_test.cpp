// The launcher's news tab on screen, showing the sample game's own page offline.
#include "app/launcher/launcher.h"
#include "app_gl/dialog_picture.h"
#include "e2e/golden_check.h"
#include "foundation/files/path_table.h"
#include "foundation/settings/settings.h"
#include "platform/text/cp932.h"
#include "platform/win/dialog.h"
#include "platform/win/window.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

using namespace orvane;

// The sample's page where the launcher looks for it offline, the document folder beside the
// program, for as long as the test runs.
class sample_news_page_t {
public:
    sample_news_page_t()
        : page_(std::filesystem::path(platform::text::utf16_to_utf8(program_folder())) / "doc" / "index.html")
    {
        std::filesystem::create_directories(page_.parent_path());
        std::filesystem::copy_file(std::filesystem::path(ORVANE_SAMPLE_DATA) / "program" / "doc" / "index.html", page_,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    ~sample_news_page_t()
    {
        std::error_code error;
        std::filesystem::remove(page_, error);
        std::filesystem::remove(page_.parent_path(), error); // only when nothing else is there
    }

private:
    std::filesystem::path page_;
};

// The page's heading once, its paragraph and list items wrapped inside the box, each item after
// its bullet (tests/app_gl/goldens/launcher_news.golden; ORVANE_KEEP_PICTURE=<file.png> keeps
// the picture to look at).
TEST(LauncherOnScreen, TheNewsTabShowsTheSamplePageWrappedInItsBox)
{
    const sample_news_page_t page;
    settings.connect_network = 0;
    HWND window = platform::win::create_main_window("launcher", 1280, 720, DefWindowProc);
    ASSERT_NE(window, nullptr);
    app::launcher_t launcher;
    platform::win::dialog_t dialog = app::launcher_dialog(launcher);
    // A few turns once the page is in: the font takes its characters, the box its scroll bar.
    dialog.body = [body = dialog.body, &launcher, shown = 0](platform::win::dialog_frame_t& frame) mutable {
        body(frame);
        if (launcher.news_page() && launcher.news_page()->loaded() && ++shown == 4)
            frame.end(IDCANCEL);
    };
    platform::win::keep_dialog_pictures(true);
    EXPECT_EQ(platform::win::run_modal_dialog(window, dialog), IDCANCEL);
    platform::win::keep_dialog_pictures(false);
    const tools::rgba_image_t picture = test::last_dialog_image();
    ASSERT_EQ(picture.width, 1280);
    test::keep_picture_if_asked(picture);
    e2e::expect_matches_golden(picture, "launcher_news");
    settings = settings_t{};
}

} // namespace
