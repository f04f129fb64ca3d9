/*
 * Holds the pointer through which modules reach the one engine's state. A base class sets it
 * before the first member is built and clears it after the last is destroyed, so members can use
 * `engine_state()` throughout.
 */
#include "engine/engine_state.h"

#include <stdexcept>
#include <vector>

#include "engine/physics/simulation.h"
#include "engine/render/display.h"
#include "engine/scene/renewal.h"
#include "engine/storage/save_file.h"

namespace {

EngineState* current = nullptr;

/// Filled as the statics are first initialised, and never changed after.
std::vector<std::function<void()>>& renewals() {
    // Built at first use, so statics in other files can register in whatever order they are
    // initialised.
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

void renew_at_each_engine_end(std::function<void()> renew) { renewals().push_back(std::move(renew)); }

CurrentEngineState::CurrentEngineState(EngineState& state) {
    if (current) throw std::logic_error("there is already an engine");
    current = &state;
}

CurrentEngineState::~CurrentEngineState() { current = nullptr; }

EngineState::EngineState() : CurrentEngineState(*this), simulation(std::make_unique<Simulation>()) {}

EngineState::~EngineState() {
    for (const auto& renew : renewals()) renew();
}

EngineState& engine_state() {
    if (!current) throw std::logic_error("there is no engine");
    return *current;
}

EngineState* current_engine_state() { return current; }
