#pragma once

#include "frontend/popup/popup_core.h"

#include "engine/scene/renewal.h"

class Button;
class progress_bar;
class Text;

/// The XP level page: the level, the way to the next one, and the level-up coins to claim. It remembers
/// across scenes what it showed last, and counts up from there.
class level_GUI : public popup_core {
public:
    static inline Ref<level_GUI> Instance;
    /// After a run the page has no close button, and leads on to the garage once the coins are claimed.
    static inline bool routedFromGameOver = false;

    // Negative until the page is first shown.
    static inline int lastShownXP = -1, lastShownLevel = -1;
    static inline float lastShownProgress = -1;
    static inline const bool renewed_ =
        renew_with_each_engine(Instance, routedFromGameOver, lastShownXP, lastShownLevel, lastShownProgress);

    Ref<Text> level_txt, need_txt, amount_bonus_txt;
    Ref<Text> medal_txt;  ///< The level as a bare number.
    Ref<progress_bar> exp_progress_bar;
    Ref<Button> collect_btn, next_btn, close_btn;

    static void load();
    /// Makes the page without showing it. The experience so far counts as shown.
    static void loadSilent();
    static void close_static();

    void init_popup();
    /// The count-up, about 180 frames to a level. It goes on while the game is paused.
    Routine ShowProgress(int startXP, int targetXP, int startLevel, int targetLevel, float progress);
    /// Claims the level-up coins.
    void ClaimBars();
    Routine ActivateNextButton();
    void Home();
    void Garage();

private:
    void on_create() override;
    void on_enable() override;
    void on_disable() override { routedFromGameOver = false; }

    void show_standing(int level, int experience);
};
