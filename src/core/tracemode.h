#pragma once
// The developer overlay of an engine core: layers keyed by one character, switched on by typing
// "tracemode" with the Applications key held, each layer then by typing its key and "visible".
// The built-in layer 't' prints one line per registered supplier at the bottom of the view.
#include "core/draw_node.h"
#include "core/inputter.h"
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace orvane::core {
class core_t;
}

namespace orvane::tracemode {

// A layer of the overlay: visible while the overlay is on and its own switch is on.
class node_t {
public:
    node_t() = default;
    node_t(const node_t&) = delete;
    node_t& operator=(const node_t&) = delete;
    virtual ~node_t() = default;
    virtual void show() {}
    virtual void hide() {}

    // Shows or hides the layer when its visibility under `overlay_enabled` changed.
    void update_visibility(bool overlay_enabled);

    bool visible = false;
    bool switched_on = true;
};

// Gives the text layer its lines: `line(i)` for i = 0, 1, ... until null.
class supplier_t {
public:
    supplier_t() = default;
    supplier_t(const supplier_t&) = delete;
    supplier_t& operator=(const supplier_t&) = delete;
    virtual ~supplier_t() = default;
    virtual const char* line(std::size_t index) = 0;
};

// One corner of the band behind the text: a pre-transformed vertex with a colour (20 bytes).
struct band_vertex_t {
    float x, y, z, rhw;
    std::uint32_t colour;
};
static_assert(sizeof(band_vertex_t) == 20);

// The font of the text layer; the graphics layer makes it (see draw_port_t).
class font_t {
public:
    virtual ~font_t() = default;
    virtual void draw_line(float x, float y, const char* text) = 0;
};

inline constexpr int line_pitch = 14;
inline constexpr std::uint32_t band_colour = 0x80000000; // black at half opacity

// Layer 't': the lines of every live supplier over a half-transparent band, the first line lowest.
class text_draw_t : public node_t, public draw::node_t, public std::enable_shared_from_this<text_draw_t> {
public:
    explicit text_draw_t(draw::container_t& draws) : draws_(draws) {}

    void show() override;
    void hide() override;
    void draw(graphic::context_t& context) override;

    // Drops the expired registrations, then appends the supplier.
    void add_supplier(std::weak_ptr<supplier_t> supplier);

    const std::vector<const char*>& lines() const { return lines_; }
    // Pixels the panel covered in the last draw; 0 when it showed nothing.
    std::int32_t height() const { return height_; }

private:
    void gather_lines();

    draw::container_t& draws_;
    std::vector<std::weak_ptr<supplier_t>> suppliers_;
    std::vector<const char*> lines_;
    std::int32_t height_ = 0;
    std::shared_ptr<font_t> font_;
    band_vertex_t band_[4]{};
};

// The overlay switch and its layers; an input node of its core.
class implement_t : public inputter::node_t {
public:
    explicit implement_t(draw::container_t& draws);
    implement_t(const implement_t&) = delete;
    implement_t& operator=(const implement_t&) = delete;

    void on_input(const inputter::state_t& state) override;

    std::shared_ptr<text_draw_t> text;
    std::map<std::uint8_t, std::weak_ptr<tracemode::node_t>> layers;
    bool enabled = false;

private:
    // The overlay command and the layer commands; true when one matched.
    bool toggle_overlay(std::string_view typed);
    bool toggle_layer(std::string_view typed);
};

// What modules see of their core's overlay.
class debug_t {
public:
    explicit debug_t(implement_t* implement) : implement(implement) {}

    // Registers a supplier of one line, filled by `fill` while the text layer draws, for as long
    // as the caller keeps the handle. An empty function registers nothing.
    std::shared_ptr<void> raw_push(std::function<void(string_t&)> fill);

    implement_t* implement;
};

} // namespace orvane::tracemode

namespace orvane::input_info {

// The Applications key is down and the core's text layer is on screen: developer keys are live.
bool check_key_mapping(const core::core_t& core);

} // namespace orvane::input_info
