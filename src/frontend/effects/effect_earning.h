#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/renewal.h"
#include "engine/scene/scenes.h"

class Body;

/// One piece of a reward: it bursts out of where the reward was earned, flies to a counter's icon and there
/// adds its share to the displayed amount, or to the tank. The balances do not wait for it.
class effect_earning : public Component {
public:
    enum class TYPE { NONE, COIN, GOLD, EXP, FUEL };

    TYPE type = TYPE::NONE;
    int effectValue = 0;
    int count_use = 0;
    bool is_working = false;
    Ref<Object> finish_point;
    Vec3 start_point;        ///< A screen point.
    Ref<Body> rigidBody;     ///< For the burst. The physics' speed limit keeps that within 50 pixels.
    float time_wait = 0.5f;  ///< From the burst to the flight.
    float time_start_wave = 0;

    // Each sends a reward, and returns after how many seconds its last wave of pieces has left.
    static float spawn(TYPE type, Vec3 start_point, Ref<Object> finish_point, int amount_value,
                       Ref<Object> anchor_sprite_for_text);
    static float spawn_GUI(TYPE type, Ref<Object> start_point_GUI, Ref<Object> finish_point,
                           int amount_value);
    static float spawn_sprite(TYPE type, Ref<Object> start_point_sprite, Ref<Object> finish_point,
                              int amount_value);

    // How many pieces an amount makes, or a row of the reward table. An empty name makes none.
    static int GetCoinsForEffect(int coins);
    static int GetBarsForEffect(int bars);
    static int GetExpForEffect(int experience);
    static int GetCoinsForEffect(std::string_view effectName);
    static int GetBarsForEffect(std::string_view effectName);
    static int GetExpForEffect(std::string_view effectName);

    /// The template of that kind's pieces.
    static std::string_view path_of(TYPE type);

    static float speedstart();
    bool is_data_setup_complete() const { return static_cast<bool>(finish_point); }

    void init_or_refresh(Vec3 start_at, Ref<Object> finish, int value, float wave_delay);
    void refresh_name();

private:
    void on_frame() override { check_distance_beat(); }

    Routine init_coin();
    void add_random_force(float strength);
    static float get_random_percent();
    void enablemove();
    void check_distance_beat();
    void disable_effect();
    void remove_body();
    void credit() const;
};

/// The "+N" that rises from a reward and fades.
class effect_coins_text : public Component {
public:
    float second_wait_fade_out = 0.5f;
    float speed = 1;            ///< Pixels a frame.
    Ref<Object> anchor_sprite;  ///< A world object that it stays above. May be empty.
    int count_use = 0;

    void renew();

private:
    void on_frame() override;
    Routine fade_out_after(float seconds);
};

/// Keeps a scene's pieces and texts for reuse. It sits on the scene's canvas.
class effect_earning_controller : public Component {
public:
    static inline Ref<effect_earning_controller> Instance;  ///< The one created last.
    static inline const bool renewed_ = renew_with_each_engine(Instance);

    std::map<effect_earning::TYPE, std::vector<Ref<effect_earning>>> effectCache;
    Ref<Object> effect_earning_container;

    /// Makes sure that the scene has a controller, and returns it.
    static effect_earning_controller& init_or_refresh();
    void refresh_position();

    /// Grows that kind's pool to at least `amount` pieces.
    void CacheItems(effect_earning::TYPE type, int amount, std::string_view path);
    /// That many pieces that were free, now active.
    std::vector<Object*> GetItems(effect_earning::TYPE type, int amount, std::string_view path);
    Object& get_effect_text();
    void update_container_statistics();

private:
    void on_create() override { Instance = *this; }
    void on_start() override { container(); }

    Object& container();
    effect_earning& add_piece(effect_earning::TYPE type, std::string_view path);

    std::map<std::string, const Template*, std::less<>> templates_;
};
