#pragma once
// Blend records and the presets drawing code picks by number, with keepers that save the
// device's blend and put it back.
#include "platform/d3d9/d3d9_types.h"

#include <array>
#include <cstdint>
#include <memory>

namespace orvane::graphic {

struct raw_blend_t {
    DWORD src_blend;
    DWORD dest_blend;
    DWORD blend_op;
    std::int32_t id; // the preset number; -1 for a record that matches none

    // The device's blend as the shared preset of ids 1-6 with the same values, else a new
    // record with id -1. Preset 0 is never answered.
    static std::shared_ptr<const raw_blend_t> current();
};
static_assert(sizeof(raw_blend_t) == 16);

inline constexpr int blend_preset_count = 7;
const std::shared_ptr<const raw_blend_t>& blend_preset(int index);
const std::shared_ptr<const raw_blend_t>& default_blend();

// SRCBLEND, DESTBLEND and BLENDOP from preset `index` (0-6).
void apply_blend(int index);
void apply_blend(const raw_blend_t& blend);

// Applies a preset for its scope unless it is -1 or the one already in force.
class blend_keeper_t {
public:
    blend_keeper_t(int requested, int current);
    ~blend_keeper_t() { end(); }
    blend_keeper_t(const blend_keeper_t&) = delete;
    blend_keeper_t& operator=(const blend_keeper_t&) = delete;
    void end();

private:
    std::shared_ptr<const raw_blend_t> saved_;
};

// The separate-alpha blend with its texture factor and the stage-1/2 operations.
struct raw_blend_ex_t {
    DWORD separate_alpha, blend_op, src_blend, dest_blend, blend_op_alpha, src_blend_alpha, dest_blend_alpha,
        texture_factor;
    DWORD stage1_result_arg, stage1_color_op, stage1_color_arg1, stage1_color_arg2, stage1_alpha_op,
        stage1_alpha_arg1;
    DWORD stage2_color_op, stage2_alpha_op;
    std::int32_t id;

    // Reads the 16 states into `holder`: the matching preset of ids 1-5, else a new record
    // with id -1. True when read.
    static bool read_from_device(std::shared_ptr<const raw_blend_ex_t>& holder);
    // The same into a record of the caller's: the matching preset's id, else -1.
    static bool read_from_device(raw_blend_ex_t& read);
    void apply() const;
};
static_assert(sizeof(raw_blend_ex_t) == 68);

inline constexpr int blend_ex_preset_count = 6;
const std::shared_ptr<const raw_blend_ex_t>& blend_ex_preset(int index);
const std::shared_ptr<const raw_blend_ex_t>& default_blend_ex();
std::shared_ptr<const raw_blend_ex_t> make_blend_ex(std::int32_t id, const std::array<DWORD, 12>& values);

class blend_ex_keeper_t {
public:
    blend_ex_keeper_t() { ok_ = raw_blend_ex_t::read_from_device(saved_); }
    ~blend_ex_keeper_t() { end(); }
    blend_ex_keeper_t(const blend_ex_keeper_t&) = delete;
    blend_ex_keeper_t& operator=(const blend_ex_keeper_t&) = delete;
    bool ok() const { return ok_; }
    void end();

private:
    raw_blend_ex_t saved_{};
    bool ok_;
};

} // namespace orvane::graphic
