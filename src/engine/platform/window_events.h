#pragma once

class Display;

/// Has SIGINT, SIGTERM and SIGHUP (a closed terminal) end the game the way that closing its window does.
void catch_stop_signals();

/// Posts what the window received to `Input`. False once the game was asked to stop.
bool pump_window_events(Display& display);
