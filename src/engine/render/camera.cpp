/*
 * Maps between world and screen for the camera that was enabled last, with one scale for both
 * axes.
 */
#include "engine/render/camera.h"

#include "engine/engine_state.h"
#include "engine/render/screen.h"

void Camera::on_enable() { engine_state().main_camera = this; }

Camera* Camera::main() {
    // When that camera is inactive the result is null; an earlier one does not take its place.
    const Ref<Camera>& camera = engine_state().main_camera;
    return camera && camera->is_active() ? camera.get() : nullptr;
}

float Camera::pixels_per_unit() const {
    // The smaller scale fits both sides of `min_view`: 1600 by 900 gives min(45.07, 45) = 45.
    return std::min(Screen::size().x / min_view.x, Screen::size().y / min_view.y);
}

Bounds Camera::view() const {
    return Bounds::around(object().position(), Screen::size() / pixels_per_unit());
}

Transform Camera::to_screen() const {
    const float scale = pixels_per_unit();
    return {{scale, 0}, {0, scale}, Screen::size() / 2 - object().position() * scale};
}

Vec2 Camera::viewport_to_world(Vec2 point) const {
    return object().position() + (point - Vec2{0.5f, 0.5f}) * Screen::size() / pixels_per_unit();
}
