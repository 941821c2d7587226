// tonarik-badanie: makes the study file an organiser hands to listeners, and
// gathers what they kept into the study's report.

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QCoreApplication>

#include "engine/threshold_search.h"
#include "engine/trial_sequence.h"
#include "platform/whole_file.h"
#include "samples/program_layout.h"
#include "samples/sample_catalogue.h"
#include "samples/utf8_path.h"
#include "study/study_maker.h"
#include "study/study_package.h"
#include "study/study_report.h"
#include "study/study_text.h"
#include "tools/command_start/command_start.h"
#include "tools/study_command/usage.h"

namespace {

using tonarik::maker::Say;

// What the command line of nowe asks for, filled by ParseNew and read by main. The request goes to
// MakeStudy as it is; the other fields steer only this command.
struct NewStudy {
    std::string file;
    tonarik::study::StudyRequest request;
    // Keeps a number given with --proby apart from the default already in the settings, so that
    // ParseNew fills in its own default only when no number was given.
    bool trialsGiven = false;
    // The samples folder as UTF-8 text. When set, it replaces the program's usual sample folders
    // instead of joining them.
    std::optional<std::string> folder;
    bool withSets = false;  // --z-nagraniami: one zip with the sets' files
};

// Holds either a complete study or the reason there is none: problem is meaningful only while
// study is empty, so callers test study first.
struct Parsed {
    std::optional<NewStudy> study;
    std::string problem;
};

Parsed Refused(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

// Cuts at commas and drops empty parts, so "A,,B" gives A and B. Spaces are kept: "A, B" gives "A"
// and " B". A text with nothing but commas gives an empty list, the same as leaving --zestawy out.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= text.size()) {
        // find gives npos after the last comma; min turns that into the text's end, so the last
        // part is cut like the others.
        const std::size_t comma = std::min(text.find(',', from), text.size());
        if (comma > from) {
            parts.push_back(text.substr(from, comma - from));
        }
        // Steps over the comma. After the last part this is size() + 1, which ends the loop; the
        // condition's <= lets from equal size() once, harmlessly, when the text ends in a comma.
        from = comma + 1;
    }
    return parts;
}

// Takes the number only if the whole text is one. An empty text, a leading space or plus sign, and
// a value too big for int all give nothing. A minus sign is accepted, so the caller checks the
// range.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use without calling that an error: for
    // "12a" it reads 12 and leaves end at the "a". Comparing end with the text's end is what
    // refuses such input.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Reads the words after the command in one pass, stopping at the first problem. Options and the
