#include "platform/dsound/state.h"

#include "platform/sys/debug_output.h"

#include <cmath>
#include <cstdio>

namespace orvane::platform::dsound {

namespace {

struct capture_t {
    std::FILE* file = nullptr;
    std::uint64_t frames_written = 0;
    std::weak_ptr<device_state> device;
    std::vector<float> mix;
};

capture_t& capture()
{
    static capture_t state;
    return state;
}

// At most this many frames are mixed at a time, so a long step needs no large buffer.
constexpr DWORD chunk_frames = 4096;

} // namespace

bool output_captured() { return capture().file != nullptr; }

void capture_device_created(const std::shared_ptr<device_state>& device)
{
    if (output_captured())
        capture().device = device;
}

void stop_output_capture()
{
    std::lock_guard lock(al_mutex());
    capture_t& state = capture();
    if (state.file)
        std::fclose(state.file);
    state = capture_t{};
}

bool start_output_capture(const std::string& file)
{
    stop_output_capture();
    std::lock_guard lock(al_mutex());
    capture_t& state = capture();
    state.file = std::fopen(file.c_str(), "wb");
    if (!state.file) {
        sys::debug_output("start_output_capture: the file " + file + " cannot be made\n");
        return false;
    }
    return true;
}

void capture_output_until(double seconds)
{
    std::lock_guard lock(al_mutex());
    capture_t& state = capture();
    if (!state.file || !(seconds > 0))
        return;
    const auto target = static_cast<std::uint64_t>(std::llround(seconds * output_rate));
    const std::shared_ptr<device_state> device = state.device.lock();
    while (state.frames_written < target) {
        const auto frames = static_cast<DWORD>(std::min<std::uint64_t>(chunk_frames, target - state.frames_written));
        state.mix.assign(std::size_t(frames) * 2, 0.0f);
        if (device)
            device->render_loopback(state.mix.data(), frames);
        std::fwrite(state.mix.data(), sizeof(float), state.mix.size(), state.file);
        state.frames_written += frames;
    }
    std::fflush(state.file);
}

} // namespace orvane::platform::dsound
