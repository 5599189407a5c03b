#pragma once
// What the player's and the companions' panels share: their layout tables, the HP block (a
// black box one screen pixel wider than the gauge, the gauge, the maximum and the current HP),
// the clamps of a new HP and the portrait.
#include "interface/hud/cockpit/drawers.h"
#include "interface/actors/decorations/rolling_value.h"
#include "ui/menu2/screen_draw.h"

#include <cstdint>
#include <memory>

namespace orvane::widget {
class image_box_t;
class image_text_t;
class solid_box_t;
class solid_gauge_t;
} // namespace orvane::widget

namespace orvane::Interface {

struct hp_images_t {
    std::uint32_t frame_image;
    std::uint32_t level_font;
    std::uint32_t level_label_image;
    D3DXVECTOR2 level_anchor;
    D3DXVECTOR2 level_label_position;
    std::uint32_t hp_font;
    std::uint32_t max_hp_font;
    D3DXVECTOR2 hp_anchor; // both HP numbers: the maximum to its right, the current to its left
};

struct hp_gauge_layout_t {
    menu2::frect_t rect;
    D3DCOLOR normal_colour;
    D3DCOLOR low_colour;
};

extern const hp_images_t player_hp_images;
extern const hp_gauge_layout_t player_hp_gauge;
extern const hp_images_t valet_hp_images;
extern const hp_gauge_layout_t valet_hp_gauge;

// The HP and maximum as a panel shows them: the maximum at least 1, the HP within [0, maximum],
// both whole numbers (NaN counts as 0, values past the int range as its ends).
struct hp_pair_t {
    int hp;
    int maximum;
};
hp_pair_t clamp_hp(double hp, double maximum);

// The btConfig real entry below whose ratio the gauge turns to its low colour.
inline constexpr std::int32_t low_hp_ratio_entry = 26;

class base_hp_drawer_t : public has_update_loss_t {
public:
    base_hp_drawer_t(const hp_images_t& images, const hp_gauge_layout_t& gauge_layout)
        : images(&images), gauge_layout(&gauge_layout)
    {
    }

    // Takes the new values (clamped); whether the numbers shown change, so the caller refreshes
    // the block only then.
    bool set_hp(double hp, double maximum, bool jump);
    // The gauge's colour for the HP now shown: low only while the ratio is strictly below the
    // configured one.
    D3DCOLOR gauge_colour() const;

    const hp_images_t* images;
    const hp_gauge_layout_t* gauge_layout;
    std::shared_ptr<widget::solid_box_t> hp_frame;
    std::shared_ptr<widget::image_text_t> max_text;
    int max_hp = -1;
    std::shared_ptr<widget::solid_gauge_t> gauge;
    std::shared_ptr<widget::image_text_t> hp_text;
    rolling_value_t hp;

protected:
    std::shared_ptr<widget::solid_box_t> make_hp_frame() const;
    std::shared_ptr<widget::solid_gauge_t> make_gauge() const;
    std::shared_ptr<widget::image_text_t> make_max_text() const;
    std::shared_ptr<widget::image_text_t> make_hp_text() const;
    std::shared_ptr<widget::image_box_t> make_level_label() const;
    std::shared_ptr<widget::image_text_t> make_level_text() const;
    // The maximum, the gauge's range and colour and the block's opacity; the current number and
    // the gauge's value too with `values`.
    void show_hp_block(bool values);
    // One frame's roll of the HP; the number, the gauge's value and colour follow a change.
    void roll_hp(double seconds);
};

// The character's portrait ("battle\ch%03d" of its actor row's number) at (0, 0); empty
// without a row, and without the picture (logged once per picture).
std::shared_ptr<widget::image_box_t> make_face(std::int32_t character, double opacity);

} // namespace orvane::Interface
