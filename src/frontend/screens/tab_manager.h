/*
 * Holds the tab bar's objects and the record of which tab is current, which other screens set and
 * query through `Instance`.
 */
#pragma once

#include "engine/scene/object.h"
#include "engine/scene/renewal.h"

class Button;

struct tab_item {
    Ref<Object> tab;
    Ref<Button> tab_btn;
};

/// The home screen's tab bar. Each tab has the children "bg" and "bg_active", of which one is shown.
class tab_manager : public Component {
public:
    static inline Ref<tab_manager> Instance;
    static inline const bool renewed_ = renew_with_each_engine(Instance);

    Ref<Object> item_map, item_garage, item_rank, item_level, item_shop;
    // Null until a page first sets it and after `clear_tab_active`; the three queries below then
    // return false as long as their tabs are assigned.
    Ref<Object> current_tab;

    // These queries dereference `Instance` without a check, so they may be called only while the
    // tab bar exists.
    static bool is_map_active() { return Instance->is_same_tab(Instance->item_map); }
    static bool is_garage_active() { return Instance->is_same_tab(Instance->item_garage); }
    static bool is_level_active() { return Instance->is_same_tab(Instance->item_level); }

    void set_tab_active(const Ref<Object>& tab);
    void clear_tab_active() { set_tab_active(nullptr); }
    bool is_same_tab(const Ref<Object>& tab_check) const { return current_tab == tab_check; }

private:
    void on_create() override { Instance = *this; }
    void on_start() override;

    void on_select(Object& tab, const char* log_name, const std::function<void()>& open_page);
};
