// The model holder's turning, placement, drawn flag, locators and loading.
#include "scene/puppet/model_holder.h"

#include "device/d3d/draw/graphic_scopes.h"
#include "device/d3d/mesh/d3dobject.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/files/file_find.h"
#include "foundation/files/path_table.h"
#include "foundation/log/log.h"
#include "foundation/runtime/numeric.h"
#include "foundation/settings/settings.h"
#include "platform/d3dx/d3dx_quaternion.h"
#include "scene/field/field_map.h"
#include "scene/field/xfile_extend.h"

#include <cmath>
#include <filesystem>
#include <optional>

namespace orvane::puppet {

namespace {

using scene::CModel;

constexpr float place_two_pi = 6.2831855f;
constexpr float pi_f = 3.1415927f;
// Closer than a tenth of a degree, the turn snaps to the direction.
constexpr float turn_snap = 0.0017453292f;
constexpr int mesh_folder = 21;

// The signed difference brought into [-pi, pi).
float signed_angle(float angle) { return wrap_to_period(angle + pi_f, place_two_pi) - pi_f; }

bool differs(float a, float b) { return !(a == b); }

} // namespace

void model_t::advance(double dt)
{
    if (!model_)
        return;
    update(playing_ && dt > 0 ? dt : 0);
    if (std::isnan(yaw_)) {
        yaw_ = direction;
        return;
    }
    if (yaw_ == direction)
        return;
    const float difference = signed_angle(direction - yaw_);
    yaw_ += float(dt) * difference * turn_rate_;
    if (std::fabs(signed_angle(direction - yaw_)) < turn_snap)
        yaw_ = direction;
}

void model_t::place(const render::params_t* /*params*/, const float position[3], const float scale[2],
                    const float /*extra*/[3], std::uint32_t colour)
{
    if (!model_)
        return;
    if (std::isnan(yaw_))
        yaw_ = direction;
    bool changed = false;
    if (differs(position[0], placed_position_[0]) || differs(position[1], placed_position_[1]) ||
        differs(position[2], placed_position_[2]) || differs(scale[0], placed_scale_[0]) ||
        differs(scale[1], placed_scale_[1]) || differs(yaw_, placed_yaw_)) {
        std::copy(position, position + 3, placed_position_);
        std::copy(scale, scale + 2, placed_scale_);
        placed_yaw_ = yaw_;
        D3DXMATRIX scaling, turning, moving, world;
        D3DXMatrixScaling(&scaling, scale[0], scale[1], scale[0]);
        D3DXMatrixRotationYawPitchRoll(&turning, yaw_ + pi_f, 0, 0);
        D3DXMatrixTranslation(&moving, position[0], position[1], position[2]);
        D3DXMatrixMultiply(&world, &scaling, &turning);
        D3DXMatrixMultiply(&world, &world, &moving);
        model_->SetMatrix(world);
        changed = true;
    }
    const auto alpha = std::int32_t(colour >> 24);
    // The field's model groups are drawn before the puppets' render calls: marked here, the
    // model shows in the frame it is first placed in.
    mark_drawn(alpha);
    if (alpha != placed_alpha_) {
        placed_alpha_ = alpha;
        if (model_->mesh)
            model_->mesh->SetAlpha(alpha);
        changed = true;
    }
    if (changed)
        model_->Update(0, nullptr);
}

void model_t::render(const render::params_t& /*params*/, std::int32_t alpha, render_param_t& /*node*/)
{
    if (model_)
        mark_drawn(alpha);
}

void model_t::mark_drawn(std::int32_t alpha)
{
    model_->flags = alpha > 0 ? model_->flags | CModel::drawn : model_->flags & ~CModel::drawn;
}

std::unique_ptr<locater_t> model_t::locate(std::weak_ptr<implement_t> owner, std::string_view frame)
{
    if (!model_ || !model_->mesh || !model_->mesh->root)
        return nullptr;
    const D3DXFRAME* found = D3DXFrameFind(model_->mesh->root, std::string(frame).c_str());
    if (!found)
        return nullptr;
    return std::make_unique<model_locater_t>(std::move(owner), static_cast<const d3d::frame_t*>(found));
}

D3DXMATRIX model_locater_t::matrix()
{
    if (owner_.expired())
        return *graphic::identity_matrix();
    return frame_->combined;
}

D3DXVECTOR3 model_locater_t::position()
{
    const D3DXMATRIX world = matrix();
    const D3DXVECTOR3 origin(0, 0, 0);
    D3DXVec3TransformCoord(&position_, &origin, &world);
    return position_;
}

D3DXVECTOR3 model_locater_t::forward()
{
    const D3DXMATRIX world = matrix();
    const D3DXVECTOR3 ahead(0, 0, -1);
    D3DXVec3TransformNormal(&forward_, &ahead, &world);
    return forward_;
}

bool model_locater_t::decompose(D3DXVECTOR3& scale, D3DXQUATERNION& rotation, D3DXVECTOR3& translation)
{
    if (!owner_.expired() && SUCCEEDED(D3DXMatrixDecompose(&scale_, &rotation_, &translation_, &frame_->combined))) {
        scale = scale_;
        rotation = rotation_;
        translation = translation_;
        return true;
    }
    scale_ = scale = D3DXVECTOR3(1, 1, 1);
    rotation_ = rotation = D3DXQUATERNION(0, 0, 0, 1);
    translation_ = translation = D3DXVECTOR3(0, 0, 0);
    return false;
}

void model_locater_t::refresh_parts()
{
    D3DXVECTOR3 scale, translation;
    D3DXQUATERNION rotation;
    decompose(scale, rotation, translation);
}

D3DXVECTOR3 model_locater_t::scale()
{
    refresh_parts();
    return scale_;
}

D3DXQUATERNION model_locater_t::rotation()
{
    refresh_parts();
    return rotation_;
}

D3DXVECTOR3 model_locater_t::translation()
{
    refresh_parts();
    return translation_;
}

CModel* load_model_file(const std::string& path, std::int32_t unique)
{
    D3DTextureLoadSettings& textures = D3D_TextureLoadSettings();
    const UINT mip_levels = textures.mip_levels;
    textures.mip_levels = settings.mip_map != 0 ? 3 : 1;
    auto* loader = new scene::CFieldMap();
    std::optional<scene::CXFileExtend> text;
    // A missing text, or a faulty one (its error is in the log), binds every material plain; a
    // model without one is no fault, so it is looked for before it is read.
    const std::string side = std::filesystem::path(path).replace_extension("txt").string();
    pak_find_record_a found;
    if (!find_first_file_any(side, &found, nullptr) || !text.emplace().Load(side.c_str()))
        text.reset();
    CModel* model = nullptr;
    CModel* loaded = loader->Load(path.c_str(), text ? &*text : nullptr, nullptr, nullptr, unique == 1);
    if (loaded && loader->model == loaded) {
        model = loaded;
        model->AddRef();
        // The puppet draws it, after the floor's pieces.
        model->flags &= ~(CModel::drawn | CModel::animated | CModel::field_part);
    }
    loader->Release();
    textures.mip_levels = mip_levels;
    return model;
}

CModel* load_model(const basic_string_t<char>& name, std::int32_t unique)
{
    const char* resolved = resolve_resource_path(data_path_table, mesh_folder, name.chars());
    CModel* model = resolved ? load_model_file(resolved, unique) : nullptr;
    if (!model)
        log_printf("%s: %s does not load.", "puppet::load_model", name.chars());
    return model;
}

} // namespace orvane::puppet
