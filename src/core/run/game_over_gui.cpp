/*
 * Shows the results of a run, pays its reward and leads out of the level. `load` fills a cloned
 * popup: the outcome first, then the exits and the chest, which stay hidden. A routine brings in
 * the chest after a delay, and opening it swaps it for the exits, pays the money and shows the
 * receipt. `racing_controller` holds the scene changes, which the pause popup shares, and they all
 * pass through `leave_for`.
 */
#include "core/run/game_over_gui.h"

#include <fmt/core.h>

#include "ad_management/ad_manager.h"
#include "analytics/analytics.h"
#include "core/economy/money_handler.h"
#include "core/economy/shop_gui.h"
#include "core/run/game_manager.h"
#include "core/run/game_play_controller.h"
#include "core/run/play_gui.h"
#include "engine/scene/game_time.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "frontend/audio/sound_manager.h"
#include "frontend/effects/effect_fade_v1.h"
#include "frontend/effects/small_effects.h"
#include "frontend/popup/loading_gui_v1.h"
#include "frontend/popup/receive_gui_popup.h"
#include "frontend/popup/resources_controller_v1.h"
#include "frontend/popup/share_gui.h"
#include "frontend/screens/level_gui.h"
#include "frontend/screens/ui_helper.h"
#include "frontend/social/share_screenshot.h"
#include "frontend/social/social_share_gui.h"
#include "frontend/util/small_components.h"

namespace {

constexpr double chest_delay = 2;
constexpr int record_coins = 2000, record_experience = 50;

// Scales a reward by the share of the map driven: 0.5 of 300 gives 150. Past the last flag the
// share exceeds 1, so the result can exceed the full amount.
int share_of(int amount) {
    return round_to_int(game_play_controller::percent_complete() * static_cast<float>(amount));
}

void bind_exit(Button& button, bool is_shown, void (*leave)(), std::string_view log_word) {
    button.object().set_active(is_shown);
    // The handler keeps only a view of `log_word`, so the text must outlive the button. The string
    // literals passed here do.
    button.on_click.set([leave, log_word] {
        Velmora::AdManagement::AdManager::offer_interstitial();
        leave();
        analytics_v3::log("game_over", log_word);
    });
}

void leave_for(const std::string& scene) {
    loading_GUI_v1::load("", false);
    SoundManager::Instance->stop_effect_music();
    // The pause popup's exit arrives here with the clock at 0, and the next scene must not start
    // frozen.
    Time::set_scale(1);
    Scenes::load(scene);
}

}  // namespace

void game_over_GUI::load(bool is_win, const std::string& message, int stars) {
    Analytics::Log(GameManager::selected_level_name() + (is_win ? "_success" : "_failed"));
    Object& host = share_GUI::Instance->object();
    Object& popup = resources_controller_v1::load_prefab_CLONE("popup/game_over_GUI_popup", host, true);
    auto& results = popup.require<game_over_GUI>();
    // These two come before the calls below, which read them to choose texts, groups and the chest
    // picture.
    results.is_win = is_win;
    results.stars = stars;
    results.show_outcome(message);
    results.bind_exits();
    results.bind_chest();
    results.close_btn->set_active(false);
    effect_fade_v1::init(popup).show_fade_in_from_new();
    results.show_chest_with_effect();
}

void game_over_GUI::on_start() {
    shop_GUI::router_GUI(coin_icon, soft_txt, exp_icon, exp_txt);
    // Its counters have just moved here, and its pedals have no place in a shared picture.
    if (play_GUI::Instance) play_GUI::Instance->object().set_active(false);
    level_GUI::routedFromGameOver = true;
    Analytics::Log("gameover");
}

void game_over_GUI::show_outcome(const std::string& message) {
    WIN_GROUP->set_active(is_win);
    FAILED_GROUP->set_active(!is_win);
    effect_2_stars->set_active(stars == 2);
    effect_3_stars->set_active(stars == 3);
    stars_3_->set_stars(stars);

    message_win_txt->set_text(message);
    message_win_txt->object().set_active(is_win);
    message_failed_txt->set_text(message);
    message_failed_txt->object().set_active(!is_win);
    distance_txt->set_text(fmt::format("{}m", game_play_controller::distance));
    record_txt->object().set_active(game_play_controller::is_new_record);
}

