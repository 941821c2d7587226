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

constexpr int Mp3Bitrates[] = {32, 64, 96, 128, 160, 192, 224, 256, 320};

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

std::filesystem::path HiddenSibling(const std::filesystem::path& folder, const std::string& name,
                                    const char* purpose) {
    std::random_device entropy;
    return folder / PathFromUtf8("." + name + "." + purpose + "-" + std::to_string(entropy()));
}

struct Encoding {
    std::string file;
    std::function<std::optional<std::string>()> encode;
};

}  // namespace

std::optional<std::string> MakeSampleSet(const SetRequest& request, const Pcm16& reference,
                                         const std::function<void(const SetProgress&)>& progress,
                                         const std::function<bool()>& cancelled) {
    if (const auto problem = ProblemWithSetName(request.name)) {
        return problem;
    }
    if (reference.Frames() == 0) {
        return std::string("Nagranie nie zawiera dźwięku.");
    }
    const std::filesystem::path target = request.samplesFolder / PathFromUtf8(request.name);
    std::error_code error;
    if (std::filesystem::exists(target, error) && !request.replace) {
        return "Zestaw \"" + request.name +
               "\" już istnieje. Użyj opcji --zastap, aby zastąpić go nowym.";
    }
    std::filesystem::create_directories(request.samplesFolder, error);
    const std::filesystem::path staging = HiddenSibling(request.samplesFolder, request.name, "new");
    if (!std::filesystem::create_directory(staging, error)) {
        return "Nie można utworzyć folderu w " + request.samplesFolder.string();
    }

    const std::string wav = EncodeSoundFile(reference, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    std::vector<Encoding> encodings;
    for (int i = 0; i < ClassCount; ++i) {
        const std::string file(ClassFiles[static_cast<std::size_t>(i)]);
        if (file.ends_with(".mp3")) {
            const int kbps = Mp3Bitrates[i];
            encodings.push_back({file, [&reference, kbps] { return EncodeMp3(reference, kbps); }});
        } else {
            encodings.push_back({file, [&reference]() -> std::optional<std::string> {
                                     std::string flac = EncodeSoundFile(
                                         reference, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
                                     return flac.empty() ? std::nullopt : std::optional(flac);
                                 }});
        }
    }

    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{wav.empty() || !WriteFile(staging / "wav.wav", wav)};
    std::mutex progressMutex;
    int done = 0;
    const auto work = [&] {
        for (std::size_t task = next++; task < encodings.size() && !failed; task = next++) {
            if (cancelled && cancelled()) {
                failed = true;
                return;
            }
            const std::optional<std::string> bytes = encodings[task].encode();
            if (!bytes || !WriteFile(staging / encodings[task].file, *bytes)) {
                failed = true;
                return;
            }
            std::lock_guard lock(progressMutex);
            ++done;
            if (progress) {
                progress({done, static_cast<int>(encodings.size())});
            }
        }
    };
    const unsigned workers = std::max(2u, std::thread::hardware_concurrency());
    {
        std::vector<std::jthread> threads;
        for (unsigned i = 0; i < workers; ++i) {
            threads.emplace_back(work);
        }
    }
    if (failed || (cancelled && cancelled())) {
        std::filesystem::remove_all(staging, error);
        return cancelled && cancelled() ? std::string("Przerwano; nic nie zostało zapisane.")
                                        : std::string("Nie udało się zapisać plików zestawu.");
    }

    std::filesystem::path previous;
    if (std::filesystem::exists(target, error)) {
        previous = HiddenSibling(request.samplesFolder, request.name, "old");
        std::filesystem::rename(target, previous, error);
        if (error) {
            std::filesystem::remove_all(staging, error);
            return "Nie można zastąpić zestawu " + target.string();
        }
    }
    std::filesystem::rename(staging, target, error);
    if (error) {
        std::filesystem::remove_all(staging, error);
        if (!previous.empty()) {
            std::filesystem::rename(previous, target, error);
        }
        return "Nie można zapisać zestawu w " + target.string();
    }
    if (!previous.empty()) {
        std::filesystem::remove_all(previous, error);
    }
    return AddSetToCatalogue(request.samplesFolder / "config.ini", request.name);
}

}  // namespace tonarik::tools
