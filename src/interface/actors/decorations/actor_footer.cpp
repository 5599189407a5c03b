// The actor's footer operations: the footer made for the marker's display kind on first use.
#include "interface/actors/actor/actor.h"
#include "interface/actors/decorations/footer.h"

namespace orvane::Interface {

footer_t& actor_t::current_footer()
{
    if (footer && footer->kind != marker.display_kind)
        footer.reset();
    if (!footer)
        footer = make_footer(presentation->node_core(), shared_self(), marker.display_kind);
    return *footer;
}

void actor_t::set_footer_text(const string_t& text)
{
    current_footer().set_text(text);
}

void actor_t::set_footer_hp(double hp, double max_hp, std::int32_t mode)
{
    current_footer().set_hp(row, mode, hp, max_hp);
}

void actor_t::set_footer_ex(const string_t& text, double hp, double max_hp, std::int32_t mode)
{
    footer_t& shown = current_footer();
    if (row && (row->flags & actorinf_t::text_marker_flag))
        shown.set_text(text);
    else
        shown.set_hp(row, mode, hp, max_hp);
}

} // namespace orvane::Interface
