#pragma once
// The radar: the floor's explored map with a dot for every unit whose marker may show, and rings
// ("pings") that draw the eye to some kinds of units. Mode 1 is off, 2 a small map in the
// display's bottom-right corner, 3 the whole floor scaled to fit and centred.
#include "core/advancer.h"
#include "core/draw_node.h"
#include "platform/d3d9/d3d9_types.h"
#include "platform/d3dx/d3dx_math.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class D3DTexture;

namespace orvane::Interface {

class actor_t;
class actor_stage_t;

class radar_t : public draw::node_t, public advancer::node_t {
public:
    static constexpr draw::priority_id radar_priority = 0x7fff8009;
    static constexpr int display_kinds = 14;
    static constexpr std::int32_t unlimited_pings = 2147483647;

    // The atlas quarters of "battle\radar": the ping ring, then three dot icons.
    enum class icon_t { none, ring, top_right, bottom_left, bottom_right };
    struct dot_kind_t {
        D3DCOLOR colour;
        float size; // cells
        std::int32_t ping_limit;
        icon_t icon;
        bool blinks;
    };
    // By marker display kind.
    static const std::array<dot_kind_t, display_kinds>& dot_kinds();

    struct ping_t {
        std::weak_ptr<actor_t> actor;
        double age;
        D3DXVECTOR3 position;
        const dot_kind_t* kind;
    };
    struct vertex_t {
        float x, y, z, rhw;
        D3DCOLOR colour;
        float u, v;
    };
    // Where the map lies on the back buffer: its top-left corner and one cell's side, in pixels.
    struct layout_t {
        float left, top, cell;
    };

    // Reads its configuration once (btConfig 73-75).
    explicit radar_t(actor_stage_t& owner);

    // 0 is taken as 2. Mode 3 fits the whole floor; leaving mode 1 redraws the map's picture,
    // which was not kept up to date meanwhile.
    void set_mode(std::int32_t mode);
    void advance(const advancer::state_t& state) override;
    void draw(graphic::context_t& context) override;

    // This frame's dots and pings on the map at `layout`, as quads of the atlas.
    void build_geometry(const layout_t& layout);

    actor_stage_t& owner;
    bool hidden = false;
    std::int32_t mode = 1;
    float zoom = 0;
    double tick = 10.0; // the first frame drawn is a tick
    double run_time = 0;
    float mini_zoom;
    float full_cap;
    float full_fraction;
    std::array<std::int32_t, display_kinds> ping_counts{};
    std::shared_ptr<D3DTexture> texture;
    bool texture_looked_up = false;
    std::int32_t actors_version = -1;
    std::vector<std::weak_ptr<actor_t>> actors;
    std::deque<ping_t> pings;
    std::vector<vertex_t> vertices;
    std::vector<std::uint16_t> indices;

private:
    // Draws the floor's map picture when there is one; where it lies either way.
    layout_t draw_map();
    void refresh_actors();
    void add_quad(float left, float top, float right, float bottom, D3DCOLOR colour, icon_t icon);
    void submit();
};

} // namespace orvane::Interface
