#include "battle/logic/choices/ai_aiming.h"

#include "battle/logic/actions/skill_rows.h"
#include "battle/logic/ranges/range_targets.h"
#include "battle/logic/ranges/skill_targets.h"
#include "battle/logic/ranges/target_filters.h"
#include "battle/logic/ranges/unaffected_targets.h"
#include "battle/logic/resolver/resolver_support.h"
#include "battle/system/world/system.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

#include <algorithm>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t mode_kind_flagged = 3;
constexpr std::int32_t aimed_condition_kind = 4;

bool keeps_empty_area(const info::skillinf_t& row)
{
    return row.flag(0x57, 6);
}

bool is_empty(const info::skillinf_t& row, const aim_option_t& option)
{
    return option.targets.empty() && !(keeps_empty_area(row) && !option.cells.empty());
}

aim_option_t option_of(std::int32_t direction, const range_targets_t& reached)
{
    aim_option_t option{direction, {}, {}, nullptr};
    for (const range_hit_t& hit : reached.hits) {
        option.cells.insert(option.cells.end(), hit.cells.begin(), hit.cells.end());
        for (const auto& unit : hit.units)
            if (unit && std::ranges::find(option.targets, unit) == option.targets.end())
                option.targets.push_back(unit);
    }
    return option;
}

// The hold partner on the other side, as the one option; none when it does not qualify.
std::optional<aim_option_t> hold_partner_option(const aim_t& aim)
{
    const std::shared_ptr<unit::unit_t> partner = aim.user.hug.held_unit();
    if (!partner || !skill_target_filter(aim, *partner))
        return std::nullopt;
    const bool other_side = (ai_side::party(aim.user) && ai_side::foe(*partner)) || (ai_side::foe(aim.user) && ai_side::party(*partner));
    if (!other_side)
        return std::nullopt;
    std::int32_t direction = direction_sector(partner->area, stratum::cell_center(aim.user.area));
    if (direction == -1)
        direction = aim.user.dir;
    if (aim.blind && direction != aim.user.dir)
        return std::nullopt;
    return aim_option_t{direction, {partner}, cells_of_box(partner->area), nullptr};
}

void apply_target_rules(const aim_t& aim, unit::unit_t* acting, aim_option_t& option, const aim_switches_t& switches)
{
    std::erase_if(option.targets, [&](const auto& target) { return !skill_target_filter(aim, *target); });
    if (aim.blind)
        keep_one_direction(option.targets, stratum::cell_center(aim.user.area), aim.user.dir);
    if (ai_side::companion(aim.user) && aim.row.flag(0x51, 6) && acting) {
        remove_unit(option.targets, *acting);
        remove_box(option.cells, acting->area);
    }
    aim_options_t one{std::move(option)};
    if (aim.k121)
        drop_kind121_targets(aim, one);
    if (switches.k116)
        passive_target_rule(aim, one, 116);
    if (switches.k130)
        passive_target_rule(aim, one, 130);
    option = std::move(one.front());
}

const aim_option_t* ordered_pick(const aim_t& aim, const aim_options_t& options)
{
    shared_units_t firsts;
    for (const aim_option_t& option : options)
        firsts.push_back(option.matched ? option.matched : option.targets.empty() ? nullptr : option.targets.front());
    unit_preference_t preference{
        [&](const unit::unit_t& unit) {
            return std::ranges::any_of(collect_skill_rows(aim.row), [&](const info::skillinf_t* row) {
                const std::int32_t answer = cached_class_test(aim.user, &unit, *row, aim.effect_answers[row]);
                return answer != 3;
            });
        },
        stratum::cell_center(aim.user.area), aim.user.dir, aim.user.area};
    const auto preferred = preferred_unit(firsts, preference);
    const auto found = std::ranges::find(firsts, preferred);
    return preferred && found != firsts.end() ? &options[std::size_t(found - firsts.begin())] : &options.front();
}

const aim_option_t* spread_pick(const aim_options_t& options)
{
    std::vector<target_entry_t> entries;
    for (const aim_option_t& option : options)
        entries.push_back({{}, {}, option.targets});
    const target_entry_t* most = entry_with_most_units(entries);
    return most ? &options[std::size_t(most - entries.data())] : &options.front();
}

using picker_t = aim_options_t (*)(const aim_t&, const aim_options_t&);

// What the first picker that keeps anything keeps; null pickers are passed over.
aim_options_t first_kept(const aim_t& aim, const aim_options_t& options, std::initializer_list<picker_t> pickers)
{
    for (const picker_t picker : pickers) {
        if (!picker)
            continue;
        aim_options_t kept = picker(aim, options);
        if (!kept.empty())
            return kept;
    }
    return {};
}

bool uses_ordered_pick(const info::skillinf_t& row)
{
    return row.area_range == 0 || row.area_range == range_id::each_unit || row.area_range == range_id::around_target;
}

} // namespace

