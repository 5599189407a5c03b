#pragma once
// Makes the part a motion line names from the values after its flags word.
#include "battle/act/parts/part.h"
#include "foundation/ovd/ovd_value.h"
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <memory>

namespace orvane::battle::act {

// Line flag bits handed to the parts.
inline constexpr std::int32_t part_flag_hit = 1 << 16;
inline constexpr std::int32_t part_flag_unvoiced = 1 << 17;
inline constexpr std::int32_t part_flag_target_box = 1 << 18;
inline constexpr std::int32_t part_flag_moved = 1 << 19;
inline constexpr std::int32_t part_flag_stayed = 1 << 20;
inline constexpr std::int32_t part_flag_user = 1 << 21;
inline constexpr std::int32_t part_flag_others = 1 << 22;
inline constexpr std::int32_t part_flag_toward_user = 1 << 23;
inline constexpr std::int32_t part_flag_attach = 1 << 24;
inline constexpr std::int32_t part_flag_voiced = 1 << 26;
inline constexpr std::int32_t part_flag_mask = 0x7FF0000;

// The line's values in order; each read takes the next one, and keeps the default once they
// are used up or when the value does not convert (a bool that does not convert reads false).
class part_values_t {
public:
    explicit part_values_t(ovd::elements_t values) : values_(values) {}

    std::int32_t next_int(std::int32_t fallback);
    float next_float(float fallback);
    double next_double(double fallback);
    bool next_bool(bool fallback);
    string_t next_text(string_t fallback);

private:
    // The next value, or null at the end.
    const ovd::value_t* next();

    ovd::elements_t values_;
};

// Kinds 1-27 but 6, 7, 8, 10, 11 and 13 name parts.
bool is_part_kind(std::int32_t kind);

// The part of the kind (the low byte of the flags word) with the line's values, its flag bits
// 16-26 and the group and time in force; null for a kind that makes none.
std::shared_ptr<part_t> make_part(std::int32_t kind, ovd::elements_t values, std::int32_t flags, std::int32_t group,
                                  double time);

} // namespace orvane::battle::act
