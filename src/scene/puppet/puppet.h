#pragma once
// The handle the game holds for a puppet: it makes the animation node, registers it with the
// scene's advance and render containers (which only observe it) and offers its operations.
// When the last owner lets go, the node dies and drops out of the containers.
#include "scene/puppet/implement.h"

#include <memory>

namespace orvane::puppet {

class puppet_t {
public:
    // A puppet of the store's `category` and `name`; a detached one is neither advanced nor
    // drawn by the scene.
    puppet_t(core::has_3d_implement_t* scene, std::int32_t category, const string_t& name, float size,
             bool fast_turn, bool detached);
    // An effect puppet (".EFFECT_<id>", category 'E') showing effect `effect_id`.
    puppet_t(core::has_3d_implement_t* scene, std::int32_t effect_id, bool overlay_off, std::int32_t variant,
             float size, float parameter1, float parameter2, bool detached);
    puppet_t(const puppet_t&) = delete;
    puppet_t& operator=(const puppet_t&) = delete;

    implement_t::play_result_t play(const string_t& name, bool flag, double minimum_time)
    {
        return node_ptr->play(name, flag, minimum_time);
    }
    double motion_length(const string_t& name) { return node_ptr->motion_length(name); }
    const implement_t::anime_inf_t& play_record(const string_t& name) { return node_ptr->play_record(name); }
    std::shared_ptr<implement_t::passive_t> add_passive(const string_t& name, std::int32_t priority, bool flag)
    {
        return node_ptr->add_passive(name, nullptr, priority, flag);
    }
    // The same request as one taken from another puppet.
    std::shared_ptr<implement_t::passive_t> add_passive(const implement_t::passive_t& passive)
    {
        return node_ptr->add_passive(passive.name, passive.callback.get(), passive.priority, passive.random_phase);
    }
    std::shared_ptr<implement_t::passive_t> current_passive() const { return node_ptr->current_passive(); }
    std::shared_ptr<double> add_shared_value(double value) { return node_ptr->add_shared_value(value); }
    std::vector<std::shared_ptr<bool>> invert_requests() const { return node_ptr->invert_requests(); }
    void set_mirrored(bool mirrored) { node_ptr->set_mirrored(mirrored); }
    void advance_holder(double seconds) { node_ptr->advance_holder(seconds); }
    void set_render_callback(render_callback_t callback) { node_ptr->set_render_callback(std::move(callback)); }

    std::shared_ptr<implement_t> node;
    implement_t* node_ptr;

private:
    friend std::shared_ptr<puppet_t> make_puppet(const puppet_t& source);
    explicit puppet_t(std::shared_ptr<implement_t> copy);
};

// A puppet of its own showing what `source` shows; null where the holder cannot be copied
// (only sprites can).
std::shared_ptr<puppet_t> make_puppet(const puppet_t& source);

} // namespace orvane::puppet
