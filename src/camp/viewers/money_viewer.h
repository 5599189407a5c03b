#pragma once
// The panel above the status panel that shows what the party pays with: the amount of one
// currency, with the youkon pool in the general camp. These panels are built once and do not
// follow later changes; the dynamic panels (dynamic_money_viewer.h) preview payments.
#include "camp/viewers/base_status_viewer.h"

#include <array>
#include <cstdint>
#include <memory>

class D3DFont_UserIcon;

namespace orvane::camp {

// What a panel counts: money (game variable 3), the ticket items in the belongings, or the
// kotodama script variable.
enum currency_id : std::int32_t { currency_money = 0, currency_tickets = 1, currency_kotodama = 2 };

inline constexpr std::int32_t ticket_item = 0x8000001;
inline constexpr const char* kotodama_variable = "TMP_KOTODAMA";

class money_viewer_t : public base_status_viewer_t {
public:
    // btText group 0 labels by currency.
    static constexpr std::array<std::int32_t, 3> amount_labels = {161, 164, 164};
    static constexpr std::array<std::int32_t, 3> change_labels = {162, 165, 165};
    static constexpr std::array<std::int32_t, 3> result_labels = {163, 166, 166};
    // The youkon pool's label, right-aligned 42 pixels before the panel's right edge.
    static constexpr std::int32_t youkon_label = 222;
    static constexpr float youkon_label_inset = 42.0f;
    static constexpr std::uint32_t icon_image = 1013;

    money_viewer_t(std::weak_ptr<base_viewer_t> self, system_t& system, const panel_rect_t& rect, std::int32_t currency);

    // Writes the currency's amount; this panel writes nothing.
    virtual void set_amount(std::int32_t amount);
    // Shows a pending change while the handle lives; this panel shows none.
    virtual std::shared_ptr<void> preview_change(std::int32_t delta);
    // Rebuilds the value lines; this panel has none to rebuild.
    virtual void refresh();

    std::int32_t currency;
};

// The amount of the panel's currency; 0 for a currency outside the three.
std::int32_t get_currency_amount(const money_viewer_t& viewer);
// The youkon pool (game variable 4).
std::int32_t youkon_pool();
// The label of the currency in the table, or -1 (no text) outside the three.
std::int32_t currency_label(const std::array<std::int32_t, 3>& labels, std::int32_t currency);

// The amount and its label in one row.
class static_money_viewer_t : public money_viewer_t {
public:
    // `inset`: from the panel's right edge to the amount's right edge.
    static_money_viewer_t(std::weak_ptr<static_money_viewer_t> self, system_t& system, float inset);
};

// The money at 177.5 and the youkon pool at the right edge.
class static_youkon_viewer_t : public static_money_viewer_t {
public:
    static constexpr float money_inset = 112.5f;

    static_youkon_viewer_t(std::weak_ptr<static_youkon_viewer_t> self, system_t& system);
};

} // namespace orvane::camp
