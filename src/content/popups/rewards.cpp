/*
 * Builds the daily reward's screen, button and manager, and the templates of the welcome gift and
 * of the level page. Each builder adds its component first, then makes the widgets, stores the
 * ones that change in the component's fields and binds the buttons to its methods. The daily
 * reward is made of four equal slots, each with two sides that cover one another, and its button
 * stands outside the screen that it opens.
 */
#include <fmt/core.h>

#include "content/home/pages.h"
#include "content/popups/parts.h"
#include "content/popups/popups.h"
#include "core/progress/daily_reward.h"
#include "engine/scene/scenes.h"
#include "frontend/screens/first_launch.h"
#include "frontend/screens/home_manager.h"
#include "frontend/screens/level_gui.h"
#include "frontend/util/badge_sign.h"
#include "frontend/util/small_components.h"

namespace {

constexpr Vec2 slot_size{264, 380};

// This side and the waiting one both stretch over the whole slot, so only one of them can be
// readable at a time. The item keeps a reference to each for that purpose.
void add_collected_side(RewardScreenItem& item) {
    Object& side = item.object().add_child("collectedPanel", whole_parent);
    item.collectedPanel = side;
    picture(side, "picture", at({0, 52}, {190, 146}), "ui/pictures/coins_medium");
    picture(side, "check", at({70, 8}, {76, 76}), "ui/icons/check", theme::green);

    // Every reward has coins, some have bars too, and none so far has experience.
    const Counter coins =
        counter(side, "coinsItem", at({0, -68}, {204, 56}), theme::coin_icon, "icon", "coinsText");
    const Counter bars =
        counter(side, "barsItem", at({0, -130}, {204, 56}), theme::bar_icon, "icon", "barsText");
    const Counter xp = counter(side, "expItem", at({0, 96}, {204, 56}), theme::xp_icon, "icon", "expText");
    // Both parts of a counter are kept: the text takes the amount, and the root allows the icon
    // and number to be hidden together when a reward has none of that kind.
    item.coinsItem = coins.root;
    item.coinsText = coins.amount;
    item.barsItem = bars.root;
    item.barsText = bars.amount;
    item.expItem = xp.root;
    item.expText = xp.amount;
}

void add_waiting_side(RewardScreenItem& item, RewardScreen& rewards) {
    Object& side = item.object().add_child("notCollectedPanel", whole_parent);
    item.notCollectedPanel = side;
    picture(side, "picture", at({0, 24}, {200, 200}), "ui/pictures/gift_box");

    // The time, the lock and the button all lie on this spot at the slot's foot, so they have to
    // take turns as well.
    constexpr Placement footer = at({0, -122}, {220, 84});
    item.timeText = label(side, "timeText", footer, "", {.size = 46, .color = theme::gold});
    item.lockIcon = picture(side, "lockIcon", at(footer.offset, {68, 68}), "ui/icons/lock").object();
    // All four slots bind the same method without a slot number, and all four buttons answer to
    // Return. Which reward is collected is therefore for RewardScreen to decide, not for the
    // button pressed.
    Button& open =
        button(side, "openButton", footer, "OPEN", theme::go, bind(rewards, &RewardScreen::CollectCurrent));
    open.keys = {Key::Return};
    item.openButton = open.object();
}

RewardScreenItem& add_slot(Object& panel, RewardScreen& rewards, int index) {
    // A slot is 264 wide and the step is 280, which leaves gaps of 16. The row takes 4 * 264 + 3 *
    // 16 = 1104 of the dialog's 1180. A fifth slot would need a new count here, a wider dialog and
    // another item field.
    Object& slot =
        frame(panel, fmt::format("item{}", index), at({spread(index, 4, 280), 2}, slot_size), theme::card);
    // The item comes before its two sides, which hang their children on its object and write into
    // its fields.
    auto& item = slot.add<RewardScreenItem>();
    item.dayText = label(slot, "dayText", at({0, 150}, {224, 48}), "", {.size = 40});
    add_collected_side(item);
    add_waiting_side(item, rewards);
    return item;
}

void add_reward_screen(RewardScreen& rewards) {
    // The screen is a child and not the component's own object, so it can be hidden while the
    // reward button, which is its sibling, stays in view.
    Object& screen = rewards.object().add_child("screen");
    rewards.screen = screen;
    Object& panel = dialog(screen, "DAILY REWARD", {1180, 540});
    escape_button(panel, "Close", bind(rewards, &RewardScreen::Close));
    rewards.item0 = add_slot(panel, rewards, 0);
    rewards.item1 = add_slot(panel, rewards, 1);
    rewards.item2 = add_slot(panel, rewards, 2);
    rewards.item3 = add_slot(panel, rewards, 3);
    // The 12 hours are plain text, both here and in the help popup's tips, so a different waiting
    // time has to be written in both places.
    label(panel, "hint", at({0, -220}, {1000, 44}), "Come back every 12 hours for a new gift!",
          {.size = 30, .color = theme::muted});
}

void add_reward_button(RewardScreen& rewards) {
    // The offset counts from the top edge and includes the bar's height, so the button stays clear
    // of the top bar if that height changes.
    const Placement place = at(anchor::top_right, {-60, -top_bar_height - 52}, theme::icon_button_size);
    Object& gift = icon_button(rewards.object(), "rewardScreenButton", place, "ui/icons/gift", theme::info,
                               bind(rewards, &RewardScreen::Open))
                       .object();
    rewards.rewardScreenButton = gift;
    rewards.marker =
        picture(gift, "marker", at(anchor::top_right, {-12, -14}, {42, 42}), "ui/icons/badge").object();
    rewards.marker->add<badge_sign_UI>();
}

void add_level_medal(Object& panel, level_GUI& page) {
    Object& window = showcase(panel, at({-310, -18}, {340, 350}), theme::blue);
    picture(window, "medal", at({}, {286, 286}), "ui/pictures/xp_medal");
    page.medal_txt = label(window, "medal_txt", at({0, 4}, {130, 110}), "", {.size = 92});
}

void add_level_bonus(Object& panel, level_GUI& page) {
    Object& box = frame(panel, "bonus", at({180, -100}, {600, 112}), theme::well);
    label(box, "caption", at({-140, 0}, {270, 60}), "Level-up coins", {.align = Text::Align::left});
    page.amount_bonus_txt =
        counter(box, "coins", at({148, 0}, {260, 76}), theme::coin_icon, "icon", "amount_bonus_txt").amount;

    // On the panel's edge, so that no gap is left while neither is shown. They never show together.
    constexpr Placement place = at(anchor::bottom, {180, 0}, theme::button_size);
    page.collect_btn =
        button(panel, "collect_btn", place, "COLLECT", theme::go, bind(page, &level_GUI::ClaimBars));
    page.next_btn = button(panel, "next_btn", place, "NEXT", theme::prime, bind(page, &level_GUI::Garage));
    // As only one of the two is shown at a time, they can share Return without competing for it.
    page.collect_btn->keys = page.next_btn->keys = {Key::Return};
}

}  // namespace

