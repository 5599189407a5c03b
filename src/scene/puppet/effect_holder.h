#pragma once
// The holder of a puppet whose body is one visual effect: it starts the effect at the first
// visible placement, moves and sizes it with the puppet, and removes it when the puppet becomes
// (almost) invisible, ready to start it again when it shows. It has no motions.
#include "core/effect_request.h"
#include "scene/puppet/holder.h"

class CEffect;

namespace orvane::puppet {

class effect_t final : public holder_t {
public:
    // `overlay_off`: the effect is created with the overlay switch off.
    effect_t(std::int32_t id, bool overlay_off, std::int32_t variant, float parameter1, float parameter2);
    ~effect_t() override;

    void keep_alive(std::vector<std::shared_ptr<void>>&) override {}
    double motion_length(std::string_view) override { return 0; }
    double label_length(std::string_view) override { return 0; }
    bool play(std::string_view, bool) override { return false; }
    bool play_from(std::string_view, double) override { return false; }
    bool play_times(std::string_view, double, std::int32_t) override { return false; }
    void stop() override {}
    void advance(double) override {}
    void place(const render::params_t* params, const float position[3], const float scale[2], const float extra[3],
               std::uint32_t colour) override;
    void render(const render::params_t&, std::int32_t, render_param_t&) override {}

    const SEffectRequest& request() const { return request_; }
    CEffect* effect() const { return effect_; }

private:
    void remove_effect();

    SEffectRequest request_;
    std::int32_t saved_id_;
    CEffect* effect_ = nullptr;
    bool overlay_off_;
};

} // namespace orvane::puppet
