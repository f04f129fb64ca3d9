#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/renewal.h"

class badge_sign;
class Image;
class Text;

/// A vehicle's coin price, and the XP level that it waits for.
class PriceTag : public Component {
public:
    Ref<Object> coinObject, xpObject;
    Ref<Text> coinText, xpText;

    void Init(int level, int coin, bool isUnlocked);
};

/// The vehicles of the garage, with their lock masks and price tags.
class garage_selector_GUI : public Component {
public:
    struct Item {
        Ref<Text> bestScore, barPriceText;
        Ref<Image> lockMask;  ///< Its parent is the card, which has "car" (owned) and "car (1)" (locked).
        Ref<Image> tired;     ///< The vehicle's tyre, for the upgrade panel.
        int coinPrice = 0, barPrice = 0;
        int levelRequired = 0;  ///< The XP level from which coins are accepted.
        Ref<PriceTag> priceTag;
        int index_temp = 0;  ///< Its own place in the list, once the list has been refreshed.

        bool is_lock() const;
        bool ShowCoinPrice() const;
        bool ShowBarPrice() const { return !is_lock(); }
        int LevelRequired() const { return levelRequired; }
        bool is_available_for_unlock() const { return true; }

        void UpdatePriceTag() const;
    };

    static inline Ref<garage_selector_GUI> Instance;
    static inline const bool renewed_ = renew_with_each_engine(Instance);
    static inline const std::string prefix = "Car";

    std::vector<Item> _item;  ///< A vehicle's place here is its index everywhere.

    /// The home screen's list. Unlike `Instance`, it is there before the garage was first opened.
    static garage_selector_GUI& of_home();
    static bool is_available_for_unlock_all();
    static bool is_available_for_unlock(int index);
    static void mark_owned(int index);

    int CarCount() const { return static_cast<int>(_item.size()); }
    void LoadItemInfor();
    void UpdateTags(int amount);
    void destroy_badge_sign(badge_sign& bs);

private:
    void on_create() override { Instance = *this; }
    void on_enable() override;
    void on_start() override { LoadItemInfor(); }
    void on_disable() override;
};