void add_daily_reward(Object& home_screen) {
    // The manager hangs on the scene's root and not on the home screen, so hiding that screen does
    // not take the manager with it.
    Scenes::root().add_child("DailyRewardManager").add<DailyRewardManager>();

    auto& rewards = home_screen.add_child("RewardScreen", whole_parent).add<RewardScreen>();
    // The two panels are read once, here. A panel that HomeManager received later would not reach
    // the reward screen.
    rewards.mapSelector = home_screen.require<HomeManager>().mapPanel;
    rewards.vehicleSelector = home_screen.require<HomeManager>().vehiclePanel;
    add_reward_button(rewards);
    add_reward_screen(rewards);
}

void build_welcome_gift(Object& root) {
    auto& gift = root.add<first_bonus_GUI>();
    Object& panel = dialog(root, "WELCOME GIFT", {720, 610});
    gift.panel = panel;
    Object& window = showcase(panel, at({0, 80}, {650, 310}));
    picture(window, "confetti", inset(10), "ui/pictures/confetti");
    picture(window, "gift", at({}, {260, 260}), "ui/pictures/gift_box");
    label(panel, "message", at({0, -116}, {640, 52}), "A little something to get you rolling!");
    // There is no refusing it: whichever key would dismiss the popup takes the gift.
    button(panel, "get_bonus", at({0, -214}, theme::button_size), "OPEN", theme::go,
           bind(gift, &first_bonus_GUI::get_bonus))
        .keys = {Key::Return, Key::Escape};
}

void build_level_page(Object& root) {
    // A page among the home screen's others: it has no shade, and the top bar's back button takes Escape.
    root.place(inset(0, 0, 0, top_bar_height));
    auto& page = root.add<level_GUI>();
    Object& panel = frame(root, "panel", at({}, {1020, 460}), theme::panel);
    page.panel = panel;
    page.level_txt = ribbon(panel, "ribbon", at(anchor::top, {0, -8}, {560, 96}), "", theme::blue_ribbon);
    // The name passed to ribbon belongs to the ribbon itself, so its text is named afterwards,
    // after the field that holds it.
    page.level_txt->object().set_name("level_txt");
    // This is close_button and not escape_button, which would claim Escape a second time.
    page.close_btn = close_button(panel, "close_btn", bind(page, &level_GUI::Home));

    add_level_medal(panel, page);
    label(panel, "caption", at({180, 140}, {600, 40}), "To the next level",
          {.size = theme::small_font, .color = theme::muted});
    page.exp_progress_bar = progress_track(panel, "exp_progress_bar", at({180, 88}, {600, 52}));
    page.need_txt = label(panel, "need_txt", at({180, 16}, {600, 56}), "", {.size = 42});
    add_level_bonus(panel, page);
}
