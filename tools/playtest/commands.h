#pragma once

#include <string>

class Playtest;

/// Carries out one line of the playtest tool's language (see docs/playtest.md) and gives its answer as one
/// line of JSON. Only a `DataError` is thrown; any other failure is an answer.
std::string run_command(Playtest& game, const std::string& line);
