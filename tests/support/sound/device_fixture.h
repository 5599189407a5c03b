#pragma once
// A sound device on the loopback output, a data folder of generated sounds, the main-thread
// timers fired by hand, and every sound global back at its start value between tests.
#include "device/sound/direct_sound.h"
#include "foundation/settings/settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orvane::test {

class manual_timers : public timer_host {
public:
    struct timer_t {
        std::uint32_t interval;
        timer_proc proc;
    };

    bool set_timer(std::uint32_t id, std::uint32_t interval_ms, timer_proc proc) override
    {
        timers[id] = {interval_ms, proc};
        return true;
    }
    void kill_timer(std::uint32_t id) override { timers.erase(id); }

    bool has(std::uint32_t id) const { return timers.count(id) != 0; }
    void fire(std::uint32_t id)
    {
        const auto found = timers.find(id);
        if (found != timers.end())
            found->second.proc(id);
    }

    std::map<std::uint32_t, timer_t> timers;
};

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file below the data folder ("sound\se001.wav" style names).
    void write_data(const std::string& relative, const std::vector<std::uint8_t>& bytes);
    std::string data_path(const std::string& relative) const;

    // Interleaved stereo floats of the loopback output.
    std::vector<float> render(std::uint32_t frames);
    std::string log_text() const;

    manual_timers timers;
};

// A constant 16-bit mono sound as a WAV file: easy to measure after volume and pan.
std::vector<std::uint8_t> constant_wav(std::size_t frames, std::int16_t value, std::uint16_t channels = 1);
// A ramp of 16-bit mono samples starting at `first`, one step per frame.
std::vector<std::uint8_t> ramp_wav(std::size_t frames, std::int16_t first, std::int16_t step = 1);

} // namespace orvane::test
