#pragma once
// The three skill lists of the camp: the member's own skills (with the skills another member
// could lend), the devil skills and the repos skills. Their rows are reused, with a slot number,
// by the shortcut list, so what a skill row shows and does lives here once.
#include "camp/menus/lists/itemlike_data.h"
#include "camp/menus/lists/itemlike_plugin.h"
#include "camp/system/camp_system.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace orvane::camp {

// Skill ids carry their family in the top byte.
namespace skill_family {
inline constexpr std::uint32_t ordinary = 0x10;
inline constexpr std::uint32_t devil = 0x12;
inline constexpr std::uint32_t notice = 0x13;
inline constexpr std::uint32_t captioned = 0x14;
} // namespace skill_family

inline constexpr std::uint32_t summon_skill_id = 0x1000002C;
inline constexpr std::uint32_t sweets_skill_id = 0x10050008;
// Every basic skill is registered under this key and follows the member's present basic skill.
inline constexpr std::uint32_t basic_skill_key = 0x10000001;

std::uint32_t family_of(std::uint32_t skill_id);
// The row whose id is exactly the skill id, or null.
const info::skillinf_t* skill_row_of(std::uint32_t skill_id);
// Whether skills cost nothing on the present difficulty (script variable "Difficulty").
bool skills_are_free();

// What a party interface answers besides its own list when it can lend skills across members:
// each member's skill ids, and the skills on offer beyond the member's own.
class lent_skills_source_t {
public:
    virtual ~lent_skills_source_t() = default;
    virtual std::map<std::int32_t, std::set<std::int32_t>> member_skill_sets() = 0;
    virtual std::vector<skill_entry_t> extra_skills() = 0;
};

// The parts of a skill row every skill list shares.
class skill_row_base_t : public itemlike_data_t {
public:
    skill_row_base_t(system_t& system, std::uint32_t skill_id);

    row_key_t key() const override { return {skill_id, 0}; }
    // The skill's name.
    string_t name() const override;
    string_t count_text() const override { return {}; }
    bool registerable() const override { return true; }
    void show_details(holders_t&, int) const override {}

    system_t* system;
    std::uint32_t skill_id;
    const info::skillinf_t* row;

protected:
    // The help balloon of the skill; null without a balloon viewer.
    std::shared_ptr<void> show_balloon(holders_t& holders) const;
    // The floor preview of the skill's area, when the row has a skill row.
    void show_preview(holders_t& holders, const info::skillinf_t* previewed) const;
};

// What the three skill lists' plugins share: automatic width, a close row, the cursor row asked
// for once, and shortcut keys that register the cursor row.
class skill_plugin_base_t : public itemlike_plugin_t {
public:
    explicit skill_plugin_base_t(system_t& system) : system(&system) {}

    int list_width() override { return -1; }
    int initial_row() override;
    bool has_close_row() override { return true; }
    bool digit_keys_register() override { return true; }

    system_t* system;
    int initial_cursor_row = -1;
};

class skill_menu_t {
public:
    class data_t : public skill_row_base_t {
    public:
        data_t(system_t& system, std::uint32_t skill_id);
        data_t(const data_t& other);

        row_key_t key() const override;
        string_t name() const override;
        string_t count_text() const override;
        bool selectable() const override;
        bool registerable() const override { return !notice; }
        void on_focus(holders_t& holders) const override;
        result_id choose(itemlike_menu_t& menu, menu2::CMenu2Item* item, const inputter::state_t& input,
                         bool alternative) const override;
        std::unique_ptr<itemlike_data_t> clone() const override;

        bool free;
        bool summon;
        bool notice;
        // Keeps the focused row's help balloon shown.
        mutable std::shared_ptr<void> balloon;
        // The notice a notice skill shows while it is open.
        mutable std::shared_ptr<void> notice_box;

    private:
        // Tells the notice's close whether the row still lives.
        std::shared_ptr<int> alive = std::make_shared<int>(0);
    };

    class plugin_t : public skill_plugin_base_t {
    public:
        using skill_plugin_base_t::skill_plugin_base_t;

        int visible_rows() override;
        string_t title() override;
        string_t caption() override;
        void fill(widget::menu::menu_t& list, itemlike_menu_t& menu) override;
        bool rebuild_on_switch_player() override { return true; }

        // The member's own skills, read once per member while the menu lives.
        const std::vector<skill_entry_t>& own_skills();
        // The skills the other member could lend the present one, built once for both.
        const std::vector<skill_entry_t>& other_skills();

        std::map<std::int32_t, std::vector<skill_entry_t>> own_cache;
        std::map<std::int32_t, std::vector<skill_entry_t>> other_cache;

    private:
        bool others_built = false;
    };
};

class devil_menu_t {
public:
    class data_t : public skill_row_base_t {
    public:
        data_t(system_t& system, std::uint32_t skill_id, bool ready)
            : skill_row_base_t(system, skill_id), ready(ready)
        {
        }

        string_t count_text() const override;
        bool selectable() const override;
        void on_focus(holders_t& holders) const override;
        result_id choose(itemlike_menu_t& menu, menu2::CMenu2Item* item, const inputter::state_t& input,
                         bool alternative) const override;
        std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<data_t>(*this); }

        bool ready;
    };

    class plugin_t : public skill_plugin_base_t {
    public:
        using skill_plugin_base_t::skill_plugin_base_t;

        int visible_rows() override { return -1; }
        string_t title() override;
        string_t caption() override;
        void fill(widget::menu::menu_t& list, itemlike_menu_t& menu) override;
        bool rebuild_on_switch_player() override { return true; }
    };
};

class repos_menu_t {
public:
    class data_t : public skill_row_base_t {
    public:
        data_t(system_t& system, std::uint32_t skill_id) : skill_row_base_t(system, skill_id) {}

        bool selectable() const override;
        void on_focus(holders_t& holders) const override;
        result_id choose(itemlike_menu_t& menu, menu2::CMenu2Item* item, const inputter::state_t& input,
                         bool alternative) const override;
        std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<data_t>(*this); }
    };

    class plugin_t : public skill_plugin_base_t {
    public:
        using skill_plugin_base_t::skill_plugin_base_t;

        int visible_rows() override { return -1; }
        string_t title() override;
        void fill(widget::menu::menu_t& list, itemlike_menu_t& menu) override;
    };
};

// The copy of a repos skill that its preview shows: a valet-placing skill (kind 55) is previewed
// over the kept-positions range.
info::skillinf_t repos_preview_row(const info::skillinf_t& row);

// Uses the skill through the party interface; a refusal plays "se003".
result_id use_skill_row(system_t& system, const info::skillinf_t* row, const inputter::state_t& input, bool devil);

} // namespace orvane::camp
