#pragma once
// A locator that stays at one point.
#include "scene/puppet/holder.h"

namespace orvane::test {

class fixed_locater_t final : public puppet::locater_t {
public:
    explicit fixed_locater_t(D3DXVECTOR3 at) : at_(at) {}
    D3DXMATRIX matrix() override { return {}; }
    D3DXVECTOR3 position() override { return at_; }
    D3DXVECTOR3 forward() override { return {0, 0, 1}; }
    D3DXVECTOR3 scale() override { return {1, 1, 1}; }
    D3DXQUATERNION rotation() override { return {0, 0, 0, 1}; }
    D3DXVECTOR3 translation() override { return at_; }
    bool decompose(D3DXVECTOR3&, D3DXQUATERNION&, D3DXVECTOR3&) override { return false; }

private:
    D3DXVECTOR3 at_;
};

} // namespace orvane::test
