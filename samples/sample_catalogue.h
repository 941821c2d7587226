#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/random.h"
#include "samples/ini_file.h"

namespace tonarik {

// The section of config.ini that lists the sample sets.
inline constexpr std::string_view CatalogueSection = "SampleFolder";

// The set an entry of that section names: the key, or "key=value" when the
// line has a value ("Pop" and "Pop=" both name Pop; "Rock=live" stays whole).
[[nodiscard]] std::string SetNameOf(const IniEntry& entry);

enum class CatalogueLoad {
    Loaded,       // at least one set is listed
    FileMissing,  // there is no config.ini in the samples folder
    NoEntries,    // the file has no "SampleFolder" section, or it is empty
};

// The catalogue of sample sets: the folder names listed in the section
// "SampleFolder" of `config.ini` in the samples folder, in file order.
//
// Each set is a folder below the samples folder holding "wav.wav" and some of
// the class files. Entries are plain folder names, or relative paths written
// with "\" or "/". Nothing on disk is checked at load time: a name that does
// not exist is dropped at the first draw, for good.
class SampleCatalogue final {
  public:
    explicit SampleCatalogue(std::filesystem::path samplePath);

    [[nodiscard]] const std::filesystem::path& SamplePath() const { return samplePath_; }
    [[nodiscard]] const std::vector<std::string>& SampleSets() const { return sampleSets_; }

    // Replaces the list by the set names of config.ini (see SetNameOf; a
    // "key=value" name rarely exists and is then dropped at the first draw).
    CatalogueLoad LoadSampleConfig();

    // Drops every listed set whose folder no longer exists, then draws sets at
    // random until one holds both the file of `classIndex` and "wav.wav".
    // Gives up after 500 candidates and returns the empty text, as it does when
    // no set is left.
    [[nodiscard]] std::string PickSampleSet(int classIndex, RandomGenerator& generator);

    // The full path of `file` in the set `setName`.
    [[nodiscard]] std::filesystem::path SetFilePath(std::string_view setName,
                                                    std::string_view file) const;

    void Clear() { sampleSets_.clear(); }

    static constexpr int MaxCandidates = 500;

  private:
    [[nodiscard]] std::filesystem::path SetFolder(std::string_view setName) const;
    void RefreshFolderListing();

    std::filesystem::path samplePath_;
    std::vector<std::string> sampleSets_;

    // The folders directly inside the samples folder, as last listed, and the
    // samples folder's time stamp at that listing.
    std::unordered_set<std::string> listedFolders_;
    std::optional<std::filesystem::file_time_type> listingStamp_;
};

}  // namespace tonarik
