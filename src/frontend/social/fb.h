#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

class Text;

/// The maker's page on the social network. The game neither logs in nor posts there.
class fb : public Component {
public:
    static constexpr std::string_view FB_USER_ID = "FB_USER_ID";

    Ref<Text> test_txt;
    std::string page_id_number;  ///< From the settings.

    static std::string user_id();
    static void set_user_id(std::string_view id);
    static bool is_need_login() { return user_id().empty(); }

    /// In the network's own app, and then on the web.
    void OpenFacebookPage();
    void share(std::string_view /*link*/) {}
    void login() {}

private:
    void on_create() override;
};
