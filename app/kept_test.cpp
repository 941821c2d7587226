/*
 * Sums up a finished test, writes it to files and reads it back. Rows and verdict come from
 * SummarizeRecord: TestToJson writes them out beside the trials, but TestFromJson takes only the
 * settings and trials and sums up again, so altered totals in a file have no effect. SaveKeptTest
 * and ListKeptTests apply these two to a folder and share one file-name pattern, which the sorting
 * takes apart by position. TestToCsv is for export; nothing here reads its output.
 */
#include "app/kept_test.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

#include "engine/quality_classes.h"
#include "engine/trial_kinds.h"
#include "engine/verdict_text.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;

namespace {

// TestFromJson compares both the name and the version, so changing either makes it refuse the
// files written before.
const QString FormatName = u"tonarik-wyniki"_s;
constexpr int FormatVersion = 1;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Integer division drops the fraction: 2 correct of 3 gives 200 / 3 = 66, not 67. A class without
// trials gives 0 instead of a division by zero.
int WholePercent(const ClassSummary& row) {
    return row.trials > 0 ? row.correct * 100 / row.trials : 0;
}

// One index picks the row, the verdict and the entry of ClassFiles, so the three must keep the
// same class order.
QJsonObject ClassJson(const KeptTest& test, int index) {
    const auto i = static_cast<std::size_t>(index);
    const ClassSummary& row = test.rows[i];
    const ClassVerdictRow& verdict = test.verdict.classes[i];
    return QJsonObject{
        {u"index"_s, index},
        {u"label"_s, Text(row.label)},
        {u"file"_s, Text(std::string(ClassFiles[i]))},
        {u"trials"_s, row.trials},
        {u"correct"_s, row.correct},
        {u"percent"_s, WholePercent(row)},
        {u"p"_s, verdict.p},
        {u"verdict"_s, Text(VerdictName(verdict.verdict))},
    };
}

// The keys must match those TrialFromJson asks for. The answer time is rounded to thousandths:
// 3.14159 becomes 3142 / 1000 = 3.142, and that is what a test read back holds.
QJsonObject TrialJson(const TrialRecord& trial) {
    return QJsonObject{
        {u"step"_s, trial.step},
        {u"classIndex"_s, trial.classIndex},
        {u"set"_s, Text(trial.set)},
        {u"kind"_s, trial.kind},
        {u"slotA"_s, Text(trial.slotA)},
        {u"slotB"_s, Text(trial.slotB)},
        {u"answer"_s, Text(AnswerText(trial.answer))},
        {u"correct"_s, trial.correct},
        {u"replaysA"_s, trial.replaysA},
        {u"replaysB"_s, trial.replaysB},
        {u"answerSeconds"_s, std::round(trial.answerSeconds * 1000.0) / 1000.0},
    };
}

// Inverts AnswerText by trying each known answer, so the words are not repeated here. Text that
// matches none gives nothing, and the trial is refused.
std::optional<int> AnswerCode(const QString& text) {
    for (const int answer : {AnswerA, AnswerB, AnswerSame}) {
        if (text == Text(AnswerText(answer))) {
            return answer;
        }
    }
    return std::nullopt;
}

std::optional<TrialRecord> TrialFromJson(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    const QJsonValue answer = object.value(u"answer"_s);
    for (const QString& key : {u"step"_s, u"classIndex"_s, u"kind"_s, u"replaysA"_s, u"replaysB"_s,
                               u"answerSeconds"_s}) {
        if (!object.value(key).isDouble()) {
            return std::nullopt;
        }
    }
    for (const QString& key : {u"set"_s, u"slotA"_s, u"slotB"_s}) {
        if (!object.value(key).isString()) {
            return std::nullopt;
        }
    }
    const std::optional<int> code = AnswerCode(answer.toString());
    TrialRecord trial;
    trial.step = object.value(u"step"_s).toInt();
    // isDouble accepts any JSON number, but toInt returns its default for one that is not whole.
    // With -1 as the default, a classIndex of 2.5 is refused below; with the usual 0 it would pass
    // as the first class.
    trial.classIndex = object.value(u"classIndex"_s).toInt(-1);
    trial.kind = object.value(u"kind"_s).toInt(-1);
    if (!code || !object.value(u"correct"_s).isBool() || trial.classIndex < 0 ||
        trial.classIndex >= ClassCount || trial.kind < 0 || trial.kind > 3) {
        return std::nullopt;
    }
    trial.set = object.value(u"set"_s).toString().toStdString();
    trial.slotA = object.value(u"slotA"_s).toString().toStdString();
    trial.slotB = object.value(u"slotB"_s).toString().toStdString();
    trial.answer = *code;
    trial.correct = object.value(u"correct"_s).toBool();
    trial.replaysA = object.value(u"replaysA"_s).toInt();
    trial.replaysB = object.value(u"replaysB"_s).toInt();
    trial.answerSeconds = object.value(u"answerSeconds"_s).toDouble();
    return trial;
}

// A field of the CSV file, quoted when it holds the separator, a quote or a
// line end (set names are the user's own).
QString CsvField(const QString& text) {
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r')) {
        return text;
    }
    // Inner quotes are doubled before the outer ones are added, since those must stay single: a"b
    // becomes "a""b", while a;b becomes "a;b".
    QString quoted = text;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

// QString::number writes a point and no digit grouping whatever the user's locale, so one
// replacement is enough: 0.05 with 6 decimals and a comma gives 0,050000.
QString Number(double value, int decimals, QChar decimal) {
    return QString::number(value, 'f', decimals).replace(u'.', decimal);
}

}  // namespace

