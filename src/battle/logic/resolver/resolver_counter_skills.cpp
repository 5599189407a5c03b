#include "battle/logic/resolver/resolver_counter_skills.h"

#include "battle/logic/actions/follow_up_makers.h"
#include "battle/logic/candidates/ai_targets.h"
#include "battle/logic/candidates/passive_candidates.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/commands/unit_capabilities.h"
#include "battle/logic/resolver/resolver_support.h"
#include "battle/system/world/system.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "foundation/runtime/random.h"

#include <vector>

namespace orvane::battle::logic {

namespace {

// Which of an entry's three chances applies: 0 against the player, 2 against a strong foe, else 1.
std::size_t chance_index(const unit::unit_t& user)
{
    if (user.side_flags & unit::side_player)
        return 0;
    return (user.side_flags & unit::side_strong_foe) ? 2 : 1;
}

// The unit's passive rules decide their chances from a copy of its AI's generator, as its skill
// choice does; a unit without an AI has no such chances.
Xorshift::xorshift_t<64> ai_generator(unit::unit_t& unit)
{
    return dynamic_cast<unit::npc_unit_t*>(&unit) ? unit.ai().random_3 : Xorshift::xorshift_t<64>{};
}

} // namespace

bool queue_counter_skill(const std::shared_ptr<unit::unit_t>& target, const std::shared_ptr<unit::unit_t>& user)
{
    Xorshift::xorshift_t<32>& stored = data::change_dungeon_record().stream(data::stream_t::chance);
    Xorshift::xorshift_t<32> draws = stored;
    stored.next();

    const std::size_t index = chance_index(*user);
    std::vector<const info::passiveinf_t*> rows;
    target->any_passive(passive::counter_skills, [&](const info::passiveinf_t& row) {
        const double chance = row.fvalue[index];
        if (chance >= 1.0 || (chance > 0.0 && random_chance(draws, chance)))
            rows.push_back(&row);
        return false;
    });
    Xorshift::xorshift_t<64> ai_draws = ai_generator(*target);
    filter_passive_candidates(*target, rows, ai_draws);
    std::vector<std::int32_t> skills;
    for (const info::passiveinf_t* row : rows)
        skills.push_back(row->target_id);
    shuffle_follow_up_candidates(skills, draws);

    const bool opposed = (ai_side::party(*target) == 0) != (ai_side::party(*user) == 0);
    for (const std::int32_t id : skills) {
        const info::skillinf_t* row = info::find_skillinf(id);
        if (!row || !can_use_skill(*target, *row))
            continue;
        follow_up_holder_t record;
        if (row->flag(84, 5) && opposed)
            record = make_follow_up_for(target, user, id, counter_skill_text);
        else if (row->flag(84, 4))
            record = make_self_follow_up_shared(target, id, counter_skill_text);
        if (!record)
            continue;
        target->system->follow_up_queues[0].push_back(std::move(record));
        return true;
    }
    return false;
}

} // namespace orvane::battle::logic
