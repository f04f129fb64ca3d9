#pragma once

#include "engine/physics/body.h"

/// On a vehicle's body: tips it over once it has come to rest on its nose or its tail, where the pedals
/// cannot help. It falls back on its wheels unless it was leaning well towards its roof.
class ToppleOver : public Component {
private:
    void on_create() override { body_ = object().require<Body>(); }
    void on_fixed_step() override;

    Ref<Body> body_;
    float seconds_on_end_ = 0;
};
