#pragma once

#include "engine/scene/object.h"

/// On a child of the run controller's object: applies the sound switch to the vehicle's engine and to the
/// run controller's own audio source, once the vehicle exists.
class SettingsLoader : public Component {
private:
    void on_start() override { start(apply_after_first_frame()); }

    Routine apply_after_first_frame();
};
