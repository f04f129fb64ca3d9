#pragma once

#include <vector>

#include "endurance/chance.h"
#include "engine/storage/files.h"

/// Sound inputs for the two readers.
std::vector<Bytes> sample_ghosts();
std::vector<Bytes> sample_answers();

/// After a few random changes.
Bytes mutated(Bytes bytes, Chance& chance);
