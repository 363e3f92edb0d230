// Whole writes to the console (see console_write.h).
#include "host/console_write.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace torvi::host {

int Write_All(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd console{fd, POLLOUT, 0};
            // A ready descriptor or an interrupted wait both go back to the write, which then
            // takes the text or reports its own error; the wait has no timeout.
            if (::poll(&console, 1, -1) >= 0 || errno == EINTR) continue;
            return errno;
        }
        if (n < 0) return errno;
        // Zero bytes written for a non-empty text would loop without progress, so the write counts
        // as failed.
        if (n == 0) return EIO;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

}  // namespace torvi::host
