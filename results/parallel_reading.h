#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace tonarik {

// Calls `read(i)` for every i in 0..count-1, every core taking a share:
// opening and parsing thousands of small files waits on the disk and the
// parser alike. `read` must be safe to call from several threads at once.
template <typename Read>
void ReadInParallel(std::size_t count, Read read) {
    std::atomic<std::size_t> next{0};
    std::vector<std::jthread> readers;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < cores && i < count; ++i) {
        readers.emplace_back([&] {
            for (std::size_t at = next++; at < count; at = next++) {
                read(at);
            }
        });
    }
}

}  // namespace tonarik
