#include "core/run/pause_gui.h"

#include "analytics/analytics.h"
#include "core/run/game_over_gui.h"
#include "core/run/play_gui.h"
#include "core/vehicle/car_controller.h"
#include "engine/platform/log.h"
#include "engine/scene/game_time.h"
#include "frontend/popup/resources_controller_v1.h"

namespace {

AudioSource* engine_sound() {
    return CarController::Instance ? CarController::Instance->EngineSoundS.get() : nullptr;
}

/// Its pitch stands still with the clock, so it would drone on at whatever revs it had.
void mute_engine(bool mute) {
    if (AudioSource* engine = engine_sound()) engine->mute = mute;
}

void stop_engine_sound() {
    AudioSource* engine = engine_sound();
    if (!engine || !engine->is_playing()) return;
    engine->stop();
    Log::info("STOP CAR SOUND");
}

}  // namespace

void pause_GUI::load() {
    Object& popup =
        resources_controller_v1::load_prefab_CLONE("popup/pause_GUI", play_GUI::Canvas_play(), false);
    auto& pause = popup.require<pause_GUI>();
    pause.show(true);
    pause.start(pause.stay_over_the_reward_pieces());
}

/// The frame that opens the popup still has its physics step, and a coin collected in it lifts the reward
/// pieces over whatever was shown before them.
Routine pause_GUI::stay_over_the_reward_pieces() {
    co_await end_of_frame();
    object().move_to_front();
}

void pause_GUI::Pausing() {
    load();
    Time::set_scale(0);
    mute_engine(true);
    analytics_v3::log("pause");
}

/// Whoever closes the popup, the game must not be left standing.
void pause_GUI::on_disable() {
    Time::set_scale(1);
    mute_engine(false);
}

void pause_GUI::Resume(bool is_out_side) {
    if (is_out_side) {
        close_out_side();
    } else {
        close();
    }
    analytics_v3::log("pause", "resume");
}

void pause_GUI::Retry() {
    close();
    stop_engine_sound();
    racing_controller::restart_level();
    analytics_v3::log("pause", "retry");
}

void pause_GUI::Exit() {
    stop_engine_sound();
    racing_controller::leave_for_home();
    analytics_v3::log("pause", "exit");
}
