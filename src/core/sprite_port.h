#pragma once
// What the layers above ask of the sprite layer: animated sprites loaded from the sprite folder.
// Until the sprite layer installs its port no sprite is made, so every user's own fallback
// stands (a default layout, a drawn mark); the file test already looks at the data files.
#include "platform/sys/win_types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::core {

// A sprite as its users see it; the sprite layer's own class derives from it. The layer
// advances its sprites every frame and calls the callbacks from that advance; their owners
// draw them. Every sprite alive is listed, oldest first, so that a mode on top can hold all of
// them still and let them go again.
class sprite_t {
public:
    sprite_t();
    // A copy is a sprite of its own: listed, with the next serial.
    sprite_t(const sprite_t& other);
    sprite_t& operator=(const sprite_t&) = delete;
    virtual ~sprite_t();

    // Every sprite alive, oldest first.
    static const std::vector<sprite_t*>& live();
    // `sprite` is alive and is the one that got `serial` (not a later one at a freed address).
    static bool is_live(const sprite_t* sprite, std::uint32_t serial);

    // Starts the animation with that label and play flags; an unknown label changes nothing.
    virtual void play(std::string_view label, std::uint32_t flags) = 0;
    // Starts the file's first animation; nothing without one.
    virtual void play_first(std::uint32_t flags) = 0;
    virtual bool has_label(std::string_view label) const = 0;
    // The label played last; empty while none was.
    virtual std::string motion() const = 0;
    // A new sprite with this one's state and data.
    virtual std::unique_ptr<sprite_t> copy() const = 0;
    // Draws the current frame and records its bounds.
    virtual void draw() = 0;
    // The bounds drawn last; (0, 0, -1, -1) without data.
    virtual RECT drawn_rect() const = 0;
    // The current frame's anchor points: x in the low 16 bits, y in the high ones, both signed.
    virtual std::vector<std::uint32_t> anchor_points() const = 0;

    // The play flags' visibility bit; playing a motion sets all the flags anew.
    bool visible() const { return (flags & play_visible) != 0; }
    void set_visible(bool shown) { flags = shown ? flags | play_visible : flags & ~play_visible; }

    static constexpr std::uint32_t play_visible = 0x1;
    // The animation runs while this is set.
    static constexpr std::uint32_t play_running = 0x8;
    static constexpr std::uint32_t play_looping = 0x10;

    float x = 0, y = 0;
    float scale[3] = {1, 1, 1};
    enum filter_t : int { filter_point = 1, filter_linear = 2 };
    int filter = filter_point;
    std::uint32_t flags = 0;
    std::uint32_t color = 0xFFFFFFFF; // ARGB
    // The blend mode: 2 additive, 3 subtractive, 4 inverse destination, 5 the textures' own,
    // any other plain alpha blending.
    int blend = 5;
    const std::uint32_t serial;

    // The player's callbacks; what a closure captures is its user value. Each is copied before
    // it is called, so it may replace or clear itself.
    // Every advance that moves time on, with the step in seconds; false ends that advance
    // before its frames.
    std::function<bool(sprite_t&, double step)> on_frame;
    // When a motion reaches its end, with the time carried past it in seconds; false ends the
    // advance there, the last frame still shown and the motion not restarted.
    std::function<bool(sprite_t&, double carried)> on_motion_end;
    // At every event letter of a pattern, with its index (a = 0 ... z = 25); false destroys the
    // sprite at once, so a callback answering false first takes it from its owner (release()).
    std::function<bool(sprite_t&, int event)> on_event;
};
using sprite_ptr = std::unique_ptr<sprite_t>;

// The visibility bit of the play flags.
inline constexpr std::uint32_t play_visible = sprite_t::play_visible;

class sprite_port_t {
public:
    virtual ~sprite_port_t() = default;
    // The sprite of that file of the sprite folder, or none.
    virtual sprite_ptr create(const std::string& name);
    // Whether the sprite folder holds that file (on disk or in an archive).
    virtual bool file_exists(const std::string& name) const;
};

sprite_port_t& sprite_port();
// A null pointer puts the default back.
void install_sprite_port(sprite_port_t* port);

} // namespace orvane::core
