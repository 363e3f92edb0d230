// Whole writes to the console (standard output or error, or whatever file a
// descriptor of the host's is).
#pragma once

#include <string_view>

namespace torvi::host {

// Writes the whole text to the descriptor fd.  Returns 0, or the errno of a
// write that failed.  A console that takes no more for now (a pipe opened
// non-blocking whose reader is behind) is waited for, as a blocking one
// would be, rather than lose the rest.
int Write_All(int fd, std::string_view text);

}  // namespace torvi::host
