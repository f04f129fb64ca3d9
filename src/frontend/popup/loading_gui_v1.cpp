/*
 * Fills the cached loading popup and shows it, asking for its sound: a message brings up the long
 * label and an empty one the other, so one of the two is active.
 */
#include "frontend/popup/loading_gui_v1.h"

#include "engine/ui/text.h"
#include "frontend/popup/share_gui.h"

void loading_GUI_v1::load(std::string_view message, bool is_close_btn) {
    share_GUI::load_cached("popup/loading_GUI").require<loading_GUI_v1>().show_full(message, is_close_btn);
}

void loading_GUI_v1::show_full(std::string_view message, bool is_close_btn) {
    empty_txt->object().set_active(message.empty());
    long_txt->object().set_active(!message.empty());
    long_txt->set_text(message);
    close_btn->set_active(is_close_btn);
    show(true);
}
