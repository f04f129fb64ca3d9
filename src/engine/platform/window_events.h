#pragma once

class Display;

/// Has SIGINT and SIGTERM end the game the way that closing its window does.
void catch_stop_signals();

/// Posts what the window received to `Input`. False once the game was asked to stop.
bool pump_window_events(Display& display);
