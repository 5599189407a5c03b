#include "camp/menus/skills/skill_pickers.h"

namespace orvane::camp {

skill_picker_maker_t& summon_picker_maker()
{
    static skill_picker_maker_t maker;
    return maker;
}

skill_picker_maker_t& sweets_picker_maker()
{
    static skill_picker_maker_t maker;
    return maker;
}

} // namespace orvane::camp
