#include "maker/catalogue_lock.h"

#include <chrono>
#include <thread>

#include "samples/utf8_path.h"

namespace tonarik::maker {

CatalogueLock::CatalogueLock(const std::filesystem::path& configPath)
    : path_(PathWithSuffix(configPath, ".lock")) {
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    std::error_code error;
    while (!std::filesystem::create_directory(path_, error)) {
        // The other writer's lock may vanish between the two checks
        // inside create_directory: only something else in its place, or
        // waiting too long, is a failure.
        std::error_code ignored;
        const bool blocked = error && std::filesystem::exists(path_, ignored) &&
                             !std::filesystem::is_directory(path_, ignored);
        if (blocked || (error && error != std::errc::file_exists) ||
            std::chrono::steady_clock::now() > giveUp) {
            return;
        }
        const auto since = std::filesystem::last_write_time(path_, error);
        if (!error && std::filesystem::file_time_type::clock::now() - since > 1min) {
            std::filesystem::remove(path_, error);
            continue;
        }
        std::this_thread::sleep_for(20ms);
    }
    held_ = true;
}

CatalogueLock::~CatalogueLock() {
    if (held_) {
        std::error_code error;
        std::filesystem::remove(path_, error);
    }
}

}  // namespace tonarik::maker
