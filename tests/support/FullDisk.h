#pragma once

#include <csignal>

#include <sys/resource.h>

/// While it lives, no file of this process can grow beyond `room` bytes: a longer write stops halfway and fails.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 1) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{room, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _before{};
};
