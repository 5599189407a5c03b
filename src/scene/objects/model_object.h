#pragma once
// A scene object showing an X-file mesh through a field map of its own (its own copy of the
// mesh object), placed, coloured and animated from the base's channels every update.
#include "scene/objects/object.h"

#include <string>

namespace orvane::scene {
class CFieldMap;
class CModel;
} // namespace orvane::scene

namespace pellis {

class CModelObj : public CObject {
public:
    CModelObj();
    ~CModelObj() override;

    void Unload() override;
    bool Load(const char* name) override;
    void ClearAnimation() override { current_.clear(); }
    // A negative start applies a newly chosen animation that far into it at once.
    void PlayAnimation(const char* name, bool loop, double start) override;
    double GetAnimationLength(const char* name) override;
    // A negative dt: advance nothing, start a newly chosen animation -dt seconds into it.
    void Update(double dt) override;

    orvane::scene::CModel* model() const;

private:
    orvane::scene::CFieldMap* map_ = nullptr; // one count
    std::string current_;
    std::string requested_;
};

// A colour channel (0..1) as a byte: 255 at or above 1, 0 at or below 0, else rounded.
std::uint8_t color_byte(float channel);

} // namespace pellis
