#pragma once

#include "frontend/popup/popup_core.h"
#include "frontend/util/helper.h"

class Button;
class Text;
struct social_mark_v2;

/// A yes-or-no question. Accepting runs the action and then closes the popup. Each of its two templates has
/// only the texts of its own kind of question.
class ask_popup_v0_1 : public popup_core {
public:
    Ref<Button> accept_btn;
    Ref<Text> title_txt, message_txt, reward_txt, price_txt;

    void show_social_ask(const social_mark_v2& record, std::string_view title, std::string_view question,
                         std::string_view reward_text, vask_event accept);
    void show_message(std::string_view message, int price, vask_event accept);

private:
    void ask(std::string_view question, vask_event accept);
};
