#include "front/disguise/disguise.h"

#include "app/frame/frame_parts.h"
#include "app/window/window_placement.h"
#include "app/window/window_services.h"
#include "device/sound/music.h"
#include "device/sound/volume.h"
#include "foundation/settings/settings.h"
#include "foundation/types/installed_part.h"
#include "front/disguise/notepad_editor.h"
#include "platform/win/window.h"

#include <memory>
#include <utility>

namespace orvane::front {

namespace {

disguise_t* current = nullptr;

bool full_screen_now() { return app::windowed_now == 0; }

std::uint32_t type_of_current_mode()
{
    return full_screen_now() ? settings.full_screen_disguise_type : settings.window_disguise_type;
}

void apply_music_cap() { send_music_message(music_message_volume, std::uintptr_t(music_state.currentVolume), 0); }

} // namespace

disguise_t::disguise_t(std::optional<std::string> caption, int icon)
    : caption_(std::move(caption)), icon_(icon), saved_sound_cap_(sound_volume_cap()),
      saved_music_cap_(music_state.volumeCap)
{
    set_sound_volume_cap(platform::dsound::DSBVOLUME_MIN);
    music_state.volumeCap = 0;
    apply_music_cap();
    send_music_message(music_message_pause, 1, 0);
    if (caption_) {
        HWND window = platform::win::early_window();
        saved_title_ = platform::win::window_title(window);
        platform::win::set_window_title(window, *caption_);
    }
}

disguise_t::~disguise_t()
{
    music_state.volumeCap = saved_music_cap_;
    apply_music_cap();
    set_sound_volume_cap(saved_sound_cap_);
    send_music_message(music_message_pause, 0, 0);
    if (saved_title_)
        platform::win::set_window_title(platform::win::early_window(), *saved_title_);
}

bool disguise_t::end_frame()
{
    run_if(app::frame_parts().clear_black);
    return true;
}

notepad_disguise_t::notepad_disguise_t(bool full_screen)
    : disguise_t(std::string(notepad_title), notepad_icon), full_screen_(full_screen)
{
}

// The editor covers the client area in window mode: the game's frame is not shown under it.
bool notepad_disguise_t::end_frame() { return full_screen_ ? disguise_t::end_frame() : false; }

disguise_t* current_disguise() { return current; }

bool is_disguise_enabled() { return current || type_of_current_mode() != disguise_none; }

bool remove_current_disguise()
{
    delete std::exchange(current, nullptr);
    return true;
}

bool create_disguise()
{
    if (current) {
        if (current->ask_restore() != 0)
            return false;
        if (auto* notepad = dynamic_cast<notepad_disguise_t*>(current); notepad && notepad->editor_open) {
            notepad->close_requested = true;
            return true;
        }
        return remove_current_disguise();
    }
    switch (type_of_current_mode()) {
    case disguise_black:
    case disguise_tray: // no notification area here: the black screen stands in for it
        current = new black_disguise_t();
        return true;
    case disguise_notepad: {
        auto editor = std::make_unique<notepad_disguise_t>(full_screen_now());
        notepad_disguise_t& shown = *editor;
        current = editor.release();
        run_notepad_editor(shown);
        remove_current_disguise(); // the editor has closed: the disguise ends with it
        return true;
    }
    default:
        return false;
    }
}

void install_disguise_services()
{
    auto& services = app::window_services();
    services.disguise_active = [] { return current != nullptr; };
    services.disguise_filter = [](HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
        return current ? current->on_message(window, message, wparam, lparam) : LRESULT{1};
    };
    services.disguise_close_query = [] { return current ? current->ask_quit() : 0; };
    services.disguise_resized = [] {
        if (current)
            current->on_resize();
    };
    services.disguise_configured = is_disguise_enabled;
    services.toggle_disguise = [] { create_disguise(); };
    app::frame_parts().may_show = [] { return !current || current->end_frame(); };
}

} // namespace orvane::front
