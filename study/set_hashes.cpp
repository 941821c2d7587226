/*
 * Ties a set's sound files to SHA-256 hashes, so the set can later be checked for the same
 * contents. SetsHoldingLadder and HashSet both walk the list from SoundFilesOf; the first only
 * asks the catalogue for paths, the second also reads the files. FirstDifferingFile walks the list
 * stored in the HashedSet instead, so it checks just the files that were hashed.
 */
#include "study/set_hashes.h"

#include <algorithm>

#include <QCryptographicHash>

#include <fstream>
#include <system_error>

#include "engine/quality_classes.h"

namespace tonarik::study {

std::vector<std::string> SoundFilesOf(Codec codec) {
    std::vector<std::string> files{std::string(ReferenceFile)};
    for (int i = 0; i < ClassCountOf(codec); ++i) {
        files.push_back(ClassFileOf(codec, i));
    }
    return files;
}

std::optional<std::string> Sha256Of(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;  // a FIFO would block
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::vector<char> block(1 << 20);
    // The last read comes up short and ends the loop, but gcount still counts its bytes: 2.5 MiB
    // is hashed as 1, 1 and 0.5 MiB.
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        hash.addData(QByteArrayView(block.data(), static_cast<qsizetype>(in.gcount())));
    }
    // Reaching the end sets only eofbit and failbit; badbit means a read error, after which the
    // hash would cover just part of the file.
    if (in.bad()) {
        return std::nullopt;
    }
    return hash.result().toHex().toStdString();
}

std::vector<std::string> SetsHoldingLadder(const SampleCatalogue& catalogue, Codec codec) {
    std::vector<std::string> holding;
    for (const std::string& set : catalogue.SampleSets()) {
        if (std::ranges::all_of(SoundFilesOf(codec), [&](const std::string& file) {
                return catalogue.SetFile(set, file).has_value();
            })) {
            holding.push_back(set);
        }
    }
    return holding;
}

std::optional<HashedSet> HashSet(const SampleCatalogue& catalogue, const std::string& set,
                                 Codec codec, std::string& missing) {
    HashedSet hashed{set, {}};
    for (const std::string& file : SoundFilesOf(codec)) {
        const std::optional<std::filesystem::path> path = catalogue.SetFile(set, file);
        const std::optional<std::string> sha256 = path ? Sha256Of(*path) : std::nullopt;
        if (!sha256) {
            missing = set + '/' + file;
            return std::nullopt;
        }
        hashed.files.push_back({file, *sha256});
    }
    return hashed;
}

std::optional<std::string> FirstDifferingFile(const SampleCatalogue& catalogue,
                                              const HashedSet& wanted) {
    for (const HashedFile& file : wanted.files) {
        const std::optional<std::filesystem::path> path = catalogue.SetFile(wanted.name, file.file);
        // An unreadable file gives nothing, which never equals a stored hash, so it counts as
        // differing.
        if (!path || Sha256Of(*path) != file.sha256) {
            return wanted.name + '/' + file.file;
        }
    }
    return std::nullopt;
}

}  // namespace tonarik::study
