#include "battle/act/parts/part_factory.h"

#include "battle/act/parts/action_parts.h"
#include "battle/act/parts/move_parts.h"
#include "battle/act/parts/scene_parts.h"

namespace orvane::battle::act {

const ovd::value_t* part_values_t::next()
{
    if (values_.empty())
        return nullptr;
    const ovd::value_t* value = &values_.front();
    values_ = values_.subspan(1);
    return value;
}

std::int32_t part_values_t::next_int(std::int32_t fallback)
{
    const ovd::value_t* value = next();
    if (!value)
        return fallback;
    const ovd::read_t<std::int32_t> read = value->view().as_int();
    return read.ok ? read.value : fallback;
}

float part_values_t::next_float(float fallback)
{
    const ovd::value_t* value = next();
    return value ? value->view().as_float(fallback) : fallback;
}

double part_values_t::next_double(double fallback)
{
    const ovd::value_t* value = next();
    return value ? value->view().as_double(fallback) : fallback;
}

bool part_values_t::next_bool(bool fallback)
{
    const ovd::value_t* value = next();
    if (!value)
        return fallback;
    const ovd::read_t<bool> read = ovd::value_as_bool(value->view());
    return read.ok && read.value;
}

string_t part_values_t::next_text(string_t fallback)
{
    const ovd::value_t* value = next();
    if (!value)
        return fallback;
    ovd::read_t<std::string> read = value->view().as_text();
    return read.ok ? string_t(std::string_view(read.value)) : fallback;
}

bool is_part_kind(std::int32_t kind)
{
    switch (kind) {
    case 6:
    case 7:
    case 8:
    case 10:
    case 11:
    case 13: return false;
    default: return kind >= 1 && kind <= 27;
    }
}

std::shared_ptr<part_t> make_part(std::int32_t kind, ovd::elements_t values, std::int32_t flags,
                                  std::int32_t /*group*/, double /*time*/)
{
    part_values_t read(values);
    switch (kind) {
    case 1: return std::make_shared<step_t>(read, flags);
    case 2: return std::make_shared<damage_t>(read);
    case 3: return std::make_shared<se_t>(read);
    case 4: return std::make_shared<hitmark_t>(read, flags);
    case 5: return std::make_shared<effect_t>(read, flags);
    case 14: return std::make_shared<user_move_t>(read);
    case 15: return std::make_shared<voice_t>(read);
    case 17: return std::make_shared<singly_t>(read);
    case 9: return std::make_shared<shake_t>(read);
    case 12: return std::make_shared<warp_t>(read);
    case 18: return std::make_shared<alpha_t>(read, flags);
    case 19: return std::make_shared<valets_flash_t>();
    case 20: return std::make_shared<recipro_t>(read);
    case 21: return std::make_shared<scale_t>(read, flags);
    case 22: return std::make_shared<end_regard_t>();
    case 23: return std::make_shared<resume_music_t>(read);
    case 24: return std::make_shared<dark_t>(read);
    case 25: return std::make_shared<support_t>(read);
    case 26: return std::make_shared<passive_anime_t>(read);
    case 16: return std::make_shared<blow_t>(read);
    case 27: return std::make_shared<pause_bogey_t>(read);
    default: return nullptr;
    }
}

} // namespace orvane::battle::act
