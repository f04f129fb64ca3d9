#pragma once

#include "engine/scene/object.h"

class b2Body;
class b2Fixture;
class b2Shape;
class Body;

/// A vehicle touches the ground and bridges, and only the part of it that collects (`collector`) touches
/// pickups. No other two layers touch, nor a layer itself.
enum class Layer : unsigned { ground = 1, bridge = 2, vehicle = 4, pickup = 8, collector = 16 };

/// A set of layers, for rays.
enum class LayerMask : unsigned {};

constexpr LayerMask operator|(Layer a, Layer b) {
    return LayerMask{static_cast<unsigned>(a) | static_cast<unsigned>(b)};
}

inline constexpr LayerMask default_layers = Layer::ground | Layer::bridge;

/// Two surfaces rub with the geometric mean of their frictions and bounce like the bouncier one.
struct PhysicsMaterial {
    std::string name;
    float friction = 0.4f;
    float bounciness = 0;
};

/// A shape on the nearest body at or above its object, or fixed in the world when there is none. The
/// object's scale is ignored. Set the public fields before it comes to life.
class Collider : public Component {
public:
    Layer layer = Layer::ground;
    float density = 1;  ///< A trigger weighs nothing.

    /// A trigger reports what it overlaps, other triggers included, and pushes nothing.
    bool is_trigger() const { return is_trigger_; }
    void set_trigger(bool is_trigger);
    const PhysicsMaterial& material() const { return material_; }
    void set_material(PhysicsMaterial material);

    /// In world units.
    virtual Bounds bounds() const = 0;

protected:
    /// Adds the shape to the simulation through `add_fixture`, placed in its body by `to_body`.
    virtual void build_shape(const Transform& to_body) = 0;
    void add_fixture(const b2Shape& shape);

    void on_enable() override;
    void on_disable() override;

private:
    friend class Body;

    struct Attachment {
        b2Fixture* fixture = nullptr;
        b2Body* holder = nullptr;
        Body* body = nullptr;  ///< Null when `holder` is this collider's own fixed one.
        Transform to_body;
    };

    void on_moved() override;
    void detach();
    void rebuild();
    Transform placement_in(const Body* body) const;

    NotCopied<Attachment> attachment_;
    PhysicsMaterial material_;
    bool is_trigger_ = false;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;
    Vec2 offset;

    Bounds bounds() const override;

private:
    void build_shape(const Transform& to_body) override;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};
    Vec2 offset;

    Bounds bounds() const override;

private:
    void build_shape(const Transform& to_body) override;
};

/// Ground that is solid below a line. Its object stays at the origin.
class TerrainCollider : public Collider {
public:
    std::vector<Vec2> points;  ///< At least two, in increasing x.

    bool contains(Vec2 point) const;
    Bounds bounds() const override;

private:
    void on_enable() override;
    void on_disable() override;
    void build_shape(const Transform& to_body) override;
};
