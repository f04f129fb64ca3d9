#pragma once

#include <string>

// Each stage runs in a process of its own and hands its figures over with `report`. They share one save.

/// Drives every map without drawing, which also leaves a ghost on each for the later stages.
void measure_simulation(const std::string& data_dir);
void measure_start(const std::string& data_dir, double launched_at);
/// The home screen as it comes up, left alone.
void measure_home(const std::string& data_dir);
/// Which figures a visit reports. A frame's time on the render thread includes its wait in the present for
/// the display's refresh, up to a whole refresh however little it drew, so popups are timed in a visit of
/// their own with that wait turned off, and the game's own clock pacing it.
enum class Visit { run, popups };
/// The home screen with its popups, and then a run on that map with its own.
void measure_visit(const std::string& data_dir, int map, Visit figures);
/// A level's load from the home screen, and then a few seconds of it, to find the busiest map.
void measure_map(const std::string& data_dir, int map);
/// Only the load.
void measure_load(const std::string& data_dir, int map);
void measure_track_ends(const std::string& data_dir);
