#include "scene/objects/camera_object.h"

#include <cmath>

namespace pellis {

using orvane::graphic::raw_camera_t;

CCameraObj::CCameraObj()
{
    param.kind = object_camera;
}

void CCameraObj::SetEye(const D3DXVECTOR3& eye)
{
    const D3DXVECTOR3 d = *GetTarget() - eye;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    SetDistance(distance);
    SetRotation(std::atan2(d.x, d.z), std::asin(-d.y / distance), 0.0f);
}

D3DXVECTOR3* CCameraObj::GetEye()
{
    static D3DXVECTOR3 eye;
    D3DXMATRIX back, pitch, yaw, to_target;
    D3DXMatrixTranslation(&back, 0, 0, -*GetDistance());
    D3DXMatrixRotationX(&pitch, rotation_.x);
    D3DXMatrixRotationY(&yaw, rotation_.y);
    const D3DXVECTOR3& target = *GetTarget();
    D3DXMatrixTranslation(&to_target, target.x, target.y, target.z);
    const D3DXMATRIX placement = back * pitch * yaw * to_target;
    const D3DXVECTOR3 origin(0, 0, 0);
    D3DXVec3TransformCoord(&eye, &origin, &placement);
    return &eye;
}

void CCameraObj::Update(double dt)
{
    if (!(flags & active))
        return;
    raw_camera_t goal;
    const D3DXVECTOR3 look = *GetTarget() + *GetLookOffset();
    goal[raw_camera_t::x] = look.x;
    goal[raw_camera_t::y] = look.y;
    goal[raw_camera_t::z] = look.z;
    goal[raw_camera_t::yaw] = rotation_.y;
    goal[raw_camera_t::pitch] = rotation_.x;
    goal[raw_camera_t::distance] = *GetDistance();
    const D3DXVECTOR4& rates = *GetFollowRates();
    field_setting().follow_rates = {rates.x, rates.x, rates.x, rates.y, rates.z, rates.w};
    field_setting().ApproachCamera(goal, dt);
}

void CCameraObj::SaveCamera()
{
    const raw_camera_t& camera = field_setting().camera;
    saved_target_ = D3DXVECTOR3(camera[raw_camera_t::x], camera[raw_camera_t::y], camera[raw_camera_t::z]);
    saved_yaw_ = camera[raw_camera_t::yaw];
    saved_pitch_ = camera[raw_camera_t::pitch];
    saved_distance_ = camera[raw_camera_t::distance];
    saved_rates_ = field_setting().follow_rates;
}

void CCameraObj::RestoreCamera()
{
    SetTarget(saved_target_);
    SetRotation(saved_yaw_, saved_pitch_, 0.0f);
    SetDistance(saved_distance_);
    SetFollowRates(saved_rates_[raw_camera_t::x], saved_rates_[raw_camera_t::yaw], saved_rates_[raw_camera_t::pitch],
                   saved_rates_[raw_camera_t::distance]);
}

void CCameraObj::LoadFieldCamera()
{
    const raw_camera_t& camera = field_setting().camera;
    const std::array<float, 6>& rates = field_setting().follow_rates;
    SetTarget(camera[raw_camera_t::x], camera[raw_camera_t::y], camera[raw_camera_t::z]);
    SetRotation(camera[raw_camera_t::yaw], camera[raw_camera_t::pitch], 0.0f);
    SetDistance(camera[raw_camera_t::distance]);
    SetFollowRates(rates[raw_camera_t::x], rates[raw_camera_t::yaw], rates[raw_camera_t::pitch],
                   rates[raw_camera_t::distance]);
}

std::shared_ptr<CCameraObj> CreateCamera()
{
    auto camera = std::make_shared<CCameraObj>();
    scene_objects().push_back(camera);
    return camera;
}

} // namespace pellis
