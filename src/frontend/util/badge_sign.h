#pragma once

#include <vector>

#include "engine/scene/object.h"

/// Puts a pulsing marker on its object while the rule of its type says that something can be done there.
/// The rule is asked only on a refresh.
class badge_sign : public Component {
public:
    enum class TYPE {
        ALL = 0,
        GIFT = 1,
        SETTINGS = 2,
        RATE = 3,
        VIP = 5,
        VIDEO = 6,
        MAP = 7,
        MAP_ITEM = 8,
        GARAGE = 9,
        GARAGE_UNLOCK = 10,
        GARAGE_UPGRADE = 11,
        NO2 = 12,
        EXP = 13,
    };

    explicit badge_sign(TYPE badge_type = TYPE::ALL) : type(badge_type) {}

    TYPE type;
    Ref<Object> sign_UI;  ///< The marker, while it is shown.

    void refresh();
    bool is_show() const;

private:
    void on_start() override;
    void on_destroy() override;
};

/// Knows every object that carries a badge. It joins the host canvas when the first one starts.
class badge_sign_manager : public Component {
public:
    std::vector<Ref<Object>> list_working;

    static badge_sign_manager* Instance();
    static void add(Object& marked);
    static void remove(const Object& marked);
    /// `ALL` stands for every type.
    static void refresh_sign(badge_sign::TYPE type);
};

/// The marker's pulse, in game time.
class badge_sign_UI : public Component {
public:
    double time = 0;  ///< Of the last pulse.
    float time_beat = 0.5f;
    float time_rest = 0.01f;

private:
    void on_frame() override;
};
