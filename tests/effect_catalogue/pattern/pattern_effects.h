#pragma once
// Small effects written with the catalogue's pattern, standing for the classes in the pattern's
// tests: one that emits a particle per tick for a while, one that lives as long as its hidden
// rectangle.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/screen_rects.h"
#include "effect/catalogue/pattern/timeline.h"

#include <stdexcept>

namespace orvane::test {

inline constexpr std::int32_t pattern_particle_group = 5;

// One "ball_03" quad every `period` seconds until `duration`; a one-shot ring at `ringAt`.
class tick_emitter : public efEffect::CCatalogueEffect {
public:
    tick_emitter(double period, double duration, efEffect::registration who = efEffect::registration::self,
                 double startTime = 0.0, double ringAt = 0.25)
        : CCatalogueEffect(16, who, startTime), period(period), duration(duration), ringAt(ringAt)
    {
    }
    bool Update(double dt) override
    {
        for (std::uint32_t k = efEffect::ticks_in_frame(time, dt, period); k > 0; --k)
            emit(0.1f);
        if (events.due(ring_event, time, ringAt))
            emit(1.0f);
        return time < duration;
    }

    double period;
    double duration;
    double ringAt;
    static constexpr std::uint32_t ring_event = 0x1;
    efEffect::one_shots_t events;

private:
    void emit(float size)
    {
        efEffect::hand_over("ball_03", new CBillboard(efEffect::quad_desc({0, 0, 0}, size, size, 0xFFFFFFFF), 0.5,
                                                      pattern_particle_group));
    }
};

// Lives as long as its hidden rectangle, which grows over its lifetime; reports it unchanged.
class rectangle_holder : public efEffect::CCatalogueEffect {
public:
    explicit rectangle_holder(double lifetime, double rectangleDelay = 0.0)
        : CCatalogueEffect(5),
          rectangle(efEffect::make_hidden_rectangle(efEffect::quad_desc({0, 0, 0}, 1, 1, 0xFFFFFFFF), lifetime, 5))
    {
        rectangle->age = efEffect::delayed_start(rectangleDelay);
        rectangle->sizeTween = {&TweenLerp2, &EaseLinear, {3, 3}, {}};
    }
    bool Update(double dt) override { return efEffect::age_owned_particle(rectangle, dt, updateMask); }
    void CollectScreenRects(std::vector<effect_screen_rect_t>& rects) override
    {
        efEffect::append_screen_rect(rects, rectangle.get(), efEffect::rect_form::unchanged);
    }

    efEffect::owned_particle_t rectangle;
};

// Registers, then fails in its own part of the construction.
class failing_effect : public efEffect::CCatalogueEffect {
public:
    failing_effect() : CCatalogueEffect(16) { throw std::runtime_error("no room"); }
    bool Update(double) override { return false; }
};

} // namespace orvane::test
