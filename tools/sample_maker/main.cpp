// tonarik-zestaw: makes a sample set for Tonarik from a lossless recording.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "engine/codec_ladder.h"
#include "maker/demo_piece.h"
#include "maker/lossless_input.h"
#include "maker/set_maker.h"
#include "samples/program_layout.h"
#include "samples/sample_catalogue.h"
#include "samples/utf8_path.h"
#include "tools/command_start/command_start.h"
#include "tools/sample_maker/usage.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int) {
    interrupted = 1;
}

struct Arguments {
    std::optional<std::string> input;
    std::optional<std::string> name;
    tonarik::maker::ExcerptRequest excerpt;
    bool startGiven = false;
    bool replace = false;
    bool demo = false;
    std::optional<std::string> folder;
    // None given: MP3's alone, or every ladder for the demo set, so a new
    // install can test every codec at once.
    std::optional<std::vector<tonarik::Codec>> codecs;
};

// The codecs "mp3,opus" names, in the ladders' order; nothing for a name
// that is none of them (told through `unknown`).
std::optional<std::vector<tonarik::Codec>> ParseCodecs(const std::string& text,
                                                       std::string& unknown) {
    std::vector<tonarik::Codec> codecs;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const std::string name = text.substr(from, comma - from);
        const std::optional<tonarik::Codec> codec = tonarik::CodecNamed(name);
        if (!codec) {
            unknown = name;
            return std::nullopt;
        }
        if (std::ranges::find(codecs, *codec) == codecs.end()) {
            codecs.push_back(*codec);
        }
        from = comma + 1;
    }
    return codecs;
}

