// The facade's footer entries: names, HP and the holds that keep the party's gauges hidden.
#include "interface/actors/decorations/footer.h"
#include "interface/actors/actor/weak_list.h"
#include "interface/commands/command/actor_command.h"
#include "interface/commands/presentation/interface.h"

namespace orvane::Interface {

namespace {

// The party's display kinds: their gauges go while a hold lives.
bool held_kind(std::int32_t display_kind)
{
    return display_kind == 12 || display_kind == 13;
}

} // namespace

battle::presentation_command_ptr interface_t::footer(std::int32_t unit, string_t name)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit,
                                              [name = std::move(name)](actor_t& actor) { actor.set_footer_text(name); });
}

battle::presentation_command_ptr interface_t::footer_hp(std::int32_t unit, double hp, double max_hp, std::int32_t mode)
{
    return std::make_shared<actor_callback_t>(
        impl_raw, unit, [hp, max_hp, mode](actor_t& actor) { actor.set_footer_hp(hp, max_hp, mode); });
}

battle::presentation_command_ptr interface_t::footer_ex(std::int32_t unit, string_t text, double hp, double max_hp,
                                                        std::int32_t mode)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit,
                                              [text = std::move(text), hp, max_hp, mode](actor_t& actor) {
                                                  actor.set_footer_ex(text, hp, max_hp, mode);
                                              });
}

battle::presentation_command_ptr interface_t::link_node(std::weak_ptr<void> watched)
{
    return callback([owner = impl_raw, watched = std::move(watched)] {
        if (watched.expired())
            return;
        drop_expired_back(footer_holds);
        footer_holds.push_back(watched);
        owner->actors.for_each([](actor_t& actor) {
            if (held_kind(actor.marker.display_kind) && actor.footer)
                actor.footer->hold();
        });
    });
}

} // namespace orvane::Interface
