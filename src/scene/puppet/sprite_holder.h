#pragma once
// The holder of a puppet drawn as a sprite: plays the puppet's motions as view labels chosen by
// facing, steps the sprite with the puppet's time (the global sprite advance skips it, its
// running flag being clear outside the holder's own calls) and draws it in the 3D passes.
#include "scene/puppet/holder.h"
#include "scene/sprite/sprite.h"

namespace orvane::puppet {

class sprite_t final : public holder_t {
public:
    // `sprite` may be null: the holder then answers false, 0 or null and draws nothing.
    sprite_t(std::int32_t label_scheme, std::unique_ptr<scene::ISprite> sprite);
    ~sprite_t() override;

    void keep_alive(std::vector<std::shared_ptr<void>>& kept) override;
    bool is_drawn_late() const override { return drawn_late_; }
    void set_drawn_late(bool late) override { drawn_late_ = late; }
    std::unique_ptr<holder_t> clone() const override;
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

    const scene::ISprite* sprite() const { return sprite_.get(); }
    std::int32_t remaining_repeats() const { return remaining_repeats_; }

private:
    // The label's animation for the facing, choosing the mode and view; null when none.
    const scene::sprite_anime_t* resolve_label(std::string_view name);
    // Starts the label looping at `start`, with no end callback.
    bool start_looping(const scene::sprite_anime_t& anime, double start);
    // Switches to the new view's label at the same phase, the end callback kept out of it.
    void switch_view();
    // What stop does to the sprite: no end callback, neither running nor looping.
    void clear_play();
    // The end callbacks of play_times.
    bool count_down_loops();
    bool stop_at_end();
    // The normally blended cells: opaque pixels with depth, the soft edges after them.
    void normal_draw(std::int32_t alpha, render_param_t& node);
    void draw_fog_off(int pass);

    std::int32_t label_scheme_;
    std::unique_ptr<scene::ISprite> sprite_;
    std::int32_t remaining_repeats_ = 0;
    bool drawn_late_ = false;
};

} // namespace orvane::puppet
