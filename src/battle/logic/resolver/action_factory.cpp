#include "battle/logic/resolver/action_factory.h"

#include "battle/logic/effects/items/appraise_action.h"
#include "battle/logic/attack/attack_action.h"
#include "battle/logic/effects/items/bomb_throw.h"
#include "battle/logic/resolver/builtin_actions.h"
#include "battle/logic/effects/companions/capture_actions.h"
#include "battle/logic/effects/companions/combine_action.h"
#include "battle/logic/effects/companions/companion_summons.h"
#include "battle/logic/conditions/condition_actions.h"
#include "battle/logic/conditions/cure_actions.h"
#include "battle/logic/effects/units/curse_actions.h"
#include "battle/logic/effects/field/detection_actions.h"
#include "battle/logic/effects/field/field_state_actions.h"
#include "battle/logic/effects/items/item_change_actions.h"
#include "battle/logic/effects/units/forgetting_actions.h"
#include "battle/logic/effects/companions/formation_action.h"
#include "battle/logic/effects/units/knockback_action.h"
#include "battle/logic/effects/items/item_drop_actions.h"
#include "battle/logic/outcomes/level_action.h"
#include "battle/logic/effects/companions/monster_calls.h"
#include "battle/logic/effects/units/marker_actions.h"
#include "battle/logic/effects/support/message_action.h"
#include "battle/logic/effects/units/oust_action.h"
#include "battle/logic/effects/units/party_resource_actions.h"
#include "battle/logic/actions/plain_actions.h"
#include "battle/logic/effects/companions/reinforcement_summons.h"
#include "battle/logic/effects/units/repair_action.h"
#include "battle/logic/effects/items/steal_action.h"
#include "battle/logic/effects/units/swap_action.h"
#include "battle/logic/effects/items/take_action.h"
#include "battle/logic/effects/field/trap_laying_actions.h"
#include "battle/logic/effects/units/walk_dash_actions.h"
#include "battle/logic/effects/units/warp_action.h"
#include "battle/logic/effects/units/vital_transfer_actions.h"
#include "battle/logic/effects/field/zone_action.h"
#include "foundation/log/logstream.h"

#include <array>
#include <ios>
#include <set>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t first_kind = 2;
constexpr std::int32_t last_kind = 85;

using maker_t = std::unique_ptr<action_t> (*)(const action_context_t&, const info::skillinf_t&);

struct kind_entry_t {
    const char* class_name = nullptr; // null: the kind makes no action
    maker_t make = nullptr;           // null: the class is still to come
};

template <class Action>
std::unique_ptr<action_t> make(const action_context_t& context, const info::skillinf_t& row)
{
    return std::make_unique<Action>(context, row);
}

