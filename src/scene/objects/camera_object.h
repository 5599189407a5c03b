#pragma once
// The object that steers the field camera: an orbit (target, yaw, pitch, distance) kept in the
// base's channels, approached by the field settings' camera at the follow rates every update.
// Target = pivot, rotation x pitch and y yaw, distance = scale z, follow rates = colour
// (target, yaw, pitch, distance), values[0] the id of the object followed.
#include "scene/objects/object.h"

#include <array>

namespace pellis {

class CCameraObj : public CObject {
public:
    CCameraObj();

    void SetOffset(float x, float y, float z) override { SetEye(D3DXVECTOR3(x, y, z)); }
    void SetOffset(const D3DXVECTOR3& eye) override { SetEye(eye); }
    D3DXVECTOR3* GetOffset() override { return GetEye(); }
    void Update(double dt) override;
    void SaveCamera() override;
    void RestoreCamera() override;

    virtual void SetFollowTarget(int id) { SetValue(0, id); }
    virtual int GetFollowTarget() { return values.empty() ? 0 : values[0]; }
    virtual void SetEye(float x, float y, float z) { SetEye(D3DXVECTOR3(x, y, z)); }
    // Orbits the target so that the eye stands at the point (not at the target itself).
    virtual void SetEye(const D3DXVECTOR3& eye);
    virtual void SetTarget(float x, float y, float z) { SetTarget(D3DXVECTOR3(x, y, z)); }
    virtual void SetTarget(const D3DXVECTOR3& target) { SetPivot(target); }
    virtual void SetDistance(float distance) { SetScale(scale_.x, scale_.y, distance); }
    virtual void SetFollowRates(float position, float yaw, float pitch, float distance)
    {
        SetFollowRates(D3DXVECTOR4(position, yaw, pitch, distance));
    }
    virtual void SetFollowRates(const D3DXVECTOR4& rates) { SetColor(rates); }
    // The eye derived from the orbit, in one vector every call overwrites.
    virtual D3DXVECTOR3* GetEye();
    virtual D3DXVECTOR3* GetTarget() { return GetPivot(); }
    virtual float* GetDistance() { return &GetScale()->z; }
    virtual D3DXVECTOR4* GetFollowRates() { return GetColor(); }
    virtual void SetLookOffset(float x, float y, float z) { SetLookOffset(D3DXVECTOR3(x, y, z)); }
    virtual void SetLookOffset(const D3DXVECTOR3& offset) { look_offset_ = offset; }
    virtual D3DXVECTOR3* GetLookOffset() { return &look_offset_; }
    // Takes the field settings' camera and rates as its own orbit.
    virtual void LoadFieldCamera();

private:
    D3DXVECTOR3 saved_target_{0, 0, 0};
    float saved_yaw_ = 0, saved_pitch_ = 0, saved_distance_ = 0;
    std::array<float, 6> saved_rates_{};
    D3DXVECTOR3 look_offset_{0, 0, 0};
};

// A camera object appended to the scene-object list (not loaded).
std::shared_ptr<CCameraObj> CreateCamera();

} // namespace pellis
