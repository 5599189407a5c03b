// The per-frame tests of one binding and the states it shares with other bindings.
#include "battle/keys/device_tests.h"
#include "battle/keys/key_config.h"
#include "core/ports.h"

namespace orvane::data {

namespace {

using overlap_t = KEYCFG::overlapable_t::overlap_t;

constexpr int kinds[] = {KEYCFG::keyboard_kind, KEYCFG::pad_kind};

bool overlap_down(int kind, const overlap_t& overlap) { return battle::code_down(kind, overlap.code); }

} // namespace

KEYCFG::enable_t::enable_t(bool on) : keyboard(on), pad(on && core::input_port().pad_input_state() == 0) {}

std::uint32_t KEYCFG::overlapable_t::word() const
{
    return std::uint32_t(key) | std::uint32_t(std::uint8_t(pad)) << 8 | std::uint32_t(spare[0]) << 16
           | std::uint32_t(spare[1]) << 24;
}

void KEYCFG::overlapable_t::set_word(std::uint32_t word)
{
    key = std::uint8_t(word);
    pad = std::int8_t(std::uint8_t(word >> 8));
    spare = {std::uint8_t(word >> 16), std::uint8_t(word >> 24)};
}

KEYCFG::trigger_t KEYCFG::overlapable_t::triggered_by(int kind, bool enabled)
{
    if (!enabled)
        return {};
    const overlaps_t& shared = overlaps(kind);
    if (shared.empty())
        return {battle::binding_pressed(*this, kind), false};
    const overlap_t& first = *shared.front();
    if (first.state != overlap_t::armed || overlap_down(kind, first))
        return {false, true};
    return {battle::code_released(kind, first.code), true};
}

KEYCFG::trigger_t KEYCFG::overlapable_t::triggered(enable_t enable, bool force)
{
    trigger_t result;
    if (force) {
        result.triggered = true;
    } else {
        for (int kind : kinds) {
            const trigger_t r = triggered_by(kind, enable.of(kind));
            if (r.triggered)
                result = {true, result.by_release || r.by_release};
        }
    }
    if (result.triggered) {
        set_overlap_state(both_kinds, overlap_t::idle);
    } else {
        for (int kind : kinds)
            update_overlaps(kind, enable.of(kind), false);
    }
    return result;
}

bool KEYCFG::overlapable_t::pressed(enable_t enable)
{
    if ((enable.keyboard && battle::binding_key_pressed(*this)) || (enable.pad && battle::binding_pad_pressed(*this)))
        return true;
    consume_down_overlaps();
    return false;
}

bool KEYCFG::overlapable_t::held(enable_t enable, bool force)
{
    if (force || (enable.keyboard && battle::binding_key_down(*this)) || (enable.pad && battle::binding_pad_down(*this)))
        return true;
    consume_down_overlaps();
    return false;
}

void KEYCFG::overlapable_t::consume_down_overlaps()
{
    // A shared code that is down while this binding waits for it was used by the test: its
    // release must not trigger the binding it is shared with.
    for (int kind : kinds)
        consume_overlaps(kind, false);
}

void KEYCFG::overlapable_t::update_overlaps(int kind, bool enabled, bool clear)
{
    for (auto& overlap : overlaps(kind)) {
        if (clear || !enabled || !overlap_down(kind, *overlap))
            overlap->state = overlap_t::idle;
        else if (overlap->state == overlap_t::idle)
            overlap->state = overlap_t::armed;
    }
}

void KEYCFG::overlapable_t::set_overlap_state(int kind, std::uint16_t state)
{
    for (int k : kinds) {
        if (kind != both_kinds && kind != k)
            continue;
        for (auto& overlap : overlaps(k))
            overlap->state = state;
    }
}

void KEYCFG::overlapable_t::consume_overlaps(int kind, bool skip)
{
    if (skip)
        return;
    for (auto& overlap : overlaps(kind))
        if (overlap->state != overlap_t::consumed && overlap_down(kind, *overlap))
            overlap->state = overlap_t::consumed;
}

void KEYCFG::overlapable_t::refresh_consumed(int kind, bool enabled)
{
    for (auto& overlap : overlaps(kind))
        if (overlap->state != overlap_t::consumed)
            overlap->state = enabled && overlap_down(kind, *overlap) ? overlap_t::consumed : overlap_t::idle;
}

KEYCFG::trigger_t KEYCFG::pair_triggered(pair_t& pair, enable_t enable, bool force)
{
    const trigger_t a = pair[0].triggered(enable, force);
    const trigger_t b = pair[1].triggered(enable, force);
    return {a.triggered || b.triggered, a.by_release || b.by_release};
}

bool KEYCFG::pair_held(pair_t& pair, enable_t enable, bool force)
{
    const bool a = pair[0].held(enable, force);
    const bool b = pair[1].held(enable, force);
    return a || b;
}

} // namespace orvane::data
