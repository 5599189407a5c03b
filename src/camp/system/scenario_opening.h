#pragma once
// The facilities the scenario opens by kind.
#include <cstdint>
#include <vector>

namespace orvane::camp {

// Kinds 1 camp, 2 shop (money), 3 refinery, 4 storage, 5 delivery, 6 shop (exchange), 7 barn;
// true when a camp opened, false for other kinds and while a camp is open.
bool open_scenario_facility(std::int32_t kind, std::vector<std::int32_t> goods);

} // namespace orvane::camp
