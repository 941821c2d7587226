#include "samples/sample_catalogue.h"

#include <algorithm>
#include <iterator>
#include <system_error>
#include <unordered_set>

#include "engine/quality_classes.h"
#include "samples/case_fold.h"
#include "samples/folder_names.h"
#include "samples/utf8_path.h"

namespace tonarik {

namespace {

constexpr std::string_view ConfigFileName = "config.ini";

bool FolderExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool FileExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// A set is a folder inside its samples folder: a name that climbs out of it
// ("..") or names a drive ("C:", also an NTFS stream "a:b") is never followed.
// Leading separators are harmless: the name is read below the folder.
bool StaysInsideSamplesFolder(std::string_view name) {
    if (name.find(':') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

std::string SetNameOf(const IniEntry& entry) {
    std::string name = entry.key + "=" + entry.value;
    if (name.ends_with('=')) {
        name.pop_back();
    }
    return name;
}

SampleCatalogue::SampleCatalogue(std::filesystem::path samplePath)
    : SampleCatalogue(std::vector{std::move(samplePath)}) {}

SampleCatalogue::SampleCatalogue(std::vector<std::filesystem::path> samplePaths) {
    for (std::filesystem::path& path : samplePaths) {
        roots_.push_back({std::move(path), {}, {}, {}});
    }
}

CatalogueLoad SampleCatalogue::LoadSampleConfig() {
    bool anyFile = false;
    bool anySection = false;
    std::vector<std::string> sets;
    std::unordered_map<std::string, std::size_t> rootOfSet;
    std::unordered_set<std::string> taken;  // folded names of earlier folders
    for (std::size_t root = 0; root < roots_.size(); ++root) {
        const std::filesystem::path configPath = roots_[root].path / ConfigFileName;
        if (!FileExists(configPath)) {
            continue;
        }
        anyFile = true;
        const std::optional<IniFile> config = IniFile::Load(configPath);
        if (!config || !config->SectionExists(CatalogueSection)) {
            continue;
        }
        anySection = true;
        std::unordered_set<std::string> listedHere;
        for (const IniEntry& entry : config->SectionEntries(CatalogueSection)) {
            std::string name = SetNameOf(entry);
            if (!StaysInsideSamplesFolder(name)) {
                continue;  // refused as a set that cannot be used
            }
            const std::string folded = FoldCase(name);
            if (taken.contains(folded)) {
                continue;  // an earlier folder's set of this name wins
            }
            listedHere.insert(folded);
            rootOfSet.emplace(name, root);
            sets.push_back(std::move(name));
        }
        taken.merge(listedHere);
    }
    if (!anyFile) {
        return CatalogueLoad::FileMissing;
    }
    if (!anySection) {
        return CatalogueLoad::NoEntries;
    }
    sampleSets_ = std::move(sets);
    rootOfSet_ = std::move(rootOfSet);
    return sampleSets_.empty() ? CatalogueLoad::NoEntries : CatalogueLoad::Loaded;
}

const SampleCatalogue::Root& SampleCatalogue::RootOf(const std::string& setName) const {
    const auto found = rootOfSet_.find(setName);
    return roots_[found == rootOfSet_.end() ? 0 : found->second];
}

std::string SampleCatalogue::PickSampleSet(std::string_view classFile, RandomGenerator& generator,
                                           const std::unordered_set<std::string>& excluded) {
    // A listing of the samples folder answers most existence questions at
    // once; a name it does not show is asked of the file system, which also
    // covers nested entries and file systems that ignore case.
    RefreshFolderListing();
    std::erase_if(sampleSets_, [&](const std::string& name) { return !SetFolderExists(name); });
    std::vector<std::string> open;
    std::ranges::copy_if(sampleSets_, std::back_inserter(open),
                         [&excluded](const std::string& name) { return !excluded.contains(name); });
    if (open.empty() || classFile.empty()) {
        return {};
    }
    const std::string_view reference = ReferenceFile;
    for (int tries = 1;; ++tries) {
        const std::string candidate = open[DrawIndex(generator, open.size())];
        if (tries > MaxCandidates) {
            return {};
        }
        const std::filesystem::path folder = SetFolder(candidate);
        const Located classPath = Locate(folder, PathFromUtf8(classFile));
        if (classPath.isFile && Locate(folder, PathFromUtf8(reference)).isFile) {
            return candidate;
        }
        // A folder gone since the listing (whose time stamp did not tell) is
        // dropped as the listing would have dropped it.
        if (classPath.folderGone) {
            std::erase(sampleSets_, candidate);
            std::erase(open, candidate);
            if (open.empty()) {
                return {};
            }
        }
    }
}

bool SampleCatalogue::SetFolderExists(const std::string& setName) const {
    // The listing answers for most names; others (nested entries, names the
    // listing lacks) are asked of the file system.
    const Root& root = RootOf(setName);
    return root.exactFolders.contains(setName) || root.listedFolders.contains(FoldCase(setName)) ||
           FolderExists(SetFolder(setName));
}

void SampleCatalogue::RefreshFolderListing() {
    // Adding, removing or renaming a folder changes the time stamp of the
    // folder that holds it, so an unchanged stamp means an unchanged listing.
    for (Root& root : roots_) {
        std::error_code error;
        const auto stamp = std::filesystem::last_write_time(root.path, error);
        if (!error && root.listingStamp == stamp) {
            continue;
        }
        root.listedFolders = ListNamesByFoldedForm(root.path, /*foldersOnly=*/true);
        root.exactFolders.clear();
        for (const auto& [folded, name] : root.listedFolders) {
            root.exactFolders.insert(name);
        }
        root.listingStamp = error ? std::nullopt : std::optional(stamp);
    }
}

SampleCatalogue::Located SampleCatalogue::Locate(const std::filesystem::path& folder,
                                                 const std::filesystem::path& name) const {
    std::error_code error;
    Located located{folder / name};
    if (std::filesystem::is_regular_file(located.path, error)) {
        located.isFile = true;
        return located;
    }
    // The folder's names by their folded form, listed again only when its
    // time stamp changes (adding, removing or renaming an entry changes it).
    const auto stamp = std::filesystem::last_write_time(folder, error);
    if (error) {
        located.folderGone = !std::filesystem::exists(folder, error);
        return located;
    }
    FolderNames& names = folderNames_[PathToUtf8(folder)];
    if (names.stamp != stamp || names.byFoldedName.empty()) {
        names.stamp = stamp;
        names.byFoldedName = ListNamesByFoldedForm(folder);
    }
    const auto found = names.byFoldedName.find(FoldCase(PathToUtf8(name)));
    if (found != names.byFoldedName.end()) {
        // Found by its name in other letters: asked of the disk all the same.
        located.path = folder / PathFromUtf8(found->second);
        located.isFile = std::filesystem::is_regular_file(located.path, error);
    }
    return located;
}

std::filesystem::path SampleCatalogue::SetFolder(std::string_view setName) const {
    const Root& root = RootOf(std::string(setName));
    // Entries come from Windows, where "\" separates folders. A leading
    // separator must not turn the entry into an absolute path.
    std::string relative(setName);
    std::ranges::replace(relative, '\\', '/');
    const auto first = relative.find_first_not_of('/');
    relative.erase(0, first == std::string::npos ? relative.size() : first);
    // A folder directly inside the samples folder is named as the listing
    // shows it (the exact name first).
    if (relative.find('/') == std::string::npos) {
        if (root.exactFolders.contains(relative)) {
            return root.path / PathFromUtf8(relative);
        }
        if (const auto listed = root.listedFolders.find(FoldCase(relative));
            listed != root.listedFolders.end()) {
            return root.path / PathFromUtf8(listed->second);
        }
    }
    // Otherwise each step of the entry in the letter case found on disk.
    std::filesystem::path folder = root.path;
    for (const std::filesystem::path& step : PathFromUtf8(relative)) {
        const Located located = Locate(folder, step);
        folder = located.path;
    }
    return folder;
}

std::optional<std::filesystem::path> SampleCatalogue::SetFile(std::string_view setName,
                                                              std::string_view file) const {
    Located located = Locate(SetFolder(setName), PathFromUtf8(file));
    return located.isFile ? std::optional(std::move(located.path)) : std::nullopt;
}

bool CatalogueListsSet(const std::filesystem::path& samplesFolder, std::string_view setName) {
    SampleCatalogue catalogue(samplesFolder);
    if (catalogue.LoadSampleConfig() != CatalogueLoad::Loaded) {
        return false;
    }
    const std::string folded = FoldCase(setName);
    return std::ranges::any_of(catalogue.SampleSets(), [&folded](const std::string& listed) {
        return FoldCase(listed) == folded;
    });
}

}  // namespace tonarik
