/*
 * Lowers the process's file size limit for an object's lifetime and makes named pipes, through
 * POSIX calls.
 */
#include "tests/support/system_limits.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace tonarik::testing {

FileSizeLimit::FileSizeLimit(std::uint64_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    previous_ = limit.rlim_cur;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// The limit goes back before the signal handler: the other way round, a write between them could
// still raise SIGXFSZ with its default action, which ends the process.
FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = previous_;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler_);
}

bool MakeFifo(const std::filesystem::path& path) {
    return mkfifo(path.c_str(), 0600) == 0;
}

}  // namespace tonarik::testing
