#pragma once

#include <string>
#include <vector>

#include "engine/scene/renewal.h"
#include "engine/scene/scenes.h"

class coin_item;
class fuel_item;
class gauge;
class GhostRecorder;
class Text;

/// The controller of one run. Every level scene has one, and binds its three flags.
///
/// A run is set up when the scene is created, is live from the end of the first frame, when the vehicle
/// exists, and ends once: at the target flag, with the driver down, or out of fuel. Distances are the x of
/// the object tagged "Car". The two deaths wait in real time, and everything else in game time.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;
    static inline bool IsMoveCarCenter = false;  ///< The camera has stopped following the vehicle.

    Ref<Object> finish_point_1_star, finish_point_2_star, finish_point_3_star;  ///< In increasing x.

    float TotalFuel = 100;
    double FuelTime = 0.22;      ///< Between two ticks of the tank.
    float FuelVal = 0.35f;       ///< Burnt in each tick.
    double time_duration = 0.2;  ///< Of a refuel.
    int step = 30;               ///< The slices of a refuel.
    double time_warning_low_fuel_beat = 5;

    Ref<Object> player;
    bool Started = false;
    bool Finished = false;  ///< Won.
    bool isDead = false;    ///< The crash sensor is touching something.
    bool fuelFinished = false;
    bool is_dead_finish_work = false;  ///< One of the two deaths has begun.
    float metre_per_second = 0;        ///< The average since the start.

    /// 0 when the stored number names no map.
    static int selected_level();
    static void set_selected_level(int level);
    static std::string selected_level_name();
    /// From 0 to 3, whatever is stored.
    static int get_level_stars(int level);
    static void set_level_stars(int level, int stars);
    static bool is_fist_time_win();
    static void set_is_fist_time_win(bool has_won);
    static int count_play_finish();
    static void set_count_play_finish(int count);

    bool is_end_game() const { return is_dead_finish_work || Finished; }
    /// The flags passed.
    int stars_by_distance() const;
    /// The x of the flag after the stars already earned.
    float target_distance() const;
    double time_beat() const { return time_duration / step; }
    /// What a can adds. The surplus covers what burns, or is rounded away, before it arrives.
    float fuel_need() const { return 100 - TotalFuel + 10; }

    void AddFuel(float value) { start(set_fuel_with_effect(value)); }

    // The ends of a run: game_manager_endings.cpp
    void GameOver();
    Routine Dead();
    Routine DeadFuel();
    void StartDead() { start(Dead()); }
    void StartFuelFinish() { start(DeadFuel()); }
    void stop_car();
    void crash_car_effect();
    void dead_work();
    /// Hides what the run put on the host canvas, which outlives it.
    static void clear_play_game();

    // Pickups: game_manager_spawner.cpp
    static constexpr float SPAWN_DISTANCE_VS_CAR = 50;  ///< The next is placed once the last is this near.
    static constexpr float HIGH_OF_SPAWN = 60;          ///< Above all ground.
    static constexpr float FUEL_DISTANCE_X = 400;
    // How far before and after a can no group of coins may start.
    static constexpr float COIN_DISTANCE_X_MINIMUM = 21.2f, FUEL_DISTANCE_FOR_NOT_DUPLICATE_VS_COIN = 5;

    float last_pos_X_spawn_coin = 0, last_pos_X_spawn_fuel = 0;

    void init_spawn();
    void spawn_beat();
    bool is_need_spawn_fuel() const { return is_spawn_due(last_pos_X_spawn_fuel); }
    bool is_need_spawn_coin() const { return is_spawn_due(last_pos_X_spawn_coin); }
    static float get_random_COIN_DISTANCE_X();
    /// Where a group of coins meant for `x` starts.
    static float clear_of_cans(float x);
    fuel_item& get_unuse_fuel();
    std::vector<Ref<coin_item>> get_list_unuse_coin(int amount);

    // The ghost: game_manager_ghost.cpp
    Ref<GhostRecorder> activeRecorder;
    bool savedRecording = false;

    void OnCarCreated(GhostRecorder& recorder);
    /// Keeps the recording when it is the map's first, or its best.
    void OnGameOver(bool newRecord);
    std::string RecordingNameForLevel() const;

private:
    void on_create() override;
    void on_start() override { start(run()); }
    void on_frame() override;
    void on_disable() override;
    void on_destroy() override { finish_recording(); }

    void init_play();
    void init_start_point();
    void init_finish_flag();
    Routine run();
    Routine set_goal();
    Routine set_fuel_with_effect(float value);
    Routine moveCenterCameraForScreenshot(bool isWin);

    void burn_fuel();
    void show_distance();
    void check_finish_beat();
    void show_effect_low_fuel_beat();
    void speed_calculate_beat();
    bool is_spawn_due(float last_x) const;
    void settle_distance();
    void finish_recording();
    float player_x() const { return player->position().x; }
    int whole_metres() const;

    static inline double last_time_full = 0;
    static inline const bool renewed_ = renew_with_each_engine(Instance, IsMoveCarCenter, last_time_full);

    Ref<Text> DistanceTXT;
    Ref<gauge> gauge_fuel, gauge_speed;
    Ref<Object> goal_effect;
    const Template *coin = nullptr, *fuel = nullptr;
    double time_start = 0;
    double time_low_fuel_mark = 0;
    std::string scene_name_;
    std::string stars_key_;  ///< Of this map, which the finish test reads in every frame.
    bool is_distance_final_ = false;
};

/// Moves to the object "StartPosition" and puts the selected vehicle there.
class StartPoint : public Component {
public:
    std::vector<Template> cars;  ///< In the garage's order.

private:
    void on_create() override;
    void on_start() override;
};

/// On a trigger around the driver's head: touching the ground or a bridge ends the run.
class DeadTrigger : public Component {
private:
    void on_start() override { manager = Scenes::find<GameManager>(); }
    void on_trigger_begin(Collider& other) override;
    void on_trigger_end(Collider& other) override;

    Ref<GameManager> manager;
};
