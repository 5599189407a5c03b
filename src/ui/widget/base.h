#pragma once
// The base of every widget: a 2D draw node with properties. Setting a property to a new value
// counts a change; setting the value it has changes nothing.
#include "core/draw_node.h"
#include "core/graphic_context.h"
#include "ui/menu2/screen_draw.h"

#include <cstdint>

namespace orvane::widget {

class font_text_t;

// Alignment of a widget's box on its position. Horizontal: -1 left edge at x, 0 centred, 1 right
// edge at x. Vertical: 0 (or -1) top at y, 1 centred, 2 bottom at y.
struct align_t {
    int horizontal = -1;
    int vertical = 0;
    bool operator==(const align_t&) const = default;
};

// What a widget draws with: where layout units land and the opacity handed down to it.
struct paint_t {
    menu2::placement_t placement;
    double alpha = 1.0;
    bool snap = false;

    // The rectangle on the screen, rounded to whole pixels when snapping.
    menu2::frect_t screen(const menu2::frect_t& layout) const;
};

class base_t : public draw::node_t {
public:
    explicit base_t(draw::priority_id priority = 0, float depth = 0) : draw::node_t(priority, depth) {}

    // Draws with the context's opacity times the widget's own, when there is a device.
    void draw(graphic::context_t& context) override;
    void draw_with(const menu2::placement_t& placement, double parent_alpha);

    void set_position(float x, float y);
    void set_scale(float x, float y);
    void set_opacity(double opacity);
    void set_colour(D3DCOLOR colour);
    void set_align(align_t align);
    void set_round(bool round);

    float x() const { return x_; }
    float y() const { return y_; }
    float scale_x() const { return scale_x_; }
    float scale_y() const { return scale_y_; }
    double opacity() const { return opacity_; }
    D3DCOLOR colour() const { return colour_; }
    align_t align() const { return align_; }
    bool round() const { return round_; }
    std::uint32_t change_count() const { return changes_; }

    // The widget as a text widget; throws std::bad_cast when it is none.
    font_text_t& as_font_text();

protected:
    virtual void paint(menu2::state_scope_t& scope, const paint_t& paint) = 0;

    // Stores the value and counts a change when it differs.
    template <class T>
    bool assign(T& field, const T& value)
    {
        if (field == value)
            return false;
        field = value;
        ++changes_;
        return true;
    }

    void touch() { ++changes_; }

    // The top left of a box of the size aligned on the position.
    void aligned_origin(float width, float height, float& left, float& top) const;

private:
    float x_ = 0, y_ = 0;
    float scale_x_ = 1, scale_y_ = 1;
    double opacity_ = 1.0;
    D3DCOLOR colour_ = 0xFFFFFFFF;
    align_t align_{};
    bool round_ = false;
    std::uint32_t changes_ = 0;
};

// A widget over a rectangle of layout units, moved by its position.
class rect_widget_t : public base_t {
public:
    explicit rect_widget_t(const menu2::frect_t& rect) : rect_(rect) {}

    void set_rect(const menu2::frect_t& rect) { assign(rect_, rect); }
    const menu2::frect_t& rect() const { return rect_; }

protected:
    // The rectangle moved by the position.
    menu2::frect_t placed_rect() const
    {
        return {rect_.left + x(), rect_.top + y(), rect_.right + x(), rect_.bottom + y()};
    }

private:
    menu2::frect_t rect_;
};

} // namespace orvane::widget
