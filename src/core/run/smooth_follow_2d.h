#pragma once

#include <string>

#include "engine/scene/object.h"

class Camera;

/// On the camera's object: holds the vehicle at one point of the screen.
class SmoothFollow2D : public Component {
public:
    std::string targetTag = "Car";
    Vec2 position{0.3f, 0.5f};  ///< A viewport point.

private:
    void on_start() override { start(find_target()); }
    void on_late_frame() override;

    Routine find_target();

    Vec2 velocity;
    Ref<Object> target;
    Ref<Camera> myCamera;
};
