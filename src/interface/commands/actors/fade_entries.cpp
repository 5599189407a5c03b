// The facade's fade entries: whether an actor is kept hidden, and the death of a unit's actor.
#include "core/core.h"
#include "interface/actors/visibility/fader.h"
#include "interface/commands/command/actor_command.h"
#include "interface/commands/presentation/interface.h"

#include <limits>

namespace orvane::Interface {

namespace {

// Fades the actor out over half a second, then takes it out of the table. The alpha factor
// goes to the core's retained values, so nothing that still shows the puppet shows it again.
class dead_t : public sustained_actor_command_t, public advancer::node_t {
public:
    static constexpr double fade_rate = 2.0;

    dead_t(implement_t* owner, std::int32_t unit_id, bool instant)
        : sustained_actor_command_t(owner, unit_id), instant(instant)
    {
    }

    void advance(const advancer::state_t& state) override
    {
        if (!level || state.advance_dt <= 0.0)
            return;
        if (actor.expired()) {
            finish();
            return;
        }
        *level -= fade_rate * state.advance_dt;
        if (*level > 0.0)
            return;
        owner->actors.delete_actor(unit_id);
        owner->core.kept_until_teardown.push_back(std::move(level));
        finish();
    }

protected:
    void begin(actor_t& target) override
    {
        level = target.add_alpha_factor(1.0);
        // The smallest normal double: the first running advance ends the fade.
        if (instant)
            *level = std::numeric_limits<double>::min();
    }

private:
    std::shared_ptr<double> level;
    bool instant;
};

} // namespace

bool interface_t::is_actor_hidden(std::int32_t unit) const
{
    const std::shared_ptr<actor_t> actor = impl->actors.find_actor(unit);
    return actor && is_hidden_by_fader(*actor);
}

bool interface_t::is_actor_shown(std::int32_t unit) const
{
    const std::shared_ptr<actor_t> actor = impl->actors.find_actor(unit);
    return actor && !is_hidden_by_fader(*actor);
}

battle::presentation_command_ptr interface_t::dead(std::int32_t unit, bool at_once)
{
    return std::make_shared<dead_t>(impl_raw, unit, at_once);
}

} // namespace orvane::Interface
