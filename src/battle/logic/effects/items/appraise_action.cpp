#include "battle/logic/effects/items/appraise_action.h"

#include "battle/act/action/action.h"
#include "battle/logic/effects/support/hit_tests.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/text/text_message.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"
#include "foundation/runtime/random.h"

#include <cmath>
#include <memory>
#include <vector>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t appraised_text = 131;
constexpr std::int32_t nothing_to_appraise_text = 190;
constexpr std::int32_t appraisal_failed_text = 191;

} // namespace

bool appraise_t::is_hit(unit_state_t& target)
{
    return appraise_hit_test(hit_memo, target, *row) == hit_applies;
}

bool appraise_t::run(act::subject_t& subject, unit_state_t& target)
{
    return std::isnan(effect_chance(*row)) ? appraise_all(subject, target) : appraise_one(subject, target);
}

bool appraise_t::appraise_all(act::subject_t& subject, unit_state_t& target)
{
    if (subject.hit_level < 2 || !is_hit(target))
        return false;
    for (data::item_t& item : data::item_list_t::change(data::item_list_id::inventory).slots) {
        if (!needs_appraisal(item))
            continue;
        make_known(item);
        push_show_log<4>(*order, item_line(appraised_text, item.name_with_count()));
    }
    return true;
}

bool appraise_t::appraise_one(act::subject_t& subject, unit_state_t& target)
{
    std::vector<data::item_t*> candidates;
    for (data::item_t& item : data::item_list_t::change(data::item_list_id::inventory).slots)
        if (needs_appraisal(item))
            candidates.push_back(&item);
    if (candidates.empty()) {
        push_show_log<4>(*order, narrow_text(get_bt_text_plain(nothing_to_appraise_text, 0)));
        return false;
    }
    Xorshift::xorshift_t<32>& stream = data::change_dungeon_record().stream(data::stream_t::turn);
    data::item_t& chosen = *candidates[uniform_below(stream, std::uint32_t(candidates.size()))];
    if (subject.hit_level < 2 || !is_hit(target)) {
        push_show_log<4>(*order, narrow_text(get_bt_text_plain(appraisal_failed_text, 0)));
        return false;
    }
    make_known(chosen);
    if (chosen.id != 0)
        data::add_reward_item(chosen.id);
    push_show_log<4>(*order, item_line(appraised_text, chosen.name_with_count()));
    return true;
}

// Reported by the resolver afterwards; an empty entry has nothing to make known.
void appraise_t::make_known(data::item_t& item)
{
    identified_items->insert(std::make_shared<data::item_t>(item));
    if (item.id != 0)
        item.set_identified(true);
}

} // namespace orvane::battle::logic
