#pragma once
// The skill and shortcut menus over a fake party interface that answers the skill questions as
// told, inside the item menus' camp.
#include "camp/menus/items/item_menu_fixture.h"

#include "camp/menus/lists/itemlike_menu.h"
#include "camp/menus/skills/skill_menus.h"
#include "data/party/valets.h"
#include "script/script_variables.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvane::camp::test {

// Fixture skill ids (tests/camp/menus/fixtures/btSkill.tsv).
inline constexpr std::uint32_t basic_skill = 0x10000001;   // basic flag, cost 0
inline constexpr std::uint32_t cost_2_skill = 0x10010001;  // cost 2
inline constexpr std::uint32_t gauge_skill = 0x10010002;   // cost 127: the whole gauge
inline constexpr std::uint32_t cost_0_skill = 0x10010003;  // cost 0
inline constexpr std::uint32_t summon_skill = 0x1000002C;
inline constexpr std::uint32_t sweets_skill = 0x10050008;
inline constexpr std::uint32_t repos_skill = 0x10060001;   // repos flag, kind 55, value 0 = 7
inline constexpr std::uint32_t plain_repos_skill = 0x10060002; // repos flag, kind 2
inline constexpr std::uint32_t notice_skill = 0x13000001;
inline constexpr std::uint32_t captioned_a = 0x14000001;
inline constexpr std::uint32_t captioned_b = 0x14000002;
inline constexpr std::uint32_t devil_3 = 0x12000001;       // devil count 3
inline constexpr std::uint32_t devil_special = 0x12000002; // devil-special flag
inline constexpr std::uint32_t devil_none = 0x12000003;    // devil count 0
inline constexpr std::uint32_t member_10_skill = 0x10070001; // in member 10's master row only

inline skill_entry_t entry_of(std::uint32_t id)
{
    return {skill_row_of(id), 0, 1};
}

inline std::string hex_of(std::uint32_t id)
{
    return hex(std::int32_t(id));
}

class skill_io_t : public item_io_t, public lent_skills_source_t {
public:
    using item_io_t::item_io_t;

    std::vector<skill_entry_t> skill_entries() override
    {
        ++own_reads;
        const auto found = own.find(current_member());
        return found == own.end() ? std::vector<skill_entry_t>{} : found->second;
    }
    std::vector<const info::deviltryinf_t*> deviltry_entries() override
    {
        std::vector<const info::deviltryinf_t*> rows;
        for (const info::deviltryinf_t& row : devils)
            rows.push_back(&row);
        return rows;
    }
    bool can_cast_skill(const info::skillinf_t* skill) override { return skill && castable.contains(skill->id); }
    bool skill_unlocked(const info::skillinf_t* skill) override { return skill && unlocked.contains(skill->id); }
    result_id use_skill(const info::skillinf_t* skill, const input_t&) override
    {
        return answer_to("use skill " + (skill ? hex(skill->id) : std::string("none")));
    }
    result_id use_devil_skill(const info::skillinf_t* skill, const input_t&) override
    {
        return answer_to("use devil skill " + (skill ? hex(skill->id) : std::string("none")));
    }
    camp::handle_t range_preview(const info::skillinf_t* skill) override
    {
        log.push_back("preview " + hex(skill->id) + " area " + hex(skill->area_range) + " reach " +
                      std::to_string(skill->reach_range));
        return std::make_shared<int>(0);
    }
    camp::handle_t mark_player_cell() override
    {
        log.push_back("mark player");
        return std::make_shared<int>(0);
    }
    std::int32_t use_item_state(std::int32_t index) override
    {
        const auto found = usability.find(index);
        return found == usability.end() ? 0 : found->second;
    }
    bool throw_spares_party(std::int32_t, std::int32_t mode) override { return actions.contains(mode); }
    bool throw_has_target(std::int32_t, std::int32_t mode) override { return targets.contains(mode); }

    std::map<std::int32_t, std::set<std::int32_t>> member_skill_sets() override { return sets; }
    std::vector<skill_entry_t> extra_skills() override { return extras; }

    std::map<std::int32_t, std::vector<skill_entry_t>> own;
    std::vector<info::deviltryinf_t> devils;
    std::set<std::int32_t> castable;
    std::set<std::int32_t> unlocked;
    std::map<std::int32_t, std::int32_t> usability;
    std::set<std::int32_t> actions;
    std::set<std::int32_t> targets;
    std::map<std::int32_t, std::set<std::int32_t>> sets;
    std::vector<skill_entry_t> extras;
    int own_reads = 0;
};

