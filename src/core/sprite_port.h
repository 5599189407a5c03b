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
// advances its sprites every frame and calls the two callbacks from that advance; their owners
// draw them.
class sprite_t {
public:
    sprite_t() = default;
    sprite_t(const sprite_t&) = default;
    sprite_t& operator=(const sprite_t&) = default;
    virtual ~sprite_t() = default;

    // Starts the animation with that label and play flags; an unknown label changes nothing.
    virtual void play(std::string_view label, std::uint32_t flags) = 0;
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

    float x = 0, y = 0;
    float scale[3] = {1, 1, 1};
    enum filter_t : int { filter_point = 1, filter_linear = 2 };
    int filter = filter_point;
    bool visible = false;
    std::uint32_t color = 0xFFFFFFFF; // ARGB

    // Called every frame while set; its answer goes to the sprite layer.
    std::function<bool(sprite_t&)> on_frame;
    // Called when a motion ends.
    std::function<void(sprite_t&)> on_motion_end;
};
using sprite_ptr = std::unique_ptr<sprite_t>;

// The visibility bit of the play flags.
inline constexpr std::uint32_t play_visible = 1;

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
