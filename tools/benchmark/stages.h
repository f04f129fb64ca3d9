#pragma once

#include <string>

// Each stage runs in a process of its own and hands its figures over with `report`. They share one save.

/// Drives every map without drawing, which also leaves a ghost on each for the later stages.
void measure_simulation(const std::string& data_dir);
void measure_start(const std::string& data_dir, double launched_at);
/// The home screen with its popups, and then a run on that map with its own.
void measure_visit(const std::string& data_dir, int map);
/// A few seconds of a map, to find the busiest.
void measure_map(const std::string& data_dir, int map);
void measure_track_ends(const std::string& data_dir);
