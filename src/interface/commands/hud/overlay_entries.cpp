// The facade's entries of the floor-wide states' overlays: the alert, the anacoustic silence, the
// poison rain and the miasma; the scope, the loss and the darkness.
#include "interface/commands/presentation/interface.h"
#include "interface/hud/cockpit/cockpit.h"
#include "interface/hud/overlays/image_overlays.h"

namespace orvane::Interface {

namespace {

// On: the slot's overlay made or switched on; off: the live one fades out and ends.
template <class Overlay>
void switch_overlay(std::weak_ptr<Overlay>& slot, core::core_t& core, bool on)
{
    if (on)
        Overlay::ensure(slot, core);
    else
        switch_off(slot);
}

} // namespace

battle::presentation_command_ptr interface_t::set_field_state(battle::field_state_shown state, bool on)
{
    switch (state) {
    case battle::field_state_shown::alert: return show_alert(on);
    case battle::field_state_shown::anacoustic: return show_anacoustic(on);
    case battle::field_state_shown::poison_rain: return show_poison_rain(on);
    }
    return finished_command();
}

battle::presentation_command_ptr interface_t::show_alert(bool on)
{
    return callback([owner = impl_raw, on] {
        switch_overlay(owner->cockpit->alert_overlay, *owner->cockpit->core, on);
    });
}

battle::presentation_command_ptr interface_t::show_anacoustic(bool on)
{
    return callback([owner = impl_raw, on] {
        switch_overlay(owner->cockpit->anacoustic_overlay, *owner->cockpit->core, on);
    });
}

battle::presentation_command_ptr interface_t::show_poison_rain(bool on)
{
    return callback([owner = impl_raw, on] { owner->cockpit->poison_rain(on); });
}

battle::presentation_command_ptr interface_t::set_miasma(std::int32_t level, bool jump)
{
    return callback([owner = impl_raw, level, jump] { owner->cockpit->miasma(level, jump); });
}

battle::presentation_command_ptr interface_t::scope(std::int32_t value, std::weak_ptr<void> token, bool flag)
{
    return callback([owner = impl_raw, value, token = std::move(token), flag] { owner->cockpit->scope(value, token, flag); });
}

battle::presentation_command_ptr interface_t::show_loss(bool on, bool immediate)
{
    return callback([owner = impl_raw, on, immediate] { owner->cockpit->loss(on, immediate); });
}

battle::presentation_command_ptr interface_t::dark(float level, std::int32_t source)
{
    return callback([owner = impl_raw, level, source] { owner->cockpit->dark(level, source); });
}

battle::presentation_command_ptr interface_t::show_darkness(float level)
{
    return dark(level, battle::floor_dark_source);
}

} // namespace orvane::Interface
