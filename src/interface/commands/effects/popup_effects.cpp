#include "interface/commands/effects/popup_effects.h"

#include "core/effect_request.h"
#include "core/layer3d_ports.h"
#include "core/ports.h"
#include "interface/actors/effects/effect_plays.h"
#include "interface/actors/effects/singly_rows.h"
#include "interface/actors/effects/unit_effect_play.h"
#include "interface/commands/command/command.h"
#include "interface/commands/presentation/interface.h"

#include <cmath>
#include <limits>

namespace orvane::Interface {

namespace {

void play_popup(std::int32_t effect, const D3DXVECTOR3& position, std::int32_t number = 0)
{
    const D3DXVECTOR3 no_target{0.0f, 0.0f, 0.0f};
    SEffectRequest request = effect_request_at(effect, position, 1.0f, &no_target);
    request.param1.i = number;
    const core::effect_overlay_scope_t overlay(true);
    play_effect_unheld(request);
}

} // namespace

shown_number_t shown_number(double value, bool zero_is_negative)
{
    const bool negative = value < 0.0 || (!(value > 0.0) && zero_is_negative);
    const std::int32_t effect = negative ? negative_number_effect : positive_number_effect;
    if (!std::isfinite(value))
        return {effect, 0};
    constexpr double largest = std::numeric_limits<std::int32_t>::max();
    const double magnitude = std::fabs(std::trunc(value));
    return {effect, magnitude > largest ? std::numeric_limits<std::int32_t>::max() : std::int32_t(magnitude)};
}

std::shared_ptr<callback_t> pop_word(implement_t& presentation, const word_popup_t& popup)
{
    return std::make_shared<callback_t>(&presentation, [popup] { play_popup(word_popup_effect, popup.position); });
}

std::shared_ptr<callback_t> pop_word_se(implement_t& presentation, const word_se_popup_t& popup)
{
    return std::make_shared<callback_t>(&presentation, [popup] {
        play_popup(word_se_popup_effect, popup.position);
        if (popup.with_sound)
            core::shell_port().play_sound(word_popup_sound);
    });
}

std::shared_ptr<callback_t> pop_number(implement_t& presentation, const number_popup_t& popup)
{
    const shown_number_t shown = shown_number(popup.value, popup.zero_is_negative);
    return std::make_shared<callback_t>(&presentation,
                                        [shown, popup] { play_popup(shown.effect, popup.position, shown.number); });
}

std::shared_ptr<callback_t> flash_unit(interface_t& facade, std::int32_t singly_row, std::int32_t unit)
{
    implement_t* owner = facade.impl_raw;
    return std::make_shared<callback_t>(owner, [owner, singly_row, unit] {
        const singlyinf_t* row = find_singlyinf(singly_row);
        if (!row)
            return;
        D3DXVECTOR3 position = owner->actors.actor_world_position(unit);
        if (!std::isnan(row->height))
            position.y += row->height;
        play_unit_effect(owner->core, row->effect, position, std::isnan(row->size) ? 1.0f : row->size);
    });
}

} // namespace orvane::Interface
