#pragma once
#include <cstdint>
#include <functional>

namespace orvane {

// The program's one clock: seconds since the first call, as a double. Never goes backwards,
// so the difference of two readings is never negative.
double query_clock();

// A recorded run's clock in place of the machine's counter: seconds that never go backwards.
// An empty function gives the counter back.
void set_clock_source(std::function<double()> source);

// The clock's rule over any counter: the first reading is time 0, and a reading below the
// largest one so far (a faulty counter) answers that largest one.
class frame_clock_t {
public:
    double read(std::int64_t counter_nanoseconds);

private:
    bool started_ = false;
    std::int64_t base_ = 0;
    double last_value_ = 0;
};

} // namespace orvane
