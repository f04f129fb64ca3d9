#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/random.h"

/// Sheds small pictures that then drift through the world on their own, in game time.
class ParticleEmitter : public Drawable {
public:
    struct Range {
        float min = 0, max = 0;
    };

    bool is_emitting = true;  ///< Switching it off lets the particles in the air live out their time.
    Sprite sprite;
    float rate = 20;  ///< Particles a second.
    Range lifetime{0.5f, 0.8f};
    Range speed{1, 2};
    float direction = 90;  ///< Degrees, in the object's frame.
    float spread = 20;     ///< Degrees to either side.
    Vec2 acceleration;
    float drag = 0;  ///< The share of its speed that a particle loses in a second, roughly.
    float start_size = 0.3f, end_size = 1;
    Color start_color, end_color{1, 1, 1, 0};

    int particle_count() const { return static_cast<int>(particles_.size()); }

private:
    struct Particle {
        Vec2 position, velocity;
        float angle = 0, size_factor = 1, age = 0, lifetime = 1;
    };

    void on_enable() override;
    void on_late_frame() override;
    void draw(Painter& painter, const View& view) const override;
    void emit(Vec2 position);

    std::vector<Particle> particles_;
    RandomStream random_;
    Vec2 last_position_;
    float owed_ = 0;  ///< The fraction of a particle left over from earlier frames.
};
