/*
 * Moves the camera late in each frame to keep the vehicle at one viewport point, once target and
 * camera have been looked up.
 */
#include "core/run/smooth_follow_2d.h"

#include "core/run/game_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"

Routine SmoothFollow2D::find_target() {
    co_await end_of_frame();
    target = Scenes::find_by_tag(targetTag);
    myCamera = object().get<Camera>();
}

void SmoothFollow2D::on_late_frame() {
    if (!target || !myCamera || GameManager::IsMoveCarCenter) return;
    const Vec2 here = object().position();
    // The camera shifts by the gap between the vehicle and the world point now under `position`.
    const Vec2 destination = here + target->position() - myCamera->viewport_to_world(position);
    constexpr float no_lag = 0;
    object().set_position(smooth_damp(here, destination, velocity, no_lag, Time::delta()));
}
