#include "frontend/social/fb.h"

#include "engine/net/network.h"
#include "engine/scene/game_time.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"

namespace {

std::string setting(std::string_view name) { return Settings::of("fb")[name].text(); }

}  // namespace

void fb::on_create() { page_id_number = setting("page_id_number"); }

std::string fb::user_id() { return Prefs::get_string(FB_USER_ID); }

void fb::set_user_id(std::string_view id) { Prefs::set_string(FB_USER_ID, id); }

void fb::OpenFacebookPage() {
    // Time that passes in between would mean that the app has taken over. Where opening a link does not
    // wait, as on the desktop, both addresses open.
    const double before = Time::since_scene_load();
    Network::open_url(setting("app_link_prefix") + page_id_number);
    if (Time::since_scene_load() - before <= 1) Network::open_url(setting("web_prefix") + page_id_number);
}
