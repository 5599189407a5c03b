#include "battle/logic/outcomes/condition_transitions.h"

#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/text/text_message.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/unit.h"

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t hug_text_base = 200;
constexpr std::int32_t companion_exchange_text = 326;

struct end_message_row_t {
    std::int32_t text;
    CL_TIMING timing;
    bool paired;
};

// The ended conditions that are told, by condition number (id - 0x24000000); text 0: not told.
end_message_row_t end_message_row(std::int32_t number)
{
    switch (number) {
    case 0x01: return {40, cl_default, false};
    case 0x02: return {43, cl_default, false};
    case 0x03: return {46, cl_default, false};
    case 0x04: return {49, cl_default, true};
    case 0x05: return {52, cl_default, false};
    case 0x06: return {55, cl_default, false};
    case 0x08:
    case 0x09: return {58, cl_default, false};
    case 0x0a:
    case 0x0b:
    case 0x17: return {66, cl_default, false};
    case 0x0c:
    case 0x0d: return {69, cl_default, false};
    case 0x0e:
    case 0x0f: return {72, cl_default, false};
    case 0x10: return {81, cl_default, false};
    case 0x11: return {92, cl_default, false};
    case 0x15: return {63, CL_TIMING(2), false};
    case 0x1a: return {222, cl_default, false};
    case 0x1b: return {84, cl_default, false};
    case 0x1f: return {244, cl_default, false};
    case 0x21: return {247, cl_default, false};
    case 0x22: return {95, cl_default, false};
    case 0x23: return {283, cl_default, false};
    default: return {0, cl_default, false};
    }
}

// The companion the player's form is paired with names the exchange.
std::int32_t exchanged_kind(std::int32_t row_id)
{
    if (row_id == 10)
        return 20;
    if (row_id == 20)
        return 10;
    return row_id;
}

} // namespace

string_t condition_end_message(const unit::unit_t& unit, std::int32_t condition_id, std::uint8_t variant,
                               CL_TIMING& timing, bool& paired)
{
    timing = cl_default;
    paired = false;
    if (condition_id == outcome_id::companion_exchange) {
        text_message_t message = get_bt_text_plain(companion_exchange_text, 0);
        unit_kind_tag(message, exchanged_kind(unit.race->id));
        return narrow_text(message);
    }
    std::int32_t text = 0;
    if (condition_id == condition::hold) {
        text = hug_text_base + variant;
    } else {
        const end_message_row_t row = end_message_row(condition_id - 0x24000000);
        text = row.text;
        timing = row.timing;
        paired = row.paired;
    }
    if (text == 0)
        return {};
    text_message_t message = get_bt_text_plain(text, 0);
    unit::fill_name_tag(message, unit::unit_name_tag(unit));
    return narrow_text(message);
}

} // namespace orvane::battle::logic
