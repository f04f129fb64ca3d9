#pragma once

class Object;

/// Adds the "Policy" scene, which the game starts with, and the templates of the home screen's popups.
void add_popup_content();

/// Adds the daily reward's screen and button to the home screen, whose `HomeManager` must have its pages, and
/// the reward's manager to the scene.
void add_daily_reward(Object& home_screen);
