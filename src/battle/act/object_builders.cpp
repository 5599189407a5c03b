#include "battle/act/object_builders.h"

namespace orvane::battle::act {

void play_throw(const throw_t& /*record*/, presentation_t& /*presentation*/, timeline_t& /*timeline*/,
                const timing_t& /*timing*/, std::uint64_t /*log_key*/)
{
}

void play_scatter(const scatter_list_t& /*scatter*/, presentation_t& /*presentation*/, timeline_t& /*timeline*/,
                  const timing_t& /*timing*/, std::uint64_t /*log_key*/)
{
}

void play_kind_popups(const std::vector<std::int32_t>& /*kinds*/, presentation_t& /*presentation*/,
                      timeline_t& /*timeline*/, const cell_area_t& /*user_area*/, bool /*late*/)
{
}

} // namespace orvane::battle::act
