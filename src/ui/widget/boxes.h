#pragma once
// Filled, shaded and image boxes.
#include "ui/widget/base.h"
#include "ui/widget/image_source.h"

namespace orvane::widget {

// Sides, clockwise from the top: gradation bands and gauge growth name one.
enum side_t : int { side_top = 0, side_right = 1, side_bottom = 2, side_left = 3 };

class solid_box_t : public rect_widget_t {
public:
    solid_box_t(const menu2::frect_t& rect, D3DCOLOR colour);

protected:
    void paint(menu2::state_scope_t& scope, const paint_t& paint) override;
};

// Filled with the first colour; a band of the given width along one side shades from the first
// colour inside to the second at that edge.
class gradation_box_t : public rect_widget_t {
public:
    gradation_box_t(const menu2::frect_t& rect, int direction, D3DCOLOR first, D3DCOLOR second, double opacity,
                    float band);

protected:
    void paint(menu2::state_scope_t& scope, const paint_t& paint) override;

private:
    int direction_;
    D3DCOLOR first_, second_;
    float band_;
};

// An image at the position (aligned by the alignment pair), at its source size times the scale,
// modulated by the colour.
class image_box_t : public base_t {
public:
    explicit image_box_t(std::uint32_t image_id, float scale = 1.0f, D3DCOLOR colour = 0xFFFFFFFF,
                         bool snap = false);
    image_box_t(std::shared_ptr<D3DTexture> texture, const RECT* source, float scale = 1.0f,
                D3DCOLOR colour = 0xFFFFFFFF, bool snap = false);

    const image_source_t& image() const { return image_; }
    float width() const { return image_.source.width() * scale_x(); }
    float height() const { return image_.source.height() * scale_y(); }

protected:
    void paint(menu2::state_scope_t& scope, const paint_t& paint) override;

private:
    image_source_t image_;
};

} // namespace orvane::widget
