// The facade's pop-up entries: the exclamation, the youkon and kotodama pictures, an item's
// image, a captured unit's sprite, a race's puppet and the supporter's figure, each over a cell
// or a point.
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"
#include "interface/actors/rows/actor_rows.h"
#include "interface/commands/presentation/interface.h"
#include "interface/hud/popups/pop_any.h"
#include "interface/hud/popups/pop_shapes.h"
#include "interface/hud/popups/satellite.h"
#include "scene/puppet/puppet.h"
#include "ui/widget/image_source.h"

#include <cmath>

namespace orvane::Interface {

namespace {

constexpr std::uint32_t youkon_image = 1014;
constexpr std::uint32_t kotodama_image = 1015;
// The effect request of an item pop-up: its kind and how long before the end it fires.
constexpr std::int32_t item_request_kind = 82;
constexpr double item_request_offset = -0.3;
// The actor rows whose sprite a capture shows.
constexpr std::int32_t sprite_row_kind = 'S';

// The cell under a point of the floor.
stratum::cell_pos cell_of(std::array<float, 2> point)
{
    return {std::int32_t(std::floor(point[0])), std::int32_t(std::floor(point[1]))};
}

void pop_image(core::core_t& core, const stratum::cell_pos& cell, std::uint32_t image)
{
    POP_ANY::make_image_pop(core, cell, std::make_unique<POP_ANY::image_shape_t>(core, image));
}

} // namespace

std::uint32_t kotodama_image_of(std::int32_t word)
{
    return kotodama_image + std::uint32_t((word >> 20) & 15);
}

battle::presentation_command_ptr interface_t::pop_exclamation(stratum::cell_pos cell)
{
    return callback([owner = impl_raw, cell] { owner->cockpit->pop_exclamation(cell); });
}

battle::presentation_command_ptr interface_t::pop_youkon(stratum::cell_pos cell)
{
    return callback([owner = impl_raw, cell] { pop_image(*owner->cockpit->core, cell, youkon_image); });
}

battle::presentation_command_ptr interface_t::pop_kotodama(std::int32_t word, stratum::cell_pos cell)
{
    return callback([owner = impl_raw, word, cell] { pop_image(*owner->cockpit->core, cell, kotodama_image_of(word)); });
}

battle::presentation_command_ptr interface_t::pop_item(std::int32_t data_id, stratum::cell_pos cell, bool quick,
                                                       std::int32_t effect_id)
{
    return callback([this, owner = impl_raw, data_id, cell, quick, effect_id] {
        const info::unitinf_t* row = info::find_unitinf(data_id);
        if (!row)
            return;
        std::unique_ptr<POP_ANY::pop_request_t> request;
        if (effect_id != 0)
            request.reset(new POP_ANY::pop_request_t{this, item_request_kind, effect_id,
                                                     {cell.x, cell.y, cell.x + 1, cell.y + 1}, item_request_offset});
        const std::int32_t image = row->image_id();
        core::core_t& core = *owner->cockpit->core;
        POP_ANY::make_item_pop(
            core, cell, quick ? POP_ANY::quick_item_pop_profile : POP_ANY::item_pop_profile, std::move(request),
            std::make_unique<POP_ANY::image_shape_t>(
                core, image == 0 ? 0u : std::uint32_t(image) | widget::item_image_flag));
    });
}

battle::presentation_command_ptr interface_t::pop_sprite(std::int32_t actor_row, stratum::cell_pos cell)
{
    return callback([owner = impl_raw, actor_row, cell] {
        const actorinf_t* row = find_actorinf(actor_row);
        if (!row || row->kind != sprite_row_kind)
            return;
        core::core_t& core = *owner->cockpit->core;
        POP_ANY::make_sprite_pop(core, cell, POP_ANY::make_sprite_shape(core, *row));
    });
}

battle::presentation_command_ptr interface_t::pop_puppet(std::int32_t race, D3DXVECTOR3 position, float value,
                                                         string_t motion, double end, double fade_in,
                                                         double fade_out)
{
    return callback([owner = impl_raw, race, position, value, motion = std::move(motion), end, fade_in, fade_out] {
        owner->cockpit->satellite(race, position, value, motion, end, fade_in, fade_out);
    });
}

battle::presentation_command_ptr interface_t::support_figure(std::int32_t kind, std::array<float, 3> place,
                                                             float angle, string_t motion, double end,
                                                             double fade_in, double fade_out)
{
    return callback([owner = impl_raw, kind, place, angle, motion = std::move(motion), end, fade_in, fade_out] {
        const D3DXVECTOR3 at{place[0], place[1], place[2]};
        const std::shared_ptr<satellite_fader_t> shown =
            show_satellite(owner->core, owner->scene(), kind, at, at.y, motion, end, fade_in, fade_out).lock();
        if (shown && !std::isnan(angle))
            shown->puppet->node_ptr->holder().direction = angle;
    });
}

battle::presentation_command_ptr interface_t::popup_kotodama(std::int32_t id, std::array<float, 2> point)
{
    return pop_kotodama(id, cell_of(point));
}

battle::presentation_command_ptr interface_t::popup_youkon(std::int32_t /*amount*/, std::array<float, 2> point)
{
    return pop_youkon(cell_of(point));
}

battle::presentation_command_ptr interface_t::popup_actor(std::int32_t id, std::array<float, 2> point)
{
    return pop_sprite(id, cell_of(point));
}

battle::presentation_command_ptr interface_t::pop_kind(std::int32_t kind, std::array<std::int32_t, 2> cell, bool style)
{
    return pop_item(kind, {cell[0], cell[1]}, style, 0);
}

} // namespace orvane::Interface
