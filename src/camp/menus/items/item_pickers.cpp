#include "camp/menus/items/item_pickers.h"

namespace orvane::camp {

item_picker_maker_t& item_picker_maker()
{
    static item_picker_maker_t maker;
    return maker;
}

std::unique_ptr<itemlike_plugin_t> make_item_picker(system_t& system, std::int32_t use_kind,
                                                    const picker_source_t& source)
{
    const item_picker_maker_t& maker = item_picker_maker();
    return maker ? maker(system, use_kind, source) : nullptr;
}

} // namespace orvane::camp
