#include "samples/sample_catalogue.h"

#include <algorithm>
#include <system_error>
#include <unordered_set>

#include "engine/quality_classes.h"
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

// The names of the folders directly inside `path`.
std::unordered_set<std::string> ListFolderNames(const std::filesystem::path& path) {
    std::unordered_set<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(path, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code typeError;
        if (it->is_directory(typeError)) {
            names.insert(PathToUtf8(it->path().filename()));
        }
    }
    return names;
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
    : samplePath_(std::move(samplePath)) {}

CatalogueLoad SampleCatalogue::LoadSampleConfig() {
    const std::filesystem::path configPath = samplePath_ / ConfigFileName;
    if (!FileExists(configPath)) {
        return CatalogueLoad::FileMissing;
    }
    const std::optional<IniFile> config = IniFile::Load(configPath);
    if (!config || !config->SectionExists(CatalogueSection)) {
        return CatalogueLoad::NoEntries;
    }
    sampleSets_.clear();
    for (const IniEntry& entry : config->SectionEntries(CatalogueSection)) {
        sampleSets_.push_back(SetNameOf(entry));
    }
    return sampleSets_.empty() ? CatalogueLoad::NoEntries : CatalogueLoad::Loaded;
}

std::string SampleCatalogue::PickSampleSet(int classIndex, RandomGenerator& generator) {
    // A listing of the samples folder answers most existence questions at
    // once; a name it does not show is asked of the file system, which also
    // covers nested entries and file systems that ignore case.
    RefreshFolderListing();
    std::erase_if(sampleSets_, [&](const std::string& name) {
        return !listedFolders_.contains(name) && !FolderExists(SetFolder(name));
    });
    if (sampleSets_.empty() || classIndex < 0 || classIndex >= ClassCount) {
        return {};
    }
    const std::string_view classFile = ClassFiles[static_cast<std::size_t>(classIndex)];
    const std::string_view reference = ClassFiles[ReferenceIndex];
    for (int tries = 1;; ++tries) {
        const std::string& candidate = sampleSets_[DrawIndex(generator, sampleSets_.size())];
        if (tries > MaxCandidates) {
            return {};
        }
        if (FileExists(SetFilePath(candidate, classFile)) &&
            FileExists(SetFilePath(candidate, reference))) {
            return candidate;
        }
    }
}

void SampleCatalogue::RefreshFolderListing() {
    // Adding, removing or renaming a folder changes the time stamp of the
    // folder that holds it, so an unchanged stamp means an unchanged listing.
    std::error_code error;
    const auto stamp = std::filesystem::last_write_time(samplePath_, error);
    if (!error && listingStamp_ == stamp) {
        return;
    }
    listedFolders_ = ListFolderNames(samplePath_);
    listingStamp_ = error ? std::nullopt : std::optional(stamp);
}

std::filesystem::path SampleCatalogue::SetFolder(std::string_view setName) const {
    // Entries come from Windows, where "\" separates folders. A leading
    // separator must not turn the entry into an absolute path.
    std::string relative(setName);
    std::ranges::replace(relative, '\\', '/');
    const auto first = relative.find_first_not_of('/');
    relative.erase(0, first == std::string::npos ? relative.size() : first);
    return samplePath_ / PathFromUtf8(relative);
}

std::filesystem::path SampleCatalogue::SetFilePath(std::string_view setName,
                                                   std::string_view file) const {
    return SetFolder(setName) / PathFromUtf8(file);
}

}  // namespace tonarik
