#pragma once
// The window disguise: at the boss key the game hides behind a black screen or a plain text
// editor holding the player's memo, silent and paused, until the key is pressed again and the
// player confirms. At most one disguise exists; it is reached through `current_disguise`.
#include "platform/dsound/dsound.h"
#include "platform/win/messages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::front {

// The disguise kinds of the settings `WindowDisguiseType` and `FullScreenDisguiseType`.
enum disguise_type_t : std::uint32_t { disguise_none = 0, disguise_black = 1, disguise_notepad = 2, disguise_tray = 3 };

inline constexpr int notepad_icon = 101;
inline constexpr int program_icon = 102;

class disguise_t {
public:
    virtual ~disguise_t(); // the sound, the music and the window title come back
    disguise_t(const disguise_t&) = delete;
    disguise_t& operator=(const disguise_t&) = delete;

    virtual bool needs_confirmation() const { return true; }
    // "戻しますか？" and "終了しますか？" (captions in UTF-8; none takes the disguise's own):
    // 1 keeps the disguise (or the program), 0 restores (or quits).
    virtual int ask_restore(std::optional<std::string> caption = std::nullopt);
    virtual int ask_quit(std::optional<std::string> caption = std::nullopt);
    virtual void on_resize() {}
    // Just before the frame is shown; false keeps it from being shown.
    virtual bool end_frame();
    // Sees each window message first; 0 consumes it.
    virtual LRESULT on_message(HWND, UINT, WPARAM, LPARAM) { return 1; }

    int icon() const { return icon_; }

protected:
    // Silences the sound and the music and, with a caption (UTF-8), retitles the window.
    disguise_t(std::optional<std::string> caption, int icon);
    int ask(std::string_view question, std::optional<std::string> caption);

private:
    std::optional<std::string> caption_;
    int icon_;
    platform::dsound::LONG saved_sound_cap_;
    std::int32_t saved_music_cap_;
    std::optional<std::string> saved_title_;
};

// The window title goes empty and the frame is cleared to black.
class black_disguise_t : public disguise_t {
public:
    black_disguise_t() : disguise_t(std::string(), program_icon) {}
};

// "無題 - メモ帳" over the whole window; in window mode the game's frame is not shown.
class notepad_disguise_t : public disguise_t {
public:
    explicit notepad_disguise_t(bool full_screen);
    bool end_frame() override;
    bool full_screen() const { return full_screen_; }

    // While the editor runs, a restore asks it to close rather than deleting the disguise under it.
    bool editor_open = false;
    bool close_requested = false;

private:
    bool full_screen_;
};

disguise_t* current_disguise();

// A disguise exists, or the current screen mode's type is not none.
bool is_disguise_enabled();

// Toggles: with a disguise, asks "戻しますか？" and removes it on Yes (true); without one, makes
// the current mode's kind (false for none). The editor runs in a nested loop until it closes.
bool create_disguise();

// Deletes the current disguise; true.
bool remove_current_disguise();

// The main window's disguise hooks and the frame's test before it is shown.
void install_disguise_services();

} // namespace orvane::front
