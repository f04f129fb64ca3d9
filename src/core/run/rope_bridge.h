#pragma once

#include "engine/physics/body.h"

/// Holds a bridge's planks still while it is far out of view. A hanging chain never quite comes to rest,
/// and all of a map's bridges would cost more than the rest of the run together.
class RopeBridge : public Component {
public:
    std::vector<Ref<Body>> planks;  ///< Static until the camera comes near.
    float from_x = 0, to_x = 0;

private:
    void on_fixed_step() override;

    bool is_swinging_ = false;
};