std::optional<double> ParseSeconds(std::string text) {
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "nan" and "inf", which are no number of seconds.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// What the command line asks, or what is wrong with it (said in one line
// before the usage).
struct Parsed {
    std::optional<Arguments> arguments;
    std::string problem;
};

Parsed Refused(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

Parsed Parse(const std::vector<std::string>& words) {
    namespace maker = tonarik::maker;
    using maker::Say;
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const bool takesValue = word == "--nazwa" || word == "--folder" || word == "--start" ||
                                word == "--dlugosc" || word == "--kodeki";
        // The next option is never taken for a missing value.
        if (takesValue && (i + 1 == words.size() || words[i + 1].starts_with("--"))) {
            //: English: The option %1 needs a value.
            return Refused(Say(TONARIK_TEXT("SampleMaker", "Opcja %1 wymaga wartości."), {word}));
        }
        if (word == "--zastap") {
            arguments.replace = true;
        } else if (word == "--demo") {
            arguments.demo = true;
        } else if (word == "--nazwa") {
            arguments.name = words[++i];
        } else if (word == "--folder") {
            arguments.folder = words[++i];
        } else if (word == "--kodeki") {
            std::string unknown;
            std::optional<std::vector<tonarik::Codec>> codecs = ParseCodecs(words[++i], unknown);
            if (!codecs) {
                const maker::TextKey notACodec =
                    //: English: Unknown codec “%1” (there are: mp3, aac, opus, vorbis).
                    TONARIK_TEXT("SampleMaker",
                                 "Nieznany kodek „%1” (są: mp3, aac, opus, vorbis).");
                return Refused(Say(notACodec, {unknown}));
            }
            arguments.codecs = std::move(*codecs);
        } else if (word == "--start" || word == "--dlugosc") {
            const std::string& value = words[++i];
            const std::optional<double> seconds = ParseSeconds(value);
            if (!seconds) {
                const maker::TextKey notSeconds =
                    //: English: The option %1 takes a number of seconds, not “%2”.
                    TONARIK_TEXT("SampleMaker", "Opcja %1 przyjmuje liczbę sekund, a nie „%2”.");
                return Refused(Say(notSeconds, {word, value}));
            }
            if (word == "--start") {
                arguments.excerpt.startSeconds = *seconds;
                arguments.startGiven = true;
            } else {
                arguments.excerpt.lengthSeconds = *seconds;
            }
        } else if (word.starts_with("--")) {
            //: English: Unknown option: %1
            return Refused(Say(TONARIK_TEXT("SampleMaker", "Nieznana opcja: %1"), {word}));
        } else if (arguments.input) {
            const maker::TextKey second =
                //: English: A second recording: %1 (one is made at a time).
                TONARIK_TEXT("SampleMaker", "Podano drugie nagranie: %1 (można jedno).");
            return Refused(Say(second, {word}));
        } else {
            arguments.input = word;
        }
    }
    if (arguments.demo == arguments.input.has_value()) {
        // Exactly one of a recording and --demo.
        //: English: Give a recording or --demo, not both.
        const maker::TextKey both =
            TONARIK_TEXT("SampleMaker", "Podaj nagranie albo --demo, nie oba.");
        //: English: Give a recording or --demo.
        const maker::TextKey neither = TONARIK_TEXT("SampleMaker", "Podaj nagranie albo --demo.");
        return Refused(Say(arguments.demo ? both : neither));
    }
    if (arguments.demo && (arguments.startGiven || arguments.excerpt.lengthSeconds)) {
        //: English: The demo set is made from the program's own piece: --start and --dlugosc
        //: are for a recording.
        return Refused(Say(TONARIK_TEXT("SampleMaker",
                                        "Zestaw demonstracyjny powstaje z utworu programu: "
                                        "opcje --start i --dlugosc dotyczą nagrania.")));
    }
    return {arguments, {}};
}

// The moment a reproducible build stands for (SOURCE_DATE_EPOCH, seconds
// since 1970), recorded as the set's making so two builds give the same
// files; none outside such a build.
std::optional<std::chrono::sys_seconds> BuildMoment() {
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    bool number = false;
    const qlonglong seconds = epoch.toLongLong(&number);
    if (!number || seconds < 0) {
        return std::nullopt;
    }
    return std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tonarik;
    // Qt gives the arguments and folders as Unicode on every system (the
    // narrow argv is the ANSI code page on Windows).
    const QCoreApplication application(argc, argv);
    const std::vector<std::string> words = tools::StartCommand();
    if (tools::AnsweredVersionOrHelp(words, "tonarik-zestaw", tools::Usage)) {
        return 0;
    }
    const Parsed parsed = Parse(words);
    if (!parsed.arguments) {
        // What was wrong first, in one line; then how it is used.
        std::cerr << "tonarik-zestaw: " << parsed.problem << "\n\n" << maker::Say(tools::Usage);
        return 2;
    }
    const std::optional<Arguments>& arguments = parsed.arguments;
    std::signal(SIGINT, OnInterrupt);

    const std::string name =
        arguments->demo
            ? arguments->name.value_or("Demo")
            : arguments->name.value_or(maker::DefaultSetName(PathFromUtf8(*arguments->input)));
    const ProgramLayout layout = tools::RunningLayout();
    maker::SetRequest request{
        arguments->folder ? PathFromUtf8(*arguments->folder) : layout.userSamples, name,
        arguments->replace,
        //: Ends "Choose another name". English: " or use --zastap to replace it with the new one"
        maker::Say(
            TONARIK_TEXT("SampleMaker", " albo użyj opcji --zastap, aby zastąpić go nowym"))};
    request.made = BuildMoment();
    if (arguments->codecs) {
        request.codecs = *arguments->codecs;
    } else if (arguments->demo) {
        request.codecs.clear();
        for (const CodecLadder& ladder : CodecLadders()) {
            request.codecs.push_back(ladder.codec);
        }
    }
    if (arguments->demo) {
        request.sourceRate = maker::SetRate;
        request.sourceChannels = 2;
        request.shipped = true;
    } else if (const auto info = maker::InspectRecording(PathFromUtf8(*arguments->input))) {
        request.sourceRate = info->rate;
        request.sourceChannels = info->channels;
        if (const auto problem = maker::CheckExcerpt(arguments->excerpt, info->seconds)) {
            const char* option =
                problem->field == maker::ExcerptProblem::Field::Start ? "--start" : "--dlugosc";
            //: English: %1: %2
            std::cerr << "tonarik-zestaw: "
                      << maker::Say(TONARIK_TEXT("SampleMaker", "Opcja %1: %2"),
                                    {option, problem->text})
                      << "\n\n"
                      << maker::Say(tools::Usage);
            return 2;
        }
    }
    // Everything that can refuse the set is asked before any sound is decoded.
    const maker::Result<maker::SetPlan> plan = maker::PlanSampleSet(request);
    if (!plan) {
        std::cerr << plan.Error() << "\n";
        return 1;
    }

    maker::Excerpt excerpt;
    if (arguments->demo) {
        excerpt.pcm = maker::QuantiseTo16Bits(maker::SynthesiseDemoPiece(), /*dither=*/true);
    } else {
        maker::Result<maker::Excerpt> read = maker::ReadLosslessExcerpt(
            PathFromUtf8(*arguments->input), arguments->excerpt, [] { return interrupted != 0; });
        if (!read) {
            std::cerr << read.Error() << "\n";
            return 1;
        }
        excerpt = std::move(*read);
    }

    //: English: Set "%1" (%2 s)
    std::cerr << maker::Say(TONARIK_TEXT("SampleMaker", "Zestaw \"%1\" (%2 s)"),
                            {plan->request.name, maker::SaidDecimal(excerpt.Seconds())})
              << "\n";
    std::vector<std::string> notices = maker::ExcerptNotices(excerpt);
    // As the window warns before it makes the set.
    if (std::optional<std::string> quiet = maker::QuietExcerptLimit(maker::PeakDbfs(excerpt))) {
        notices.push_back(std::move(*quiet));
    }
    for (const std::string& notice : notices) {
        //: English: Note: %1
        std::cerr << maker::Say(TONARIK_TEXT("SampleMaker", "Uwaga: %1"), {notice}) << "\n";
    }
    const maker::Result<maker::SetMade> made = maker::MakePlannedSet(
        *plan, excerpt.pcm,
        [](const maker::SetProgress& progress) {
            //: English: Encoding: %1/%2
            std::cerr << "\r"
                      << maker::Say(TONARIK_TEXT("SampleMaker", "Kodowanie: %1/%2"),
                                    {std::to_string(progress.done), std::to_string(progress.total)})
                      << std::flush;
        },
        [] { return interrupted != 0; });
    std::cerr << "\n";
    if (!made) {
        std::cerr << made.Error() << "\n";
        return 1;
    }
    if (made->loweredDecibels < 0.0) {
        //: English: Note: %1
        std::cerr << maker::Say(TONARIK_TEXT("SampleMaker", "Uwaga: %1"),
                                {maker::LoweredNotice(made->loweredDecibels)})
                  << "\n";
    }
    if (!arguments->folder && !layout.portable &&
        CatalogueListsSet(layout.ShippedSamples(), plan->request.name)) {
        //: English: Note: a set of this name also came with the program; tests will use yours.
        std::cerr << maker::Say(TONARIK_TEXT("SampleMaker",
                                             "Uwaga: zestaw o tej nazwie jest też wśród zestawów "
                                             "dołączonych do programu; testy będą używać Twojego."))
                  << "\n";
    }
    // In the system's own separators (Qt gives folders with "/" on Windows too).
    const std::filesystem::path setFolder =
        request.samplesFolder / PathFromUtf8(plan->request.name);
    //: English: Done: %1
    std::cerr << maker::Say(TONARIK_TEXT("SampleMaker", "Gotowe: %1"),
                            {PathToUtf8(std::filesystem::path(setFolder).make_preferred())})
              << "\n";
    return 0;
}
