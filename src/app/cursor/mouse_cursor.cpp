#include "app/cursor/mouse_cursor.h"

#include "app/startup/optional_file.h"
#include "foundation/log/error_text.h"
#include "foundation/log/log.h"
#include "platform/dinput/input_devices.h"

#include <cmath>

namespace orvane::app {
namespace {

constexpr double glide_step_seconds = 1.0 / 60;

// The animation frame at time t; rows without a usable duration stay on frame 0.
std::int32_t frame_at(double t, const cursor_entry_t::animation_t& animation)
{
    if (animation.frame_duration_ms <= 0)
        return 0;
    const double frames = std::trunc(t / (animation.frame_duration_ms / 1000.0));
    return static_cast<std::int32_t>(std::fmod(frames, animation.frame_count));
}

void log_cursor_failure(HRESULT result)
{
    log_printf("%s: %s", "update_cursor", hresult_text(result));
}

int rounded(double v) { return static_cast<int>(std::trunc(v + 0.5)); }

} // namespace

mouse_cursor_t& mouse_cursor()
{
    static mouse_cursor_t cursor;
    return cursor;
}

const cursor_entry_t* mouse_cursor_t::current_entry() const
{
    return cursor_image < cursor_table.size() ? &cursor_table[cursor_image] : nullptr;
}

bool mouse_cursor_t::image_cursor() const
{
    const auto* entry = current_entry();
    return entry && !entry->is_system_cursor();
}

void load_cursor_table(std::string_view bytes) { mouse_cursor().cursor_table = parse_cursor_table(bytes); }

void load_cursor_table_file()
{
    load_cursor_table(read_optional_data_file(5, "mainCursor.dat").value_or(""));
}

void request_cursor(std::int32_t mode)
{
    auto& c = mouse_cursor();
    if (mode == 4) {
        c.shown_mode = 4;
        update_cursor(0);
    } else {
        c.cursor_mode = mode;
    }
}

void show_hardware_cursor(bool show, bool force)
{
    auto& c = mouse_cursor();
    c.hardware_cursor_wanted = show;
    const bool visible = show && c.image_cursor() && c.shown_mode != 0;
    if (visible != c.hardware_cursor_shown || force) {
        if (c.device)
            c.device->show_hardware_cursor(visible);
        c.hardware_cursor_shown = visible;
    }
}

void release_cursor()
{
    auto& c = mouse_cursor();
    if (c.device) {
        c.device->release();
        c.device->show_system_arrow(false);
    }
    c.cursor_mode = c.shown_mode = 4;
    c.hardware_cursor_shown = false;
    c.animation_time = 0;
}

bool update_cursor(double elapsed)
{
    auto& c = mouse_cursor();
    if (c.windowed && !platform::dinput::pointer_in_window())
        return false;
    if (static_cast<std::int64_t>(c.cursor_image) != c.shown_image) {
        const std::int32_t kept = c.cursor_mode;
        release_cursor();
        c.cursor_mode = kept;
    }
    const std::int32_t mode = c.disguise_active ? 0 : c.cursor_mode;
    const std::int32_t row = mode == 4 ? 0 : mode;
    const cursor_entry_t* entry = c.image_cursor() ? c.current_entry() : nullptr;

    std::int32_t old_frame = 0, new_frame = 0;
    if (entry && row >= 0 && row < cursor_mode_count && entry->animations[row].frame_count >= 2) {
        old_frame = frame_at(c.animation_time, entry->animations[row]);
        c.animation_time += elapsed;
        new_frame = frame_at(c.animation_time, entry->animations[row]);
    } else if (entry) {
        c.animation_time += elapsed;
    }

    if (c.shown_image == static_cast<std::int64_t>(c.cursor_image) && c.shown_mode != 4 && c.shown_mode == mode &&
        old_frame == new_frame)
        return true;

    if (!entry) {
        if (c.device)
            c.device->show_system_arrow(mode != 0 && mode != 4);
    } else {
        if (!c.device || !c.device->ready() || row < 0 || row >= cursor_mode_count)
            return false;
        if (!c.device->image_loaded() && FAILED(c.device->load_image(entry->image_name)))
            return false;
        const cursor_device_t::frame_rect_t frame{new_frame * entry->width, row * entry->height, entry->width,
                                                  entry->height};
        const HRESULT result = c.hardware
                                   ? c.device->set_hardware_frame(frame, entry->hot_spots[row].x, entry->hot_spots[row].y)
                                   : c.device->set_software_frame(frame);
        if (FAILED(result)) {
            log_cursor_failure(result);
            release_cursor();
            return false;
        }
    }
    c.shown_mode = mode;
    c.shown_image = c.cursor_image;

    const bool visible = c.hardware_cursor_wanted && entry && mode != 0;
    if (visible != c.hardware_cursor_shown) {
        if (c.device)
            c.device->show_hardware_cursor(visible);
        c.hardware_cursor_shown = visible;
    }
    return true;
}

void draw_software_cursor(bool dialog_mode)
{
    auto& c = mouse_cursor();
    if (dialog_mode || !c.device || !c.device->has_software_cursor())
        return;
    const auto* entry = c.current_entry();
    const auto pointer = platform::dinput::pointer_position();
    if (!entry || pointer.x < 0 || pointer.y < 0)
        return;
    const std::int32_t row = c.shown_mode == 4 ? 0 : c.shown_mode;
    if (row < 0 || row >= cursor_mode_count)
        return;
    c.device->draw_software_cursor(pointer.x - entry->hot_spots[row].x, pointer.y - entry->hot_spots[row].y);
}

void pointer_over_client()
{
    auto& c = mouse_cursor();
    if (!c.image_cursor())
        return;
    if (c.device)
        c.device->show_system_arrow(false);
    if (c.hardware)
        show_hardware_cursor(true, true);
}

void pointer_over_frame()
{
    auto& c = mouse_cursor();
    if (!c.hardware)
        return;
    show_hardware_cursor(false, true);
    if (c.device)
        c.device->show_system_arrow(true);
}

void start_cursor_glide(std::int32_t x, std::int32_t y)
{
    auto& c = mouse_cursor();
    c.glide_target_x = x;
    c.glide_target_y = y;
    c.glide_x = c.glide_y = -1.0;
}

void cancel_cursor_glide()
{
    auto& c = mouse_cursor();
    c.glide_x = c.glide_y = -1.0;
    c.glide_target_x = c.glide_target_y = -1;
}

void run_cursor_glide(double elapsed)
{
    auto& c = mouse_cursor();
    if (c.glide_target_x < 0)
        return;
    if (!c.auto_move) {
        cancel_cursor_glide();
        return;
    }
    // A speed below 1 would overshoot (or divide by zero): it lands at once.
    const double speed = c.speed < 1 ? 1.0 : static_cast<double>(c.speed);
    c.glide_accumulator += elapsed;
    while (c.glide_accumulator >= glide_step_seconds) {
        c.glide_accumulator -= glide_step_seconds;
        const auto mouse = platform::dinput::pointer_position();
        const bool started = !(c.glide_x == -1.0 && c.glide_y == -1.0);
        const bool moved_by_player = started && (mouse.x != rounded(c.glide_x) || mouse.y != rounded(c.glide_y));
        if (moved_by_player || (mouse.x == c.glide_target_x && mouse.y == c.glide_target_y)) {
            cancel_cursor_glide();
            c.glide_accumulator = 0;
            return;
        }
        if (!started) {
            c.glide_x = mouse.x;
            c.glide_y = mouse.y;
        }
        const double dx = (c.glide_target_x - c.glide_x) / speed;
        const double dy = (c.glide_target_y - c.glide_y) / speed;
        c.glide_x = std::fabs(dx) < 1 ? c.glide_target_x : c.glide_x + dx;
        c.glide_y = std::fabs(dy) < 1 ? c.glide_target_y : c.glide_y + dy;
        platform::dinput::move_pointer(rounded(c.glide_x), rounded(c.glide_y));
    }
}

} // namespace orvane::app
