#include "core/run/rope_bridge.h"

#include "engine/render/camera.h"

void RopeBridge::on_fixed_step() {
    // Far enough ahead for the planks to have settled by the time they are seen.
    constexpr float reach_ahead = 60, reach_behind = 35;
    const float camera_x = Camera::main()->object().position().x;
    const bool is_near = camera_x > from_x - reach_ahead && camera_x < to_x + reach_behind;
    if (std::exchange(is_swinging_, is_near) == is_near) return;
    for (const Ref<Body>& plank : planks) plank->set_type(is_near ? Body::Type::Dynamic : Body::Type::Static);
}