// file may come in any order, and a repeated option keeps its last value. Checks that depend on
// the whole line, such as the missing name and the default number of trials, wait until the loop
// is done.
Parsed ParseNew(const std::vector<std::string>& words) {
    NewStudy study;
    std::optional<std::string> file;
    // Starts at 1 because words[0] is the command itself, nowe.
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Every option whose branch below reads words[++i] has to be listed here: the check that
        // follows is what guarantees a next word exists.
        const bool takesValue = word == "--nazwa" || word == "--zestawy" || word == "--proby" ||
                                word == "--czas" || word == "--kodek" || word == "--opis" ||
                                word == "--folder";
        // A next word that starts with two dashes counts as a forgotten value, so "--nazwa
        // --szukaj" is refused instead of naming the study "--szukaj". A single dash passes:
        // "--proby -5" gets as far as the range check.
        if (takesValue && (i + 1 == words.size() || words[i + 1].starts_with("--"))) {
            //: English: The option %1 needs a value.
            return Refused(Say(TONARIK_TEXT("StudyCommand", "Opcja %1 wymaga wartości."), {word}));
        }
        if (word == "--nazwa") {
            study.request.name = words[++i];
        } else if (word == "--opis") {
            study.request.description = words[++i];
        } else if (word == "--folder") {
            study.folder = words[++i];
        } else if (word == "--zestawy") {
            study.request.sets = Split(words[++i]);
        } else if (word == "--szukaj") {
            study.request.settings.thresholdSearch = true;
        } else if (word == "--swobodnie") {
            study.request.settings.freeSwitching = true;
        } else if (word == "--z-nagraniami") {
            study.withSets = true;
        } else if (word == "--kodek") {
            const std::string& name = words[++i];
            const std::optional<tonarik::Codec> codec = tonarik::CodecNamed(name);
            if (!codec) {
                //: English: Unknown codec “%1” (there are: mp3, aac, opus, vorbis).
                return Refused(
                    Say(TONARIK_TEXT("StudyCommand",
                                     "Nieznany kodek „%1” (są: mp3, aac, opus, vorbis)."),
                        {name}));
            }
            study.request.settings.codec = *codec;
        } else if (word == "--proby" || word == "--czas") {
            const bool trials = word == "--proby";
            // Moving i on does not disturb word, which still refers to the option and is used in
            // the message below.
            const std::string& value = words[++i];
            const std::optional<int> number = WholeNumber(value);
            const int least = trials ? tonarik::MinTrialsPerClass : tonarik::MinPlaySeconds;
            const int most = trials ? tonarik::MaxTrialsPerClass : tonarik::MaxPlaySeconds;
            // Both limits are allowed values. The test for an empty number comes first because the
            // comparisons read it.
            if (!number || *number < least || *number > most) {
                //: English: The option %1 takes a whole number from %2 to %3, not “%4”.
                return Refused(Say(TONARIK_TEXT("StudyCommand",
                                                "Opcja %1 przyjmuje liczbę całkowitą od %2 do "
                                                "%3, a nie „%4”."),
                                   {word, std::to_string(least), std::to_string(most), value}));
            }
            (trials ? study.request.settings.trialsPerClass : study.request.settings.playSeconds) =
                *number;
            // Only --proby sets this, and a later --czas must not clear it.
            study.trialsGiven = study.trialsGiven || trials;
        } else if (word.starts_with("--")) {
            //: English: Unknown option: %1
            return Refused(Say(TONARIK_TEXT("StudyCommand", "Nieznana opcja: %1"), {word}));
        } else if (file) {
            //: English: A second file: %1 (one study is written at a time).
            return Refused(
                Say(TONARIK_TEXT("StudyCommand", "Podano drugi plik: %1 (można jeden)."), {word}));
        } else {
            file = word;
        }
    }
    if (!file) {
        //: English: Give the study file to write.
        return Refused(Say(TONARIK_TEXT("StudyCommand", "Podaj plik badania do zapisania.")));
    }
    // Catches both a missing --nazwa and one given an empty text.
    if (study.request.name.empty()) {
        //: English: Give the study's name: --nazwa.
        return Refused(Say(TONARIK_TEXT("StudyCommand", "Podaj nazwę badania: --nazwa.")));
    }
    // Decided after the loop because --szukaj may stand anywhere on the line, even after the other
    // options.
    if (!study.trialsGiven) {
        // As the settings page: a search is planned for its recommended most.
        study.request.settings.trialsPerClass = study.request.settings.thresholdSearch
                                                    ? tonarik::RecommendedSearchTrials
                                                    : tonarik::DefaultTrialsPerClass;
    }
    study.file = *file;
    return {study, {}};
}

// What zbierz was asked to do, with paths still as UTF-8 text. An empty csv or workbook means that
// file is not wanted; the report is printed in either case.
struct Gathering {
    std::string study;
    std::string folder;
    std::optional<std::string> csv;
    std::optional<std::string> workbook;
};

// Gives the parsed request or, as a string, the text of the problem. Words that are not options
// are collected in order, so options may stand before, between or after the two paths.
std::variant<Gathering, std::string> ParseGather(const std::vector<std::string>& words) {
    Gathering gathering;
    std::vector<std::string> files;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--csv" || word == "--xlsx") {
            if (i + 1 == words.size() || words[i + 1].starts_with("--")) {
                return Say(TONARIK_TEXT("StudyCommand", "Opcja %1 wymaga wartości."), {word});
            }
            (word == "--csv" ? gathering.csv : gathering.workbook) = words[++i];
        } else if (word.starts_with("--")) {
            return Say(TONARIK_TEXT("StudyCommand", "Nieznana opcja: %1"), {word});
        } else {
            files.push_back(word);
        }
    }
    // Refuses too few and too many paths alike. From here on, the first is the study and the
    // second the folder.
    if (files.size() != 2) {
        //: English: Give the study file and the folder of results to gather.
        return Say(
            TONARIK_TEXT("StudyCommand", "Podaj plik badania i folder wyników do zebrania."));
    }
    gathering.study = files[0];
    gathering.folder = files[1];
    return gathering;
}

