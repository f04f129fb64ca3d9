#pragma once

#include "playtest/playtest.h"

class SoundDevice;

/// The game under trial. It throws from any frame in which the game logs an error.
class WatchedGame : public Playtest {
public:
    explicit WatchedGame(const PlaytestOptions& options);

    /// What `frame` calls, until `run_frame` is replaced.
    void step(double seconds);
    /// From now on the sound is really mixed, into memory.
    void open_sound();
    static void draw();

    /// By taps alone, from wherever the game is. Throws when there is no way.
    void go_to_map_page();
    /// Once it can be reached, and then lets whatever that sets moving come to rest.
    void choose(const std::string& name);

private:
    bool is_on_map_page() const;

    SoundDevice* sound_ = nullptr;
};

/// The save of a player who is past the first launch, and owns the first `count` maps and vehicles.
void prepare_veteran(Playtest& game, int count);
/// Stores the choices for the next run. Numbers beyond the catalog wrap around.
void preselect(int map, int vehicle);
