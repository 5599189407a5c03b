// A sprite's current frame standing in the 3D scene: every cell a screen quad of the size the
// perspective gives the sprite's point, with depths taken from points of the scene so that the
// scene's depth buffer hides or shows it, optionally lit by the scene's lights.
#include "scene/sprite/sprite.h"
#include "scene/sprite/sprite_lighting.h"
#include "scene/sprite/sprite_turn.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/d3d_failure.h"
#include "device/d3d/draw/screen_vertex.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/settings/settings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace orvane::scene {

namespace {

// How far a depth point's z moves with its height, and how far each later cell of a frame
// stands in front of the one before, both times the sprite's depth spacing.
constexpr float depth_rise = 0.15f;
constexpr float depth_step = 1.75f;

struct lit_vertex_t {
    D3DXVECTOR3 position, normal;
    float u, v;
};
constexpr DWORD lit_vertex_fvf = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1;

struct screen_point_t {
    float x = 0, y = 0, depth = 0, rhw = 0;
    bool on_screen = false; // in front of the eye and within the viewport's depth range
};

// The device record's scene-to-screen as the cells use it.
class scene_screen_t {
public:
    explicit scene_screen_t(const D3DApp& app) : app_(app) {}

    screen_point_t project(const D3DXVECTOR3& point) const
    {
        D3DXVECTOR4 h;
        D3DXVec3Transform(&h, &point, &app_.screen);
        screen_point_t out;
        if (h.w <= 0)
            return out; // at or behind the eye: no place on the screen
        out.rhw = 1 / h.w;
        out.x = h.x * out.rhw;
        out.y = h.y * out.rhw;
        out.depth = h.z * out.rhw;
        out.on_screen = out.depth >= app_.viewport.MinZ && out.depth <= app_.viewport.MaxZ;
        return out;
    }

    // A point's depth, its z first moved by its height and by the cell's place in the frame.
    screen_point_t depth_at(D3DXVECTOR3 point, float spacing, int cell_index) const
    {
        point.z += depth_rise * spacing * point.y - depth_step * spacing * float(cell_index);
        return project(point);
    }

    // The screen point back in the scene, or none without an inverse.
    bool unproject(float x, float y, float depth, D3DXVECTOR3& out) const
    {
        if (!app_.has_screen_inverse)
            return false;
        const D3DXVECTOR3 screen(x, y, depth);
        D3DXVec3TransformCoord(&out, &screen, &app_.screen_inverse);
        return true;
    }

private:
    const D3DApp& app_;
};

// The corners of one cell as strip rows from the top: 2 rows, or 3 when an upright quad is
// split at its point.
struct cell_quad_t {
    TVertex vertices[6];
    int rows = 2;

    std::span<TVertex> used() { return {vertices, std::size_t(rows) * 2}; }
    std::span<TVertex, 4> quad() { return std::span<TVertex, 4>(vertices, 4); }
};

void set_row(cell_quad_t& q, int row, float left, float right, float y, float u_left, float u_right, float v,
             const screen_point_t& depth, float rhw, D3DCOLOR colour)
{
    q.vertices[2 * row] = {left, y, depth.depth, rhw, colour, u_left, v};
    q.vertices[2 * row + 1] = {right, y, depth.depth, rhw, colour, u_right, v};
}

// The lower corners never sink behind the ground: the plane through the sprite's point, met by
// the lines from the eye through them.
void clamp_to_ground(cell_quad_t& q, const scene_screen_t& screen, const D3DXVECTOR3& point, const D3DXVECTOR3& eye)
{
    D3DXPLANE ground;
    const D3DXVECTOR3 up(0, 1, 0);
    D3DXPlaneFromPointNormal(&ground, &point, &up);
    for (TVertex& corner : q.used().last(2)) {
        D3DXVECTOR3 in_scene, on_ground;
        if (!screen.unproject(corner.x, corner.y, corner.z, in_scene) ||
            !D3DXPlaneIntersectLine(&on_ground, &ground, &eye, &in_scene))
            continue;
        const screen_point_t met = screen.project(on_ground);
        if (met.rhw > 0)
            corner.z = std::min(corner.z, met.depth);
    }
}

// The device states the 3D draw changes, put back when it ends.
class kept_states_t {
public:
    kept_states_t(IDirect3DDevice9& device, bool lit) : device_(device), lit_(lit)
    {
        device.GetSamplerState(0, D3DSAMP_MIPFILTER, &mip_filter_);
        device.GetRenderState(D3DRS_CULLMODE, &cull_);
        if (lit)
            device.GetMaterial(&material_);
    }
    ~kept_states_t()
    {
        device_.SetSamplerState(0, D3DSAMP_MIPFILTER, mip_filter_);
        device_.SetRenderState(D3DRS_CULLMODE, cull_);
        if (lit_)
            device_.SetMaterial(&material_);
    }
    kept_states_t(const kept_states_t&) = delete;
    kept_states_t& operator=(const kept_states_t&) = delete;

private:
    IDirect3DDevice9& device_;
    bool lit_;
    DWORD mip_filter_ = D3DTEXF_NONE, cull_ = D3DCULL_CCW;
    D3DMATERIAL9 material_{};
};

} // namespace

