#include "engine/render/particle_emitter.h"

#include "engine/engine_state.h"
#include "engine/render/painter.h"
#include "engine/scene/game_time.h"

void ParticleEmitter::on_enable() {
    Drawable::on_enable();
    random_ = RandomStream(engine_state().particle_seeds.bits());
    particles_.clear();
    last_position_ = object().position();
}

void ParticleEmitter::on_late_frame() {
    const float seconds = Time::delta();
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + acceleration * seconds) / (1 + drag * seconds);
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Spread over the way that the emitter came, so that a fast one leaves a trail and not clumps.
    const Vec2 position = object().position();
    if (is_emitting) owed_ += rate * seconds;
    for (const float due = owed_; owed_ >= 1;) {
        owed_ -= 1;
        emit(blend(position, last_position_, owed_ / due));
    }
    last_position_ = position;
}

void ParticleEmitter::emit(Vec2 position) {
    const float heading = object().angle() + direction + random_.between(-spread, spread);
    particles_.push_back({.position = position,
                          .velocity = Vec2{random_.between(speed.min, speed.max), 0}.rotated(heading),
                          .angle = random_.between(0, 360),
                          .size_factor = random_.between(0.75f, 1.25f),
                          .lifetime = random_.between(lifetime.min, lifetime.max)});
}

void ParticleEmitter::draw(Painter& painter, const View& view) const {
    if (particles_.empty()) return;
    const float largest = std::max(start_size, end_size) * view.pixels_per_unit;
    const Region region = painter.region(sprite, largest / std::max(sprite.size().x, 1.0f));
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.lifetime;
        const Vec2 right =
            Vec2{blend(start_size, end_size, progress) * particle.size_factor, 0}.rotated(particle.angle);
        painter.rectangle(region, view.to_screen * Transform{right, {-right.y, right.x}, particle.position},
                          Bounds::around({}, {1, 1}), blend(start_color, end_color, progress));
    }
}
