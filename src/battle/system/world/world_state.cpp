#include "battle/system/world/world_state.h"

#include "data/record/game_variables.h"
#include "data/tables/row_layouts.h"

namespace orvane::battle {

namespace {

constexpr std::uint32_t difficulty_world_flags = 0x7F;

} // namespace

world_state_t::world_state_t(const info::difficultyinf_t* difficulty)
{
    data::set_variable(world_flag_variable, 0);
    if (difficulty && difficulty->world_state_flag()) {
        flag_words[0] |= difficulty_world_flags;
        merge_flag_words();
    }
}

void world_state_t::merge_flag_words()
{
    std::uint32_t merged = flag_words[0] | flag_words[1] | flag_words[2] | flag_words[3];
    for (const condition_t& condition : conditions)
        merged |= condition.flags;
    combined = merged;
}

} // namespace orvane::battle
