#pragma once
// A scene object showing an animated sprite standing in the 3D scene, its direction-specific
// animation chosen by its yaw against the field camera's.
#include "scene/objects/object.h"

#include <memory>
#include <string>

namespace orvane::scene {
class ISprite;
}

namespace pellis {

class CSpriteObj : public CObject {
public:
    CSpriteObj();
    ~CSpriteObj() override;

    void Unload() override;
    bool Load(const char* name) override;
    void ClearAnimation() override { current_.clear(); }
    // `name` may be a directional pattern ("RUN_%d").
    void PlayAnimation(const char* name, bool loop, double start) override;
    double GetAnimationLength(const char* name) override;
    void Update(double dt) override;
    void Draw(int pass, int group) override;

    orvane::scene::ISprite* sprite() const { return sprite_.get(); }
    // The facing last chosen, radians.
    float facing() const { return facing_; }

private:
    std::unique_ptr<orvane::scene::ISprite> sprite_;
    float facing_ = 0;
    std::string current_;
    std::string requested_;
    int draw_group_ = 0;
};

} // namespace pellis
