#pragma once
// Bars that show a value within a range: filled or cut from an image. The bar grows from the
// side opposite the direction towards the direction's side (1 grows rightwards).
#include "ui/widget/boxes.h"

namespace orvane::widget {

class gauge_range_t {
public:
    // The filled fraction, 0..1; an empty range is empty.
    double fraction() const;

    double minimum = 0, maximum = 1, value = 0;
};

// The part of a rectangle a fraction fills when growing towards the side.
menu2::frect_t gauge_part(const menu2::frect_t& rect, int direction, double fraction);

class gauge_t : public base_t {
public:
    explicit gauge_t(int direction) : direction_(direction) {}

    void set_range(double minimum, double maximum);
    void set_value(double value);
    const gauge_range_t& range() const { return range_; }

protected:
    int direction() const { return direction_; }

private:
    int direction_;
    gauge_range_t range_;
};

class solid_gauge_t : public gauge_t {
public:
    solid_gauge_t(const menu2::frect_t& rect, int direction, D3DCOLOR colour, double opacity);

protected:
    void paint(menu2::state_scope_t& scope, const paint_t& paint) override;

private:
    menu2::frect_t rect_;
};

class image_gauge_t : public gauge_t {
public:
    image_gauge_t(std::uint32_t image_id, int direction, float x, float y, float scale, double opacity);

protected:
    void paint(menu2::state_scope_t& scope, const paint_t& paint) override;

private:
    image_source_t image_;
};

} // namespace orvane::widget