// Writes one of the report's files; false, said, when it could not.
bool WriteReportFile(const std::string& path, const std::optional<QByteArray>& bytes) {
    using namespace tonarik;
    // Empty bytes mean the report could not be turned into this format; nothing is written then,
    // and the user gets the same message as for a failed write.
    if (bytes && platform::WriteWholeFile(PathFromUtf8(path), bytes->toStdString()) ==
                     platform::WholeFileWrite::Written) {
        return true;
    }
    std::cerr << "tonarik-badanie: "
              << Say(TONARIK_TEXT("StudyCommand", "Nie udało się zapisać pliku %1."), {path})
              << "\n";
    return false;
}

// Reads the study, pools the results found in the folder, prints the report and then writes the
// files asked for. Returns the exit code: 0 when everything was done, 1 when the study, the folder
// or a file failed.
int Gather(const Gathering& gathering) {
    using namespace tonarik;
    // A study handed out with its sets is gathered as its study file is.
    const std::optional<study::Study> study = study::ReadAnyStudy(PathFromUtf8(gathering.study));
    if (!study) {
        //: English: The file %1 is not a study file.
        std::cerr << "tonarik-badanie: "
                  << Say(TONARIK_TEXT("StudyCommand", "Plik %1 nie jest plikiem badania."),
                         {gathering.study})
                  << "\n";
        return 1;
    }
    const std::filesystem::path folder = PathFromUtf8(gathering.folder);
    // With an error code given, is_directory does not throw: a path that cannot be examined is
    // reported like a missing folder.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        //: English: There is no folder %1.
        std::cerr << "tonarik-badanie: "
                  << Say(TONARIK_TEXT("StudyCommand", "Nie ma folderu %1."), {gathering.folder})
                  << "\n";
        return 1;
    }
    const study::StudyReport report = study::ReportOf(*study, study::PoolStudy(*study, folder));
    // Printed before any file is written, so the report is still shown when a write fails.
    std::cout << study::ReportText(report).toStdString();
    bool written = true;
    if (gathering.csv) {
        written = WriteReportFile(*gathering.csv, study::ReportToCsv(report)) && written;
    }
    if (gathering.workbook) {
        // The write stands before "&& written" so that it always runs. The other way round, a
        // failed CSV would skip the workbook without a word.
        written = WriteReportFile(*gathering.workbook, study::ReportToWorkbook(report)) && written;
    }
    return written ? 0 : 1;
}

// Turns a problem from MakeStudy into the user's text. The meaning of what depends on the kind: a
// set's name, a file, or the smallest number of trials.
std::string ProblemText(const tonarik::study::StudyProblem& problem) {
    using Kind = tonarik::study::StudyProblem::Kind;
    switch (problem.kind) {
        case Kind::NoSuchSet:
            //: English: There is no set “%1”.
            return Say(TONARIK_TEXT("StudyCommand", "Nie ma zestawu „%1”."), {problem.what});
        case Kind::FileMissing:
            //: English: The file %1 is missing or cannot be read: the set does not hold this
            //: codec's whole ladder.
            return Say(TONARIK_TEXT("StudyCommand",
                                    "Brak pliku %1 albo nie da się go odczytać: zestaw nie ma "
                                    "wszystkich klas tego kodeka."),
                       {problem.what});
        case Kind::SearchCannotShow:
            //: English: A threshold search of fewer than %1 trials per quality can never show a
            //: difference: give --proby %1 or more.
            return Say(TONARIK_TEXT("StudyCommand",
                                    "Szukanie progu przy mniej niż %1 próbach na jakość nigdy "
                                    "nie wykaże różnicy: podaj --proby %1 lub więcej."),
                       {problem.what});
        // Has no detail to show, so it leaves the switch for the general message below.
        case Kind::NoSetServes:
            break;
    }
    //: English: No set holds this codec's whole ladder.
    return Say(TONARIK_TEXT("StudyCommand", "Żaden zestaw nie ma wszystkich klas tego kodeka."));
}

}  // namespace

