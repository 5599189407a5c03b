#pragma once
// The money panels of the shop, the refinery and the barn: the current amount, and while a menu
// holds a pending payment or gain, the change and the amount after it. The youkon panel of the
// barn adds the youkon pool and its pending changes. Every preview lives as long as its handle;
// the newest live one is shown and releasing it falls back to the next older one.
#include "camp/viewers/money_viewer.h"
#include "core/advancer.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

namespace orvane::camp {

class dynamic_money_viewer_t : public money_viewer_t, public advancer::node_t {
public:
    // The amount after the change.
    static constexpr D3DCOLOR result_colour = 0xFFFFC060;

    struct money_t {
        std::int32_t serial;
        std::int32_t delta;
    };

    // Made by make_pre_shared only. `inset`: from the panel's right edge to the values' right
    // edge; with `refresh_now` the values are built at once.
    dynamic_money_viewer_t(std::weak_ptr<dynamic_money_viewer_t> self, system_t& system, std::int32_t currency,
                           float inset, bool refresh_now);

    void set_amount(std::int32_t amount) override;
    std::shared_ptr<void> preview_change(std::int32_t delta) override;
    void refresh() override;
    void advance(const advancer::state_t& state) override;

    float inset;
    widgets_t value_widgets;
    std::int32_t shown_serial = 0;
    // Oldest first.
    std::deque<std::weak_ptr<money_t>> previews;

    // Counts previews; every new panel starts it again.
    static inline std::int32_t money_serial = 0;

protected:
    // The value lines of one column whose right edge is at x: the amount, and with a change the
    // change and the amount after it (`after`, or amount + change when not given).
    void add_value_lines(float x, std::int32_t amount, const std::int32_t* delta,
                         std::optional<std::int64_t> after = std::nullopt);
};

class dynamic_youkon_viewer_t : public dynamic_money_viewer_t {
public:
    using race_id = std::int32_t;
    // The party's youkon pool: the only race value the game registers.
    static constexpr race_id pool_race = -2;

    struct modify_t {
        std::int32_t delta;
        std::shared_ptr<race_id> race;
    };

    dynamic_youkon_viewer_t(std::weak_ptr<dynamic_youkon_viewer_t> self, system_t& system, std::int32_t currency);
    ~dynamic_youkon_viewer_t() override;

    // A pending change of the pool while the handle lives; it also keeps the pool column shown.
    std::shared_ptr<modify_t> modify(std::int32_t delta);
    std::shared_ptr<modify_t> add_modify(std::shared_ptr<modify_t> entry);
    // Shows the race's column while the handle lives.
    std::shared_ptr<race_id> add_race(std::shared_ptr<race_id> race, bool refresh_now);

    void refresh() override;
    void advance(const advancer::state_t& state) override;

    // Newest first.
    std::deque<std::weak_ptr<modify_t>> modifies;
    std::deque<std::weak_ptr<race_id>> races;
    bool modify_shown = false;
    std::weak_ptr<modify_t> shown_modify;
    bool race_shown = false;
    std::weak_ptr<race_id> shown_race;
    std::shared_ptr<D3DFont_UserIcon> icon_font;

private:
    void add_race_column(race_id race);
};

} // namespace orvane::camp
