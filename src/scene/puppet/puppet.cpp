#include "scene/puppet/puppet.h"

#include "core/core.h"
#include "core/has_3d.h"
#include "scene/puppet/effect_holder.h"

#include <cstdio>

namespace orvane::puppet {

namespace {

core::core_t* advance_host_of(core::has_3d_implement_t* scene) { return scene ? scene->core : nullptr; }

string_t effect_name(std::int32_t effect_id)
{
    char name[32];
    std::snprintf(name, sizeof name, ".EFFECT_%d", effect_id);
    return string_t(name);
}

// The containers keep weak entries; the handles they answer are dropped at once.
void register_node(const std::shared_ptr<implement_t>& node)
{
    if (node->advance_host)
        node->advance_host->advancers.add(node);
    if (node->scene)
        node->scene->renders.add(node);
}

} // namespace

puppet_t::puppet_t(core::has_3d_implement_t* scene, std::int32_t category, const string_t& name, float size,
                   bool fast_turn, bool detached)
    : node(std::make_shared<implement_t>(this, advance_host_of(scene), scene, category, name, size, fast_turn)),
      node_ptr(node.get())
{
    if (!detached)
        register_node(node);
}

puppet_t::puppet_t(core::has_3d_implement_t* scene, std::int32_t effect_id, bool overlay_off, std::int32_t variant,
                   float size, float parameter1, float parameter2, bool detached)
    : node(std::make_shared<implement_t>(
          this, advance_host_of(scene), scene, 'E', effect_name(effect_id), size,
          std::make_unique<effect_t>(effect_id, overlay_off, variant, parameter1, parameter2), false)),
      node_ptr(node.get())
{
    node_ptr->invert_revision = 0;
    if (!detached)
        register_node(node);
}

puppet_t::puppet_t(std::shared_ptr<implement_t> copy) : node(std::move(copy)), node_ptr(node.get())
{
    node_ptr->owner = this;
}

std::shared_ptr<puppet_t> make_puppet(const puppet_t& source)
{
    std::shared_ptr<implement_t> copy = source.node_ptr->duplicate();
    if (!copy)
        return nullptr;
    std::shared_ptr<puppet_t> handle(new puppet_t(std::move(copy)));
    register_node(handle->node);
    return handle;
}

} // namespace orvane::puppet