class SkillMenus : public ItemMenus {
protected:
    void SetUp() override
    {
        ItemMenus::SetUp();
        io = skills;
        battle::bt_text_group_t& texts = battle::bt_text_table().groups[0];
        const std::pair<int, const char*> interface_texts[] = {
            {13, " DP"}, {32, "{01}"}, {51, "Skills"}, {52, "Arts"}, {65, "Shortcuts"}, {80, "Relics"},
            {107, "Set %s"}, {108, "Clear %s"}, {158, "(none)"}, {185, "SP"}, {195, " special"},
            {247, " all"}, {272, "Partner"}, {273, "From %s"}, {274, "everyone"}, {275, "%s's keys"}};
        for (const auto& [id, text] : interface_texts) {
            texts.texts[id] = string_t(text);
            texts.lists[id] = {string_t(text)};
        }
        texts.lists[273] = {string_t("From %s"), string_t(""), string_t(""), string_t("It works by itself.")};
        battle::bt_text_group_t& names = battle::bt_text_table().groups[1];
        const std::pair<std::uint32_t, const char*> skill_names[] = {
            {basic_skill, "Strike"},      {cost_2_skill, "Slash"},     {gauge_skill, "Surge"},
            {cost_0_skill, "Tap"},         {summon_skill, "Call"},      {sweets_skill, "Bake"},
            {repos_skill, "Regroup"},      {plain_repos_skill, "Rally"}, {notice_skill, "Hunch"},
            {captioned_a, "Pair A"},       {captioned_b, "Pair B"},     {devil_3, "Hex"},
            {devil_special, "Doom"},       {devil_none, "Ward"},        {member_10_skill, "Own art"}};
        for (const auto& [id, text] : skill_names)
            names.texts[std::int32_t(id)] = string_t(text);
        names.texts[10] = string_t("Ayla");
        names.texts[20] = string_t("Bram");
        names.texts[orvane::test::herb] = string_t("Herb");
        names.texts[orvane::test::sword] = string_t("Sword");
        script::SetScriptVar("Difficulty", 0);
        data::reset_active_valets();
    }
    void TearDown() override
    {
        script::SetScriptVar("Difficulty", 0);
        data::reset_active_valets();
        ItemMenus::TearDown();
    }

    template <class Plugin, class... Args>
    std::shared_ptr<itemlike_menu_t> open_menu(Args&&... args)
    {
        auto made = std::make_unique<Plugin>(camp(), std::forward<Args>(args)...);
        return pre_shared::make_pre_shared<itemlike_menu_t>(camp(), opener.lock()->path, std::move(made),
                                                           plain_choice());
    }
    // Hands one input step to the camp's input nodes.
    void step()
    {
        inputter::state_t state;
        state.fresh_input = true;
        state.on_top = true;
        state.window_active = true;
        camp().inputters.dispatch(state);
    }
    // A fresh press of the shortcut key of `slot` (keys 1 to 9, then 0).
    void press_shortcut_key(int slot)
    {
        keys.next_frame();
        keys.keys.fill(false);
        keys.keys[std::size_t(0x02 + slot)] = true;
        step();
        keys.next_frame();
        keys.keys.fill(false);
    }

    std::shared_ptr<skill_io_t> skills = std::make_shared<skill_io_t>(log);
};

// The item-like row a list row holds, or null.
inline const itemlike_data_t* row_at(widget::menu::menu_t& list, int row)
{
    const any::CAny* value = list.row_data(row);
    const item_row_value_t* held = value ? any::any_cast<item_row_value_t>(*value) : nullptr;
    return held ? held->first.get() : nullptr;
}

// The rows as "name|count" with "|grey" for a row that cannot be chosen.
inline std::vector<std::string> named_rows(widget::menu::menu_t& list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < list.row_count(); ++row) {
        const itemlike_data_t* data = row_at(list, row);
        if (!data)
            continue;
        rows.push_back(std::string(data->name().view()) + "|" + std::string(data->count_text().view()) +
                       (data->selectable() ? "" : "|grey"));
    }
    return rows;
}

// The rows as "name|value text|colour".
inline std::vector<std::string> coloured_rows(widget::menu::menu_t& list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < list.row_count(); ++row) {
        const itemlike_data_t* data = row_at(list, row);
        if (!data)
            continue;
        const D3DCOLOR colour = list.grid().GetItem(0, row)->colour;
        const char* shown = colour == 0xFF808080 ? "grey" : colour == 0xFFFFFF00 ? "yellow"
                            : colour == 0xFFFFFFFF ? "white" : "other";
        rows.push_back(std::string(data->name().view()) + "|" + std::string(data->count_text().view()) + "|" + shown);
    }
    return rows;
}

} // namespace orvane::camp::test
