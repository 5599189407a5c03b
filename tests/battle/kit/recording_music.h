#pragma once
// The scenario's music as the battle tests see it: each call one line ("playmusic 12 2 100",
// "stopmusic", "volume 0 0.3"). Installed into the script's sound port while it lives.
#include "script/sound_port.h"

#include <sstream>
#include <string>
#include <vector>

namespace orvane::test {

class recording_music_t : public script::sound_port {
public:
    recording_music_t() { script::ports::sound.install(*this); }
    ~recording_music_t() override { script::ports::sound.uninstall(); }
    recording_music_t(const recording_music_t&) = delete;
    recording_music_t& operator=(const recording_music_t&) = delete;

    void playmusic(int track, int mode, int volume) override
    {
        calls.push_back("playmusic " + std::to_string(track) + ' ' + std::to_string(mode) + ' ' +
                        std::to_string(volume));
    }
    void stopmusic() override { calls.push_back("stopmusic"); }
    void volume(int percent, double seconds) override
    {
        std::ostringstream line;
        line << "volume " << percent << ' ' << seconds;
        calls.push_back(line.str());
    }

    std::vector<std::string> calls;
};

} // namespace orvane::test
