// Where a cold start's time goes. With FUSECLASH_STARTUP_TRACE set in the environment the window
// notes the moment each start-up phase ends and, once the first frame has been shown, prints the
// phases on stderr, one a line: "startup: <phase> <ms the phase took> ms, at <ms since start>,
// processor <ms of processor time the process had used by then>".
// The start is the launcher's moment when the variable holds it (nanoseconds on the monotonic
// clock, as bench/startup.py passes it: the program's loading is then counted too), else the
// moment the program's libraries were loaded. Without the variable a mark costs one branch.
#pragma once
#include <string>

namespace frontend::startup {

[[nodiscard]] bool tracing();
// The phase that ends now.
void mark(const char* phase);
// A part of a phase, timed by the caller: printed after the phases, as "startup: · <what> <ms> ms".
void detail(std::string what, double ms);
// The phases so far, as printed; empty when not tracing.
[[nodiscard]] std::string report();
// Prints the report once (later calls print nothing).
void print();

}   // namespace frontend::startup
