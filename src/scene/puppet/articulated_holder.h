#pragma once
// The holder of a puppet drawn as a parts-animated character: plays the puppet's motions as the
// character's animations named by view, advances it with the puppet's time and renders its
// parts in the 3D passes through a 3D render preprocessor made for each rendering.
#include "scene/articulated/articulated.h"
#include "scene/puppet/holder.h"

namespace orvane::puppet {

class articulated_t final : public holder_t {
public:
    // `character` may be empty: the holder then answers false, 0 or null and draws nothing.
    articulated_t(std::int32_t label_scheme, std::shared_ptr<articulated::CArticulated> character);
    ~articulated_t() override;

    void keep_alive(std::vector<std::shared_ptr<void>>& kept) override;
    bool is_drawn_late() const override { return drawn_late_; }
    void set_drawn_late(bool late) override { drawn_late_ = late; }
    double motion_length(std::string_view name) override;
    double label_length(std::string_view name) override;
    bool play(std::string_view name, bool random) override;
    bool play_from(std::string_view name, double start) override;
    bool play_times(std::string_view name, double start, std::int32_t count) override;
    void stop() override;
    void advance(double dt) override;
    void place(const render::params_t* params, const float position[3], const float scale[2], const float extra[3],
               std::uint32_t colour) override;
    void render(const render::params_t& params, std::int32_t alpha, render_param_t& node) override;

    const articulated::CArticulated* character() const { return character_.get(); }
    const std::array<float, 4>& bounds() const { return bounds_; }

private:
    // The animation for the facing, choosing the mode and view; invalid when none.
    articulated::SAnimeRef resolve_animation(std::string_view name);
    // Switches to the new view's animation at the character's time, its end callback kept out.
    void switch_view();
    // Starts the animation looping at `start`, with no end callback.
    bool start_looping(const articulated::SAnimeRef& animation, double start);
    // The normally blended parts, with the alpha reference of the puppet's alpha.
    void normal_draw(std::int32_t alpha, render_param_t& node);
    void render_parts(DWORD alpha_reference, const std::vector<std::int32_t>& filter);

    std::int32_t label_scheme_;
    std::shared_ptr<articulated::CArticulated> character_;
    articulated::SAnimeRef current_;
    std::array<float, 4> bounds_{};
    // The camera of the last placement that had a render parameter.
    articulated::SViewCapture camera_;
    bool drawn_late_ = false;
};

} // namespace orvane::puppet
