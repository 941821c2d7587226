#include "maker/set_maker.h"

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <new>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "decoding/peak_envelope.h"
#include "engine/quality_classes.h"
#include "maker/catalogue_editor.h"
#include "maker/ladder_encoders.h"
#include "maker/memory_sound_file.h"
#include "maker/set_folder.h"
#include "maker/set_name.h"
#include "maker/set_origin.h"
#include "platform/whole_file.h"
#include "samples/composed_form.h"
#include "samples/folder_names.h"
#include "samples/utf8_path.h"

namespace tonarik::maker {

namespace {

struct Encoding {
    std::string file;
    std::function<Result<std::string>()> encode;
};

// The ladders of `codecs`, in the ladders' order whatever the order asked.
std::vector<const CodecLadder*> LaddersOf(const std::vector<Codec>& codecs) {
    std::vector<const CodecLadder*> ladders;
    for (const CodecLadder& ladder : CodecLadders()) {
        if (std::ranges::find(codecs, ladder.codec) != codecs.end()) {
            ladders.push_back(&ladder);
        }
    }
    return ladders;
}

std::vector<std::pair<std::string, std::string>> EncodersOf(const std::vector<Codec>& codecs) {
    std::vector<std::pair<std::string, std::string>> encoders;
    for (const CodecLadder* ladder : LaddersOf(codecs)) {
        encoders.emplace_back(std::string(ladder->name), EncoderName(ladder->codec));
    }
    return encoders;
}

struct LossyClass {
    Codec codec;
    int kilobits;
    std::string file;
};

// The lossy classes of `codecs`' ladders, in the ladders' order.
std::vector<LossyClass> LossyClassesOf(const std::vector<Codec>& codecs) {
    std::vector<LossyClass> classes;
    for (const CodecLadder* ladder : LaddersOf(codecs)) {
        for (const int kilobits : ladder->kilobits) {
            classes.push_back({ladder->codec, kilobits, LadderFile(*ladder, kilobits)});
        }
    }
    return classes;
}

}  // namespace

Result<SetPlan> PlanSampleSet(const SetRequest& original) {
    // One name, one way of writing it: a decomposed "ż" (as macOS names
    // files) would name a folder the catalogue's reader cannot match.
    SetRequest request = original;
    request.name = ComposedForm(original.name);
    if (Result<> name = CheckSetName(request.name); !name) {
        return Failure{name.Error()};
    }
    SetPlan plan;
    plan.request = request;
    std::error_code error;
    // On Windows "demo" names the folder "Demo": a name differing in case
    // only is the same set.
    plan.existing = FindIgnoringCase(request.samplesFolder, request.name);
    if (plan.existing && !request.replace) {
        //: %2: how to replace it instead, or nothing. English: The set “%1” already exists.
        //: Choose another name%2.
        return Failure{Say(TONARIK_TEXT("Maker", "Zestaw „%1” już istnieje. Wybierz inną nazwę%2."),
                           {PathToUtf8(plan.existing->filename()), request.replaceHint})};
    }
    if (plan.existing) {
        // Replacing keeps the set's own name: its folder and catalogue line
        // stay as they are written.
        request.name = PathToUtf8(plan.existing->filename());
        plan.request.name = request.name;
    }
    Result<CatalogueChange> catalogue =
        PlanSetInCatalogue(request.samplesFolder / "config.ini", request.name);
    if (!catalogue) {
        return Failure{catalogue.Error()};
    }
    plan.catalogue = std::move(*catalogue);
    if (Result<> writable = CheckSamplesFolderWritable(request.samplesFolder); !writable) {
        return Failure{writable.Error()};
    }
    return plan;
}

Result<> CheckSamplesFolderWritable(const std::filesystem::path& folder) {
    // A folder can be made (and is removed again) in the samples folder, or
    // where it would be made.
    std::error_code error;
    std::filesystem::path probeIn = folder;
    while (!std::filesystem::exists(probeIn, error) && probeIn.has_parent_path() &&
           probeIn.parent_path() != probeIn) {
        probeIn = probeIn.parent_path();
    }
    const std::filesystem::path probe = HiddenSibling(probeIn, "zapis", "probe");
    if (!std::filesystem::is_directory(probeIn, error) ||
        !std::filesystem::create_directory(probe, error)) {
        //: English: Cannot write in the samples folder %1. A new set can be added only where you
        //: have the right to write.
        return Failure{Say(TONARIK_TEXT("Maker",
                                        "Nie można zapisywać w folderze próbek %1. Nowy "
                                        "zestaw można dodać tylko tam, gdzie masz prawo "
                                        "zapisu."),
                           {PathToUtf8(folder)})};
    }
    std::filesystem::remove(probe, error);
    return Done{};
}

std::string DefaultSetName(const std::filesystem::path& recording) {
    return PathToUtf8(recording.stem());
}

namespace {

// Encodes the set's files into `staging`: "wav.wav", the origin, the nine MP3
// classes and "FLAC.flac", on all cores. What went wrong first, if anything
// (the others follow from it); nothing once cancelled.
std::optional<std::string> WriteSetFiles(const SetRequest& request, const Pcm16& reference,
                                         const std::filesystem::path& staging,
                                         const std::function<void(const SetProgress&)>& progress,
                                         const std::function<bool()>& cancelled) {
    // The first failure says what went wrong; the others follow from it.
    std::mutex mutex;
    std::optional<std::string> firstFailure;
    const auto fail = [&](const std::string& message) {
        std::lock_guard lock(mutex);
        if (!firstFailure) {
            firstFailure = message;
        }
    };
    const auto failed = [&] {
        std::lock_guard lock(mutex);
        return firstFailure.has_value();
    };
    const auto write = [&](const std::string& file, const Result<std::string>& bytes) {
        if (!bytes) {
            fail(bytes.Error());
        } else if (platform::WriteWholeFile(staging / PathFromUtf8(file), *bytes) !=
                   platform::WholeFileWrite::Written) {
            std::error_code ignored;
            const std::filesystem::space_info space =
                std::filesystem::space(request.samplesFolder, ignored);
            const bool full = !ignored && space.available < bytes->size();
            const std::string folder = PathToUtf8(request.samplesFolder);
            fail(full
                     //: English: The disk ran out of room for the set's file %1 in %2. Free some
                     //: room and try again.
                     ? Say(TONARIK_TEXT("Maker",
                                        "Na dysku zabrakło miejsca na plik %1 zestawu w "
                                        "%2. Zwolnij miejsce i spróbuj ponownie."),
                           {file, folder})
                     //: English: The set's file %1 in %2 could not be written.
                     : Say(TONARIK_TEXT("Maker", "Nie udało się zapisać pliku %1 zestawu w %2."),
                           {file, folder}));
        }
    };
    // Nothing thrown may leave a thread: it would end the program and leave
    // the staging folder behind.
    const auto guarded = [&](const std::function<void()>& step) {
        try {
            step();
        } catch (const std::bad_alloc&) {
            //: English: Not enough memory to make the set; choose a shorter excerpt.
            fail(Say(TONARIK_TEXT("Maker",
                                  "Zabrakło pamięci na zrobienie zestawu; wybierz "
                                  "krótszy fragment.")));
        } catch (const std::exception& exception) {
            //: English: The set could not be made: %1
            fail(
                Say(TONARIK_TEXT("Maker", "Nie udało się zrobić zestawu: %1"), {exception.what()}));
        }
    };
    guarded([&] {
        write("wav.wav", EncodeSoundFile(reference, SF_FORMAT_WAV | SF_FORMAT_PCM_16, cancelled));
    });
    if (request.sourceRate > 0) {
        const std::chrono::sys_seconds made = request.made.value_or(
            std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
        write(std::string(SetOriginFile),
              SetOriginText({request.sourceRate, request.sourceChannels, made, request.shipped,
                             EncodersOf(request.codecs)}));
    }
    std::vector<Encoding> encodings;
    for (const LossyClass& lossy : LossyClassesOf(request.codecs)) {
        encodings.push_back({lossy.file, [&reference, &cancelled, lossy] {
                                 return EncodeClass(lossy.codec, reference, lossy.kilobits,
                                                    cancelled);
                             }});
    }
    encodings.push_back({std::string(FlacFile), [&reference, &cancelled] {
                             return EncodeSoundFile(reference, SF_FORMAT_FLAC | SF_FORMAT_PCM_16,
                                                    cancelled);
                         }});
    std::atomic<std::size_t> next{0};
    int done = 0;
    const auto work = [&] {
        for (std::size_t task = next++; task < encodings.size() && !failed(); task = next++) {
            if (IsCancelled(cancelled)) {
                return;
            }
            guarded([&] {
                write(encodings[task].file, encodings[task].encode());
                std::lock_guard lock(mutex);
                if (!firstFailure && progress) {
                    progress({++done, static_cast<int>(encodings.size())});
                }
            });
        }
    };
    const unsigned workers = std::max(2u, std::thread::hardware_concurrency());
    guarded([&] {
        std::vector<std::jthread> threads;
        for (unsigned i = 0; i < workers; ++i) {
            threads.emplace_back(work);
        }
    });
    std::lock_guard lock(mutex);
    return firstFailure;
}

// Moves the complete set from `staging` to its place, replacing the set it
// replaces, and lists it in the catalogue; on any failure puts back what
// was there (`undoFolder` removes a samples folder made for it).
Result<> PutSetInPlace(const SetPlan& plan, const std::filesystem::path& staging,
                       const std::function<void()>& undoFolder) {
    const SetRequest& request = plan.request;
    const std::filesystem::path target =
        plan.existing ? *plan.existing : request.samplesFolder / PathFromUtf8(request.name);
    std::error_code error;
    // A set of this name made meanwhile (by another maker, or by hand) is
    // replaced only when replacing was asked for.
    if (!plan.existing && !request.replace &&
        FindIgnoringCase(request.samplesFolder, request.name)) {
        std::filesystem::remove_all(staging, error);
        //: %2: how to replace it instead, or nothing. English: The set “%1” was made
        //: meanwhile, while encoding ran; it was not replaced. Choose another name%2.
        return Failure{Say(TONARIK_TEXT("Maker",
                                        "Zestaw „%1” powstał w międzyczasie, gdy trwało "
                                        "kodowanie; nie zastąpiono go. Wybierz inną "
                                        "nazwę%2."),
                           {request.name, request.replaceHint})};
    }
    std::filesystem::path previous;
    if (std::filesystem::exists(target, error)) {
        previous = HiddenSibling(request.samplesFolder, request.name, "old");
        std::filesystem::rename(target, previous, error);
        if (error) {
            std::filesystem::remove_all(staging, error);
            //: English: Cannot replace the set %1
            return Failure{
                Say(TONARIK_TEXT("Maker", "Nie można zastąpić zestawu %1"), {PathToUtf8(target)})};
        }
    }
    // Puts back the set that was there before, if any.
    const auto restore = [&] {
        if (!previous.empty()) {
            std::filesystem::rename(previous, target, error);
        }
        undoFolder();
    };
    std::filesystem::rename(staging, target, error);
    if (error) {
        std::filesystem::remove_all(staging, error);
        restore();
        //: English: Cannot save the set in %1
        return Failure{
            Say(TONARIK_TEXT("Maker", "Nie można zapisać zestawu w %1"), {PathToUtf8(target)})};
    }
    if (Result<> listed =
            ApplyCatalogueChange(request.samplesFolder / "config.ini", plan.catalogue);
        !listed) {
        std::filesystem::remove_all(target, error);
        restore();
        return listed;
    }
    if (!previous.empty()) {
        std::filesystem::remove_all(previous, error);
    }
    return Done{};
}

// The highest sample any lossy class of `frames` frames in `staging`
// decodes to (full scale 1).
float DecodedPeak(const std::filesystem::path& staging, std::int64_t frames,
                  const std::vector<Codec>& codecs) {
    float peak = 0.0f;
    for (const LossyClass& lossy : LossyClassesOf(codecs)) {
        for (const float column :
             decoding::PeakEnvelope(staging / PathFromUtf8(lossy.file), frames, 1)) {
            peak = std::max(peak, column);
        }
    }
    return peak;
}

// `pcm` lowered by `gain`, dithered again.
Pcm16 Lowered(const Pcm16& pcm, double gain) {
    std::vector<float> samples(pcm.samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(pcm.samples[i] * gain / 32768.0);
    }
    return QuantiseTo16Bits(samples, /*dither=*/true);
}

}  // namespace

Result<SetMade> MakePlannedSet(const SetPlan& plan, const Pcm16& reference,
                               const std::function<void(const SetProgress&)>& progress,
                               const std::function<bool()>& cancelled) {
    const SetRequest& request = plan.request;
    if (reference.Frames() == 0) {
        //: English: The recording holds no sound.
        return Failure{Say(TONARIK_TEXT("Maker", "Nagranie nie zawiera dźwięku."))};
    }
    std::error_code error;
    const bool createdFolder = !std::filesystem::exists(request.samplesFolder, error);
    std::filesystem::create_directories(request.samplesFolder, error);
    // Whatever fails from here on leaves the samples folder as it was.
    const auto undoFolder = [&] {
        if (createdFolder) {
            std::filesystem::remove(request.samplesFolder, error);
        }
    };
    RemoveAbandonedStaging(request.samplesFolder);
    const std::filesystem::path staging = HiddenSibling(request.samplesFolder, request.name, "new");
    if (!std::filesystem::create_directory(staging, error)) {
        undoFolder();
        //: English: Cannot make a folder in %1
        return Failure{Say(TONARIK_TEXT("Maker", "Nie można utworzyć folderu w %1"),
                           {PathToUtf8(request.samplesFolder)})};
    }
    // A loud master's peaks can overshoot full scale once a low-rate class
    // decodes them: clipping the original does not have, which a listener
    // could tell the class by. The whole set is then lowered by as much and
    // made again, every file at the one level.
    SetMade made;
    Pcm16 lowered;
    const Pcm16* used = &reference;
    for (int pass = 0;; ++pass) {
        const std::optional<std::string> failure =
            WriteSetFiles(request, *used, staging, progress, cancelled);
        if (failure || IsCancelled(cancelled)) {
            std::filesystem::remove_all(staging, error);
            undoFolder();
            return Failure{IsCancelled(cancelled) ? Cancelled() : *failure};
        }
        constexpr float FullScale = 32767.0f / 32768.0f;
        constexpr double Target = 0.98;  // re-encoding moves the peaks a little
        // A low-rate class's peaks move again with the new level (Opus at
        // 32 kb/s most): lowered again until none overshoots.
        constexpr int MostPasses = 4;
        const float peak = DecodedPeak(staging, used->Frames(), request.codecs);
        if (peak < FullScale || pass + 1 == MostPasses) {
            break;
        }
        const double gain = Target / peak;
        lowered = Lowered(*used, gain);
        used = &lowered;
        made.loweredDecibels += 20.0 * std::log10(gain);
    }
    if (Result<> placed = PutSetInPlace(plan, staging, undoFolder); !placed) {
        return Failure{placed.Error()};
    }
    return made;
}

}  // namespace tonarik::maker
