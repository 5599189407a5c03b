#include "interface/actors/links/bogey.h"

#include "core/core.h"
#include "interface/actors/actor/actor.h"
#include "interface/actors/actor/weak_list.h"

#include <algorithm>

namespace orvane::Interface {

namespace {

// Every connection made, newest last.
std::vector<std::weak_ptr<connect_bogey_t>>& connections()
{
    static std::vector<std::weak_ptr<connect_bogey_t>> list;
    return list;
}

puppet::implement_t& node_of(const actor_t& actor)
{
    return *actor.puppet->node_ptr;
}

template <class List>
std::int32_t change_key(const std::unique_ptr<List>& list)
{
    return list ? list->revision : 0;
}

std::array<std::int32_t, 3> colour_keys(const puppet::implement_t& node)
{
    return {change_key(node.colour_list), change_key(node.brightness_list), change_key(node.opacity_list)};
}

void copy_facing(const actor_t& from, actor_t& to)
{
    to.facing = from.facing;
    to.tilt = from.tilt;
    to.turn_puppet();
}

} // namespace

std::shared_ptr<connect_bogey_t> connect_bogey_t::make(core::core_t& core, actor_t& target, actor_t& bogey)
{
    auto made = std::make_shared<connect_bogey_t>(target, bogey);
    core.advancers.add(made);
    return made;
}

connect_bogey_t::connect_bogey_t(actor_t& target_actor, actor_t& bogey_actor)
    : target(target_actor.weak_self()), bogey(bogey_actor.weak_self()),
      height_bonus(std::make_shared<float>(height_bonus_value))
{
    priority = advance_order;
    puppet::implement_t& from = node_of(target_actor);
    puppet::implement_t& to = node_of(bogey_actor);
    mirror_passive(target_actor, bogey_actor);
    desired_spot = current_spot = bogey_spot(from.holder().direction, false);
    current_offset = spot_vector(current_spot);
    seen_position = target_actor.base_position();
    seen_scale = target_actor.base_scale;
    seen_facing = target_actor.facing;
    seen_tilt = target_actor.tilt;
    seen_flip = from.holder().mirrored();
    bogey_actor.set_position(seen_position + current_offset);
    bogey_actor.set_base_scale(seen_scale);
    copy_facing(target_actor, bogey_actor);
    to.set_mirrored(seen_flip);
    to.colour_list = puppet::copy_list(from.colour_list);
    to.brightness_list = puppet::copy_list(from.brightness_list);
    copy_opacity(from, to);
    seen_colour_keys = colour_keys(from);
    if (!to.pull_additive)
        to.pull_additive = std::make_unique<std::vector<std::weak_ptr<float>>>();
    to.pull_additive->push_back(height_bonus);
    to.update_pull();
}

void connect_bogey_t::pause(const std::weak_ptr<void>& handle, std::int32_t flags)
{
    if (flags & pause_motion)
        motion_pauses.push_back(handle);
    if (flags & pause_colour)
        colour_pauses.push_back(handle);
}

void connect_bogey_t::advance(const advancer::state_t& frame)
{
    const std::shared_ptr<actor_t> from = target.lock();
    const std::shared_ptr<actor_t> to = bogey.lock();
    if (!from || !to)
        return;
    drop_expired_back(motion_pauses);
    drop_expired_back(colour_pauses);
    const bool free = motion_pauses.empty();
    bool moved = false;
    if (free) {
        moved = copy_motion(*from, *to);
        // Back from a pause: the spot starts where the bogey stands now.
        if (!following) {
            current_offset = to->base_position() - from->base_position();
            current_spot = spot_of_vector(current_offset);
        }
    }
    following = free;
    if (free && frame.advance_dt > 0.0 && current_spot != desired_spot) {
        current_spot = approach_spot(current_spot, desired_spot, frame.advance_dt);
        current_offset = spot_vector(current_spot);
        to->set_position(seen_position + current_offset);
    } else if (moved) {
        to->set_position(seen_position + current_offset);
    }
    if (colour_pauses.empty())
        copy_colours(*from, *to);
}

void connect_bogey_t::mirror_passive(const actor_t& from, actor_t& to)
{
    while (!mirrored_motions.empty() && mirrored_motions.back().owner.expired())
        mirrored_motions.pop_back();
    const std::shared_ptr<puppet::implement_t::passive_t> playing = from.puppet->current_passive();
    if (!playing || (!mirrored_motions.empty() && mirrored_motions.back().owner.lock() == playing))
        return;
    mirrored_motions.push_back({playing, to.puppet->add_passive(*playing)});
}

bool connect_bogey_t::copy_motion(const actor_t& from, actor_t& to)
{
    mirror_passive(from, to);
    bool moved = false;
    bool changed = false;
    if (from.base_position() != seen_position) {
        seen_position = from.base_position();
        moved = true;
    }
    if (from.base_scale != seen_scale) {
        seen_scale = from.base_scale;
        to.set_base_scale(seen_scale);
        changed = true;
    }
    if (from.facing != seen_facing || from.tilt != seen_tilt) {
        changed = changed || from.facing != seen_facing;
        seen_facing = from.facing;
        seen_tilt = from.tilt;
        copy_facing(from, to);
    }
    if (const bool flip = node_of(from).holder().mirrored(); flip != seen_flip) {
        seen_flip = flip;
        node_of(to).set_mirrored(flip);
    }
    if (changed)
        desired_spot = bogey_spot(node_of(from).holder().direction, false);
    return moved;
}

void connect_bogey_t::copy_colours(const actor_t& from, actor_t& to)
{
    const puppet::implement_t& source = node_of(from);
    puppet::implement_t& copy = node_of(to);
    const std::array<std::int32_t, 3> keys = colour_keys(source);
    if (keys[0] != seen_colour_keys[0])
        copy.colour_list = puppet::copy_list(source.colour_list);
    if (keys[1] != seen_colour_keys[1])
        copy.brightness_list = puppet::copy_list(source.brightness_list);
    if (keys[2] != seen_colour_keys[2])
        copy_opacity(source, copy);
    seen_colour_keys = keys;
}

void connect_bogey_t::copy_opacity(const puppet::implement_t& source, puppet::implement_t& copy)
{
    std::vector<std::weak_ptr<double>> own;
    if (copy.opacity_list)
        for (const std::weak_ptr<double>& value : copy.opacity_list->values)
            if (!value.expired() && !copied_from_target(value))
                own.push_back(value);
    copied_opacity = source.opacity_list ? source.opacity_list->values : std::vector<std::weak_ptr<double>>{};
    if (own.empty()) {
        copy.opacity_list = puppet::copy_list(source.opacity_list);
        return;
    }
    auto merged = std::make_unique<puppet::value_list_t<double>>();
    merged->values = copied_opacity;
    merged->values.insert(merged->values.end(), own.begin(), own.end());
    merged->revision = source.opacity_list ? source.opacity_list->revision : 1;
    puppet::next_revision(merged->revision);
    copy.opacity_list = std::move(merged);
}

bool connect_bogey_t::copied_from_target(const std::weak_ptr<double>& value) const
{
    return std::any_of(copied_opacity.begin(), copied_opacity.end(), [&](const std::weak_ptr<double>& copied) {
        return !copied.owner_before(value) && !value.owner_before(copied);
    });
}

void actor_t::connect_bogey(const std::shared_ptr<actor_t>& bogey)
{
    if (!bogey)
        return;
    bogey->bogey_link = connect_bogey_t::make(presentation->node_core(), *this, *bogey);
    drop_expired_back(bogey_links);
    bogey_links.push_back(bogey->bogey_link);
    drop_expired_back(connections());
    connections().push_back(bogey->bogey_link);
}

void actor_t::pause_bogeys(const std::weak_ptr<void>& handle, std::int32_t flags)
{
    std::erase_if(bogey_links, [](const std::weak_ptr<connect_bogey_t>& link) { return link.expired(); });
    for (const std::weak_ptr<connect_bogey_t>& link : bogey_links)
        if (const std::shared_ptr<connect_bogey_t> connection = link.lock())
            connection->pause(handle, flags);
}

std::shared_ptr<int> actor_t::hold_bogeys()
{
    std::erase_if(bogey_links, [](const std::weak_ptr<connect_bogey_t>& link) { return link.expired(); });
    if (bogey_links.empty())
        return nullptr;
    auto handle = std::make_shared<int>(0);
    pause_bogeys(handle, connect_bogey_t::pause_motion);
    return handle;
}

bogey_connection_t last_bogey_connection()
{
    drop_expired_back(connections());
    if (connections().empty())
        return {};
    const std::shared_ptr<connect_bogey_t> last = connections().back().lock();
    bogey_connection_t answer;
    if (const std::shared_ptr<actor_t> bogey = last->bogey.lock()) {
        answer.bogey_row = bogey->row_id;
        answer.bogey_unit = bogey->unit_id;
    }
    if (const std::shared_ptr<actor_t> target = last->target.lock())
        answer.target_unit = target->unit_id;
    return answer;
}

void reset_bogey_connections()
{
    connections().clear();
}

} // namespace orvane::Interface
