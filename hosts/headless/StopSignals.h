#pragma once
// Ctrl-C, SIGTERM and SIGHUP end a headless run between two frames, so that it cleans up as at
// any end (its temporary data folder goes), and then end the process by the same signal. A second
// signal ends it at once.
namespace tumbleroo::headless {

void catchStopSignals();
// Whether one of those signals has come.
bool stopRequested();
// Ends the process by the signal that came, if one did (after what the caller cleaned up).
void endByStopSignal();

}  // namespace tumbleroo::headless
