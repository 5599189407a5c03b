#include "battle/logic/attack/attack_params.h"

#include "battle/logic/commands/rule_vocabulary.h"
#include "foundation/log/logstream.h"

#include <ios>
#include <set>
#include <string>
#include <utility>

namespace orvane::battle::logic {

namespace {

constexpr std::uint8_t alternative_counterable_flag = 0x40; // byte 72 of the kind row

} // namespace

attack_params_t::attack_params_t(const info::skillinf_t& row)
    : row_(&row),
      flags_(std::uint32_t(row.param_byte(0)) | std::uint32_t(row.param_byte(1)) << 8 |
             std::uint32_t(row.param_byte(2)) << 16)
{
}

bool attack_params_t::counterable(const info::unitinf_t* attacker_row) const
{
    if (attacker_row && (attacker_row->flags72 & alternative_counterable_flag))
        return has(attack_flag::stat_4);
    return has(attack_flag::counterable);
}

std::int32_t attack_params_t::family() const
{
    return is_set(row_->values[0]) ? row_->values[0] : 0;
}

double attack_params_t::scale() const
{
    return real(0, 1.0, "real value 1 (the scale) is unset; 1 is used");
}

double attack_params_t::offset() const
{
    return real(1, 0.0, "real value 2 (the offset) is unset; 0 is used");
}

double attack_params_t::apply_extra_multiplier(double multiplier) const
{
    const double r = row_->reals[2];
    if (!is_set(r)) {
        report_attack_fault(row_->id, "real value 3 (the extra multiplier) is unset; the multiplier stays");
        return multiplier;
    }
    return r < 1.0 ? multiplier * r : multiplier + (r - 1.0);
}

std::int32_t attack_params_t::element() const
{
    return row_->element >= 0 && row_->element <= 2 ? row_->element : -1;
}

double attack_params_t::real(std::size_t index, double neutral, std::string_view name) const
{
    const double value = row_->reals[index];
    if (is_set(value))
        return value;
    report_attack_fault(row_->id, name);
    return neutral;
}

void report_attack_fault(std::int32_t row_id, std::string_view what)
{
    static std::set<std::pair<std::int32_t, std::string>> reported;
    if (reported.emplace(row_id, std::string(what)).second)
        logstream::instance() << "battle\\btLogic: error: attack row " << std::hex << std::uint32_t(row_id)
                              << std::dec << ": " << std::string(what) << log_endl;
}

} // namespace orvane::battle::logic