void game_over_GUI::bind_exits() {
    // Hides all the exits at once until `open_chest` shows their container. Home and replay get
    // their handlers too, but stay hidden within it.
    button_container->set_active(false);
    bind_exit(*home_btn, false, racing_controller::Home, "home");
    bind_exit(*garage_button, true, racing_controller::Garage, "garage");
    bind_exit(*replay_btn, false, racing_controller::Replay, "replay");
    replay_btn_txt->set_text(is_win ? "AGAIN" : "RETRY");
}

void game_over_GUI::bind_chest() {
    chest_group->set_active(false);
    chest_img_win->set_active(is_win);
    chest_img_failed->set_active(!is_win);
    // Must be chosen before `show_chest` runs, as that scales and animates this picture alone.
    chest_img = is_win ? chest_img_win : chest_img_failed;

    // Button and picture open the same chest and differ only in the logged word, which again must
    // be a literal, since just a view of it is kept.
    const auto opener = [open = bind(*this, &game_over_GUI::open_chest)](std::string_view log_word) {
        return [open, log_word] {
            open();
            analytics_v3::log("game_over", "open_chest", log_word);
        };
    };
    open_chest_btn->on_click.set(opener("btn"));
    chest_img->require<Button>().on_click.set(opener("image"));
}

Routine game_over_GUI::show_chest() {
    co_await game_seconds(chest_delay);
    // What the open chest shows, and the receipt over it, read while the closed one waits for its tap. Not
    // along with the rest, which would raise the most memory that the results take.
    Image::warm_all(*button_container);
    Image::warm_all(share_GUI::prepare_cached(receive_GUI_popup::path));
    chest_group->set_active(true);
    // Scaled to nothing before the effect is added, so that the chest does not first stand there
    // at full size.
    chest_img->set_scale(0);
    chest_img->add<effect_popup_show>();
}

void game_over_GUI::open_chest() {
    chest_group->set_active(false);
    button_container->set_active(true);

    // The table's reward is scaled by the distance driven, the record bonus is not. With 500 coins
    // for a win and 0.8 of the map, the run pays 400, or 2400 with a new record. The additions
    // saturate, so a huge reward cannot wrap round to a negative one.
    const MoneyHandler::Effect& reward = MoneyHandler::GetEffect(is_win ? "Win" : "Fail", true);
    int coins = share_of(reward.coinAmount), experience = share_of(reward.experience);
    if (game_play_controller::is_new_record) {
        message_for_popup += fmt::format("New Record\n+{} coins +{}xp", record_coins, record_experience);
        coins = saturating_add(coins, record_coins);
        experience = saturating_add(experience, record_experience);
    }
    MoneyHandler::AddMoney(0, coins, experience);
    receive_GUI_popup::load(message_for_popup, 0, -1, coins, is_win ? 1 : 0, experience, true);
}

void game_over_GUI::shareWork() {
    hideForScreenShot();
    // The way back is handed over as a callback, so the results stay dressed for the picture until
    // the share calls it.
    shareScreenshot->Share(social_share_GUI::GetMessage(), bind(*this, &game_over_GUI::showForScreenshot));
    analytics_v3::log("share", is_win ? "game_overwin" : "game_overlose");
}

void game_over_GUI::dress_for_screenshot(bool is_for_screenshot) {
    for (const Ref<Object>& part : {BgWin, BgFailed, button_container}) part->set_active(!is_for_screenshot);
    for (const Ref<Object>& part : {SearchBox, close_btn}) part->set_active(is_for_screenshot);
}

void racing_controller::leave_for_home() { leave_for("Home"); }

void racing_controller::restart_level() {
    leave_for(Scenes::active_name());
    // Follows `leave_for`, which stops the effect music; the other way round, that stop would come
    // after the car's start.
    SoundManager::Instance->car_start();
}

void racing_controller::Home() {
    leave_for_home();
    analytics_v3::log("home");
}

void racing_controller::Garage() {
    // Set before the scene is loaded, so that it is in place when the home screen opens. Going
    // through `Home` also logs a "home" event.
    ui_helper::defaultTab = ui_helper::Tab::XPLevel;
    Home();
}

void racing_controller::Replay() {
    restart_level();
    analytics_v3::log("replay");
}
