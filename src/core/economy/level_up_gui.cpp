#include "core/economy/level_up_gui.h"

#include <fmt/core.h>

#include "core/economy/money_handler.h"
#include "engine/ui/text.h"
#include "frontend/screens/home_manager.h"

void LevelUpGUI::GoToLevelUpScreen() {
    messagePanel->set_active(false);
    HomeManager::_homeManager->OpenLevelPanel();
}

void LevelUpGUI::on_start() {
    const int coins = MoneyHandler::UnclaimedLevelUpCoins();
    messagePanel->set_active(coins > 0 && shouldShowMessage);
    barText->set_text(fmt::format("+{}", coins));
    shouldShowMessage = true;
}

void LevelUpGUI::on_frame() {
    // The coins can be claimed without the prompt, which must not go on promising them.
    if (messagePanel->is_active() && MoneyHandler::UnclaimedLevelUpCoins() == 0) {
        messagePanel->set_active(false);
    }
}
