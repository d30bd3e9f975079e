#pragma once

#include <csignal>

#include <sys/resource.h>

namespace support {

/// While this lives, no file can be written past a size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace support
