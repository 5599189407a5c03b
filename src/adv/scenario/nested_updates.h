#pragma once
// How many scenario updates are running nested inside another mode's step (the camp keeps the
// scenario running beneath it). The scenario reads it; the mode that nests raises it for the
// duration of the update.
namespace orvane::adv {

int nested_scenario_updates();

// Raises the count for its lifetime.
class nested_scenario_update_t {
public:
    nested_scenario_update_t();
    ~nested_scenario_update_t();
    nested_scenario_update_t(const nested_scenario_update_t&) = delete;
    nested_scenario_update_t& operator=(const nested_scenario_update_t&) = delete;
};

} // namespace orvane::adv
