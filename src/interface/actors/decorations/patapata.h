#pragma once
// Pictures that float beside an actor's head and flip through a short list every half second:
// the condition icons to its right and an emotion mark (the anger mark) to its left, both
// raised in proportion to the actor's height and sized by how large a cell looks on screen.
#include "core/advancer.h"
#include "device/d3d/draw/draw_bone.h"
#include "foundation/types/pre_shared.h"
#include "platform/d3dx/d3dx_math.h"

#include <memory>
#include <vector>

namespace orvane::core {
class core_t;
}

namespace orvane::render {
struct camera_info_t;
}

namespace orvane::widget {
class image_box_t;
}

namespace orvane::Interface {

class actor_t;

class patapata_images_t : public advancer::node_t,
                          public draw::has_children_t,
                          public pre_shared::enable_pre_shared_from_this<patapata_images_t> {
public:
    static constexpr draw::priority_id images_priority = 0x7FFF8000;
    static constexpr double flip_interval = 0.5;
    static constexpr double first_flip = -1.0;

    // Joins the core's advance and draw containers; an empty list never flips.
    patapata_images_t(std::weak_ptr<patapata_images_t> self, core::core_t& core,
                      const std::shared_ptr<actor_t>& actor, bool empty);

    void advance(const advancer::state_t& state) override;
    // The picture scale for the screen width of one cell.
    virtual float scale_of(float width) = 0;
    // The pictures' offset from the actor's screen point.
    virtual D3DXVECTOR2 offset_of(float scale, float height) = 0;
    virtual void next_image() = 0;
    void prepare(graphic::context_t& parent) override;

    // `image` replaces the one shown; held, it does not flip.
    void show(std::shared_ptr<widget::image_box_t> image, bool hold);

    std::weak_ptr<actor_t> actor;
    double timer;
    std::shared_ptr<widget::image_box_t> image;
    int screen_x = 0;
    int screen_y = 0;
    float last_scale = 0.0f;
    float last_height = 0.0f;
    core::core_t* core;
    // The camera the points are projected with: the frame in progress's.
    const render::camera_info_t* camera;

protected:
    // The ids in ascending order without repeats.
    static std::vector<int> sorted_ids(std::vector<int> ids);
    // The next id after `current` in the sorted list (wrapping), shown at once; `current` moves.
    void flip_to_next(const std::vector<int>& ids, int& current);

private:
    void place(actor_t& owner);
};

// One icon per condition of the unit, by image id, in ascending order.
class conditions_t : public patapata_images_t {
public:
    conditions_t(std::weak_ptr<conditions_t> self, core::core_t& core, const std::shared_ptr<actor_t>& actor,
                 const std::vector<int>& ids);

    float scale_of(float width) override;
    D3DXVECTOR2 offset_of(float scale, float height) override;
    void next_image() override;
    // A new list: the icon shown stays and flips on, unless it has gone from the list or stood
    // alone; then the next one shows at once.
    void set_ids(const std::vector<int>& ids);

    std::vector<int> ids;
    int current = 0;
};

// An emotion mark; `scale` is its size factor.
class manpu_t : public patapata_images_t {
public:
    manpu_t(std::weak_ptr<manpu_t> self, core::core_t& core, const std::shared_ptr<actor_t>& actor,
            const std::vector<int>& ids, float scale);

    float scale_of(float width) override;
    D3DXVECTOR2 offset_of(float scale, float height) override;
    void next_image() override;

    std::vector<int> ids;
    int current = 0;
    float scale;
    float ratio = 0.0f;
};

} // namespace orvane::Interface