void ISprite::Draw3D(int pass)
{
    drawn = true;
    IDirect3DDevice9* device = D3D_GetDevice();
    const D3DApp* app = D3D_GetApp();
    // A singular camera or viewport has no screen to place the sprite on.
    if (!data || !device || !app || !app->has_screen_inverse)
        return;
    const scene_screen_t screen(*app);
    const bool lit = (flags & flag_lit) != 0;
    const bool upright = (flags & (flag_upright | flag_ground_clamp)) != 0;
    const bool mirror_x = (flags & flag_mirror_x) != 0, mirror_y = (flags & flag_mirror_y) != 0;
    const D3DXVECTOR3 point(x + offset3d[0], y + offset3d[1], z + offset3d[2]);

    kept_states_t kept(*device, lit);
    D3DXVECTOR3 normal(0, 0, 0);
    if (lit) {
        const D3DMATERIAL9 material = sprite_material(color, light_factor);
        device->SetMaterial(&material);
        normal = sprite_normal(*device, point, app->eye);
    }
    DWORD min_filter = D3DTEXF_NONE;
    device->GetSamplerState(0, D3DSAMP_MINFILTER, &min_filter);
    const bool mip = settings.mip_map != 0 && min_filter > D3DTEXF_POINT;
    device->SetSamplerState(0, D3DSAMP_MIPFILTER, mip ? ((flags & flag_point_mip) ? D3DTEXF_POINT : D3DTEXF_LINEAR) : D3DTEXF_NONE);
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);

    const bool any_depth = (flags & flag_any_depth) != 0;
    const D3DXVECTOR3 pulled = point - app->view_direction * camera_pull;
    bool centre_fixed = false;
    float centre_x = 0, centre_y = 0;
    int index = -1;
    for (const sprite_cell_t& c : data->cells) {
        if (std::int32_t(c.id) != cell)
            continue;
        ++index; // every cell of the frame counts, also those of other passes
        if (c.texture >= data->textures.size())
            continue;
        const int own = data->texture_blends[c.texture];
        const int mode = blend == 5 || own == 2 || own == 3 ? own : blend;
        if (pass == 5 ? own >= 5 : mode != pass)
            continue;

        const screen_point_t at = screen.project(point);
        if (at.rhw <= 0 || (!at.on_screen && !any_depth))
            continue;
        D3DTexture* texture = data->textures[c.texture];
        const float width = float(c.right - c.left), height = float(c.bottom - c.top);
        float u_left = texture->u(float(c.left)), u_right = texture->u(float(c.right));
        float v_top = texture->v(float(c.top)), v_bottom = texture->v(float(c.bottom));
        float ax = width != 0 ? -float(c.offset_x) / width - 0.5f : -0.5f;
        float ay = height != 0 ? -float(c.offset_y) / height - 0.5f : -0.5f;
        if (mirror_x) {
            ax = -ax;
            std::swap(u_left, u_right);
        }
        if (mirror_y) {
            ay = -ay;
            std::swap(v_top, v_bottom);
        }
        const float left = -ax - 0.5f, right = 0.5f - ax, upper = -ay - 0.5f, lower = 0.5f - ay;
        const float f = at.rhw * app->projection_scale / pixels_per_unit;
        const float screen_left = at.x + left * f * width * scale[0], screen_right = at.x + right * f * width * scale[0];
        const float screen_top = at.y + upper * f * height * scale[1], screen_bottom = at.y + lower * f * height * scale[1];

        const bool cell_scaled = c.scale[0] != 1 || c.scale[1] != 1;
        const bool cell_turned = c.rotation[0] != 0 || c.rotation[1] != 0 || c.rotation[2] != 0;
        const bool turned = cell_turned || cell_scaled || rotation != 0;
        const float board_height = height / pixels_per_unit * scale[1];
        cell_quad_t q;
        if (upright) {
            D3DXVECTOR3 top(pulled.x, pulled.y - upper * board_height, pulled.z), middle = pulled;
            D3DXVECTOR3 bottom(pulled.x, pulled.y,
                               pulled.z - (1 - std::abs(app->view_direction.y)) * std::numbers::pi_v<float> * lower * board_height);
            if (cell_scaled) {
                const float middle_y = pulled.y - (upper + lower) / 2 * board_height;
                for (D3DXVECTOR3* p : {&top, &middle, &bottom})
                    p->y = middle_y + (p->y - middle_y) * c.scale[1];
            }
            const screen_point_t a = screen.depth_at(top, depth_spacing, index);
            const screen_point_t m = screen.depth_at(middle, depth_spacing, index);
            const float t = -upper; // the point's place between the rows
            const bool split = t > 0 && t < 1 && !turned;
            const screen_point_t b = split ? screen.depth_at(bottom, depth_spacing, index) : m;
            if (!any_depth && (!a.on_screen || !m.on_screen || !b.on_screen))
                continue;
            if (split) {
                q.rows = 3;
                set_row(q, 0, screen_left, screen_right, screen_top, u_left, u_right, v_top, a, m.rhw, color);
                set_row(q, 1, screen_left, screen_right, screen_top + t * (screen_bottom - screen_top), u_left, u_right,
                        v_top + t * (v_bottom - v_top), m, m.rhw, color);
                set_row(q, 2, screen_left, screen_right, screen_bottom, u_left, u_right, v_bottom, b, m.rhw, color);
            } else {
                set_row(q, 0, screen_left, screen_right, screen_top, u_left, u_right, v_top, a, a.rhw, color);
                set_row(q, 1, screen_left, screen_right, screen_bottom, u_left, u_right, v_bottom, m, a.rhw, color);
            }
        } else {
            // Both depth points at the pulled point's height once (see the README).
            const screen_point_t a =
                screen.depth_at(D3DXVECTOR3(pulled.x, pulled.y - upper * board_height, pulled.z), depth_spacing, index);
            const screen_point_t b =
                screen.depth_at(D3DXVECTOR3(pulled.x, pulled.y - lower * board_height, pulled.z), depth_spacing, index);
            if (!any_depth && (!a.on_screen || !b.on_screen))
                continue;
            set_row(q, 0, screen_left, screen_right, screen_top, u_left, u_right, v_top, a, a.rhw, color);
            set_row(q, 1, screen_left, screen_right, screen_bottom, u_left, u_right, v_bottom, b, a.rhw, color);
        }
        if ((flags & flag_ground_clamp) && point.y < app->eye.y)
            clamp_to_ground(q, screen, point, app->eye);

        if (turned) {
            const auto corners = q.quad();
            if (cell_scaled || cell_turned) {
                const float mx = (corners[0].x + corners[3].x) / 2, my = (corners[0].y + corners[3].y) / 2;
                for (TVertex& v : corners) {
                    v.x = mx + (v.x - mx) * c.scale[0];
                    v.y = my + (v.y - my) * c.scale[1];
                }
                turn_cell(corners, cell_turn_angles(c, mirror_x, mirror_y));
            }
            if (rotation != 0) {
                if (!centre_fixed) {
                    centre_fixed = true;
                    centre_x = at.x;
                    centre_y = std::isnan(rotation_centre_y)
                                   ? (screen_top + screen_bottom) / 2
                                   : at.y + (mirror_y ? rotation_centre_y : -rotation_centre_y) * f * scale[1];
                }
                turn_about(corners, centre_x, centre_y, rotation);
            }
        }
        if ((color >> 24) == 0)
            continue;
        if (const HRESULT bound = device->SetTexture(0, texture->texture); FAILED(bound))
            d3d::log_failure("D3D_SetTexture", bound);
        const std::span<TVertex> strip = q.used();
        const UINT triangles = UINT(strip.size() - 2);
        if (!lit) {
            device->SetFVF(TVERTEX_FVF);
            device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, triangles, strip.data(), sizeof(TVertex));
            continue;
        }
        // Lit: the corners taken back into the scene, all facing along the sprite's normal.
        lit_vertex_t vertices[6];
        for (std::size_t i = 0; i < strip.size(); ++i)
            vertices[i] = {D3DXVECTOR3(strip[i].x, strip[i].y, strip[i].z), normal, strip[i].tu, strip[i].tv};
        if (!D3DXVec3UnprojectArray(&vertices[0].position, sizeof(lit_vertex_t), &vertices[0].position, sizeof(lit_vertex_t),
                                    &app->viewport, &app->projection, &app->view, &app->world, UINT(strip.size())))
            continue;
        device->SetFVF(lit_vertex_fvf);
        device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, triangles, vertices, sizeof(lit_vertex_t));
    }
}

} // namespace orvane::scene
