/*
 * Each frame, one component matches a button's visibility to its screen and to whether an ad is
 * ready, while the other waits until it has been given a button and then attaches its click
 * handler.
 */
#include "frontend/screens/video_buttons.h"

#include "ad_management/ad_manager.h"
#include "core/game_controller.h"
#include "engine/platform/log.h"
#include "engine/ui/controls.h"

void GarageVideo::on_frame() {
    videoButton->set_active(referenceScreen->is_active_in_hierarchy() &&
                            Velmora::AdManagement::AdManager::has_video());
}

void video_btn_popup_obj::init(Object& parent, Object& video_btn_data, bool is_life_reward_data,
                               const std::string& analytics_refer) {
    parent.add<video_btn_popup_obj>();
    auto& first = parent.require<video_btn_popup_obj>();
    first.video_btn = video_btn_data;
    first.is_HARD_reward = is_life_reward_data;
    first.analytics_refer = analytics_refer;
}

void video_btn_popup_obj::on_start() { gc = game_controller::instance(); }

void video_btn_popup_obj::video_ads_beat() {
    // The order of the tests matters: while `video_btn` is empty the flag stays false, so the next
    // frame tries again. Once there is a button, the flag lets the handler be added a single time
    // instead of on every frame.
    if (!video_btn || std::exchange(is_init_event_video_btn, true)) return;
    video_btn->require<Button>().on_click.add(bind(*this, &video_btn_popup_obj::show_video));
}

void video_btn_popup_obj::show_video() { Log::info("show video from popup"); }
