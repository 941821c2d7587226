#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/random.h"
#include "samples/folder_names.h"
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
// with "\" or "/"; a name leading out of the samples folder (a ".." step, a
// drive) is refused at load. Nothing on disk is checked at load time: a name that does
// not exist is dropped at the first draw, for good.
//
// Folder and file names match without regard to letter case on every file
// system, as on Windows ("demo" names the folder "Demo", "WAV.WAV" is the
// reference); where several names differ only in case, the exact one wins.
// Whether the catalogue of `samplesFolder` lists a set named `setName` (in
// any letter case).
[[nodiscard]] bool CatalogueListsSet(const std::filesystem::path& samplesFolder,
                                     std::string_view setName);

class SampleCatalogue final {
  public:
    explicit SampleCatalogue(std::filesystem::path samplePath);
    // Several samples folders, each with its own config.ini, read as one
    // catalogue: a set listed in an earlier folder hides a set of the same
    // name (in any letter case) in a later one.
    explicit SampleCatalogue(std::vector<std::filesystem::path> samplePaths);

    [[nodiscard]] const std::vector<std::string>& SampleSets() const { return sampleSets_; }

    // Replaces the list by the set names of the config.ini files (see
    // SetNameOf; a "key=value" name rarely exists and is then dropped at the
    // first draw). Loaded when any folder lists a set; FileMissing when no
    // folder has the file.
    CatalogueLoad LoadSampleConfig();

    // Drops every listed set whose folder no longer exists, then draws sets at
    // random until one holds both `classFile` ("096.opus") and "wav.wav",
    // both checked on disk. A candidate whose folder turns out to be gone is
    // dropped too, whatever the samples folder's time stamp said. Gives up
    // after 500 candidates and returns the empty text, as it does when no set
    // is left. Sets named in `excluded` are never drawn.
    [[nodiscard]] std::string PickSampleSet(std::string_view classFile, RandomGenerator& generator,
                                            const std::unordered_set<std::string>& excluded = {});

    // The full path of `file` in the set `setName`, in the letter case found
    // on disk; nothing when the set holds no such file.
    [[nodiscard]] std::optional<std::filesystem::path> SetFile(std::string_view setName,
                                                               std::string_view file) const;

    // The folder of the set `setName`, in the letter case found on disk (as
    // given where nothing is there).
    [[nodiscard]] std::filesystem::path SetFolder(std::string_view setName) const;
    // The samples folder whose catalogue lists `setName`.
    [[nodiscard]] const std::filesystem::path& SamplesFolderOf(std::string_view setName) const {
        return RootOf(std::string(setName)).path;
    }

    void Clear() { sampleSets_.clear(); }

    static constexpr int MaxCandidates = 500;

  private:
    [[nodiscard]] bool SetFolderExists(const std::string& setName) const;
    struct Located {
        std::filesystem::path path;  // as written on disk, or as asked for
        bool isFile = false;         // a file is there
        bool folderGone = false;     // not even the folder is there
    };
    // `name` inside `folder` as it is written on disk: the exact name when it
    // exists, otherwise an entry that differs from it in letter case only.
    [[nodiscard]] Located Locate(const std::filesystem::path& folder,
                                 const std::filesystem::path& name) const;
    void RefreshFolderListing();

    // A samples folder with the folders directly inside it, as last listed,
    // by their names folded to lower case, and its time stamp at that
    // listing.
    struct Root {
        std::filesystem::path path;
        NamesByFoldedForm listedFolders;
        std::unordered_set<std::string> exactFolders;  // the same names as they are
        std::optional<std::filesystem::file_time_type> listingStamp;
    };
    [[nodiscard]] const Root& RootOf(const std::string& setName) const;

    std::vector<Root> roots_;
    std::vector<std::string> sampleSets_;
    std::unordered_map<std::string, std::size_t> rootOfSet_;  // set name -> index in roots_

    struct FolderNames {
        std::filesystem::file_time_type stamp;
        NamesByFoldedForm byFoldedName;
    };
    mutable std::unordered_map<std::string, FolderNames> folderNames_;
};

}  // namespace tonarik
