#pragma once
// The youriki list (command 81): the companions with their youriki. Choosing one opens its rank
// menu, which lists ranks 1 up to the companion's limit with the skill each rank brings, raises
// the rank for money once the youriki reaches the rank's threshold, and resets it to 0.
#include "camp/menus/companions/valet_rows.h"
#include "camp/system/menu_node.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::info {
struct skillinf_t;
}

namespace orvane::camp {

// The rank menu's own rows; each value is also its text's id.
namespace youriki_row {
inline constexpr text_id reset = 82;
inline constexpr text_id nothing_to_reset = 267;
inline constexpr text_id back = 58;
} // namespace youriki_row

// What a rank row stands for.
namespace rank_state {
inline constexpr std::int32_t open = 0;
inline constexpr std::int32_t youriki_inactive = 1;
inline constexpr std::int32_t reached = 2;
inline constexpr std::int32_t below_threshold = 3;
inline constexpr std::int32_t unaffordable = 4;
} // namespace rank_state

class youriki_menu_t : public menu_node_t {
public:
    class data_t;
    class plugin_t;

    // The value of one rank row.
    struct skill_t {
        std::int32_t skill_id = 0; // 0: no master entry names the rank
        const info::skillinf_t* skill = nullptr;
        std::int32_t state = rank_state::open;
        std::int32_t rank = 0;
        // From the rank stored when the menu was built.
        std::int32_t step = 0;
        std::int32_t youriki_needed = 0;
        // What raising to the rank costs; for a reached rank what it cost from rank 0.
        std::int32_t cost = 0;
    };

    // Opened for the chosen companion row (which it copies).
    youriki_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path, const data_t& row);
    ~youriki_menu_t() override;

    void build() override;
    void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input, bool fresh) override;
    // Previews the rank under the cursor: the status, the money it would take and the balloon.
    void on_cursor(const any::CAny* value, holders_t& holders) override;

    std::int32_t valet() const;

    // The rank menu built last, and whether its list was filled.
    static inline std::weak_ptr<youriki_menu_t> current;
    static inline bool list_filled = false;

    std::vector<skill_t> ranks;
    std::unique_ptr<data_t> row;
    std::int32_t built_rank = 0;
    // The companion's status, shown while the menu lives.
    std::shared_ptr<void> status;
    // The box open over the menu, and the displays it keeps while it is.
    std::shared_ptr<void> box;
    holders_t kept_displays;

private:
    void fill(widget::menu::menu_t& target);
    void preview(std::int32_t from, std::int32_t to, holders_t& holders);
    void preview_nothing(holders_t& holders);
    void raise(const skill_t& rank, const inputter::state_t& input);
    void ask_reset();
    void reset(bool yes);
    // Opens a notice over the menu; `then` runs once it is dismissed.
    void notify(const string_t& text, std::function<void()> then);
    // The menu shows its displays again after a box closed.
    void resume();
    void keep_displays();
};

// A companion with its youriki on the right.
class youriki_menu_t::data_t : public base_valets_menu_t::data_t {
public:
    data_t(system_t& system, std::weak_ptr<node_t> owner, std::int32_t valet);

    string_t count_text() const override;
    bool selectable() const override { return true; }
    // Yellow at the rank limit, white while a rank can be reached, grey otherwise.
    D3DCOLOR color(bool selectable) const override;
    // Opens the rank menu.
    result_id choose(itemlike_menu_t& menu, menu2::CMenu2Item* item, const inputter::state_t& input,
                     bool alternative) const override;
    std::unique_ptr<itemlike_data_t> clone() const override;
    // The status, the next rank's cost on the money panel and the youriki balloon.
    void preview(holders_t& holders, balloon_viewer_t* viewer) const override;
};

// Titled 81, captioned 235.
class youriki_menu_t::plugin_t : public titled_valets_plugin_t {
public:
    explicit plugin_t(system_t& system);

    std::shared_ptr<const itemlike_data_t> make_row(itemlike_menu_t& menu, std::int32_t valet) override;
};

// Whether the companion's youriki works: it has a unit row without the youriki-off flag.
bool youriki_active(std::int32_t valet);

} // namespace orvane::camp
