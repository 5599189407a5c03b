#pragma once
// Sound effects started by effects: at once, or after a delay as a small effect of their own.
// One id starts at most once within 0.05 s, and the volume is scaled by the percent of the
// effect whose update started it.
#include "effect/registry/effect.h"

#include <map>
#include <string>

// Delay > 0: schedules the sound and answers 1. Otherwise plays it now and answers the sound
// layer's result, or 1 when nothing was started (the id blocked, the level or percent 0).
std::int32_t PlaySe(const std::string& id, std::int32_t volumePercent, double delaySeconds);
// While on, every PlaySe writes a line to the log: "sound: <id>", with " after <delay> at
// <volume>" unless the delay is 0 and the volume 100. Recorded runs switch it on, so that a run
// shows which sounds its effects asked for and in what order.
void log_effect_sounds(bool on);

class CSoundEffect : public CEffect {
public:
    CSoundEffect(std::string id, std::int32_t volumePercent, double delaySeconds);
    // Plays (or is blocked) once its delay has run out, and ends.
    bool Update(double dt) override;

    std::string name;
    std::int32_t volume;
};

// The ids blocked and the seconds each stays blocked (letter case counts).
std::map<std::string, double>& effect_sound_blocks();
// Ages the blocks by a frame's time; entries at or below 0 end.
void age_effect_sound_blocks(double dt);
