#pragma once
// The transfer picker (use kind 6): in the dungeon the chosen item goes to the storage, the line
// is logged and the source is used up; when that is refused both lists are put back.
#include "camp/menus/items/target_pickers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvane::camp {

// Every colour tag "[h...]" of hex digits gets each digit h replaced by (h + 1) / 2, so the
// colour shows at half strength; other bracketed texts (the closing "[]") stay as they are.
std::u16string dim_colour_tags(std::u16string_view text);

class transfer_menu_t {
public:
    class data_t : public item_picker_row_t {
    public:
        using item_picker_row_t::item_picker_row_t;

        // In the dungeon, an identified item that may be transferred and that the storage takes
        // (or is full for); the source's own slot only when it is a stack of more than one.
        bool selectable() const override;
        // The item's name, its colours dimmed when the row cannot be chosen.
        string_t name() const override;
        std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<data_t>(*this); }

        // 0 not computed yet, -1 no, 1 yes.
        mutable int selectable_cache = 0;

    protected:
        result_id act(std::int32_t source_index, const inputter::state_t& input) const override;

    private:
        bool compute_selectable() const;
    };

    using plugin_t = item_picker_of_t<data_t>;
};

} // namespace orvane::camp
