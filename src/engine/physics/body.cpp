/*
 * Ties objects to Box2D bodies and blends what is drawn between two steps. StepSmoothing holds the
 * last two poses and is listed with the Simulation while it can move. Body adds the Box2D body,
 * which exists from on_enable to on_disable. Its settings are stored first and then applied, so
 * those made without a body take effect once there is one, while velocities and forces set without
 * a body are dropped.
 */
#include "engine/physics/body.h"

#include "engine/physics/simulation.h"

// Erasing first keeps an object from being listed twice. One that was listed may be drawn between
// two poses, so it goes to its latest before forget_motion reads the object.
void StepSmoothing::set_moving(bool is_moving) {
    std::vector<StepSmoothing*>& movers = Simulation::instance().movers;
    if (std::erase(movers, this) > 0 && object().is_active_in_hierarchy()) show(1);
    if (is_moving) movers.push_back(this);
    forget_motion();
}

StepSmoothing::Pose StepSmoothing::stepped_pose() const { return {object().position(), object().angle()}; }

// The qualified call bypasses Body's override and reads the object, not Box2D. With both poses
// equal, show does nothing until a step moves it.
void StepSmoothing::forget_motion() { previous_ = current_ = StepSmoothing::stepped_pose(); }

void StepSmoothing::finish_step() {
    previous_ = std::exchange(current_, stepped_pose());
    // No blend fraction equals -1, so the next show is not skipped as already drawn.
    shown_fraction_ = -1;
}

void StepSmoothing::show(float fraction) {
    if (previous_ == current_ || std::exchange(shown_fraction_, fraction) == fraction) return;
    object().set_simulated_pose(blend(previous_.position, current_.position, fraction),
                                blend_angle(previous_.angle, current_.angle, fraction));
}

void Body::on_enable() {
    object().report_moves();
    b2BodyDef definition;
    definition.position = to_box2d(object().position());
    definition.angle = object().angle() * radians_per_degree;
    // Box2D makes it static by default, so for a dynamic one apply_settings sees a change of type
    // and lists it as moving.
    body_.value = Simulation::instance().world.CreateBody(&definition);
    apply_settings();
    reattach_colliders();
    apply_mass();
}

void Body::on_disable() {
    StepSmoothing::on_disable();
    // Detaching destroys the fixture, which brings the next to the head of the list. Left to
    // DestroyBody, the colliders would keep dangling pointers.
    b2Body* body = body_.value;
    while (b2Fixture* fixture = body->GetFixtureList()) collider_of(*fixture).detach();
    Simulation& simulation = Simulation::instance();
    // Box2D takes the body's joints with it; each is made again once both its bodies are back.
    for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) {
        Joint& joint = joint_of(*edge->joint);
        // Otherwise Joint::on_disable would destroy it a second time.
        joint.joint_.value = nullptr;
        if (std::ranges::find(simulation.joints, &joint) == simulation.joints.end())
            simulation.joints.push_back(&joint);
    }
    simulation.world.DestroyBody(std::exchange(body_.value, nullptr));
    reattach_colliders();
}

void Body::reattach_colliders() {
    if (!object().is_active_in_hierarchy()) return;
    for (Collider* collider : object().find_all_below<Collider>()) collider->rebuild();
}

void Body::on_moved() {
    body_.value->SetTransform(to_box2d(object().position()), object().angle() * radians_per_degree);
    // SetTransform alone leaves a sleeping body asleep, even in mid-air.
    body_.value->SetAwake(true);
    forget_motion();
}

StepSmoothing::Pose Body::stepped_pose() const {
    return {from_box2d(body_.value->GetPosition()), body_.value->GetAngle() / radians_per_degree};
}

void Body::apply_settings() {
    b2Body* body = body_.value;
    if (!body) return;
    body->SetGravityScale(gravity_scale_);
    body->SetLinearDamping(linear_drag_);
    body->SetAngularDamping(angular_drag_);

    const bool moves = type_ == Type::Dynamic && constraints_ != Constraints::FreezeAll;
    const b2BodyType type = moves ? b2_dynamicBody : b2_staticBody;
    const bool turns = constraints_ == Constraints::None;
    // When both already match, going on would forget the motion after a mere change of drag.
    if (type == body->GetType() && turns != body->IsFixedRotation()) return;
    body->SetType(type);
    set_moving(moves);
    body->SetFixedRotation(!turns);
    // SetType and SetFixedRotation recompute the mass from the fixtures, which loses a fixed one.
    apply_mass();
}

void Body::apply_mass() {
    b2Body* body = body_.value;
    if (!body || body->GetType() != b2_dynamicBody) return;
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    // Box2D gives and takes the inertia about the body's origin.
    const float spread = data.mass > 0 ? data.I / data.mass - data.center.LengthSquared() : 0;
    data.mass = mass();
    if (center_of_mass_) data.center = to_box2d(*center_of_mass_);
    // With mass 2, centre (1, 0) and inertia 6 the spread is 6 / 2 - 1 = 2; a fixed mass of 4 then
    // gives 4 * (2 + 1) = 12. With inertia 0 the body moves but does not turn.
    data.I = spread > 1e-4f ? data.mass * (spread + data.center.LengthSquared()) : 0;
    body->SetMassData(&data);
}

float Body::mass() const {
    if (fixed_mass_) return *fixed_mass_;
    float total = 0;
    for (b2Fixture* fixture = body_.value ? body_.value->GetFixtureList() : nullptr; fixture;
         fixture = fixture->GetNext()) {
        b2MassData data;
        fixture->GetMassData(&data);
        total += data.mass;
    }
    // Without a body, or with triggers alone, the mass is 1.
    return total > 0 ? total : 1;
}

void Body::set_mass(float mass) {
    fixed_mass_ = std::max(mass, 1e-4f);
    apply_mass();
}

void Body::set_center_of_mass(Vec2 local_point) {
    center_of_mass_ = local_point;
    apply_mass();
}

void Body::set_type(Type type) {
    type_ = type;
    apply_settings();
}

void Body::set_constraints(Constraints constraints) {
    constraints_ = constraints;
    apply_settings();
}

void Body::set_gravity_scale(float scale) {
    gravity_scale_ = scale;
    apply_settings();
}

void Body::set_linear_drag(float drag) {
    linear_drag_ = std::max(drag, 0.0f);
    apply_settings();
}

void Body::set_angular_drag(float drag) {
    angular_drag_ = std::max(drag, 0.0f);
    apply_settings();
}

Vec2 Body::velocity() const { return body_.value ? from_box2d(body_.value->GetLinearVelocity()) : Vec2{}; }

void Body::set_velocity(Vec2 velocity) {
    if (body_.value) body_.value->SetLinearVelocity(to_box2d(velocity));
}

float Body::angular_velocity() const {
    return body_.value ? body_.value->GetAngularVelocity() / radians_per_degree : 0;
}

void Body::set_angular_velocity(float degrees_per_second) {
    if (body_.value) body_.value->SetAngularVelocity(degrees_per_second * radians_per_degree);
}

void Body::add_force(Vec2 force) {
    if (body_.value) body_.value->ApplyForceToCenter(to_box2d(force), true);
}

void Body::add_relative_force(Vec2 force_in_own_frame) {
    // Turns with the body: at 90 degrees, a force along x pushes along y.
    if (body_.value) add_force(from_box2d(body_.value->GetWorldVector(to_box2d(force_in_own_frame))));
}

void Body::add_torque(float torque) {
    if (body_.value) body_.value->ApplyTorque(torque, true);
}
