/*
 * Both public methods fill in the texts of their own kind of question and then hand over to `ask`,
 * which sets the message, wires the accept button and shows the popup.
 */
#include "frontend/social/ask_popup.h"

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "frontend/social/social_mark_v2.h"

void ask_popup_v0_1::show_social_ask(const social_mark_v2& record, std::string_view title,
                                     std::string_view question, std::string_view reward_text,
                                     vask_event accept) {
    title_txt->set_text(title);
    reward_txt->set_text(reward_text);
    // A bonus of 0.5 that is not yet marked as done shows the text; a bonus of 0, or a stored
    // mark, hides it.
    reward_txt->object().set_active(!record.is_non_incentive() && !record.is_reward());
    ask(question, std::move(accept));
}

void ask_popup_v0_1::show_message(std::string_view message, int price, vask_event accept) {
    price_txt->set_text(std::to_string(price));
    ask(message, std::move(accept));
}

void ask_popup_v0_1::ask(std::string_view question, vask_event accept) {
    message_txt->set_text(question);
    // The handler owns the action. An empty action is skipped, and the popup still closes.
    accept_btn->on_click.set([action = std::move(accept), close = bind(*this, &popup_core::close)] {
        if (action) action();
        close();
    });
    show(true);
}
