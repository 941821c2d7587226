/*
 * Renders a finished StudyReport as plain text, as semicolon-separated CSV and as a workbook. Each
 * renderer only reads the report and walks its classes, thresholds, exclusion rules, listeners and
 * rejected files, taking the wording from the helpers of study_words.h so that a result reads
 * alike in the three forms. The CSV and the workbook also share the header lists, whose order
 * fixes the order of the fields and cells written below them. A column added or moved therefore
 * has to change in the header list and in both renderers together.
 */
#include "study/study_text.h"

#include <QStringList>

#include "engine/quality_classes.h"
#include "engine/verdict_text.h"
#include "results/csv_file.h"
#include "results/kept_test.h"
#include "results/result_words.h"
#include "results/workbook_sheet.h"
#include "samples/utf8_path.h"
#include "study/study_words.h"

namespace tonarik::study {

using namespace Qt::StringLiterals;

namespace {

// The position of a row in report.classes doubles as the class number that ClassTitleOf expects,
// so rows have to be titled by their original index.
QString ClassTitle(const StudyReport& report, std::size_t classIndex) {
    return QString::fromStdString(
        ClassTitleOf(report.study.settings.codec, static_cast<int>(classIndex)));
}

// Narrowed to int because the workbook's `number` helper takes one, as it does for the other
// totals.
int Rejected(const StudyReport& report) {
    return static_cast<int>(report.pool.rejected.size());
}

// The headers of the tables every form of the report shares.
QStringList ClassHeaders() {
    //: The report's class table. English: class / listeners shown / guessing gives at most /
    //: one listener's chance by guessing / p / result / trials / right / share right / 95 % from
    //: / 95 % to
    return {StudyWords::tr("klasa"),
            StudyWords::tr("wykazało słuchaczy"),
            StudyWords::tr("zgadywanie daje najwyżej"),
            StudyWords::tr("szansa jednego słuchacza przy zgadywaniu"),
            u"p"_s,
            StudyWords::tr("wynik"),
            StudyWords::tr("próby"),
            StudyWords::tr("trafne"),
            StudyWords::tr("odsetek trafnych"),
            StudyWords::tr("95 % od"),
            StudyWords::tr("95 % do")};
}

// Eight headers for columns 0 to 7. The listener loops of the CSV and of the workbook write their
// values in this same order.
QStringList ListenerHeaders() {
    //: English: pseudonym / file / begun / trials / right / shown up to / FLAC warning / in
    //: the report
    return {StudyWords::tr("pseudonim"),        StudyWords::tr("plik"),
            StudyWords::tr("rozpoczęty"),       StudyWords::tr("próby"),
            StudyWords::tr("trafne"),           StudyWords::tr("wykazano do"),
            StudyWords::tr("ostrzeżenie FLAC"), StudyWords::tr("w raporcie")};
}

}  // namespace

// Works on the spelling of the paths alone and does not consult the disk. With the folder
// /data/study, the file /data/study/a/t1 becomes a/t1. The relative path comes back empty when
// none can be formed, for example when one path is absolute and the other is not, and then the
// file's path is given as it stands.
QString FileInReport(const StudyPool& pool, const std::filesystem::path& file) {
    const std::filesystem::path under = file.lexically_relative(pool.folder);
    return QString::fromStdString(PathToUtf8(under.empty() ? file : under));
}

// Collects the report line by line and joins it at the end, so an empty string in the list becomes
// a blank line between two parts.
QString ReportText(const StudyReport& report) {
    QStringList lines;
    lines << PooledLine(report) << StudySentence(report);
    if (const QString note = SearchNote(report); !note.isEmpty()) {
        lines << note;
    }
    lines << QString();
    // The decimal mark is itself a translated word, so p values follow the language of the
    // sentence around them.
    const std::string decimal = ResultWords::tr(",").toStdString();
    for (std::size_t c = 0; c < report.classes.size(); ++c) {
        // Each arg call fills the lowest marker still left, so the calls must follow the order %1
        // to %7. A translation may move the markers within its sentence without any change here.
        // The last three strings go in through one call, so that a marker-like piece of one is not
        // filled by the next.
        const StudyClassRow& row = report.classes[c];
        //: One class of the report; %5 is "p = 0.031". English: %1: shown by %2 of %3
        //: listeners (guessing gives at most %4; %5): %6; right %7
        lines << StudyWords::tr(
                     "%1: wykazało %2 z %3 słuchaczy (zgadywanie daje najwyżej %4; "
                     "%5): %6; trafne %7")
                     .arg(ClassTitle(report, c))
                     .arg(row.listenersShown)
                     .arg(report.listeners)
                     .arg(row.guessingAtMost)
                     .arg(QString::fromStdString(PValueText(row.p, decimal)),
                          BeyondGuessingInWords(row), RateInWords(row));
    }
    lines << QString();
    QStringList thresholds;
    // Buckets are shifted by one against the classes: bucket 0 counts listeners who showed no
    // class, and bucket 3 stands for the class at index 2.
    for (std::size_t bucket = 0; bucket < report.thresholds.size(); ++bucket) {
        thresholds << u"%1: %2"_s
                          .arg(ThresholdInWords(report.study.settings.codec,
                                                static_cast<int>(bucket)))
                          .arg(report.thresholds[bucket]);
    }
    //: English: Listeners' thresholds (shown up to): %1
    lines << StudyWords::tr("Progi słuchaczy (wykazano do): %1").arg(thresholds.join(u", "_s));
    QStringList rules;
    // The excluded counts are indexed by the value of the rule, so the report needs an entry for
    // each ExclusionRule. A finished item reads like "przerwany (wykluczane): 2".
    for (const ExclusionRule rule : AllRules) {
        rules << u"%1 (%2): %3"_s
                     .arg(ExclusionInWords(rule), RuleInWords(report.study.exclusions, rule))
                     .arg(report.excluded[static_cast<std::size_t>(rule)]);
    }
    //: English: Tests left out by the study's rules: %1
    lines << StudyWords::tr("Testy pominięte według zasad badania: %1").arg(rules.join(u", "_s));
    lines << QString();
    //: English: Listeners:
    lines << StudyWords::tr("Słuchacze:");
    // The loop does not filter: a test left out by a rule is still listed, and %5 then names that
    // rule instead of "liczony".
    for (const ListenerTest& test : report.pool.listeners) {
        //: English: %1: %2 trials, %3 right, shown up to: %4; %5 (%6)
        lines << u"  "_s + StudyWords::tr("%1: prób %2, trafnych %3, wykazano do: %4; %5 (%6)")
                               .arg(QString::fromStdString(test.pseudonym))
                               .arg(test.trials)
                               .arg(RightAnswersOf(test))
                               .arg(ListenerShownInWords(test, report.study.settings.codec),
                                    InReportInWords(test), FileInReport(report.pool, test.file));
    }
    // The whole part is dropped when no file was rejected. The first line of the report still
    // gives the count, then 0.
    if (!report.pool.rejected.empty()) {
        lines << QString();
        //: English: Files rejected:
        lines << StudyWords::tr("Odrzucone pliki:");
        for (const RejectedFile& file : report.pool.rejected) {
            lines << u"  %1: %2"_s.arg(FileInReport(report.pool, file.file),
                                       RejectionInWords(file.why));
        }
    }
    return lines.join(u'\n') + u'\n';
}

// Writes several tables of different widths into one document, parted by blank rows. A reader has
// to find a table by those rows and its headers, not by a fixed number of columns.
QByteArray ReportToCsv(const StudyReport& report) {
    // Joins the fields as they are and quotes nothing, so texts have to pass through CsvText
    // before they get here, while whole numbers go in bare.
    const auto row = [](const QStringList& fields) { return fields.join(u';'); };
    // A missing share becomes an empty field, not 0, which keeps the later fields in their columns
    // and keeps "nothing pooled" apart from "none right".
    const auto fraction = [](const std::optional<double>& value) {
        return value ? CsvProbability(*value) : QString();
    };
    QStringList lines;
    lines << row(
        {CsvText(StudyWords::tr("badanie")), CsvText(QString::fromStdString(report.study.name))});
    lines << row({CsvText(StudyWords::tr("słuchacze")), QString::number(report.listeners)});
    lines << row({CsvText(StudyWords::tr("próby")), QString::number(report.trials)});
    lines << row({CsvText(StudyWords::tr("odrzucone pliki")), QString::number(Rejected(report))});
    lines << row({CsvText(StudyWords::tr("werdykt")), CsvText(StudySentence(report))});
    lines << QString();
    QStringList headers;
    for (const QString& header : ClassHeaders()) {
        headers << CsvText(header);
    }
    lines << row(headers);
    for (std::size_t c = 0; c < report.classes.size(); ++c) {
        const StudyClassRow& klass = report.classes[c];
        // Eleven fields in the order of ClassHeaders. The last three are the share right and the
        // two ends of its interval, which may be absent.
        lines << row({CsvText(ClassTitle(report, c)), QString::number(klass.listenersShown),
                      QString::number(klass.guessingAtMost), CsvProbability(klass.guessingChance),
                      CsvProbability(klass.p), CsvText(BeyondGuessingInWords(klass)),
                      QString::number(klass.trials), QString::number(klass.right),
                      fraction(klass.rate), fraction(klass.rateLow), fraction(klass.rateHigh)});
    }
    lines << QString();
    //: English: shown up to / listeners
    lines << row({CsvText(StudyWords::tr("wykazano do")), CsvText(StudyWords::tr("słuchacze"))});
    // The same shift as in the text report: ThresholdInWords turns bucket 0 into "nic" and a
    // higher bucket into the title of the class one below it.
    for (std::size_t bucket = 0; bucket < report.thresholds.size(); ++bucket) {
        lines << row(
            {CsvText(ThresholdInWords(report.study.settings.codec, static_cast<int>(bucket))),
             QString::number(report.thresholds[bucket])});
    }
    lines << QString();
    //: English: rule / the study's choice / tests left out
    lines << row({CsvText(StudyWords::tr("zasada")), CsvText(StudyWords::tr("w badaniu")),
                  CsvText(StudyWords::tr("pominięte testy"))});
    for (const ExclusionRule rule : AllRules) {
        lines << row({CsvText(ExclusionInWords(rule)),
                      CsvText(RuleInWords(report.study.exclusions, rule)),
                      QString::number(report.excluded[static_cast<std::size_t>(rule)])});
    }
    lines << QString();
    // The list still holds the eleven class headers. Without clearing it, the listener table would
    // start with them.
    headers.clear();
    for (const QString& header : ListenerHeaders()) {
        headers << CsvText(header);
    }
    lines << row(headers);
    for (const ListenerTest& test : report.pool.listeners) {
        // The start time is written as the test stores it, whereas the workbook passes it through
        // ShownTime first.
        lines << row({CsvText(QString::fromStdString(test.pseudonym)),
                      CsvText(FileInReport(report.pool, test.file)),
                      CsvText(QString::fromStdString(test.started)), QString::number(test.trials),
                      QString::number(RightAnswersOf(test)),
                      CsvText(ListenerShownInWords(test, report.study.settings.codec)),
                      CsvText(YesNoInWords(test.verdict.controlWarning)),
                      CsvText(InReportInWords(test))});
    }
    lines << QString();
    //: English: file rejected / reason
    lines << row({CsvText(StudyWords::tr("odrzucony plik")), CsvText(StudyWords::tr("powód"))});
    // Unlike the text report, the CSV keeps the headers of this table even when no row follows.
    for (const RejectedFile& file : report.pool.rejected) {
        lines << row(
            {CsvText(FileInReport(report.pool, file.file)), CsvText(RejectionInWords(file.why))});
    }
    return CsvDocument(lines);
}

// The sheets are filled inside the callback given to WorkbookBytes, and its return value says
// whether the filling succeeded.
std::optional<QByteArray> ReportToWorkbook(const StudyReport& report) {
    return WorkbookBytes([&report](lxw_workbook* workbook, const Formats& formats) {
        //: The report workbook's sheets. English: Study / Thresholds / Listeners / Rejected
        Sheet study(workbook, StudyWords::tr("Badanie"));
        Sheet thresholds(workbook, StudyWords::tr("Progi"));
        Sheet listeners(workbook, StudyWords::tr("Słuchacze"));
        Sheet rejected(workbook, StudyWords::tr("Odrzucone"));
        // The four sheets are checked together before the first cell, so no code below writes to a
        // sheet that could not be made.
        if (!study.Made() || !thresholds.Made() || !listeners.Made() || !rejected.Made()) {
            return false;
        }
        // Writes a name and its value into columns 0 and 1 of the current row of the study sheet,
        // then moves on, so the order of the calls is the order of the rows.
        const auto line = [&](const QString& name, const QString& value) {
            study.Text(0, name, formats.bold);
            study.Text(1, value, formats.left);
            study.NextRow();
        };
        // The same pair, but the value goes in as a number, so that a spreadsheet can calculate
        // with it.
        const auto number = [&](const QString& name, int value) {
            study.Text(0, name, formats.bold);
            study.Number(1, value, formats.left);
            study.NextRow();
        };
        line(StudyWords::tr("badanie"), QString::fromStdString(report.study.name));
        number(StudyWords::tr("słuchacze"), report.listeners);
        number(StudyWords::tr("próby"), report.trials);
        number(StudyWords::tr("odrzucone pliki"), Rejected(report));
        line(StudyWords::tr("werdykt"), StudySentence(report));
        // Present only for a study that uses a threshold search; otherwise SearchNote is empty and
        // the row is not written at all.
        if (const QString note = SearchNote(report); !note.isEmpty()) {
            line(StudyWords::tr("szukanie progu"), note);
        }
        // The rules stand above the class table here, not after the thresholds as in the other two
        // forms. Column 2 holds how many tests each rule left out.
        for (const ExclusionRule rule : AllRules) {
            study.Text(0, ExclusionInWords(rule), formats.bold);
            study.Text(1, RuleInWords(report.study.exclusions, rule), formats.left);
            study.Number(2, report.excluded[static_cast<std::size_t>(rule)], formats.centred);
            study.NextRow();
        }
        // Moving on without writing leaves a blank row between the rules and the class table.
        study.NextRow();
        // The numbers listed are the columns that receive numeric cells below. Columns 0 and 5,
        // the title and the result, hold words. The list has to change along with ClassHeaders.
        WriteHeaders(study, ClassHeaders(), {1, 2, 3, 4, 6, 7, 8, 9, 10}, formats);
        for (std::size_t c = 0; c < report.classes.size(); ++c) {
            const StudyClassRow& row = report.classes[c];
            study.Text(0, ClassTitle(report, c));
            study.Number(1, row.listenersShown, formats.centred);
            study.Number(2, row.guessingAtMost, formats.centred);
            study.Number(3, row.guessingChance, formats.centred, 12.0);
            study.Number(4, row.p, formats.centred, 12.0);
            study.Text(5, BeyondGuessingInWords(row));
            study.Number(6, row.trials, formats.centred);
            study.Number(7, row.right, formats.centred);
            // Columns 8 to 10 take the share right and the ends of its interval. The column
            // advances even when a value is missing: with a rate of 0.62 and no interval, column 8
            // gets 0.62 while 9 and 10 stay empty, so nothing slides under the wrong header.
            int column = 8;
            for (const std::optional<double>& share : {row.rate, row.rateLow, row.rateHigh}) {
                if (share) {
                    study.Number(column, *share, formats.share);
                }
                ++column;
            }
            study.NextRow();
        }

        WriteHeaders(thresholds, {StudyWords::tr("wykazano do"), StudyWords::tr("słuchacze")}, {1},
                     formats);
        for (std::size_t bucket = 0; bucket < report.thresholds.size(); ++bucket) {
            thresholds.Text(
                0, ThresholdInWords(report.study.settings.codec, static_cast<int>(bucket)));
            thresholds.Number(1, report.thresholds[bucket], formats.centred);
            thresholds.NextRow();
        }

        // Columns 3 and 4, the trials and the right answers, are the numeric ones among the eight.
        WriteHeaders(listeners, ListenerHeaders(), {3, 4}, formats);
        for (const ListenerTest& test : report.pool.listeners) {
            listeners.Text(0, QString::fromStdString(test.pseudonym));
            listeners.Text(1, FileInReport(report.pool, test.file));
            listeners.Text(2, ShownTime(test.started));
            listeners.Number(3, test.trials, formats.centred);
            listeners.Number(4, RightAnswersOf(test), formats.centred);
            listeners.Text(5, ListenerShownInWords(test, report.study.settings.codec));
            listeners.Text(6, YesNoInWords(test.verdict.controlWarning));
            listeners.Text(7, InReportInWords(test));
            listeners.NextRow();
        }

        // The empty list fits a table whose two columns are both text.
        WriteHeaders(rejected, {StudyWords::tr("odrzucony plik"), StudyWords::tr("powód")}, {},
                     formats);
        for (const RejectedFile& file : report.pool.rejected) {
            rejected.Text(0, FileInReport(report.pool, file.file));
            rejected.Text(1, RejectionInWords(file.why));
            rejected.NextRow();
        }
        // Runs after the last cell of the four sheets is written. The list holds pointers because
        // a braced list of the sheets themselves would have to copy them.
        for (Sheet* sheet : {&study, &thresholds, &listeners, &rejected}) {
            sheet->LayOut();
        }
        return true;
    });
}

}  // namespace tonarik::study
