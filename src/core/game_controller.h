#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/renewal.h"
#include "frontend/util/helper.h"

class fb;

/// The application root: one object, made in the first scene and kept. It selects the language, holds the
/// nitro stock, and is where a run ends and where the home screen's links lead.
class game_controller : public Component {
public:
    static inline Ref<game_controller> Instance;  ///< The first; a later one destroys its own object.
    static inline int count_interstitial = 0;
    static inline const bool renewed_ = renew_with_each_engine(Instance, count_interstitial);

    static game_controller* instance() { return Instance.get(); }
    fb* get_fb() const;

    /// Charges in stock, kept only in the store. Whoever adds one tests `NO2_is_MAX` first.
    static int NO2_amount();
    static void set_NO2_amount(int amount);
    static constexpr int NO2_MAX_AMOUNT() { return 10; }
    static bool NO2_is_MAX() { return NO2_amount() >= NO2_MAX_AMOUNT(); }
    static bool NO2_is_need_buy() { return NO2_amount() < 3; }

    // A run: game_controller_run.cpp.

    static constexpr double WING_TIME_DURATION = 2;
    /// The game time of the last short and the last long air-time reward.
    double last_time_wing_level_1 = 0, last_time_wing_level_2 = 0;

    bool is_wing_work_level_1() const;
    bool is_wing_work_level_2() const;
    void effect_wing_work(bool is_level_2);
    void game_over_success(float total_run, int stars);
    void game_over_failed(const std::string& reason_failed, float total_run, int stars);

    // The home screen: game_controller_home.cpp.

    using parental_gates_callback = std::function<void()>;

    void more_game();
    void rate();
    void like();
    void youtube();
    void show_ask_popup(const std::string& message, int price, Sprite bg, vask_event ae);
    void show_parental_gates_popup(const std::string& delivery_to_str, const parental_gates_callback& pgc);
    void close_all_GUI();

private:
    void on_create() override;
    void on_start() override;
};
