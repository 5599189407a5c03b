#pragma once
// Back voices: numbered channels of quiet voice lines that play one after another in a shuffled
// order and fade out when a foreground voice of the same speaker starts.
#include "device/sound/direct_sound.h"
#include "foundation/runtime/random.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvane::adv {

class CBackVoice {
public:
    struct entry_t {
        std::string name;
        std::int32_t volume = 100; // percent
    };

    CBackVoice();
    CBackVoice(const CBackVoice&) = delete;
    CBackVoice& operator=(const CBackVoice&) = delete;
    ~CBackVoice();

    // The voice playing fades out; the lines are forgotten and the channel disabled.
    void Stop();
    void Update(double dt);

    std::vector<entry_t> entries;
    bool enabled = false;
    double timer = 0; // seconds until the next check
    std::string currentName;
    DSSound* current() const { return current_.get(); }

private:
    using voice_ptr = std::shared_ptr<DSSound>;
    struct fading_t {
        voice_ptr voice;
        double fade = 1.0;
    };

    void fade_out_current();
    void update_fades(double dt);
    // Whether a foreground voice of the speaker of the current name plays.
    bool foreground_speaking() const;
    const entry_t* next_entry();
    bool start(const entry_t& entry);

    std::vector<const entry_t*> bag_; // still to play, taken from the end
    Xorshift::xorshift128_t random_;
    voice_ptr current_;
    std::deque<fading_t> fading_;
};

// The channels by their (non-zero) number.
std::map<std::int32_t, std::unique_ptr<CBackVoice>>& back_voices();

// `_backvoice`: the channel (made on first use) stops and takes the lines with a name, in order;
// it plays them unless a replay runs. Number 0 does nothing.
void SetBackVoice(std::int32_t number, const std::vector<CBackVoice::entry_t>& lines);
// A number stops that channel; 0 stops every channel.
void StopBackVoice(std::int32_t number);
// Every channel checks for its next line at its next update.
void ExpireBackVoiceTimers();
// After a replay to a saved page: every channel with lines plays them.
void EnableBackVoices();
// Once per frame.
void UpdateBackVoices(double dt);

} // namespace orvane::adv
