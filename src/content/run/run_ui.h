#pragma once

#include "content/ui/widgets.h"

/// Adds the templates of what a run puts on the host canvas.
void add_run_content();

void build_hud(Object& root);
void build_results(Object& root);

struct RunCounters {
    Counter coins, experience;
};

/// What the run has earned, in the top left corner. The HUD and the results each have a pair in the same
/// place, so pieces in flight land well when the one takes over from the other.
RunCounters run_counters(Object& screen, std::string coin_icon_name, std::string coin_text_name,
                         std::string exp_icon_name);
