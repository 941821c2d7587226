/*
 * Builds a sample set by encoding one recording into several formats and publishing the result as
 * a single folder. The name and the recording are checked first, then a staging folder is filled:
 * the WAV on the calling thread, the remaining encodings by a pool of workers that share a task
 * counter, a failure flag and a mutex-guarded progress count. Once the workers have joined,
 * renames swap the staging folder into place, and the catalogue is edited last.
 */
#include "tools/sample_maker/set_maker.h"

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "engine/quality_classes.h"
#include "samples/utf8_path.h"
#include "tools/sample_maker/catalogue_editor.h"
#include "tools/sample_maker/memory_sound_file.h"
#include "tools/sample_maker/mp3_encoder.h"
#include "tools/sample_maker/set_name.h"

namespace tonarik::tools {

namespace {

// The flush pushes buffered bytes out before the stream state is read, so a failed open, write or
// flush gives false.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

// For "Demo" and "new" this gives a name like ".Demo.new-123". CheckSetName refuses a leading dot,
// so it cannot equal a valid set name, and sharing the parent folder lets the later renames work
// without copying files.
std::filesystem::path HiddenSibling(const std::filesystem::path& folder, const std::string& name,
                                    const char* purpose) {
    std::random_device entropy;
    return folder / PathFromUtf8("." + name + "." + purpose + "-" + std::to_string(entropy()));
}

struct Encoding {
    std::string file;
    std::function<Result<std::string>()> encode;
};

}  // namespace

Result<> MakeSampleSet(const SetRequest& request, const Pcm16& reference,
                       const std::function<void(const SetProgress&)>& progress,
                       const std::function<bool()>& cancelled) {
    if (Result<> name = CheckSetName(request.name); !name) {
        return name;
    }
    if (reference.Frames() == 0) {
        return Failure{"Nagranie nie zawiera dźwięku."};
    }
    const std::filesystem::path target = request.samplesFolder / PathFromUtf8(request.name);
    std::error_code error;
    if (std::filesystem::exists(target, error) && !request.replace) {
        return Failure{"Zestaw \"" + request.name +
                       "\" już istnieje. Użyj opcji --zastap, aby zastąpić go nowym."};
    }
    std::filesystem::create_directories(request.samplesFolder, error);
    const std::filesystem::path staging = HiddenSibling(request.samplesFolder, request.name, "new");
    // Also false when the folder already exists, so two runs never share a staging folder.
    if (!std::filesystem::create_directory(staging, error)) {
        return Failure{"Nie można utworzyć folderu w " + request.samplesFolder.string()};
    }

    const Result<std::string> wav = EncodeSoundFile(reference, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    std::vector<Encoding> encodings;
    for (int i = 0; i < ClassCount; ++i) {
        const std::string file(ClassFiles[static_cast<std::size_t>(i)]);
        // A positive bitrate selects MP3; any other class becomes FLAC. The lambdas hold
        // `reference` by reference, which is sound because the workers join before this function
        // returns.
        if (const int kilobits = ClassKilobits(i); kilobits > 0) {
            encodings.push_back(
                {file, [&reference, kilobits] { return EncodeMp3(reference, kilobits); }});
        } else {
            encodings.push_back({file, [&reference] {
                                     return EncodeSoundFile(reference,
                                                            SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
                                 }});
        }
    }

    std::atomic<std::size_t> next{0};
    // If the WAV failed, the flag starts out true and the workers leave without encoding anything.
    std::atomic<bool> failed{!wav || !WriteFile(staging / "wav.wav", *wav)};
    std::mutex progressMutex;
    int done = 0;
    const auto work = [&] {
        // Each fetch-and-increment hands out a different index: with 10 encodings, two workers
        // start on 0 and 1, and whoever finishes first takes 2. An index of 10 ends the loop.
        for (std::size_t task = next++; task < encodings.size() && !failed; task = next++) {
            if (cancelled && cancelled()) {
                failed = true;
                return;
            }
            const Result<std::string> bytes = encodings[task].encode();
            if (!bytes || !WriteFile(staging / encodings[task].file, *bytes)) {
                failed = true;
                return;
            }
            // Holding the lock through the callback keeps calls from overlapping and makes `done`
            // rise by one each time.
            std::lock_guard lock(progressMutex);
            ++done;
            if (progress) {
                progress({done, static_cast<int>(encodings.size())});
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown.
    const unsigned workers = std::max(2u, std::thread::hardware_concurrency());
    {
        // The jthreads join as this scope closes, so the flag is final and no file is still being
        // written below.
        std::vector<std::jthread> threads;
        for (unsigned i = 0; i < workers; ++i) {
            threads.emplace_back(work);
        }
    }
    if (failed || (cancelled && cancelled())) {
        std::filesystem::remove_all(staging, error);
        return Failure{cancelled && cancelled() ? "Przerwano; nic nie zostało zapisane."
                                                : "Nie udało się zapisać plików zestawu."};
    }

    // Stays empty when there is no old set to restore or delete.
    std::filesystem::path previous;
    if (std::filesystem::exists(target, error)) {
        previous = HiddenSibling(request.samplesFolder, request.name, "old");
        // The old set is moved aside rather than deleted, so it can be renamed back if the next
        // rename fails.
        std::filesystem::rename(target, previous, error);
        if (error) {
            std::filesystem::remove_all(staging, error);
            return Failure{"Nie można zastąpić zestawu " + target.string()};
        }
    }
    std::filesystem::rename(staging, target, error);
    if (error) {
        std::filesystem::remove_all(staging, error);
        if (!previous.empty()) {
            std::filesystem::rename(previous, target, error);
        }
        return Failure{"Nie można zapisać zestawu w " + target.string()};
    }
    if (!previous.empty()) {
        std::filesystem::remove_all(previous, error);
    }
    return AddSetToCatalogue(request.samplesFolder / "config.ini", request.name);
}

}  // namespace tonarik::tools
