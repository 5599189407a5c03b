#include "battle/control/typed_words.h"

#include "battle/control/main.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "core/ports.h"
#include "data/record/run_records.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <string_view>

namespace orvane::battle {

namespace {

constexpr std::int32_t boss_result_kind = 3;
constexpr std::int32_t valued_result_kind = 4;

bool live_boss_on_floor(const system_t& system)
{
    return std::any_of(system.units.begin(), system.units.end(), [](const auto& entry) {
        const auto* unit = dynamic_cast<const unit::unit_t*>(entry.second.get());
        return unit && (unit->side_flags & unit::side_strong_foe) && unit->get_hp() >= 1.0;
    });
}

} // namespace

bool match_typed_word(const char* word)
{
    core::shell_port_t& shell = core::shell_port();
    if (!word) {
        shell.clear_typed_chars();
        return false;
    }
    const std::string_view typed = shell.typed_chars();
    const std::string_view wanted(word);
    if (typed.size() < wanted.size() ||
        platform::text::compare_no_case(typed.substr(typed.size() - wanted.size()), wanted) != 0)
        return false;
    shell.clear_typed_chars();
    return true;
}

bool match_result_word(main_t& controller, const inputter::state_t& input, const char* word, std::int32_t kind,
                       std::int32_t value)
{
    if (!match_typed_word(word))
        return false;
    input.fresh_input = false;
    core::shell_port().play_sound("se001");
    data::latest_result_t& result = data::change_latest_result();
    result.kind = kind;
    if (kind == boss_result_kind)
        result.word = (result.word & ~0xFFu) | (live_boss_on_floor(*controller.system) ? 1u : 0u);
    else if (kind == valued_result_kind)
        result.value = value;
    return true;
}

} // namespace orvane::battle
