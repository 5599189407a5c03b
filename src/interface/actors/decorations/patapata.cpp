#include "interface/actors/decorations/patapata.h"

#include "core/core.h"
#include "core/view_rect.h"
#include "device/d3d/passes/render_pass_3d.h"
#include "interface/actors/actor/actor.h"
#include "ui/widget/boxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::Interface {

namespace {

constexpr double never = std::numeric_limits<double>::infinity();
// The view scale at which the pictures show at their drawn size.
constexpr double design_scale = 125.0 / 100.0;

D3DXVECTOR3 projected(const render::camera_info_t& camera, const D3DXVECTOR3& point)
{
    D3DXVECTOR3 out;
    D3DXVec3Project(&out, &point, &camera.viewport, nullptr, nullptr, &camera.view_projection);
    return out;
}

float view_scale_factor()
{
    return float(core::view_scale() * design_scale);
}

} // namespace

patapata_images_t::patapata_images_t(std::weak_ptr<patapata_images_t> self, core::core_t& core,
                                     const std::shared_ptr<actor_t>& actor, bool empty)
    : has_children_t(images_priority, 0.0f), enable_pre_shared_from_this(self), actor(actor),
      timer(empty ? never : first_flip), core(&core), camera(&core::camera_info())
{
    const std::shared_ptr<patapata_images_t> node(self);
    core.advancers.add(node);
    core.draws.add(node);
}

void patapata_images_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    timer -= state.dt;
    if (timer <= 0)
        next_image();
}

void patapata_images_t::show(std::shared_ptr<widget::image_box_t> shown, bool hold)
{
    timer = hold ? never : flip_interval;
    image = std::move(shown);
    children.add(image);
}

std::vector<int> patapata_images_t::sorted_ids(std::vector<int> ids)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

void patapata_images_t::flip_to_next(const std::vector<int>& ids, int& current)
{
    if (ids.empty())
        return;
    const auto after = std::upper_bound(ids.begin(), ids.end(), current);
    current = ids.size() == 1 ? ids.front() : (after == ids.end() ? ids.front() : *after);
    show(std::make_shared<widget::image_box_t>(std::uint32_t(current)), ids.size() == 1);
}

void patapata_images_t::prepare(graphic::context_t& parent)
{
    if (const std::shared_ptr<actor_t> owner = actor.lock())
        place(*owner);
    has_children_t::prepare(parent);
}

void patapata_images_t::place(actor_t& owner)
{
    if (!owner.puppet) {
        alpha = 0.0;
        return;
    }
    const puppet::implement_t& node = *owner.puppet->node_ptr;
    const float h = owner.height();
    const float w = float(owner.footprint - 1) * actor_t::cell_size;
    const D3DXVECTOR3 p(node.world_position[0], node.world_position[1], node.world_position[2]);
    const D3DXVECTOR3 a = projected(*camera, p);
    const D3DXVECTOR3 b = projected(*camera, p + D3DXVECTOR3(0.0f, h, 0.0f));
    const D3DXVECTOR3 c = projected(*camera, p + D3DXVECTOR3(0.0f, w, 0.0f));
    const D3DXVECTOR3 d = projected(*camera, p + D3DXVECTOR3(actor_t::cell_size, w, 0.0f));
    if (!(b.z > 0.0f && b.z < 1.0f)) {
        alpha = 0.0;
        return;
    }
    set_priority(images_priority, b.z);
    const float s = scale_of(std::fabs(d.x - c.x));
    // Ties go to the even pixel, as the default rounding mode has it.
    const int x = int(std::nearbyint(a.x));
    const int y = int(std::nearbyint(a.y));
    if (s != last_scale || h != last_height || x != screen_x || y != screen_y) {
        last_scale = s;
        last_height = h;
        screen_x = x;
        screen_y = y;
        const D3DXVECTOR2 o = offset_of(s, h);
        const double view = core::view_scale();
        const core::view_rect_t& origin = core::view_rect();
        auto matrix = std::make_shared<D3DXMATRIXA16>();
        D3DXMatrixScaling(matrix.get(), s, s, 1.0f);
        matrix->_41 = float((x - origin.left) / view) + o.x;
        matrix->_42 = float((y - origin.top) / view) + o.y;
        transform = std::move(matrix);
    }
    alpha = node.opacity;
}

conditions_t::conditions_t(std::weak_ptr<conditions_t> self, core::core_t& core, const std::shared_ptr<actor_t>& actor,
                           const std::vector<int>& list)
    : patapata_images_t(self, core, actor, list.empty()), ids(sorted_ids(list))
{
    next_image();
}

float conditions_t::scale_of(float width)
{
    return width * (1.0f / 128.0f) / view_scale_factor();
}

D3DXVECTOR2 conditions_t::offset_of(float scale, float height)
{
    return {scale * 5.0f * 10.0f, -height * scale * 22.5f};
}

void conditions_t::next_image()
{
    flip_to_next(ids, current);
}

void conditions_t::set_ids(const std::vector<int>& list)
{
    ids = sorted_ids(list);
    if (timer > 1.0 || !std::binary_search(ids.begin(), ids.end(), current)) {
        timer = first_flip;
        next_image();
    }
}

manpu_t::manpu_t(std::weak_ptr<manpu_t> self, core::core_t& core, const std::shared_ptr<actor_t>& actor,
                 const std::vector<int>& list, float scale)
    : patapata_images_t(self, core, actor, list.empty()), ids(sorted_ids(list)), scale(scale)
{
    next_image();
}

float manpu_t::scale_of(float width)
{
    ratio = scale / 80.0f;
    return ratio * width / view_scale_factor();
}

D3DXVECTOR2 manpu_t::offset_of(float s, float height)
{
    // A mark of no size stays on the actor's point.
    const float d = ratio == 0.0f ? 0.0f : s / (ratio * 96.0f);
    return {d * -5.0f * 7.0f, -height * d * 22.5f};
}

void manpu_t::next_image()
{
    flip_to_next(ids, current);
}

} // namespace orvane::Interface
