#pragma once

#include <vector>

#include "engine/scene/object.h"

class GameManager;

/// Something that the run controller drops in above the track, where it sinks onto the ground and waits
/// for a collider tagged "CoinTrigger". A collected one is disabled, which marks it for reuse.
///
/// Its object carries a trigger collider, and sprites on itself or below.
class Pickup : public Component {
public:
    bool is_init_spawn = false;  ///< It has settled since it was last placed.
    int count_use = 0;

protected:
    void set_live(bool is_live);
    void set_collectable(bool is_collectable);
    void settle(float height_above_ground);
    virtual void collect() = 0;

private:
    void on_trigger_begin(Collider& other) override;
};

class coin_item : public Pickup {
public:
    enum class TYPE { LINE_VERTICAL, LINE_HORIZONTAL, LINE_2, ZIG_ZAG };
    using Group = std::vector<Ref<coin_item>>;

    static constexpr float DISTANCE_X = 4;
    static constexpr float DISTANCE_Y_VS_GROUND_DEFAULT = 1;

    TYPE type = TYPE::LINE_VERTICAL;
    float distance_Y_vs_ground = DISTANCE_Y_VS_GROUND_DEFAULT;
    Group list_items_in_group;  ///< They become collectable together.
    bool is_raycast = false;
    bool is_enable_collider2D = false;

    /// Draws a pattern and lays it out from `point` to the right.
    static void random_setup(Vec2 point, GameManager& manager);
    static void spawn_items(Vec2 point, const Group& coins, TYPE type);

    void renew();
    std::string ToString() const;

private:
    void on_frame() override;
    void collect() override;
};

class fuel_item : public Pickup {
public:
    float DISTANCE_Y_VS_GROUND = 0.8f;

    void renew();
    std::string ToString() const;

private:
    void on_frame() override;
    void collect() override;
};
