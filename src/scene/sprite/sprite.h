#pragma once
// An animated 2D picture: shared sprite data (one record per file, found again by its path),
// a position, scale, colour and blend mode, and a player that steps through one animation's
// compiled words at a time. The frame advances every sprite; each owner draws its own.
#include "core/sprite_port.h"
#include "scene/sprite/sprite_file.h"

#include <cmath>
#include <limits>
#include <string>

namespace orvane::scene {

class ISprite : public core::sprite_t {
public:
    ISprite() = default;
    // Shares the data (one more reference) and copies the player's state.
    ISprite(const ISprite& other);
    ~ISprite() override;

    // A sprite of the sprite folder's file `name`, or null when it cannot be loaded.
    static std::unique_ptr<ISprite> Create(const std::string& name, unsigned mip_levels = 1);
    // Binds the data of that file (read once, then shared); false when it cannot be read.
    bool Load(const std::string& name, unsigned mip_levels = 1);
    // Binds data already read; the sprite takes one reference.
    void Bind(sprite_data_t* shared);

    // Starts the animation with that label at `start` seconds into it; false, changing nothing,
    // for an unknown label or a sprite without data.
    bool Play(std::string_view label, std::uint32_t play_flags, double start = 0);
    bool StartAnime(const sprite_anime_t* anime, std::uint32_t play_flags, double start = 0);
    // The animation's index, or -1 (letter case ignored; over 31 characters finds nothing).
    int FindLabel(std::string_view label) const;
    const sprite_anime_t* GetAnime(std::string_view label) const;
    // One step of the player; false when a callback stopped it (an event callback's false has
    // destroyed the sprite) or there is no data.
    bool Advance(double dt);
    // Every sprite that is not paused moves on by dt; dt 0 only clears the drawn marks.
    static void UpdateAll(double dt);
    // Every loaded file lets go of its textures (the device goes); its sprites draw nothing.
    static void ReleaseAllTextures();

    // Draws the current frame flat on the screen, setting the blend factors when asked.
    void Draw(bool set_blend);
    // Draws the cells of the current frame that belong to the blend pass standing in the 3D
    // scene at (x, y, z) plus the 3D offset, sized by the perspective there and with depths from
    // the scene; pass 5 takes every cell whose texture's mode is below 5, any other pass the
    // cells whose effective mode is that pass. The caller sets the pass's blend states.
    void Draw3D(int pass);
    RECT GetRect() const;
    // Turned, scaled or placed between whole pixels.
    bool IsTransformed() const;

    // The face the layers above use.
    void play(std::string_view label, std::uint32_t play_flags) override { Play(label, play_flags); }
    void play_first(std::uint32_t play_flags) override
    {
        if (data && !data->animes.empty())
            StartAnime(&data->animes.front(), play_flags);
    }
    bool has_label(std::string_view label) const override { return FindLabel(label) >= 0; }
    std::string motion() const override { return anime_name; }
    core::sprite_ptr copy() const override { return std::make_unique<ISprite>(*this); }
    void draw() override { Draw(true); }
    RECT drawn_rect() const override { return GetRect(); }
    std::vector<std::uint32_t> anchor_points() const override;

    // Flags beyond the play flags of the base.
    static constexpr std::uint32_t flag_mirror_x = 0x2;
    static constexpr std::uint32_t flag_mirror_y = 0x4;
    static constexpr std::uint32_t flag_point_mip = 0x1000;
    static constexpr std::uint32_t flag_own_depth = 0x20000;
    static constexpr std::uint32_t flag_exact_position = 0x40000;
    // Flags of the 3D draw: standing upright (0x400, or 0x40000, which also keeps the lower edge
    // above the ground) rather than facing the screen, lit by the scene's lights, and drawn even
    // where the point lies outside the viewport's depth range.
    static constexpr std::uint32_t flag_upright = 0x400;
    static constexpr std::uint32_t flag_lit = 0x800;
    static constexpr std::uint32_t flag_any_depth = 0x10000;
    static constexpr std::uint32_t flag_ground_clamp = 0x40000;

    sprite_data_t* data = nullptr;
    float offset3d[3] = {0, 0, 0}; // moves of sprites whose files carry depth
    float z = 0;
    float move_step[3] = {0, 0, 0};
    float rotation = 0;
    float rotation_centre_y = std::numeric_limits<float>::quiet_NaN();
    double total_time = 0, pattern_length = 0, pattern_time = 0, frame_clock = 0;
    std::int32_t cell = -1;
    std::int32_t frame_time_ms = 20;
    std::uint32_t move_steps = 0, move_steps_done = 0;
    bool in_pattern = false;
    std::string anime_name;
    const sprite_anime_t* anime = nullptr;
    std::size_t command_start = 0, pattern_pos = 0, command_pos = 0;
    RECT rect{0, 0, -1, -1};
    bool drawn = false;
    float speed = 1;
    bool paused = false;
    // The 3D draw's measures: how far the depth moves toward the eye, the share of the sprite's
    // colour the lights give, texels per scene unit, and how far a frame's later cells stand in
    // front of earlier ones.
    float camera_pull = 1;
    float light_factor = 1;
    float pixels_per_unit = 64;
    float depth_spacing = 1;

private:
    std::uint16_t word(std::size_t at) const { return at < data->stream.size() ? data->stream[at] : std::uint16_t(word_end); }
    void apply_moves(std::uint32_t count);
    // One step of the player; the start step reads the first pattern whatever the time.
    bool step(double dt, bool start);
    enum class pattern_step {
        go_on,   // a new pattern began
        stopped, // the animation stopped at its end this step
        ended,   // a callback ended the advance; the sprite may be gone
    };
    // Finishes the pattern at once and reads commands up to the next pattern.
    pattern_step next_pattern(double step);
    // The frames whose time came; false when an event callback destroyed the sprite.
    bool run_frames(bool new_pattern);
    // Calls the event callback; false when it answered false and the sprite destroyed itself,
    // after which nothing of it may be touched.
    bool report_event(std::uint16_t index);
    void play_sound(std::size_t index) const;
    void release_data();
};

} // namespace orvane::scene
