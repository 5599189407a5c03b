#include "interface/hud/panels/dp_drawer.h"

#include "data/rules/deviltry.h"
#include "data/tables/config_documents.h"
#include "ui/widget/boxes.h"
#include "ui/widget/gauges.h"
#include "ui/widget/image_text.h"

#include <algorithm>
#include <climits>

namespace orvane::Interface {

namespace {

constexpr std::uint32_t bar_image = 1202;
constexpr std::uint32_t first_segment_image = 1203;
constexpr std::uint32_t percent_font = 2;
constexpr float percent_scale = 0.8f;

// A base of 0 or less (from the data) would divide by zero: the usual 100 then.
int percent_base_of(std::int32_t configured)
{
    return configured > 0 ? configured : 100;
}

} // namespace

dp_drawer_t::dp_drawer_t(std::weak_ptr<dp_drawer_t> self, core::core_t& core, double alpha)
    : movable_widgets_drawer_t(self, core, outside),
      maximum(std::max(0, info::deviltry_index_t(info::deviltry_cap_key).maximum())),
      // A maximum below 3 would leave no DP to a bar and the stacking would divide by zero.
      per_bar(std::max(1, maximum / 3)),
      percent_base(percent_base_of(data::config_int(percent_base_entry, 100))),
      frame(std::make_shared<widget::image_box_t>(1107)), percent_text(std::make_shared<widget::image_text_t>(percent_font))
{
    loss_alpha = alpha;
    children.add(frame);
    for (int bar = 0; bar < 3; ++bar) {
        bars[bar] = std::make_shared<widget::image_box_t>(bar_image);
        bars[bar]->set_position(bar_base.x, bar_base.y);
        bars[bar]->set_opacity(0.0);
        children.add(bars[bar]);
        for (int part = 0; part < 3; ++part) {
            const int k = 3 * bar + part;
            auto& segment = segments[k];
            segment = std::make_shared<widget::image_gauge_t>(first_segment_image + k, widget::side_right, bar_base.x,
                                                              bar_base.y, 1.0f, 0.0);
            segment->set_range(per_bar * k / 3, per_bar * (k + 1) / 3);
            children.add(segment);
        }
    }
    percent_text->set_position(bar_base.x + 35, bar_base.y - 6);
    percent_text->set_scale(percent_scale, percent_scale);
    children.add(percent_text);
}

void dp_drawer_t::set_value(int dp, bool jump)
{
    if (value.set(std::clamp(dp, 0, maximum), jump))
        update();
}

void dp_drawer_t::show(bool jump)
{
    if (!owner)
        return;
    hide_timer = -1.0;
    move(home, jump, false);
}

void dp_drawer_t::hide(bool jump)
{
    hide_timer = 0;
    if (owner)
        move(outside, jump, true);
}

void dp_drawer_t::layout_row(int row, const D3DXVECTOR2& offset, float scale)
{
    const float x = bar_base.x + offset.x;
    const float y = bar_base.y + offset.y;
    bars[row]->set_position(x, y);
    bars[row]->set_scale(scale, scale);
    for (int part = 0; part < 3; ++part) {
        segments[3 * row + part]->set_position(x, y);
        segments[3 * row + part]->set_scale(scale, scale);
    }
}

void dp_drawer_t::update()
{
    const int v = std::max(0, value.shown_integer()); // nothing set yet reads as 0
    const int top = std::clamp((v - 1) / per_bar, 0, 2);
    if (top == 2) {
        layout_row(0, {26, 6}, 0.8f);
        layout_row(1, {12, 1}, 0.9f);
        layout_row(2, {-2, -5}, 1.0f);
    } else if (top == 1) {
        layout_row(0, {13, 4}, 0.9f);
        layout_row(1, {-1, -2}, 1.0f);
    } else {
        layout_row(0, {0, 0}, 1.0f);
    }
    for (int bar = 0; bar < 3; ++bar) {
        const double opacity = bar <= top ? loss_alpha : 0.0;
        bars[bar]->set_opacity(opacity);
        for (int part = 0; part < 3; ++part) {
            segments[3 * bar + part]->set_opacity(opacity);
            segments[3 * bar + part]->set_value(v);
        }
    }
    percent_text->set_opacity(loss_alpha);
    percent_text->set_value(int(std::min<long long>(INT_MAX, static_cast<long long>(v) * 100 / percent_base)));
}

void dp_drawer_t::advance(const advancer::state_t& state)
{
    if (state.running) {
        if (hide_timer > 0) {
            hide_timer -= state.advance_dt;
            if (hide_timer <= 0)
                hide(false);
        }
        if (value.advance(state.advance_dt))
            update();
    }
    movable_widgets_drawer_t::advance(state);
}

} // namespace orvane::Interface
