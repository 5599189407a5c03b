// The facade's entries about the camera's focus actor and the head-up display's current actor.
#include "interface/commands/presentation/interface.h"

#include "core/has_3d.h"

namespace orvane::Interface {

namespace {

constexpr std::array<float, 3> jump{0.0f, 0.0f, 0.0f};

} // namespace

battle::presentation_command_ptr interface_t::focus_unit(std::int32_t unit)
{
    return callback([owner = impl_raw, unit] { owner->focus.focus_actor(unit); });
}

battle::presentation_command_ptr interface_t::release_focus()
{
    return callback([owner = impl_raw] { owner->focus.clear(); });
}

battle::presentation_command_ptr interface_t::set_focus_actor(std::int32_t unit)
{
    return callback([owner = impl_raw, unit] {
        if (const std::shared_ptr<actor_t> actor = owner->actors.find_actor(unit))
            owner->current_actor = actor;
    });
}

battle::presentation_command_ptr interface_t::snap_camera()
{
    return callback([owner = impl_raw] {
        if (owner->focus.active()) {
            owner->follow_focus();
            return;
        }
        const std::shared_ptr<actor_t> current = owner->current_actor.lock();
        if (current && owner->layer.implement) {
            const D3DXVECTOR3& at = current->world_position;
            owner->layer.implement->set_look_at(at.x, at.y, at.z, jump);
        }
    });
}

} // namespace orvane::Interface
