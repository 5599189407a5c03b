#include "platform/win/beep.h"

#include "platform/win/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvane::platform::win {

namespace {

constexpr int beep_rate = 22050;
constexpr int beep_hertz = 880;
constexpr int beep_milliseconds = 90;

std::size_t asked = 0;

// Opened at the first beep and kept: closing it would cut the tone short.
SDL_AudioDeviceID beep_device()
{
    static SDL_AudioDeviceID device = [] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return SDL_AudioDeviceID{0};
        SDL_AudioSpec wanted{};
        wanted.freq = beep_rate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = 1024;
        return SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    }();
    return device;
}

// A sine with its ends faded, so it starts and stops without a click.
std::vector<Sint16> beep_samples()
{
    constexpr int count = beep_rate * beep_milliseconds / 1000;
    constexpr int fade = count / 10;
    const double pi = std::acos(-1.0);
    std::vector<Sint16> samples(count);
    for (int at = 0; at < count; ++at) {
        const double envelope = std::min({1.0, double(at) / fade, double(count - at) / fade});
        samples[std::size_t(at)] = Sint16(6000.0 * envelope * std::sin(2.0 * pi * beep_hertz * at / beep_rate));
    }
    return samples;
}

} // namespace

std::size_t beeps_asked() { return asked; }

} // namespace orvane::platform::win

BOOL MessageBeep(UINT)
{
    using namespace orvane::platform::win;
    ++asked;
    if (headless_display())
        return TRUE;
    if (const SDL_AudioDeviceID device = beep_device()) {
        static const std::vector<Sint16> samples = beep_samples();
        SDL_QueueAudio(device, samples.data(), Uint32(samples.size() * sizeof(Sint16)));
        SDL_PauseAudioDevice(device, 0);
    }
    return TRUE;
}
