#pragma once

#include "engine/scene/object.h"

/// The base of every popup. A popup is shown by activating its object and closed by deactivating it, so one
/// copy serves again and again.
class popup_core : public Component {
public:
    Ref<Object> panel;  ///< The body, which pops in. May be empty.

    void show(bool is_sound);
    void close();
    void close_out_side();
};