KeptTest SummarizeRecord(TestRecord record) {
    KeptTest test;
    test.rows = SummarizeResults(MatrixOf(record), record.trialsPerClass);
    test.verdict = JudgeTest(test.rows);
    // The move comes last because the summary above still reads the record.
    test.record = std::move(record);
    return test;
}

QByteArray TestToJson(const KeptTest& test) {
    const TestRecord& record = test.record;
    QJsonArray classes;
    for (int i = 0; i < ClassCount; ++i) {
        classes.append(ClassJson(test, i));
    }
    QJsonArray trials;
    for (const TrialRecord& trial : record.trials) {
        trials.append(TrialJson(trial));
    }
    // QJsonObject keeps its keys sorted, so the file does not follow the order written here.
    // TestFromJson does not read classes, heardUpTo or controlWarning; they serve other readers of
    // the file.
    const QJsonObject root{
        {u"format"_s, FormatName},
        {u"formatVersion"_s, FormatVersion},
        {u"programVersion"_s, Text(record.programVersion)},
        {u"started"_s, Text(record.started)},
        {u"finished"_s, Text(record.finished)},
        {u"trialsPerClass"_s, record.trialsPerClass},
        {u"playSeconds"_s, record.playSeconds},
        {u"replays"_s, record.replays},
        {u"classes"_s, classes},
        {u"heardUpTo"_s, test.verdict.heardUpTo
                             ? QJsonValue(Text(ClassLabel(*test.verdict.heardUpTo)))
                             : QJsonValue(QJsonValue::Null)},
        {u"controlWarning"_s, test.verdict.controlWarning},
        {u"trials"_s, trials},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<KeptTest> TestFromJson(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    // A missing key reads as an empty string or 0, which matches neither the format name nor
    // version 1.
    if (root.value(u"format"_s).toString() != FormatName ||
        root.value(u"formatVersion"_s).toInt() != FormatVersion ||
        !root.value(u"trials"_s).isArray()) {
        return std::nullopt;
    }
    // Missing settings do not refuse the file: the texts become empty, playSeconds 0 and replays
    // false. Only trialsPerClass is held to a range, as the trials are counted against it below.
    TestRecord record;
    record.programVersion = root.value(u"programVersion"_s).toString().toStdString();
    record.started = root.value(u"started"_s).toString().toStdString();
    record.finished = root.value(u"finished"_s).toString().toStdString();
    record.trialsPerClass = root.value(u"trialsPerClass"_s).toInt();
    record.playSeconds = root.value(u"playSeconds"_s).toInt();
    record.replays = root.value(u"replays"_s).toBool();
    if (record.trialsPerClass < MinTrialsPerClass || record.trialsPerClass > MaxTrialsPerClass) {
        return std::nullopt;
    }
    for (const QJsonValue& value : root.value(u"trials"_s).toArray()) {
        std::optional<TrialRecord> trial = TrialFromJson(value);
        if (!trial) {
            return std::nullopt;
        }
        record.trials.push_back(std::move(*trial));
    }
    // A finished test holds N answers in every class.
    for (const std::vector<int>& row : MatrixOf(record)) {
        // If trialsPerClass is 10, a class with 9 or 11 answers refuses the whole file.
        if (static_cast<int>(row.size()) != record.trialsPerClass) {
            return std::nullopt;
        }
    }
    return SummarizeRecord(std::move(record));
}

// The decimal sign must not be ";", because numbers are not quoted and it would split them into
// two fields.
QByteArray TestToCsv(const KeptTest& test, QChar decimal) {
    QStringList lines;
    lines << u"krok;klasa;zestaw;rodzaj;próbka A;próbka B;odpowiedź;trafna;powtórki A;"
             u"powtórki B;czas odpowiedzi [s]"_s;
    for (const TrialRecord& trial : test.record.trials) {
        lines << QStringList{QString::number(trial.step),
                             Text(ClassLabel(trial.classIndex)),
                             CsvField(Text(trial.set)),
                             QString::number(trial.kind),
                             CsvField(Text(trial.slotA)),
                             CsvField(Text(trial.slotB)),
                             Text(AnswerText(trial.answer)),
                             trial.correct ? u"tak"_s : u"nie"_s,
                             QString::number(trial.replaysA),
                             QString::number(trial.replaysB),
                             Number(trial.answerSeconds, 3, decimal)}
                     .join(u';');
    }
    // Once joined, the empty string is a blank line between the two tables.
    lines << QString();
    lines << u"klasa;próby;trafne;procent;p;werdykt"_s;
    for (std::size_t i = 0; i < test.rows.size(); ++i) {
        const ClassSummary& row = test.rows[i];
        lines << QStringList{Text(row.label),
                             QString::number(row.trials),
                             QString::number(row.correct),
                             QString::number(WholePercent(row)),
                             Number(test.verdict.classes[i].p, 6, decimal),
                             Text(VerdictName(test.verdict.classes[i].verdict))}
                     .join(u';');
    }
    // The three bytes are the byte-order mark, by which spreadsheets recognise UTF-8 and show the
    // Polish letters correctly. join puts line ends only between lines, so the last one is added
    // here.
    return QByteArray("\xEF\xBB\xBF") + (lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8();
}

QString IsoLocalTime(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    // ISODate leaves the offset out of a plain local time. Given a fixed offset Qt writes it: half
    // past two at two hours ahead of UTC ends in T14:30:00+02:00.
    QString text = local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
    // Qt writes a zero offset as "Z"; the file always gives the offset.
    if (text.endsWith(u'Z')) {
        text.chop(1);
        text += u"+00:00"_s;
    }
    return text;
}

QString DefaultResultsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/wyniki"_s;
}

std::optional<QString> SaveKeptTest(const QString& folder, const KeptTest& test,
                                    const QDateTime& finished) {
    // mkpath creates missing parent folders too and succeeds when the folder is already there, so
    // the first save needs no preparation.
    if (!QDir().mkpath(folder)) {
        return std::nullopt;
    }
    // The stem is 23 characters long, 8 + 8 + 1 + 6, and ListKeptTests relies on that length to
    // find the copy number.
    const QString stem = u"tonarik-"_s + finished.toString(u"yyyyMMdd-HHmmss"_s);
    QString path = folder + u'/' + stem + u".json"_s;
    for (int copy = 2; QFile::exists(path); ++copy) {
        path = folder + u'/' + stem + u'-' + QString::number(copy) + u".json"_s;
    }
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure halfway
    // leaves no partial file under this name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return std::nullopt;
    }
    // The result of write is not needed here: after a failed write, commit fails too.
    file.write(TestToJson(test));
    if (!file.commit()) {
        return std::nullopt;
    }
    return path;
}

std::vector<StoredTest> ListKeptTests(const QString& folder) {
    std::vector<StoredTest> tests;
    QStringList names = QDir(folder).entryList({u"tonarik-*.json"_s}, QDir::Files);
    // Newest first: by the time in the name, then by the copy number
    // ("-2", "-3"...) of tests that ended in the same second.
    const auto key = [](const QString& name) {
        // The name filter lets through nothing shorter than "tonarik-.json", so there are always
        // five characters to cut.
        const QString stem = name.chopped(5);           // without ".json"
        const qsizetype copy = stem.indexOf(u'-', 23);  // after "tonarik-YYYYMMDD-HHMMSS"
        // "tonarik-YYYYMMDD-HHMMSS-3.json" gives the stem without "-3", and 3; a name without a
        // copy number counts as 1, the oldest of its second. The number is compared as an int,
        // since as text "10" would come before "2".
        return std::pair(stem.left(copy < 0 ? stem.size() : copy),
                         copy < 0 ? 1 : stem.mid(copy + 1).toInt());
    };
    // Comparing b with a puts the greatest key first. The date and time have fixed widths, so
    // their text order is their time order.
    std::ranges::sort(names,
                      [&key](const QString& a, const QString& b) { return key(b) < key(a); });
    for (const QString& name : names) {
        QFile file(folder + u'/' + name);
        // A results file is small; anything far larger is not one.
        if (file.size() > 16 * 1024 * 1024 || !file.open(QIODevice::ReadOnly)) {
            continue;
        }
        // A file that TestFromJson refuses is left out of the list but stays on the disk.
        if (std::optional<KeptTest> test = TestFromJson(file.readAll())) {
            tests.push_back({file.fileName(), std::move(*test)});
        }
    }
    return tests;
}

}  // namespace tonarik::app
