#pragma once
// The animation node of a puppet: it owns the display holder, plays one named motion at a time
// as a timeline of parts and timed events, and falls back to the highest resting animation
// (passive) whenever nothing plays. The scene advances it every sub-step and draws it through
// its render node.
#include "core/advancer.h"
#include "core/render_node.h"
#include "scene/puppet/appearance.h"
#include "scene/puppet/apply_part.h"
#include "scene/puppet/events.h"
#include "scene/puppet/holder.h"
#include "scene/puppet/shadow.h"
#include "scene/puppet/store.h"

#include <climits>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>

namespace orvane::core {
class core_t;
class has_3d_implement_t;
} // namespace orvane::core

namespace orvane::graphic {
class invert_stage_scope;
}

namespace orvane::puppet {

// Data a requester attaches to a passive; the node only copies it.
class passive_object_t {
public:
    virtual ~passive_object_t() = default;
    virtual std::unique_ptr<passive_object_t> clone() const = 0;
};

class implement_t : public advancer::node_t,
                    public render::node_t,
                    public render_param_t,
                    public std::enable_shared_from_this<implement_t>,
                    private part_host_t,
                    private event_host_t {
public:
    using shared_t = store_t;
    using entry_t = puppet::entry_t;
    using anime_inf_t = puppet::anime_inf_t;
    using anime_src_t = puppet::anime_src_t;
    using shadow_t = puppet::shadow_t;
    template <class T>
    using value_list_t = puppet::value_list_t<T>;

    // A resting animation request; the requester keeps it alive by holding it.
    struct passive_t {
        string_t name;
        std::unique_ptr<passive_object_t> callback;
        std::int32_t priority = 0;
        bool random_phase = false;
        bool restart = false;
    };

    // One motion being played: its remaining parts and events, and its clock.
    struct playing_t {
        timeline_t::const_iterator next_part, parts_end;
        event_list_t::const_iterator next_event, events_end;
        double clock = 0;
        double end = 0;
        bool random_phase = false;
        bool finished = false;
        bool returns_to_passive = false;
        std::weak_ptr<passive_t> passive;
        bool restart = false;
    };

    // Keeps an after-pose passive alive for a while after its motion.
    struct timed_passive_t {
        std::shared_ptr<passive_t> passive;
        double countdown = 0.1;
    };

    struct play_result_t {
        bool started = false;
        const motion_timing_t* timing = nullptr; // valid while the store is loaded
    };

    static constexpr std::int32_t standard_advance_order = INT_MAX - 5;
    // A model holder is advanced in steps of at most this many seconds.
    static constexpr double fine_step = 0.02;

    // A puppet of the store's `category` and `name`, with the BASIC and STAND passives.
    implement_t(puppet_t* owner, core::core_t* advance_host, core::has_3d_implement_t* scene, std::int32_t category,
                const string_t& name, float size, bool fast_turn);
    // A puppet around a holder made elsewhere: an effect puppet (category 'E', no passives), or
    // a holder a test built itself.
    implement_t(puppet_t* owner, core::core_t* advance_host, core::has_3d_implement_t* scene, std::int32_t category,
                const string_t& name, float size, std::unique_ptr<holder_t> holder, bool default_passives);
    // The copy `duplicate` makes around a cloned holder.
    implement_t(const implement_t& source, std::unique_ptr<holder_t> holder);
    implement_t& operator=(const implement_t&) = delete;
    ~implement_t() override;

    // A node of its own showing the same; null where the holder cannot be copied.
    std::shared_ptr<implement_t> duplicate() const;

    // `flag` does not change the playback.
    play_result_t play(const string_t& name, bool flag, double minimum_time);
    double motion_length(const string_t& name);
    // The record of motion `name` as `play` plays it (made up where the data has none).
    const anime_inf_t& play_record(const string_t& name) { return find_anime(name, anime_kind_t::play); }
    // An empty name answers a passive that is no request.
    std::shared_ptr<passive_t> add_passive(const string_t& name, const passive_object_t* callback,
                                           std::int32_t priority, bool flag);
    void restore_passive(bool force) override;
    std::shared_ptr<passive_t> current_passive() const;
    // The locator of a frame of the holder (only model holders answer).
    std::unique_ptr<locater_t> add_event(const string_t& frame);
    std::unique_ptr<locater_t> locater_by_index(std::int32_t index) override;

    // Appearance: an opacity request the caller changes to fade the puppet and drops to end it.
    std::shared_ptr<double> add_shared_value(double value);
    // The camera pull's base (NaN keeps it) and the published placement's extra pull (NaN as 0).
    void set_scale(float base, float extra);
    void update_pull();
    void add_invert(std::weak_ptr<bool> request);
    void add_inverts(const std::vector<std::weak_ptr<bool>>& requests, bool drop_duplicates);
    std::vector<std::shared_ptr<bool>> invert_requests() const;
    void set_mirrored(bool mirrored) { holder_->set_mirrored(mirrored); }
    // Advances the holder and places it at once, outside the frame's drawing.
    void advance_holder(double dt);
    // A round shadow of `size` times the width under the puppet (none for a size of 0 or less).
    void set_shadow(float size, float opacity_percent, const float offset[3]);

    void set_render_callback(render_callback_t callback);
    // The model holder's draw hook around each model pass; true skips the pass.
    bool model_render_hook(bool before, std::int32_t group, std::int32_t layer, std::uint32_t mask);

    void advance(const advancer::state_t& state) override;
    void step(double dt);
    // The render node's preparation: the holder's placement, then the shadow.
    void prepare(const render::camera_info_t* camera) override;
    void render(const render::params_t& params) override;
    // Combines the requests and places the holder; `camera` null outside the frame's drawing.
    void prepare_holder(const render::camera_info_t* camera);
    bool has_render_param() const override { return published_ != nullptr; }
    void get_render_param(placement_t& out) const override;
    // The newest live request decides.
    bool is_inverted() const override;

    holder_t& holder() override { return *holder_; }
    const entry_t& entry() const { return *entry_; }
    const playing_t* playing() const { return playing_.get(); }
    std::int32_t category() const { return category_; }

    core::has_3d_implement_t* scene = nullptr;
    core::core_t* advance_host = nullptr;
    puppet_t* owner = nullptr;
    puppet::event_handler_t event_handler;
    // Asked first by the model draw hook.
    render_callback_t render_callback;

    // Placement: the foot point, the offset from it in widths and heights, the size.
    float offset[3] = {0, 0, 0};
    float base_position[3] = {0, 0, 0};
    float world_position[3] = {0, 0, 0};
    float size = 1;
    float width_factor = 1;
    float height_factor = 1;
    float width = 1;
    float height = 1;
    float ground_height = std::numeric_limits<float>::quiet_NaN();
    std::int32_t alpha = 0;
    bool visible = false;

    // The combined appearance and its requests.
    std::uint32_t colour = 0xFFFFFFFF;
    float brightness = 1;
    float opacity = 1;
    std::unique_ptr<value_list_t<colour_request_t>> colour_list;
    std::unique_ptr<value_list_t<float>> brightness_list;
    std::unique_ptr<value_list_t<double>> opacity_list;
    std::int32_t invert_revision = 1;

    // The camera pull in multiples of the height, with its requests.
    float pull = 1;
    std::unique_ptr<std::vector<std::weak_ptr<float>>> pull_maximum;
    std::unique_ptr<std::vector<std::weak_ptr<float>>> pull_additive;
    float effective_base_pull = 1;
    float base_pull = 1;
    float motion_pull = std::numeric_limits<float>::quiet_NaN();
    float render_param_extra = 0;
    std::shared_ptr<shadow_t> shadow;

private:
    bool returns_to_passive() const override { return playing_ && playing_->returns_to_passive; }
    bool restarts() const override { return playing_ && playing_->restart; }
    bool random_phase() const override { return playing_ && playing_->random_phase; }
    void drop_motion() override { playing_.reset(); }
    float event_scale() const override { return size * width_factor; }
    const puppet::event_handler_t& handler() const override { return event_handler; }

    void add_default_passives();
    // The motion's pull override, else the base pull; the pull follows a change.
    void settle_base_pull();
    anime_inf_t& find_anime(const string_t& name, anime_kind_t kind);
    // A new motion state over `motion`, replacing the current one without its end.
    void install_motion(const anime_inf_t& motion, double minimum_time);
    bool begin_motion(const anime_inf_t& motion);
    bool advance_motion(double dt);
    bool plays_returning() const { return playing_ && playing_->returns_to_passive; }

    std::int32_t category_;
    std::shared_ptr<shared_t> store_;
    entry_t* entry_;
    std::unique_ptr<holder_t> holder_;
    // Shared so that a state the end rule replaces lives until the call advancing it returns.
    std::shared_ptr<playing_t> playing_;
    // The state whose first advance runs inside the call that began it.
    const playing_t* beginning_ = nullptr;
    std::unique_ptr<timed_passive_t> after_pose_;
    std::weak_ptr<passive_t> current_passive_;
    std::deque<std::weak_ptr<passive_t>> passives_;
    bool passives_dirty_ = false;
    std::shared_ptr<passive_t> basic_, stand_;
    struct published_t {
        float lift, width, height;
        float position[3];
    };
    std::unique_ptr<published_t> published_;
    mutable std::vector<std::weak_ptr<bool>> invert_requests_;
    std::unique_ptr<graphic::invert_stage_scope> inversion_;
};

} // namespace orvane::puppet
