#pragma once
// The facade on the loopback sound device with a clock set by hand: the sounds it starts can be
// read back in order, each by the constant value of its generated file.
#include "facade_fixture.h"

#include "device/sound/direct_sound.h"
#include "foundation/runtime/clock.h"
#include "support/sound/device_fixture.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace orvane::test {

// A fixture starts the facade (`start_facade`) once its data files are written.
class FacadeSoundTest : public SoundTest, public facade_stage_t {
protected:
    void SetUp() override
    {
        SoundTest::SetUp();
        set_clock_source([this] { return now; });
    }
    void TearDown() override
    {
        facade.reset();
        mode.reset();
        set_clock_source(nullptr);
        SoundTest::TearDown();
    }

    // Frames of a twentieth of a second unless told.
    void step(double dt = 0.05) { facade_stage_t::step(dt); }

    // The sounds started so far, in order, each by its constant value.
    static std::vector<std::int16_t> started()
    {
        std::vector<std::int16_t> values;
        for (DSSound* sound : sound_device->buffers) {
            void* first = nullptr;
            void* second = nullptr;
            DWORD first_bytes = 0;
            DWORD second_bytes = 0;
            if (FAILED(sound->buffer->Lock(0, 2, &first, &first_bytes, &second, &second_bytes, 0)))
                continue;
            std::int16_t value = 0;
            std::memcpy(&value, first, sizeof value);
            values.push_back(value);
            sound->buffer->Unlock(first, first_bytes, second, second_bytes);
        }
        return values;
    }

    double now = 100.0;
};

} // namespace orvane::test