// Kinds 60, 64 and 74 are the resolver's own rows; it makes their actions itself.
const std::array<kind_entry_t, last_kind + 1>& kind_table()
{
    static const std::array<kind_entry_t, last_kind + 1> table = [] {
        std::array<kind_entry_t, last_kind + 1> entries{};
        const std::pair<std::int32_t, const char*> classes[] = {
            {2, "attack_t"},          {3, "repair_t"},         {4, "condition_t"},      {5, "refresh_t"},
            {6, "balloon_t"},         {7, "warp_t"},           {8, "level_t"},          {9, "curse_t"},
            {11, "capture_t"},        {12, "summon_t"},        {13, "call_t"},          {14, "refine_t"},
            {15, "append_t"},         {16, "detector_t"},      {17, "retreat_t"},       {18, "cremation_t"},
            {19, "remove_t"},         {20, "dash_t"},          {21, "knockback_t"},     {22, "combine_t"},
            {23, "oust_t"},           {24, "mutant_t"},        {25, "rev_log_t"},       {26, "down_mtg_t"},
            {27, "forget_map_t"},     {28, "inflict_t"},       {29, "forget_item_t"},   {30, "hit_t"},
            {31, "alert_t"},          {32, "drop_items_t"},    {34, "sacrifice_t"},     {35, "add_zone_t"},
            {36, "appraise_t"},       {37, "steal_t"},         {38, "req_step_t"},      {41, "e_summon_t"},
            {42, "absorb_t"},         {45, "take_bomb_t"},     {47, "greed_t"},         {49, "swap_t"},
            {51, "walk_t"},           {52, "dealert_t"},       {55, "repos_valet_t"},   {56, "loss_t"},
            {58, "add_tp_t"},         {59, "add_trap_t"},      {61, "copy_conditions_t"}, {62, "take_t"},
            {63, "add_trap_fr_t"},    {65, "usage_rate_t"},    {66, "add_trap_ex_t"},   {67, "jamming_t"},
            {68, "drop_equip_t"},     {69, "message_t"},       {70, "unequip_t"},       {71, "r_summon_t"},
            {72, "dark_kfh_t"},       {73, "y_summon_t"},      {75, "s_summon_t"},      {76, "the_world_t"},
            {77, "z_summon_t"},       {78, "sweets_t"},        {79, "decurse_t"},       {80, "append_vital_t"},
            {81, "anacoustic_t"},     {82, "deanacoustic_t"},  {83, "reset_hunger_t"},  {84, "handover_t"},
            {85, "poison_rain_t"},
        };
        for (const auto& [kind, name] : classes)
            entries[kind].class_name = name;
        entries[2].make = make<attack_t>;
        entries[3].make = make<repair_t>;
        entries[8].make = make<level_t>;
        entries[9].make = make<curse_t>;
        entries[11].make = make<capture_t>;
        entries[4].make = make<condition_t>;
        entries[5].make = make<refresh_t>;
        entries[6].make = make<balloon_t>;
        entries[7].make = make<warp_t>;
        entries[37].make = make<steal_t>;
        entries[14].make = make<refine_t>;
        entries[15].make = make<append_t>;
        entries[18].make = make<cremation_t>;
        entries[78].make = make<sweets_t>;
        entries[47].make = make<greed_t>;
        entries[61].make = make<copy_conditions_t>;
        entries[24].make = make<mutant_t>;
        entries[28].make = make_inflict;
        entries[23].make = make<oust_t>;
        entries[26].make = make<down_mtg_t>;
        entries[58].make = make<add_tp_t>;
        entries[65].make = make<usage_rate_t>;
        entries[79].make = make<decurse_t>;
        entries[80].make = make<append_vital_t>;
        entries[83].make = make<reset_hunger_t>;
        entries[84].make = make<handover_t>;
        entries[31].make = make<alert_t>;
        entries[52].make = make<dealert_t>;
        entries[56].make = make<loss_t>;
        entries[72].make = make<dark_kfh_t>;
        entries[76].make = make<the_world_t>;
        entries[81].make = make<anacoustic_t>;
        entries[82].make = make<deanacoustic_t>;
        entries[85].make = make<poison_rain_t>;
        entries[36].make = make<appraise_t>;
        entries[62].make = make<take_t>;
        entries[12].make = make<summon_t>;
        entries[71].make = make<r_summon_t>;
        entries[75].make = make<s_summon_t>;
        entries[13].make = make<call_t>;
        entries[41].make = make<e_summon_t>;
        entries[45].make = make<take_bomb_t>;
        entries[73].make = make<y_summon_t>;
        entries[77].make = make<z_summon_t>;
        entries[49].make = make<swap_t>;
        entries[32].make = make<drop_items_t>;
        entries[68].make = make<drop_equip_t>;
        entries[70].make = make<unequip_t>;
        entries[22].make = make<combine_t>;
        entries[55].make = make<repos_valet_t>;
        entries[25].make = make<rev_log_t>;
        entries[27].make = make<forget_map_t>;
        entries[29].make = make<forget_item_t>;
        entries[21].make = make<knockback_t>;
        entries[20].make = make<dash_t>;
        entries[59].make = make<add_trap_t>;
        entries[63].make = make<add_trap_fr_t>;
        entries[66].make = make<add_trap_ex_t>;
        entries[51].make = make<walk_t>;
        entries[16].make = make<detector_t>;
        entries[17].make = make<retreat_t>;
        entries[19].make = make<remove_t>;
        entries[67].make = make<jamming_t>;
        entries[30].make = make<hit_t>;
        entries[34].make = make<sacrifice_t>;
        entries[38].make = make<req_step_t>;
        entries[42].make = make<absorb_t>;
        entries[35].make = make<add_zone_t>;
        entries[69].make = make<message_t>;
        return entries;
    }();
    return table;
}

// A row of a kind outside the table is a fault of the data: named once per row id.
void report_unknown_kind(const info::skillinf_t& row)
{
    static std::set<std::int32_t> reported;
    if (reported.insert(row.id).second)
        logstream::instance() << "battle\\btLogic: error: skill row " << std::hex << std::uint32_t(row.id) << std::dec
                              << " has effect kind " << row.effect_kind << ", which makes no action" << log_endl;
}

} // namespace

const char* action_class_name(std::int32_t kind)
{
    return kind >= first_kind && kind <= last_kind ? kind_table()[std::size_t(kind)].class_name : nullptr;
}

std::unique_ptr<action_t> create_action(const action_context_t& context, const info::skillinf_t& row)
{
    const std::int32_t kind = row.effect_kind;
    if (kind < first_kind || kind > last_kind) {
        // Kind 1 is the leading row of a command, which the resolver reads itself.
        if (kind != 1)
            report_unknown_kind(row);
        return nullptr;
    }
    const kind_entry_t& entry = kind_table()[std::size_t(kind)];
    return entry.make ? entry.make(context, row) : nullptr;
}

} // namespace orvane::battle::logic
