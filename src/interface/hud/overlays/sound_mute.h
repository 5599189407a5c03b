#pragma once
// Silence while anyone holds a mute token: sound effects are cut at once and the music fades
// out over a second; when the last token goes the effects come back at once and the music
// fades back in, after which the mute removes itself. One per program.
#include "core/advancer.h"
#include "core/suicider.h"

#include <cstdint>
#include <memory>

namespace orvane::core {
class core_t;
}

namespace orvane::Interface {

class sound_mute_t : public advancer::node_t, public suicider::node_t {
public:
    // A volume factor of one sound kind, registered while the mute lives.
    struct channel_t {
        explicit channel_t(std::uint32_t kinds);
        ~channel_t();
        channel_t(const channel_t&) = delete;
        channel_t& operator=(const channel_t&) = delete;
        // The value is kept as given; the registry takes it clamped into [0, 1].
        void set(double value);

        std::uint32_t id = 0;
        double factor = 1.0;
    };

    // The token of the live mute, or of a new one made in `core`; the sound stays muted while
    // any holder keeps a token.
    static std::shared_ptr<int> acquire(core::core_t& core);

    sound_mute_t();
    // The music back at full volume.
    ~sound_mute_t() override;

    void advance(const advancer::state_t& state) override;

    std::weak_ptr<int> token;
    channel_t music;
    channel_t effects;

private:
    void send_music_volume();
};

// The program's mute while it lives (tests).
std::shared_ptr<sound_mute_t> live_sound_mute();

} // namespace orvane::Interface
