// The camp's range previews over the floor: the preview is the handle the menu keeps.
#include "battle/camp_io/floor_io.h"

#include "battle/camp_io/range_preview.h"

namespace orvane::battle {

camp::handle_t io_t::range_preview(const info::skillinf_t* skill)
{
    if (!floor_live())
        return data::io_t::range_preview(skill);
    if (!skill)
        return {};
    return std::make_shared<range_preview_t>(region_preview(*system_, *skill, nullptr, false));
}

camp::handle_t io_t::range_preview_with_arrow(const info::skillinf_t* skill, const info::skillinf_t* item_skill)
{
    if (!floor_live())
        return data::io_t::range_preview_with_arrow(skill, item_skill);
    if (!skill)
        return {};
    return std::make_shared<range_preview_t>(region_preview(*system_, *skill, item_skill, true));
}

} // namespace orvane::battle
