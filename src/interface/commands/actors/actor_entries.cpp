// The facade's actor entries: the actors of the units and the puppets of actor rows behind the
// battle's seam.
#include "interface/commands/presentation/interface.h"

namespace orvane::Interface {

namespace {

// The battle reads a motion's lead, hit and end times, its length, and 1 when it has times.
battle::motion_values_t motion_values(const motion_header_t& header)
{
    return {header.lead, header.hit, header.end, header.length, header.timed ? 1.0 : 0.0};
}

string_t motion_name(const char* motion)
{
    return string_t(motion ? motion : "");
}

// The battle's record of a unit's actor, field for field; a negative direction keeps the
// puppet's facing as any other beyond the eight.
std::shared_ptr<const unit_actor_init_t> actor_record(const battle::unit_actor_init_t& from)
{
    auto record = std::make_shared<unit_actor_init_t>();
    record->unit_id = std::int32_t(from.serial);
    record->player_side = from.player ? 1 : 0;
    record->row_id = from.graphic_id;
    record->marker_kind = from.actor_kind;
    record->footprint = from.size;
    record->stamp = from.field_value;
    record->scale = from.first_scale;
    record->options = from.flags_a;
    record->aura_kind = from.auxiliary_kind;
    record->aura_parameter = from.second_scale;
    record->cell_x = from.x;
    record->cell_y = from.y;
    record->direction = std::uint32_t(from.direction);
    record->puppet_flag = from.flags_b[0];
    record->effect_puppet_flag = from.flags_b[1];
    return record;
}

} // namespace

void interface_t::preload_actor(std::int32_t row_id)
{
    impl->preloads().preload_puppet(row_id);
}

battle::motion_values_t interface_t::kind_motion_values(std::int32_t row_id, const char* motion) const
{
    return motion_values(impl->preloads().kind_motion_header(row_id, motion_name(motion)));
}

battle::presentation_command_ptr interface_t::create_actor(std::shared_ptr<const battle::unit_actor_init_t> record)
{
    std::shared_ptr<const unit_actor_init_t> made = record ? actor_record(*record) : nullptr;
    return callback([table = &impl->actors, made = std::move(made)] { table->create_actor(made); });
}

battle::presentation_command_ptr interface_t::remove_actor(std::int32_t unit)
{
    return callback([table = &impl->actors, unit] { table->delete_actor(unit); });
}

std::array<float, 2> interface_t::actor_size(std::int32_t unit) const
{
    return impl->actors.actor_size(unit, 0.0f);
}

std::optional<battle::motion_values_t> interface_t::actor_motion_values(std::int32_t unit, const char* motion) const
{
    if (!impl->actors.find_actor(unit))
        return std::nullopt;
    return motion_values(impl->actors.motion_header(unit, motion_name(motion)));
}

double interface_t::motion_length(std::int32_t unit, const char* motion) const
{
    return impl->actors.motion_length(unit, motion_name(motion));
}

void interface_t::collect_actor_resources(std::vector<std::shared_ptr<void>>& resources)
{
    impl->actors.for_each([&resources](actor_t& actor) {
        if (actor.puppet)
            actor.puppet->node_ptr->holder().keep_alive(resources);
    });
}

void interface_t::keep_alive(std::int32_t unit, std::shared_ptr<void> attachment)
{
    if (const std::shared_ptr<actor_t> actor = impl->actors.find_actor(unit); actor && attachment)
        actor->attachments.push_back(std::move(attachment));
}

void interface_t::refresh_party_marks(const std::set<std::uint32_t>& units, bool reveal)
{
    refresh_sight(units, reveal);
}

} // namespace orvane::Interface
