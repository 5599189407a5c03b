#include "interface/hud/panels/hp_panel.h"

#include "core/view_rect.h"
#include "data/tables/config_documents.h"
#include "foundation/log/logstream.h"
#include "interface/actors/rows/actor_rows.h"
#include "ui/menu2/image_texture.h"
#include "ui/widget/boxes.h"
#include "ui/widget/gauges.h"
#include "ui/widget/image_text.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace orvane::Interface {

const hp_images_t player_hp_images{1100, 2, 1000, {40, 27}, {40, 27}, 3, 4, {193, 22}};
const hp_gauge_layout_t player_hp_gauge{{136, 23, 252, 27}, 0xff36c100, 0xfff2be17};
const hp_images_t valet_hp_images{1109, 2, 1000, {38, 22}, {38, 23}, 4, 7, {114, 17}};
const hp_gauge_layout_t valet_hp_gauge{{76, 19, 148, 21}, 0xff36c100, 0xfff2be17};

namespace {

constexpr int maximum_glyph = 10; // drawn in front of the maximum's digits

int whole(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

} // namespace

hp_pair_t clamp_hp(double hp, double maximum)
{
    const double top = std::isnan(maximum) ? 1.0 : std::max(1.0, maximum);
    const double shown = std::isnan(hp) ? 0.0 : std::clamp(hp, 0.0, top);
    const int whole_maximum = std::max(whole(top), 1);
    return {std::clamp(whole(shown), 0, whole_maximum), whole_maximum};
}

bool base_hp_drawer_t::set_hp(double value, double maximum, bool jump)
{
    const hp_pair_t pair = clamp_hp(value, maximum);
    const bool changed = pair.hp != hp.target || pair.maximum != max_hp;
    hp.set(pair.hp, jump);
    max_hp = pair.maximum;
    return changed;
}

D3DCOLOR base_hp_drawer_t::gauge_colour() const
{
    const float ratio = float(hp.shown_integer()) / float(max_hp);
    return ratio < data::config_real(low_hp_ratio_entry, 0.0) ? gauge_layout->low_colour : gauge_layout->normal_colour;
}

std::shared_ptr<widget::solid_box_t> base_hp_drawer_t::make_hp_frame() const
{
    // One screen pixel around the gauge whatever the window's scale.
    const float t = std::nextafter(float(1.0 / core::view_scale()), INFINITY);
    const menu2::frect_t& r = gauge_layout->rect;
    return std::make_shared<widget::solid_box_t>(menu2::frect_t{r.left - t, r.top - t, r.right + t, r.bottom + t},
                                                 0xff000000);
}

std::shared_ptr<widget::solid_gauge_t> base_hp_drawer_t::make_gauge() const
{
    auto made = std::make_shared<widget::solid_gauge_t>(gauge_layout->rect, widget::side_right,
                                                        gauge_layout->normal_colour, 1.0);
    made->set_range(0, max_hp);
    made->set_value(hp.shown_integer());
    return made;
}

std::shared_ptr<widget::image_text_t> base_hp_drawer_t::make_max_text() const
{
    auto made = std::make_shared<widget::image_text_t>(images->max_hp_font);
    made->set_position(images->hp_anchor.x, images->hp_anchor.y);
    made->set_align({-1, 1});
    made->set_leading_glyph(maximum_glyph);
    return made;
}

std::shared_ptr<widget::image_text_t> base_hp_drawer_t::make_hp_text() const
{
    auto made = std::make_shared<widget::image_text_t>(images->hp_font);
    made->set_position(images->hp_anchor.x, images->hp_anchor.y);
    made->set_align({1, 1});
    return made;
}

std::shared_ptr<widget::image_box_t> base_hp_drawer_t::make_level_label() const
{
    auto made = std::make_shared<widget::image_box_t>(images->level_label_image);
    made->set_position(images->level_label_position.x, images->level_label_position.y);
    return made;
}

std::shared_ptr<widget::image_text_t> base_hp_drawer_t::make_level_text() const
{
    auto made = std::make_shared<widget::image_text_t>(images->level_font);
    made->set_position(images->level_anchor.x, images->level_anchor.y);
    made->set_align({-1, 1});
    return made;
}

void base_hp_drawer_t::show_hp_block(bool values)
{
    if (values) {
        hp_text->set_value(hp.shown_integer());
        gauge->set_value(hp.shown_integer());
    }
    hp_text->set_opacity(loss_alpha);
    max_text->set_value(max_hp);
    max_text->set_opacity(loss_alpha);
    gauge->set_range(0, max_hp);
    gauge->set_colour(gauge_colour());
    gauge->set_opacity(loss_alpha);
    hp_frame->set_opacity(loss_alpha);
}

void base_hp_drawer_t::roll_hp(double seconds)
{
    if (!hp.advance(seconds))
        return;
    hp_text->set_value(hp.shown_integer());
    gauge->set_value(hp.shown_integer());
    gauge->set_colour(gauge_colour());
}

std::shared_ptr<widget::image_box_t> make_face(std::int32_t character, double opacity)
{
    const actorinf_t* row = find_actorinf(character);
    if (!row)
        return nullptr;
    char name[32];
    std::snprintf(name, sizeof name, "battle\\ch%03d", row->number);
    std::shared_ptr<D3DTexture> texture = menu2::load_image_texture(name);
    if (!texture) {
        static std::mutex lock;
        static std::set<std::string> reported;
        const std::lock_guard<std::mutex> guard(lock);
        if (reported.insert(name).second)
            logstream::instance() << "Interface::make_face: no portrait " << name << log_endl;
        return nullptr;
    }
    auto face = std::make_shared<widget::image_box_t>(std::move(texture), nullptr);
    face->set_opacity(opacity);
    return face;
}

} // namespace orvane::Interface
