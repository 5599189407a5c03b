#include "scene/puppet/implement.h"

#include "device/d3d/draw/graphic_states.h"
#include "scene/puppet/make_holder.h"

#include <cmath>

namespace orvane::puppet {

namespace {

constexpr std::int32_t basic_priority = INT_MIN;
constexpr std::int32_t stand_priority = INT_MIN + 1;

int draw_hook_of_node(scene::CModel*, int phase, int group, int layer, std::uint32_t mask, void*, void* node)
{
    return node && static_cast<implement_t*>(node)->model_render_hook(phase == 1, group, layer, mask) ? 1 : 0;
}

// Model holders take the hook when their node makes them.
const bool draw_hook_installed = [] {
    node_model_draw_hook() = &draw_hook_of_node;
    return true;
}();

} // namespace

implement_t::implement_t(puppet_t* owner, core::core_t* advance_host, core::has_3d_implement_t* scene,
                         std::int32_t category, const string_t& name, float size, bool fast_turn)
    : scene(scene), advance_host(advance_host), owner(owner), size(size), category_(category),
      store_(puppet::store()), entry_(&store_->entry(category, name)),
      holder_(make_holder(char(category), name, fast_turn, entry_->unique_model, entry_->label_scheme, this))
{
    priority = standard_advance_order;
    set_depth(1.0f);
    add_default_passives();
}

implement_t::implement_t(puppet_t* owner, core::core_t* advance_host, core::has_3d_implement_t* scene,
                         std::int32_t category, const string_t& name, float size, std::unique_ptr<holder_t> holder,
                         bool default_passives)
    : scene(scene), advance_host(advance_host), owner(owner), size(size), category_(category),
      store_(puppet::store()), entry_(&store_->entry(category, name)), holder_(std::move(holder))
{
    priority = standard_advance_order;
    set_depth(1.0f);
    if (category == 'E')
        invert_revision = 0;
    if (default_passives)
        add_default_passives();
}

implement_t::implement_t(const implement_t& source, std::unique_ptr<holder_t> holder)
    : advancer::node_t(), render::node_t(), render_param_t(), std::enable_shared_from_this<implement_t>(),
      part_host_t(), event_host_t(), scene(source.scene), advance_host(source.advance_host), size(source.size),
      category_(source.category_), store_(source.store_), entry_(source.entry_), holder_(std::move(holder)),
      passives_(source.passives_), passives_dirty_(source.passives_dirty_), basic_(source.basic_), stand_(source.stand_)
{
    priority = 0;
    set_depth(source.depth());
    std::copy(std::begin(source.offset), std::end(source.offset), offset);
    std::copy(std::begin(source.base_position), std::end(source.base_position), base_position);
    std::copy(std::begin(source.world_position), std::end(source.world_position), world_position);
    width_factor = source.width_factor;
    height_factor = source.height_factor;
    width = source.width;
    height = source.height;
    ground_height = source.ground_height;
    alpha = source.alpha;
    visible = source.visible;
    colour = source.colour;
    brightness = source.brightness;
    opacity = source.opacity;
    colour_list = copy_list(source.colour_list);
    brightness_list = copy_list(source.brightness_list);
    opacity_list = copy_list(source.opacity_list);
    invert_revision = 0;
    pull = source.pull;
    pull_maximum = copy_list(source.pull_maximum);
    pull_additive = copy_list(source.pull_additive);
    effective_base_pull = source.effective_base_pull;
    base_pull = source.base_pull;
    motion_pull = source.motion_pull;
    render_param_extra = source.render_param_extra;
    if (source.shadow)
        set_shadow(source.shadow->size(), source.shadow->opacity_percent(), source.shadow->offset());
    restore_passive(true);
}

implement_t::~implement_t() = default;

void implement_t::add_default_passives()
{
    basic_ = add_passive(string_t("BASIC"), nullptr, basic_priority, true);
    stand_ = add_passive(string_t("STAND"), nullptr, stand_priority, true);
}

std::shared_ptr<implement_t> implement_t::duplicate() const
{
    std::unique_ptr<holder_t> copy = holder_->clone();
    if (!copy)
        return nullptr;
    return std::make_shared<implement_t>(*this, std::move(copy));
}

std::unique_ptr<locater_t> implement_t::add_event(const string_t& frame)
{
    if (frame.view().empty() || !holder_)
        return nullptr;
    return holder_->locate(weak_from_this(), frame.view());
}

std::unique_ptr<locater_t> implement_t::locater_by_index(std::int32_t index)
{
    if (index < 0 || std::size_t(index) >= entry_->point_names.size())
        return nullptr;
    return add_event(entry_->point_names[std::size_t(index)]);
}

void implement_t::set_render_callback(render_callback_t callback)
{
    render_callback = std::move(callback);
    holder_->set_render_callback(this, render_callback);
}

void implement_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    const double dt = state.advance_dt;
    update_pull();
    if (after_pose_ && !plays_returning()) {
        after_pose_->countdown -= dt;
        if (after_pose_->countdown <= 0)
            after_pose_.reset();
    }
    if (holder_->needs_fine_steps() && dt > fine_step) {
        const int steps = std::max(1, int(std::ceil(dt / fine_step)));
        for (int index = 0; index < steps; ++index)
            step(dt / steps);
    } else {
        step(dt);
    }
}

void implement_t::step(double dt)
{
    if (playing_)
        advance_motion(dt);
    if (!passives_dirty_ && !plays_returning() && !passives_.empty() && passives_.front().expired())
        restore_passive(false);
    holder_->advance(dt);
}

void implement_t::render(const render::params_t& params)
{
    holder_->render(params, alpha, *this);
}

} // namespace orvane::puppet
