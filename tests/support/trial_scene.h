#pragma once

/// Adds and loads a scene that uses every part of the engine and none of the game: a two-wheeled body on
/// hills, two pedals, text in three scripts, a strip of cards, a popup and an engine note.
void load_trial_scene();
