#pragma once
// What the staff roll needs of the machine: its fonts and pictures, the screen's geometry and
// the music clock. The program's own stands behind `staff_roll_media()`; tests install fakes.
#include "platform/d3d9/d3d9_types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvane::front {

class staff_font_t {
public:
    virtual ~staff_font_t() = default;
    virtual double line_height() const = 0;
    virtual int text_width(std::string_view text) = 0;
    virtual void draw(float x, float y, std::string_view text, D3DCOLOR colour) = 0;
};

class staff_picture_t {
public:
    virtual ~staff_picture_t() = default;
    // The image's own size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The path it was loaded from, as resolved.
    virtual const std::string& path() const = 0;
    // Destination in screen pixels, source in the image's pixels (left, top, right, bottom).
    virtual void draw(const float (&dest)[4], const float (&source)[4], D3DCOLOR colour) = 0;
};

// The screen the roll is laid out for: the view scale, the render target's height and the view
// rectangle's edges, in pixels.
struct staff_view_t {
    double scale = 1.0;
    int render_height = 720;
    int left = 0, top = 0, right = 1280;
};

class staff_roll_media_t {
public:
    virtual ~staff_roll_media_t() = default;
    virtual staff_view_t view() = 0;
    // Font `index` (0-4) at `height` pixels with a glyph texture of `glyph_texture` texels; null
    // when it cannot be made.
    virtual std::unique_ptr<staff_font_t> make_font(int index, int height, unsigned glyph_texture) = 0;
    // A picture from the image folder; null (nothing logged) when it cannot be loaded.
    virtual std::unique_ptr<staff_picture_t> load_picture(std::string_view name) = 0;
    // The image folder's path of a picture name, as `load_picture` resolves it.
    virtual std::string picture_path(std::string_view name) = 0;
    // The streamed music's play time in ms; 0 while none streams or it is paused.
    virtual std::uint32_t music_clock() = 0;
};

// The installed media (the program's own unless a test installed others); null puts it back.
staff_roll_media_t& staff_roll_media();
void install_staff_roll_media(staff_roll_media_t* media);

} // namespace orvane::front
