#pragma once

namespace docbase {

// The processors this process may run on (its affinity mask), at least 1:
// the number of threads worth starting.
unsigned usable_processors();

}  // namespace docbase
