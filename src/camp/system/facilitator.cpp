#include "camp/system/facilitator.h"

namespace orvane::camp {

balloon_viewer_maker_t& balloon_viewer_maker()
{
    static balloon_viewer_maker_t maker;
    return maker;
}

panel_makers_t& panel_makers()
{
    static panel_makers_t makers;
    return makers;
}

std::shared_ptr<balloon_viewer_t> facilitator_t::make_balloon_viewer(system_t& system)
{
    const balloon_viewer_maker_t& maker = balloon_viewer_maker();
    return maker ? maker(system) : nullptr;
}

} // namespace orvane::camp
