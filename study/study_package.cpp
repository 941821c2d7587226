#include "study/study_package.h"

#include <algorithm>
#include <fstream>

#include "maker/catalogue_editor.h"
#include "maker/set_folder.h"
#include "maker/set_name.h"
#include "samples/utf8_path.h"
#include "study/set_hashes.h"
#include "study/zip_file.h"

namespace tonarik::study {

namespace {

// Far beyond a study file, and beyond any set's sound file (five minutes
// of 24-bit 192 kHz stereo), whatever an archive's headers claim.
constexpr std::uint64_t LargestStudyEntry = 1 << 20;
constexpr std::uint64_t LargestSoundEntry = std::uint64_t{1} << 30;

std::string EntryOf(const std::string& set, const std::string& file) {
    return "zestawy/" + set + "/" + file;
}

// `text` without the characters no folder's name may hold.
std::string Foldable(const std::string& text) {
    std::string kept;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x20 &&
            std::string_view("/\\:*?\"<>|=").find(c) == std::string_view::npos) {
            kept += c;
        }
    }
    while (!kept.empty() && (kept.back() == ' ' || kept.back() == '.')) {
        kept.pop_back();
    }
    return kept;
}

// The name a packaged set is added under: the study's and the set's, or
// where that is no set name (too long, beginning as none may), a plainer
// one; `copy` > 1 numbers another set of that name.
std::string AddedName(const Study& study, const std::string& set, int copy) {
    const std::string number = copy > 1 ? " " + std::to_string(copy) : std::string();
    for (const std::string& name : {Foldable(study.name) + " – " + Foldable(set),
                                    "Badanie – " + Foldable(set), std::string("Badanie")}) {
        if (maker::CheckSetName(name + number).Ok()) {
            return name + number;
        }
    }
    return "Badanie" + number;
}

bool HoldsTheStudysFiles(const SampleCatalogue& catalogue, const std::string& name,
                         const HashedSet& set) {
    return !FirstDifferingFile(catalogue, HashedSet{name, set.files}).has_value();
}

// Whether `name` is taken: a set the catalogue lists, or a folder there.
bool Taken(const SampleCatalogue& catalogue, const std::filesystem::path& userSamples,
           const std::string& name) {
    std::error_code error;
    return std::ranges::find(catalogue.SampleSets(), name) != catalogue.SampleSets().end() ||
           std::filesystem::exists(userSamples / PathFromUtf8(name), error);
}

// Extracts `set`'s files into the new folder `folder`, each checked against
// its hash; the file at fault, or nothing.
std::optional<std::string> Extract(ZipReader& zip, const HashedSet& set, Codec codec,
                                   const std::filesystem::path& folder) {
    const std::vector<std::string> sound = SoundFilesOf(codec);
    for (const HashedFile& file : set.files) {
        // Only the files a test plays, by names this program gives them:
        // nothing in the package names a path.
        if (std::ranges::find(sound, file.file) == sound.end()) {
            return set.name + "/" + file.file;
        }
        const std::filesystem::path target = folder / PathFromUtf8(file.file);
        if (!zip.Extract(EntryOf(set.name, file.file), target, LargestSoundEntry) ||
            Sha256Of(target) != file.sha256) {
            return set.name + "/" + file.file;
        }
    }
    return std::nullopt;
}

}  // namespace

bool WriteStudyPackage(const std::filesystem::path& path, const Study& study,
                       const SampleCatalogue& catalogue) {
    const std::optional<std::string> text = StudyToJson(study);
    if (!text) {
        return false;
    }
    ZipWriter zip(path);
    bool written = zip.AddBytes(std::string(PackagedStudyName), *text);
    for (const HashedSet& set : study.sets) {
        for (const HashedFile& file : set.files) {
            const std::optional<std::filesystem::path> source =
                catalogue.SetFile(set.name, file.file);
            written = written && source && zip.AddFile(EntryOf(set.name, file.file), *source);
        }
    }
    return written && zip.Commit();
}

bool IsZipFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    char magic[4] = {};
    return in.read(magic, 4) && std::string_view(magic, 4) == std::string_view("PK\3\4", 4);
}

std::optional<Study> ReadPackagedStudy(const std::filesystem::path& path) {
    ZipReader zip(path);
    const std::optional<std::string> text =
        zip.Read(std::string(PackagedStudyName), LargestStudyEntry);
    return text ? StudyFromJson(*text) : std::nullopt;
}

std::optional<Study> ReadAnyStudy(const std::filesystem::path& path) {
    return IsZipFile(path) ? ReadPackagedStudy(path) : ReadStudyFile(path);
}

std::variant<Study, PackageProblem> AddPackagedSets(const std::filesystem::path& package,
                                                    const Study& study,
                                                    const SampleCatalogue& catalogue,
                                                    const std::filesystem::path& userSamples) {
    Study local = study;
    ZipReader zip(package);
    if (!zip.Opened()) {
        return PackageProblem{PackageProblem::Kind::Damaged, PathToUtf8(package)};
    }
    for (HashedSet& set : local.sets) {
        if (HoldsTheStudysFiles(catalogue, set.name, set)) {
            continue;  // the listener has it as the study does
        }
        std::string name;
        for (int copy = 1;; ++copy) {
            name = AddedName(study, set.name, copy);
            if (!Taken(catalogue, userSamples, name) || HoldsTheStudysFiles(catalogue, name, set)) {
                break;
            }
        }
        if (!Taken(catalogue, userSamples, name)) {
            std::error_code error;
            std::filesystem::create_directories(userSamples, error);
            const std::filesystem::path staging =
                maker::HiddenSibling(userSamples, name, "badanie");
            std::filesystem::create_directories(staging, error);
            if (std::optional<std::string> fault =
                    Extract(zip, set, study.settings.codec, staging)) {
                std::filesystem::remove_all(staging, error);
                return PackageProblem{PackageProblem::Kind::Damaged, *fault};
            }
            const std::filesystem::path configPath = userSamples / "config.ini";
            maker::Result<maker::CatalogueChange> change =
                maker::PlanSetInCatalogue(configPath, name);
            std::filesystem::rename(staging, userSamples / PathFromUtf8(name), error);
            if (!change || error) {
                std::filesystem::remove_all(staging, error);
                return PackageProblem{
                    PackageProblem::Kind::NotWritten,
                    change ? PathToUtf8(userSamples / PathFromUtf8(name)) : change.Error()};
            }
            if (const maker::Result<> listed = maker::ApplyCatalogueChange(configPath, *change);
                !listed) {
                return PackageProblem{PackageProblem::Kind::NotWritten, listed.Error()};
            }
        }
        set.name = name;
    }
    return local;
}

}  // namespace tonarik::study
