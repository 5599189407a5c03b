#include "interface/actors/effects/unit_effect_play.h"

#include "core/effect_request.h"
#include "core/layer3d_ports.h"
#include "interface/actors/actor/actor_table.h"
#include "interface/actors/effects/effect_plays.h"
#include "interface/actors/effects/white_flash.h"

#include <cmath>

namespace orvane::Interface {

namespace {

constexpr float half_volume = 0.5f;

} // namespace

void play_unit_effect(core::core_t& core, std::int32_t effect, const D3DXVECTOR3& position, float scale)
{
    if (effect == singlyinf_t::white_flash) {
        playBombRemove(core, false);
        return;
    }
    if (effect == singlyinf_t::no_effect)
        return;
    const core::effect_overlay_scope_t overlay(true);
    const D3DXVECTOR3 no_target{0.0f, 0.0f, 0.0f};
    play_effect_unheld(effect_request_at(effect, position, scale, &no_target));
}

void unit_effect_play_t::operator()() const
{
    const auto play_all = [this] {
        for (const unit_effect_spot_t& spot : spots)
            play_unit_effect(*core, effect, spot.position, sized ? spot.size : 1.0f);
    };
    switch (sound) {
    case sound_t::plain:
        play_all();
        return;
    case sound_t::muted:
        play_effects_at_sound_level(0.0f, play_all);
        return;
    case sound_t::half_volume:
        play_effects_at_sound_level(half_volume, play_all);
        return;
    }
}

unit_effect_play_t::sound_t singly_row_sound(const singlyinf_t& row)
{
    if (row.flags & singlyinf_t::muted_flag)
        return unit_effect_play_t::sound_t::muted;
    if (row.flags & singlyinf_t::half_volume_flag)
        return unit_effect_play_t::sound_t::half_volume;
    return unit_effect_play_t::sound_t::plain;
}

volume_function_t actor_volume_function(actor_table_t& actors)
{
    return [&actors](rs_volume_t& volume, std::int32_t unit) {
        const action_informer_t* informer = actors.find_informer(unit);
        const actorinf_t* row = informer ? informer->actorinf() : nullptr;
        if (!row)
            return false;
        const auto [sx, sy] = informer->scale();
        volume.width = row->scale * sx * (std::isnan(row->width) ? 1.0f : row->width);
        volume.height = sy * row->scale * (std::isnan(row->height) ? 1.0f : row->height);
        return true;
    };
}

std::function<void()> unit_effect_plays(core::core_t& core, std::int32_t row_id, const stratum::cell_box* source,
                                        const unit_effect_units_t& units, const volume_function_t& volume_of)
{
    if (units.count == 0 || !units.boxes)
        return {};
    const singlyinf_t* row = find_singlyinf(row_id);
    if (!row)
        return {};
    return unit_effect_play_t{unit_effect_spots(*row, source, units, volume_of), row->effect, singly_row_sized(*row),
                              singly_row_sound(*row), &core};
}

} // namespace orvane::Interface
