#include "camp/menus/lists/refusal_notice.h"

#include "battle/text/bt_text.h"
#include "camp/system/message_boxes.h"

namespace orvane::camp {

std::shared_ptr<void> show_refusal(system_t& system, std::int32_t id)
{
    constexpr std::uint32_t refusal_element = 3;
    return message_box_port().notice(system, battle::get_bt_text_at(0, id, refusal_element), {}, 0.0f);
}

} // namespace orvane::camp
