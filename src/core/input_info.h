#pragma once
// The input values an engine core derives once per sub-step from the raw device state:
// directions with key repeat, the trigger value, wheel steps and a lazily read cursor.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace orvane::input_info {

// What one update reads of the input devices; the input layer fills it from its device record.
struct device_view_t {
    const std::uint8_t* keys = nullptr;      // 256 bytes by key code, latest poll
    const std::uint8_t* prev_keys = nullptr; // the poll before
    double repeat_delay = 0;
    double repeat_interval = 0;
    // The merged left stick of the pad samples, and the pad axis range.
    std::int32_t stick_x = 0, stick_y = 0, prev_stick_x = 0, prev_stick_y = 0;
    std::int32_t pad_min = 0, pad_max = 0;
    // Only with an XInput pad: its right thumb stick (up positive) and triggers.
    bool xinput = false;
    std::int16_t right_x = 0, right_y = 0, prev_right_x = 0, prev_right_y = 0;
    std::uint8_t left_trigger = 0, right_trigger = 0;
    // The wheel setting is on and the devices exist.
    bool wheel_enabled = false;
    std::int32_t wheel_step = 0, wheel_rearm = 0;
    std::int32_t wheel_motion = 0; // of the latest mouse sample
};

class input_inf_t {
public:
    struct direction_t {
        std::int32_t source = -1; // 1 keys, 2 stick, -1 none
        std::int32_t dir8 = -1;   // 0 up, clockwise to 7 up-left; -1 none
        std::int32_t dir4 = -1;   // 0 up, 2 right, 4 down, 6 left; -1 none
        // 2 newly pressed, 1 held and repeating now, -1 held without a repeat now, 0 not pressed.
        std::int32_t repeat = 0;
        float angle = std::numeric_limits<float>::quiet_NaN(); // radians clockwise from up
        float magnitude = 0;
        double next_repeat = std::numeric_limits<double>::infinity();
    };

    // A value refreshed on first read after its wanted serial moved.
    template <typename T>
    class updater_t {
    public:
        virtual ~updater_t() = default;
        virtual void refresh() = 0;

        const T& get()
        {
            if (wanted != done) {
                done = wanted;
                refresh();
            }
            return value;
        }

        T value{};
        std::uint32_t wanted = 1;
        std::uint32_t done = 0;
    };

    // The mouse at the pixel centre in client pixels, and whether it lies inside the view.
    class cursor_t : public updater_t<std::pair<D3DXVECTOR2, bool>> {
    public:
        explicit cursor_t(input_inf_t* owner);
        void refresh() override;

        input_inf_t* owner;
    };

    input_inf_t();
    input_inf_t(const input_inf_t&) = delete;
    input_inf_t& operator=(const input_inf_t&) = delete;

    // Once per sub-step after the devices were polled; `now` is the clock in seconds.
    void update(const device_view_t& devices, double now);

    cursor_t cursor;
    direction_t combined;        // keys or left stick, whichever is in use
    direction_t key_dir;
    direction_t stick_dir;       // the pad's merged left stick
    direction_t right_stick_dir; // the XInput right thumb stick
    std::int32_t trigger_state = -1; // 2 while a trigger is pressed beyond the dead zone
    float trigger = 0;               // (left - right) / 255
    std::int64_t wheel_total = 0;
    std::int32_t wheel_rest = no_wheel_yet;
    std::int32_t wheel_steps = 0; // +1 away from the user, -1 towards
    std::uint32_t update_serial = 1;
    std::uint32_t cursor_serial = 1;

    static constexpr std::int32_t no_wheel_yet = 0x7FFFFFFF;

private:
    void update_wheel(const device_view_t& devices);
};

} // namespace orvane::input_info
