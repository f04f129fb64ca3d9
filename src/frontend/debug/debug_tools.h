#pragma once

#include "engine/scene/object.h"
#include "engine/scene/renewal.h"

class Text;

/// A text overlay for a run's diagnostics. It stays hidden until a developer activates it.
class dev_screen_log : public Component {
public:
    static inline Ref<dev_screen_log> Instance;
    static inline const bool renewed_ = renew_with_each_engine(Instance);

    static void load();

private:
    void on_create() override { Instance = *this; }
};

/// Fits a trigger box around the colliders of its object's parent and everything active below that.
class auto_bound_test : public Component {
public:
    Bounds bounds_collider2D;
    Ref<Object> parent;

private:
    void on_start() override;
};

/// Logs how high its object is above the ground.
class test : public Component {
public:
    Ref<Text> iff;
    Ref<Object> test_sprite;

    static void testz() {}

private:
    void on_start() override;
};

/// Logs the money counter on its object.
class test_1 : public Component {
    void on_start() override;
};

/// Removes the money counter from its object.
class test_2 : public Component {
    void on_start() override;
};

/// Makes the body of its object's first child heavy.
class test_3 : public Component {
    void on_start() override;
};
