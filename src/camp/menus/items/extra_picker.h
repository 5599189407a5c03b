#pragma once
// The extra picker (use kinds 3 and 4): the source's effect raises the target's level (kind 14)
// or gives it modifiers (kind 15); then the source is used up, and when that is refused the
// target is put back as it was.
#include "camp/menus/items/target_pickers.h"

#include <cstdint>
#include <memory>

namespace orvane::camp {

class extra_menu_t {
public:
    class data_t : public item_picker_row_t {
    public:
        data_t(system_t& system, const data::item_t& slot, std::int32_t index, const picker_source_fields_t& source);

        // An identified item the effect fits: of the level raise's target kind while its level
        // can still rise, or a weapon the modifier generator would give the modifiers.
        bool selectable() const override;
        // A level raise compares the equipment, previewing it at its raised level when it is a
        // target and would gain.
        void detail_mode(int& mode) const override;
        std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<data_t>(*this); }

        // The source's effect row (the skill row of the source's id); null without one.
        const info::skillinf_t* effect;

    protected:
        result_id act(std::int32_t source_index, const inputter::state_t& input) const override;
    };

    using plugin_t = item_picker_of_t<data_t>;
};

} // namespace orvane::camp
