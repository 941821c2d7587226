/*
 * Names hidden work folders and clears away those left behind. HiddenSibling only builds a path;
 * the caller creates the folder. RemoveAbandonedStaging knows such folders by the same pattern, so
 * a new purpose must also join the list in IsStagingName or its leftovers stay.
 */
#include "maker/set_folder.h"

#include <chrono>
#include <random>
#include <vector>

#include "samples/utf8_path.h"

namespace tonarik::maker {

namespace {

// The hidden folders a maker works in, named by HiddenSibling:
// ".<name>.<purpose>-<digits>".
bool IsStagingName(const std::string& name) {
    // The last dot counts, since a set's name may hold dots itself: ".A.B.new-12" gives the tail
    // "new-12".
    const std::size_t dot = name.rfind('.');
    if (!name.starts_with('.') || dot == 0 || dot == std::string::npos) {
        return false;
    }
    const std::string tail = name.substr(dot + 1);
    for (const std::string_view purpose : {"new-", "old-", "probe-"}) {
        if (tail.starts_with(purpose) && tail.size() > purpose.size() &&
            tail.find_first_not_of("0123456789", purpose.size()) == std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::filesystem::path HiddenSibling(const std::filesystem::path& folder, const std::string& name,
                                    const char* purpose) {
    std::random_device entropy;
    // The random number keeps two makers working on the same name apart.
    return folder / PathFromUtf8("." + name + "." + purpose + "-" + std::to_string(entropy()));
}

void RemoveAbandonedStaging(const std::filesystem::path& folder) {
    using namespace std::chrono_literals;
    std::error_code error;
    // Paths are collected first, so the folder is not changed while it is being iterated.
    std::vector<std::filesystem::path> abandoned;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;
        const auto touched = it->last_write_time(ignored);
        // An entry whose time cannot be read is kept.
        if (!ignored && it->is_directory(ignored) &&
            IsStagingName(PathToUtf8(it->path().filename())) &&
            std::filesystem::file_time_type::clock::now() - touched > 1h) {
            abandoned.push_back(it->path());
        }
    }
    for (const std::filesystem::path& path : abandoned) {
        std::filesystem::remove_all(path, error);
    }
}

}  // namespace tonarik::maker
