#pragma once
#include "app/launcher/news_page.h"
#include "foundation/pak/pak_archive.h"
#include "platform/win/dialog.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The launcher shown before the main window: the news and the environment settings as two
// tabs, and the start button, enabled once every data archive is indexed. Its result 2 ends
// the program; 1 starts the game.
namespace orvane::app {

// What the launcher takes from the settings dialogs of the front end, which installs them.
// Without them the settings tab stays empty and every display mode counts as usable.
struct launcher_settings_t {
    std::function<void()> load_display_settings;
    std::function<bool()> display_modes_empty;
    std::function<void(platform::win::dialog_frame_t&)> draw_settings_page;
    // The launcher ends: what the settings page started is waited for.
    std::function<void()> end_settings_page;
};
launcher_settings_t& launcher_settings();

inline constexpr int news_tab = 0;
inline constexpr int settings_tab = 1;
inline constexpr std::uint32_t archive_poll_ms = 100;

// What the launcher reads, decides and keeps; its drawing is launcher_dialog.
class launcher_t {
public:
    // Start-up work: the news tab (made with flag 0), the display settings, the start button
    // disabled with the loading caption.
    launcher_t();

    int current_tab() const { return current_tab_; }
    news_page_t* news_page() const { return news_.get(); }
    // The start button.
    const std::string& start_caption() const { return start_caption_; }
    bool start_enabled() const { return start_enabled_; }
    bool polling() const { return polling_; }

    // The 100 ms archive poll: once every archive's index is done, the button reads "start" and
    // is enabled, and the poll stops.
    void poll_archives(const std::vector<pak_event>& events = pak_archive_events());
    // A tab change: the page goes and is made again (flag 1).
    void select_tab(int tab);
    // The start button: 1 to end the launcher and start; 0 to stay (the player declined to start
    // without a usable display mode).
    int start();

private:
    int current_tab_ = news_tab;
    std::unique_ptr<news_page_t> news_;
    std::string start_caption_;
    bool start_enabled_ = false;
    bool polling_ = true;
};

platform::win::dialog_t launcher_dialog(launcher_t& launcher);

// Runs the launcher to its end; 2 means the program ends.
int run_launcher();

} // namespace orvane::app
