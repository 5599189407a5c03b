#pragma once
// The game's own mouse cursor: an animated strip of frames per cursor mode, shown as the
// hardware cursor or drawn by the frame, or the system arrow for "*" entries; and the glide of
// the mouse to a target that menus ask for.
#include "app/cursor/cursor_table.h"
#include "platform/sys/hresult.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::app {

// What the cursor needs of the graphics device: the Direct3D layer implements it.
class cursor_device_t {
public:
    struct frame_rect_t {
        std::int32_t left, top, width, height;
    };

    virtual ~cursor_device_t() = default;
    // A device exists to make cursor surfaces on.
    virtual bool ready() const = 0;
    // Loads the cursor image (an offscreen surface) from the image category; kept until release.
    virtual bool image_loaded() const = 0;
    virtual HRESULT load_image(const std::string& image_name) = 0;
    // Copies a frame into the "HW Cursor" plane (A8R8G8B8) and makes it the device cursor.
    virtual HRESULT set_hardware_frame(const frame_rect_t& frame, std::int32_t hot_x, std::int32_t hot_y) = 0;
    // Copies a frame into the "SW Cursor" texture (A1R5G5B5) that the frame draws.
    virtual HRESULT set_software_frame(const frame_rect_t& frame) = 0;
    virtual bool has_software_cursor() const = 0;
    // Draws the software cursor texture at its size with alpha blending.
    virtual void draw_software_cursor(std::int32_t x, std::int32_t y) = 0;
    virtual void show_hardware_cursor(bool show) = 0;
    // The system arrow over the client area, or no system cursor.
    virtual void show_system_arrow(bool show) = 0;
    // Releases the software texture, the hardware surface and the image.
    virtual void release() = 0;
};

struct mouse_cursor_t {
    // The settings the cursor follows; start-up and the settings dialog set them.
    std::uint32_t cursor_image = 2; // CursorImage: the entry of the table
    std::uint32_t startup_cursor_image = 2; // the entry in force at start, the settings' default
    bool hardware = true;           // HWCursor
    bool auto_move = true;          // CursorAutoMove
    std::int32_t speed = 4;         // CursorSpeed: the glide covers 1/speed of the rest per step
    // Shell facts: a window disguise hides the cursor; in windowed mode the cursor is only
    // updated while the mouse is over the window.
    bool disguise_active = false;
    bool windowed = true;

    std::vector<cursor_entry_t> cursor_table;
    cursor_device_t* device = nullptr;

    // 0 hidden, 1-3 a shape (the image row); 4 at start, after a release and as a refresh.
    std::int32_t cursor_mode = 4;
    std::int32_t shown_mode = 4;
    std::int64_t shown_image = -1;
    double animation_time = 0;
    bool hardware_cursor_wanted = false;
    bool hardware_cursor_shown = false;

    // The glide: target in client pixels (-1, -1 none), position (-1.0, -1.0 not started).
    std::int32_t glide_target_x = -1, glide_target_y = -1;
    double glide_x = -1.0, glide_y = -1.0;
    double glide_accumulator = 0;
    // How the pointer got where it is: 0 by the keyboard, 1 the mouse moved it, 2 a glide was
    // asked for.
    std::int32_t pointer_moved = 0;

    // The entry CursorImage chooses, or null for none (an empty table or a choice beyond it).
    const cursor_entry_t* current_entry() const;
    // An image entry is in use (not the system cursor).
    bool image_cursor() const;
};

// The process-wide cursor (main thread only).
mouse_cursor_t& mouse_cursor();

// Takes the records of "mainCursor.dat"; no records leave the system cursor throughout.
void load_cursor_table(std::string_view bytes);
// Reads "mainCursor.dat" of the data category 5 (start-up); a missing file gives no records.
void load_cursor_table_file();

// Mode 4 rebuilds the cursor at once; any other mode is applied by the next frame.
void request_cursor(std::int32_t mode);
// Every drawn frame: animates and applies the mode; false when nothing could be shown.
bool update_cursor(double elapsed);
void show_hardware_cursor(bool show, bool force);
void release_cursor();
// The end of every drawn frame: the software cursor at the mouse, outside dialog mode.
void draw_software_cursor(bool dialog_mode);

// The main window's mouse moves: over the client area an image cursor hides the system cursor
// and, with HWCursor, shows the hardware cursor at once (it follows the mouse by itself); over
// the frame the hardware cursor goes and the system arrow shows.
void pointer_over_client();
void pointer_over_frame();

// Glides the mouse to a client position, starting where it is.
void start_cursor_glide(std::int32_t x, std::int32_t y);
void cancel_cursor_glide();
// Every drawn frame after update_cursor: one step per 1/60 s.
void run_cursor_glide(double elapsed);

} // namespace orvane::app
