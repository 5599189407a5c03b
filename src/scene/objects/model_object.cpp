#include "scene/objects/model_object.h"

#include "device/d3d/mesh/d3dobject.h"
#include "platform/d3dx/d3dx_quaternion.h"
#include "scene/field/field_map.h"
#include "scene/field/model.h"
#include "scene/objects/field_map_load.h"

#include <cmath>

namespace pellis {
namespace {

using orvane::scene::CFieldMap;
using orvane::scene::CModel;

void ignore_event(D3DObject*, const char*, void*, std::uintptr_t) {}

} // namespace

std::uint8_t color_byte(float channel)
{
    if (channel >= 1.0f)
        return 255;
    if (channel <= 0.0f)
        return 0;
    return static_cast<std::uint8_t>(std::trunc(channel * 255.0f + 0.5f));
}

CModelObj::CModelObj()
{
    param.kind = object_model;
}

CModelObj::~CModelObj()
{
    Unload();
}

CModel* CModelObj::model() const
{
    return map_ ? map_->model : nullptr;
}

void CModelObj::Unload()
{
    if (map_)
        map_->Release();
    map_ = nullptr;
}

bool CModelObj::Load(const char* name)
{
    Unload();
    CFieldMap* map = load_field_map(name, {.unique = true});
    if (!map)
        return false;
    map_ = map;
    // Only this object advances the model.
    map_->model->flags &= ~CModel::animated;
    return true;
}

void CModelObj::PlayAnimation(const char* name, bool loop, double start)
{
    requested_ = name ? name : "";
    if (CModel* m = model(); m && m->mesh)
        m->mesh->flags = (m->mesh->flags & ~D3DObject::animation_mode_mask) |
                         (loop ? D3DObject::animation_loop : D3DObject::animation_once);
    Update(-start);
}

double CModelObj::GetAnimationLength(const char* name)
{
    CModel* m = model();
    if (!m || !m->mesh)
        return 0;
    return m->mesh->GetAnimationPeriod(name ? m->mesh->FindAnimation(name) : m->mesh->current_set);
}

void CModelObj::Update(double dt)
{
    CModel* m = model();
    if (!(flags & active) || !m)
        return;
    const double step = speed_ * std::max(0.0, dt);
    const double start = std::fabs(dt);
    D3DObject* mesh = m->mesh;
    if (mesh && mesh->controller && !requested_.empty() && current_ != requested_) {
        const int set = mesh->FindAnimation(requested_.c_str());
        mesh->SetAnimation(set, current_.empty() ? 0.0 : 0.2);
        if (start > 0)
            m->Update(start, nullptr);
        current_ = requested_;
    }
    if (mesh) {
        mesh->event_callback = ignore_event;
        mesh->event_user = reinterpret_cast<std::uintptr_t>(this);
    }
    const float k = param.size_factor;
    D3DXMATRIX scaling, placement;
    D3DXMatrixScaling(&scaling, k * scale_.x, k * scale_.y, k * scale_.z);
    D3DXQUATERNION turn;
    D3DXQuaternionRotationYawPitchRoll(&turn, rotation_.y, rotation_.x, rotation_.z);
    const D3DXVECTOR3 at = position_ + offset_ + D3DXVECTOR3(0, param.lift, 0);
    D3DXMatrixAffineTransformation(&placement, 1.0f, &pivot_, &turn, &at);
    m->SetMatrix(scaling * placement);
    if (mesh)
        mesh->SetAlpha(color_byte(color_.w));
    m->Update(step, nullptr);
}

} // namespace pellis
