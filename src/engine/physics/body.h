#pragma once

#include "engine/scene/object.h"

class b2Body;

/// Draws an object that moves in fixed steps between its last two poses, so that it does not judder.
/// During a step the object is at its true pose.
class StepSmoothing : public Component {
protected:
    struct Pose {
        Vec2 position;
        float angle = 0;
        friend bool operator==(const Pose&, const Pose&) = default;
    };

    void on_enable() override { set_moving(true); }
    void on_disable() override { set_moving(false); }
    /// What cannot move costs nothing in a step.
    void set_moving(bool is_moving);
    /// Where the step that just ran has left the object.
    virtual Pose stepped_pose() const;
    /// Jumps to the object's present pose.
    void forget_motion();

private:
    friend class Simulation;

    void finish_step();
    void show(float fraction);

    Pose previous_, current_;
    float shown_fraction_ = 1;
};

/// A rigid body, which takes the colliders on its object and below it. Moving the object by code
/// teleports the body.
class Body : public StepSmoothing {
public:
    enum class Type { Dynamic, Static };
    enum class Constraints { None, FreezeRotation, FreezeAll };

    Type type() const { return type_; }
    void set_type(Type type);
    Constraints constraints() const { return constraints_; }
    void set_constraints(Constraints constraints);

    /// Comes from the colliders' areas and densities until `set_mass` fixes it.
    float mass() const;
    void set_mass(float mass);
    bool has_automatic_mass() const { return !fixed_mass_; }
    void set_center_of_mass(Vec2 local_point);

    float gravity_scale() const { return gravity_scale_; }
    void set_gravity_scale(float scale);
    // Drag is never negative: less than 0 is taken as 0.
    float linear_drag() const { return linear_drag_; }
    void set_linear_drag(float drag);
    float angular_drag() const { return angular_drag_; }
    void set_angular_drag(float drag);

    Vec2 velocity() const;
    void set_velocity(Vec2 velocity);
    /// Degrees a second.
    float angular_velocity() const;
    void set_angular_velocity(float degrees_per_second);

    // A force acts for exactly one step: this one, or the next when it is added between steps.
    void add_force(Vec2 force);
    void add_relative_force(Vec2 force_in_own_frame);
    void add_torque(float torque);

private:
    friend class Collider;
    friend class Simulation;

    void on_enable() override;
    void on_disable() override;
    void on_moved() override;
    Pose stepped_pose() const override;

    void reattach_colliders();
    void apply_settings();
    void apply_mass();

    NotCopied<b2Body*> body_;  ///< Null while not active.
    Type type_ = Type::Dynamic;
    Constraints constraints_ = Constraints::None;
    std::optional<float> fixed_mass_;
    std::optional<Vec2> center_of_mass_;
    float gravity_scale_ = 1, linear_drag_ = 0, angular_drag_ = 0.05f;
};
