#pragma once
// The snap's two-part passes: part 1 is offered to the shared pool and the
// calling thread does part 0; if no pool thread has taken part 1 by then,
// the calling thread does it too rather than wait. On a saturated machine a
// pool thread can wait a whole time slice before it starts, longer than the
// part itself. Which thread runs a part never changes what it computes.

#include <functional>

namespace snap {

// Runs fn(0) and fn(1) and returns when both have ended. An exception thrown
// by a part is rethrown here after both ended (the first in part order).
void ForkTwo(const std::function<void(int part)>& fn);

} // namespace snap
