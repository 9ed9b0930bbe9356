// What the program sets up around its window before showing it: the names by
// which the desktop knows it.
#pragma once

namespace startup {

// Names the application after its desktop entry, with the name and version of the build.
void prepare();

} // namespace startup