// Exit codes: 0 for success, 2 for a command line that cannot be understood, which also prints the
// usage, and 1 when the command was clear but the work failed.
int main(int argc, char** argv) {
    using namespace tonarik;
    // Qt gives the arguments and folders as Unicode on every system (the
    // narrow argv is the ANSI code page on Windows).
    const QCoreApplication application(argc, argv);
    const std::vector<std::string> words = tools::StartCommand();
    if (tools::AnsweredVersionOrHelp(words, "tonarik-badanie", tools::StudyUsage)) {
        return 0;
    }
    if (!words.empty() && words.front() == "zbierz") {
        const std::variant<Gathering, std::string> gathering = ParseGather(words);
        // get_if gives null when the variant holds the request, so the std::get after this block
        // cannot throw.
        if (const auto* problem = std::get_if<std::string>(&gathering)) {
            std::cerr << "tonarik-badanie: " << *problem << "\n\n" << Say(tools::StudyUsage);
            return 2;
        }
        return Gather(std::get<Gathering>(gathering));
    }
    if (words.empty() || words.front() != "nowe") {
        //: English: Give a command: nowe or zbierz.
        std::cerr << "tonarik-badanie: "
                  << Say(TONARIK_TEXT("StudyCommand", "Podaj polecenie: nowe albo zbierz."))
                  << "\n\n"
                  << Say(tools::StudyUsage);
        return 2;
    }
    const Parsed parsed = ParseNew(words);
    if (!parsed.study) {
        std::cerr << "tonarik-badanie: " << parsed.problem << "\n\n" << Say(tools::StudyUsage);
        return 2;
    }
    const NewStudy& asked = *parsed.study;
    const std::filesystem::path file = PathFromUtf8(asked.file);
    std::error_code error;
    // Checked before the samples are loaded and the study is made, so a name already taken is
    // refused early.
    if (std::filesystem::exists(file, error)) {
        //: English: The file %1 already exists: a study is never written over another.
        std::cerr << "tonarik-badanie: "
                  << Say(TONARIK_TEXT("StudyCommand",
                                      "Plik %1 już istnieje: badania nie zapisuje się na innym."),
                         {asked.file})
                  << "\n";
        return 1;
    }
    SampleCatalogue catalogue(asked.folder
                                  ? std::vector<std::filesystem::path>{PathFromUtf8(*asked.folder)}
                                  : tools::RunningLayout().SampleFolders());
    // The result is dropped on purpose: whatever the load reports, the run goes on to MakeStudy,
    // whose problems are the ones shown.
    static_cast<void>(catalogue.LoadSampleConfig());
    const std::variant<study::Study, study::StudyProblem> made =
        study::MakeStudy(asked.request, catalogue);
    if (const auto* problem = std::get_if<study::StudyProblem>(&made)) {
        std::cerr << "tonarik-badanie: " << ProblemText(*problem) << "\n";
        return 1;
    }
    const study::Study& study = std::get<study::Study>(made);
    const std::optional<std::string> text = study::StudyToJson(study);
    // With --z-nagraniami the package writer gets the study and the catalogue, and the text above
    // is not used. Otherwise the text alone is the file, and an empty text counts as a failed
    // write.
    const bool written = asked.withSets ? study::WriteStudyPackage(file, study, catalogue)
                                        : text && platform::WriteWholeFile(file, *text) ==
                                                      platform::WholeFileWrite::Written;
    if (!written) {
        //: English: The file %1 could not be written.
        std::cerr << "tonarik-badanie: "
                  << Say(TONARIK_TEXT("StudyCommand", "Nie udało się zapisać pliku %1."),
                         {asked.file})
                  << "\n";
        return 1;
    }
    std::string sets;
    // Lists the sets of the finished study, not those of the request, which may have named none.
    // Two sets A and B are shown as "A, B".
    for (const study::HashedSet& set : study.sets) {
        sets += (sets.empty() ? "" : ", ") + set.name;
    }
    //: English: Study “%1”: sets %2; written to %3
    std::cout << Say(TONARIK_TEXT("StudyCommand", "Badanie „%1”: zestawy %2; zapisano w %3"),
                     {study.name, sets, asked.file})
              << "\n";
    return 0;
}
