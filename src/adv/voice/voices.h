#pragma once
// The scenario's foreground voices: made for a name at the speaker's volume (nothing while
// skipping or muted), played once and kept until stopped, timed, and replayed by the backlog.
#include "device/sound/direct_sound.h"

#include <vector>

namespace orvane::adv {

struct voice_state_t {
    std::vector<DSSound*> playing; // one reference each, in start order
    bool voiceStarted = false;
    bool stopBeforeNext = false; // the next voice stops every voice first (after a backlog replay)
    bool replayMark = false;     // set by the backlog around its replays
    std::int32_t currentVoiceLevel = 0;
};
voice_state_t& voice_state();

// Whether the buffer plays now.
bool SoundPlaying(DSSound* sound);

// The attenuation of a voice channel's level (after the active reductions) for a volume
// percent; the voice's volume percent is kept in the buffer's userWord2.
LONG channel_attenuation(std::int32_t level, std::int32_t volume);

// Below 0 a failure; 0 with no buffer when there is nothing to play (muted, or an existing
// voice while skipping). `volume`, when given, receives the speaker's volume.
HRESULT CreateVoiceBuffer(const char* name, DSSound** out, std::int32_t* volume);
// False only when the buffer could not be made.
bool PlayVoice(const char* name);
void StopVoices();
// With a name: its full length (0 without a buffer); without: the longest time left of the
// voices playing.
double GetVoiceTime(const char* name);
// Whether a voice still plays.
bool VoicePlaying();
// Every playing voice takes `volume` percent and fades to that share of the voice level over
// `seconds`.
void FadeVoices(std::int32_t volume, double seconds);

// The voices' parts of the message window, the backlog and the sound layer.
void install_voices();

} // namespace orvane::adv