void drop_immune_targets(const aim_t& aim, aim_options_t& options)
{
    if (options.empty() || aim.blind || aim.has26 || aim.row.flag(0x54, 7))
        return;
    auto* npc = dynamic_cast<unit::npc_unit_t*>(&aim.user);
    const std::shared_ptr<unit::complete_resist_passives_t> family = npc ? npc->complete_resist_passives() : nullptr;
    if (!family)
        return;
    const std::vector<const info::skillinf_t*> rows = collect_skill_rows(aim.row);
    const bool plain = std::ranges::all_of(rows, [](const info::skillinf_t* row) {
        return row->effect_kind == aimed_condition_kind || (row->effect_kind == resolver_kind::attack && row->element != -1);
    });
    if (!plain)
        return;
    for (aim_option_t& option : options)
        drop_unaffected_targets(option.targets, *family, rows);
    std::erase_if(options, [&](const aim_option_t& option) { return is_empty(aim.row, option); });
}

aim_options_t skill_options(const aim_t& aim, unit::unit_t* acting, const std::vector<std::int32_t>& directions,
                            const aim_switches_t& switches)
{
    if (!aim.has26 && (aim.row.flag(0x54, 7) || aim.row.flag(0x50, 6)))
        if (std::optional<aim_option_t> partner = hold_partner_option(aim))
            return {std::move(*partner)};

    const random_source_t random(aim.row.area_range == 0 ? range_id::whole_floor : aim.row.base_range_id());
    aim_options_t options;
    for (const std::int32_t direction : directions) {
        const range_targets_t reached =
            skill_targets(aim.row, aim.user, direction, keeps_empty_area(aim.row), aim.has26, random);
        aim_option_t option = option_of(direction, reached);
        apply_target_rules(aim, acting, option, switches);
        if (!switches.open_row && option.targets.size() == 1 && !skill_target_filter_in_sight(aim, *option.targets.front()))
            continue;
        if (is_empty(aim.row, option))
            continue;
        options.push_back(std::move(option));
        if (reached.direction_free)
            break;
    }
    return options;
}

aim_options_t prefer_options(const aim_t& aim, aim_options_t options, bool open_row)
{
    const info::skillinf_t& row = aim.row;
    const bool ordinary = row.flag(0x54, 5);
    const picker_t companion = row.flag(0x50, 0) ? nullptr : &pick_companion;
    if (!ai_side::companion(aim.user)) {
        if (!ordinary) {
            aim_options_t kept = pick_any_target(aim, options);
            return kept.empty() ? options : kept;
        }
        aim_options_t kept = first_kept(aim, options, {&pick_hold_partner, &pick_player, companion, &pick_npc_target});
        if (!kept.empty())
            return kept;
        return open_row && !options.empty() ? options : aim_options_t{};
    }
    if (!ordinary) {
        const picker_t player = row.flag(0x51, 6) ? nullptr : &pick_player;
        aim_options_t kept = first_kept(aim, options, {&pick_hold_partner, player, companion, &pick_npc_target});
        return kept.empty() ? options : kept;
    }
    const bool flagged_mode = aim.user.system && aim.user.system->mode_kind == mode_kind_flagged;
    aim_options_t kept = first_kept(aim, options, {flagged_mode ? &pick_flagged_target : nullptr, &pick_npc_target});
    if (!kept.empty())
        return kept;
    if (!aim.locator.restrict_flag() || !row.flag(0x54, 7) || options.empty())
        return first_kept(aim, options, {row.flag(0x54, 4) ? &pick_player : nullptr, companion});
    return options;
}

std::optional<aimed_skill_t> aim_skill(const aim_t& aim, unit::unit_t* acting, const std::vector<std::int32_t>& directions,
                                       const turn_command_t* turn_record, const aim_switches_t& switches)
{
    aim_options_t options = skill_options(aim, acting, directions, switches);
    drop_immune_targets(aim, options);
    options = prefer_options(aim, std::move(options), switches.open_row);
    if (options.empty())
        return std::nullopt;
    const aim_option_t& chosen =
        options.size() == 1 ? options.front() : uses_ordered_pick(aim.row) ? *ordered_pick(aim, options) : *spread_pick(options);

    aimed_skill_t aimed{chosen.direction, chosen.matched};
    if (!aimed.target && !chosen.targets.empty())
        aimed.target = chosen.targets.front();
    if (aim.has26 || aim.row.flag(0x50, 0) || chosen.targets.size() <= 1)
        return aimed;
    shared_units_t candidates = chosen.targets;
    if (ai_side::foe(aim.user) && turn_record) {
        const auto pre_chosen = turn_record->target_object.lock();
        const auto found = std::ranges::find_if(candidates, [&](const auto& target) { return pre_chosen && target == pre_chosen; });
        if (found != candidates.end())
            candidates = {*found};
    }
    aimed.target = choose_target(aim, candidates);
    if (aimed.target) {
        const std::int32_t direction = direction_sector(aimed.target->area, stratum::cell_center(aim.user.area));
        if (direction != -1)
            aimed.direction = direction;
    }
    return aimed;
}

} // namespace orvane::battle::logic
