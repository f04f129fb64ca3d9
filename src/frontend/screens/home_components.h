#pragma once

#include "engine/scene/object.h"

/// Makes the button on its object destroy its parent, the popup.
class close_btn : public Component {
private:
    void on_start() override;
};

/// The back key closes the popup on this object, or destroys an object that is no popup. A press that went to
/// a button, such as the cross of a popup above this one, does not count.
class back_android : public Component {
private:
    void on_frame() override;
};

/// Of one child for each vehicle, shows that of the selected one.
class car_preview : public Component {
private:
    void on_enable() override;
};

/// Scales its object with the height of its parent, which depends on the shape of the screen.
class ScaleWithHeight : public Component {
public:
    float height_at_zero = 0, height_at_one = 1;  ///< The parent's heights that give these two scales.
    float max_scale = 1;

private:
    void on_enable() override { on_frame(); }
    void on_frame() override;
};
