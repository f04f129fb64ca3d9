#pragma once

#include <string>
#include <vector>

#include "core/progress/card_strip.h"
#include "engine/render/sprite.h"
#include "engine/scene/renewal.h"

class badge_sign;
class Button;
class Image;
class LevelUnlockPanel;
class map_data;
class stars_3;
class Text;

/// The parts of one map's card.
class map_item_GUI : public Component {
public:
    Ref<Text> title_txt, best_score_txt, cost_txt, new_txt, coin_cost_txt;
    Ref<Object> dark_img, lock_icon;
    Ref<stars_3> stars;
    Ref<Image> thumbnail_img;

    Button& btn() const;
};

/// One map of the list.
struct map_data_item {
    int level_index = 0;  ///< Its place in the list, the number of its scene and the suffix of its keys.
    std::string name;
    int barPrice = 10;       ///< The early unlock. 0 or less: there is none.
    int coinPrice = 0;       ///< 0: free, and always unlocked.
    int minLevelToPlay = 2;  ///< The XP level from which coins are accepted.
    Sprite thumbnail;
    Ref<map_item_GUI> view;

    bool IsUnlocked() const;
    bool IsReadyToUnlock() const;
    /// Unlocked, but neither celebrated nor played yet.
    bool ShouldShowUnlockMessage() const;

    /// Brings the card up to date.
    void set_data(map_data& md) const;
};

/// The map page: a tap on a card selects its map or offers to unlock it.
class map_data : public Component {
public:
    static inline bool hasUnlockedAllByCheat = false;
    static inline const std::string prefix = "Level";
    static inline Ref<map_data> Instance;
    static inline const bool renewed_ = renew_with_each_engine(hasUnlockedAllByCheat, Instance);

    Ref<LevelUnlockPanel> levelUnlockPanel;
    std::vector<map_data_item> list_data;

    /// The place of the first map that is unlocked already, or -1.
    static int first_available_for_unlock();
    static bool is_available_for_unlock() { return first_available_for_unlock() != -1; }

    void ChooseItem(int index);
    // Neither asks for the XP level: the unlock panel decides which one is on offer.
    void BuyMap(const map_data_item& map);
    void BuyMapWithBars(const map_data_item& map);
    void unlock_map_success(int index);

    void LoadItemInfor();
    bool IsMapUnlocked(int index) const;
    void destroy_badge_sign(badge_sign& bs);

private:
    void on_create() override { Instance = *this; }
    void on_enable() override;
    void on_start() override;

    void hand_over(const map_data_item& map);
    void UnlockAllMaps();
};

/// Brings the map that was chosen last into view. The strip itself scrolls freely.
///
/// The row begins with a spacer, so map k is its child k + 1.
class map_selector : public CardStrip {
public:
    static constexpr float pitch = 600;

    /// Always a map of the list.
    static int last_show_index();
    static void set_last_show_index(int index);

    /// The row's local x that shows this map, in a row of that many cards.
    static constexpr float row_x(int card_count, int index) {
        return static_cast<float>(card_count - 1) * pitch / 2 - static_cast<float>(index) * pitch - pitch / 2;
    }
    void show_item_work(int index);

    bool has_neighbour(int side) const override;
    void show_neighbour(int side) override;

private:
    /// The map in the middle of the screen; between two, the nearer.
    int centred_index() const;

    void on_enable() override;
    void on_start() override { show_item_work(last_show_index()); }
    /// Hands Return to the card in the middle, so that the keys choose a map as a tap does.
    void on_late_frame() override;
    void on_drag_end() override { log_drag("map", is_short_darg()); }
};

/// Offers a locked map: for coins once the XP level is reached, and for gold bars before that.
class LevelUnlockPanel : public Component {
public:
    Ref<Object> barButton, okButton;
    Ref<Text> buyCoinButtonText, buyBarButtonText;
    Ref<Object> lockedPanel, unlockedPanel;
    Ref<Text> message, title_txt;
    Ref<Image> thumbnail_img;
    map_data_item map;

    void ShowUnlocked(const map_data_item& offered);
    void ShowLocked(const map_data_item& offered);

    void Buy();
    void BuyBar();
    void Close() { object().set_active(false); }

private:
    void offer(const map_data_item& offered, bool takes_coins);
};
