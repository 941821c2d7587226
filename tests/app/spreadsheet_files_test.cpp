// The CSV and the workbook: what a spreadsheet finds in them.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <clocale>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/trial_kinds.h"
#include "results/csv_file.h"
#include "results/verdict_words.h"
#include "results/workbook.h"
#include "tests/support/kept_fixtures.h"
#include "tests/support/zip_entries.h"

namespace tonarik::app {
namespace {

using testing::TestWithRight;

// Five trials a class, all right in the first class and none in the others. So 032 kb/s gets p =
// 0.5^5 = 0.03125, and the nine other classes get p = 1.
KeptTest FiveTrials(const std::string& set) {
    std::array<int, ClassCount> right{};
    right[0] = 5;
    return TestWithRight(5, right, set);
}

// Checks for the three bytes of the UTF-8 mark, cuts them off and splits at CR LF. A line ended by
// LF alone would stay joined to the next and upset the line counts. The check is an EXPECT because
// a gtest ASSERT can't stand in a function that returns a value.
QStringList CsvLines(const KeptTest& test) {
    const QByteArray csv = TestToCsv(test);
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    return QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
}

TEST(Csv, HoldsNothingALocaleCanMisread) {
    const QStringList lines = CsvLines(FiveTrials("Rock; live"));
    // The sum gives 69 lines and fixes the places used below: headings at 0, trials at 1-50, the
    // classes' headings at 52, the classes at 53-62, four named values at 64-67. Being an ASSERT,
    // it stops the test before an index can run past the end.
    ASSERT_EQ(lines.size(), 1 + 50 + 1 + 1 + 10 + 1 + 4 + 1);  // the last line end leaves ""
    EXPECT_EQ(lines[0], QStringLiteral("\"krok\";\"klasa\";\"zestaw\";\"rodzaj\";\"próbka A\";"
                                       "\"próbka B\";\"odpowiedź\";\"trafna\";\"powtórki A\";"
                                       "\"powtórki B\";\"czas odpowiedzi [ms]\""));
    // Answer times in whole milliseconds; kinds in words; "=" as it is.
    EXPECT_EQ(lines[1],
              QStringLiteral("1;\"032 kb/s\";\"Rock; live\";\"skompresowany – "
                             "oryginał\";\"032.mp3\";\"wav.wav\";\"B\";\"tak\";0;0;1250"));
    // With five trials a class, the sixth is the first of the second class. None there is right,
    // so its answer is "=" and the line says "nie".
    EXPECT_EQ(lines[6],
              QStringLiteral("6;\"064 kb/s\";\"Rock; live\";\"skompresowany – "
                             "oryginał\";\"064.mp3\";\"wav.wav\";\"=\";\"nie\";0;0;1250"));
    EXPECT_EQ(lines[52], QStringLiteral("\"klasa\";\"próby\";\"trafne\";\"procent\";\"p\";"
                                        "\"werdykt\""));
    // Five right of five by guessing has a chance of 1 in 32, 0.03125, written 3125E-5. None right
    // of five is reached by any guessing, so the next line has p = 1.
    EXPECT_EQ(lines[53], QStringLiteral("\"032 kb/s\";5;5;100;3125E-5;\"słyszalna\""));
    EXPECT_EQ(lines[54], QStringLiteral("\"064 kb/s\";5;0;0;1E0;\"nie wykazano\""));
    EXPECT_EQ(lines[64], QStringLiteral("\"sposób\";\"stały\""));
    // The sentence is made from the verdict alone, so a test of another recording with the same
    // scores serves for the expected text.
    EXPECT_EQ(lines[65], QStringLiteral("\"werdykt\";\"") +
                             VerdictSentence(FiveTrials("Pop").verdict, u",") + u'"');
    EXPECT_EQ(lines[66], QStringLiteral("\"słyszalne do\";\"032 kb/s\""));
    EXPECT_EQ(lines[67], QStringLiteral("\"ostrzeżenie FLAC\";\"nie\""));
    for (const QString& line : lines) {
        // Looks for a field, at the line's start or after a semicolon, that begins with digits, a
        // point or comma and another digit. Quoted fields begin with a quote, so "032.mp3" doesn't
        // match.
        EXPECT_FALSE(line.contains(QRegularExpression(QStringLiteral("(^|;)[0-9]+[.,][0-9]"))))
            << line.toStdString() << ": no decimal mark";
    }
}

// At most six significant digits are kept, without trailing zeros, and the exponent counts from
// the last digit. So 0.0107421875 is rounded to 0.0107422 and written 107422E-7, while 0.5 is just
// 5E-1. Zero has no exponent.
TEST(Csv, WritesPAsWholeDigitsAndAnExponent) {
    const struct {
        double p;
        const char* text;
    } cases[] = {
        {0.03125, "3125E-5"},
        {1.0, "1E0"},
        {0.5, "5E-1"},
        {0.0107421875, "107422E-7"},
        {7.888609052210118e-31, "788861E-36"},
        {0.0, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CsvProbability(c.p), QString::fromLatin1(c.text)) << c.p;
    }
}

// A name that begins with +, -, =, @ or a tab gets an apostrophe in front, inside the quotes;
// quotes within a name are doubled. A name of digits or one like a date is only quoted.
TEST(Csv, QuotesEveryNameAndNeverLetsOneRunAsAFormula) {
    const struct {
        const char* set;
        const char* field;
    } cases[] = {
        {"007", "\"007\""},
        {"2026-01-02", "\"2026-01-02\""},
        {"+SUM(1)", "\"'+SUM(1)\""},
        {"@cmd", "\"'@cmd\""},
        {"-2+3", "\"'-2+3\""},
        {"=HYPERLINK(\"http://x\";\"y\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""},
        {"\tTab", "\"'\tTab\""},
        {"Pop, live", "\"Pop, live\""},
    };
    for (const auto& c : cases) {
        const QString line = CsvLines(FiveTrials(c.set))[1];
        const QString field = QString::fromUtf8(c.field);
        // The fields on both sides are part of the text looked for, so the name's field must match
        // whole; a stray apostrophe or quote at either end would fail.
        EXPECT_TRUE(line.contains(u";\"032 kb/s\";"_qs + field + u";\"skompresowany"_qs))
            << c.set << ": " << line.toStdString();
    }
}

// The cells of one sheet of a workbook: reference → (string?, value).
struct Cell {
    // True where the cell refers to the shared strings; value then holds the string itself, not
    // its index. For other cells value is the number exactly as the XML spells it.
    bool text = false;
    QString value;
};
using Cells = std::map<QString, Cell>;

// Reads one sheet, counted from 1, in two passes: first the shared strings, since a text cell
// holds only an index into them, then the cells. A cell without a value gets no entry, so at()
// throws for it, and a caller that allows for its absence must ask contains() first.
Cells SheetCells(const std::map<std::string, std::string>& files, int sheet) {
    QStringList shared;
    QXmlStreamReader strings(QByteArray::fromStdString(files.at("xl/sharedStrings.xml")));
    while (!strings.atEnd()) {
        // The place in this list is the index the cells use, so it counts on each string having
        // one text element. A string split into several runs would shift the ones after it.
        if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == u"t") {
            shared << strings.readElementText();
        }
    }
    Cells cells;
    QXmlStreamReader xml(QByteArray::fromStdString(
        files.at("xl/worksheets/sheet" + std::to_string(sheet) + ".xml")));
    QString reference;
    bool text = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        // A cell's element opens before the value inside it, so the reference and the type are
        // kept here until that value comes.
        if (xml.name() == u"c") {
            reference = xml.attributes().value(QStringLiteral("r")).toString();
            text = xml.attributes().value(QStringLiteral("t")) == u"s";
        } else if (xml.name() == u"f") {
            // Fails for a formula in whichever sheet is read, so each test that reads cells also
            // checks that there are none.
            ADD_FAILURE() << "a formula in " << reference.toStdString();
        } else if (xml.name() == u"v") {
            const QString value = xml.readElementText();
            cells[reference] = {text, text ? shared.value(value.toInt()) : value};
        }
    }
    return cells;
}

TEST(Workbook, TypesEveryCellNumbersAsNumbersAndTextNeverAsAFormula) {
    const KeptTest test = FiveTrials("=HYPERLINK(\"http://x\";\"y\")");
    const std::optional<QByteArray> workbook = TestToWorkbook(test);
    ASSERT_TRUE(workbook.has_value());
    const auto files = tonarik::testing::ZipEntries(workbook->toStdString());
    ASSERT_TRUE(files.has_value());
    const std::string book = files->at("xl/workbook.xml");
    for (const char* name : {"Wynik", "Klasy", "Próby"}) {
        EXPECT_NE(book.find(std::string("name=\"") + name + "\""), std::string::npos) << name;
    }

    const Cells summary = SheetCells(*files, 1);
    EXPECT_EQ(summary.at(u"B1"_qs).value, VerdictSentence(test.verdict, u","));
    EXPECT_EQ(summary.at(u"B2"_qs).value, u"032 kb/s"_qs);
    EXPECT_EQ(summary.at(u"B4"_qs).value, u"stały"_qs);
    EXPECT_EQ(summary.at(u"A5"_qs).value, u"nagrania"_qs);
    // Unlike the CSV, the workbook keeps the name without an apostrophe: the cell's type already
    // makes it text.
    EXPECT_EQ(summary.at(u"B5"_qs).value, u"=HYPERLINK(\"http://x\";\"y\")"_qs);

    const Cells classes = SheetCells(*files, 2);
    // Row 1 holds the headings, so row 2 is the first class, 032 kb/s.
    EXPECT_FALSE(classes.at(u"B2"_qs).text);
    EXPECT_EQ(classes.at(u"B2"_qs).value, u"5"_qs);
    EXPECT_EQ(classes.at(u"D2"_qs).value, u"1"_qs);  // the share, shown as 100%
    EXPECT_FALSE(classes.at(u"E2"_qs).text);
    EXPECT_DOUBLE_EQ(classes.at(u"E2"_qs).value.toDouble(), 0.03125);
    EXPECT_EQ(classes.at(u"F2"_qs).value, u"słyszalna"_qs);

    const Cells trials = SheetCells(*files, 3);
    EXPECT_EQ(trials.at(u"K1"_qs).value, u"czas odpowiedzi [s]"_qs);
    EXPECT_FALSE(trials.at(u"A2"_qs).text);
    EXPECT_EQ(trials.at(u"A2"_qs).value, u"1"_qs);
    EXPECT_TRUE(trials.at(u"C2"_qs).text);
    EXPECT_EQ(trials.at(u"C2"_qs).value, u"=HYPERLINK(\"http://x\";\"y\")"_qs);
    // Row 7 is the sixth trial, the first one answered "=". A lone equals sign must be stored as
    // text too.
    EXPECT_TRUE(trials.at(u"G7"_qs).text);
    EXPECT_EQ(trials.at(u"G7"_qs).value, u"="_qs);
    EXPECT_FALSE(trials.at(u"K2"_qs).text);
    // The same answer time that the CSV gives as 1250 ms, here in seconds.
    EXPECT_EQ(trials.at(u"K2"_qs).value, u"1.25"_qs);
}

// Both files word the FLAC control's warning as a warning, never as a
// difference heard, and give a good score not claimed the p that decides
// it: the largest of it and the classes below.
TEST(SpreadsheetFiles, WordTheControlsWarningAndGiveTheDecidingChance) {
    // Four right of five in 064 kb/s has p = (5 + 1) / 32 = 0.1875. The next class, 096 kb/s, has
    // five of five and p = 0.03125 of its own, but takes the larger 0.1875 from below and isn't
    // claimed.
    const KeptTest test = TestWithRight(5, {5, 4, 5, 5, 5, 5, 5, 5, 5, 5});
    // These two make sure the scores give the verdicts the test is about; without them a change in
    // the rules would show only as wrong words further down.
    ASSERT_EQ(test.verdict.classes[2].verdict, Verdict::NotClaimed);
    ASSERT_EQ(test.verdict.classes[9].verdict, Verdict::Heard);
    const QStringList lines = CsvLines(test);
    EXPECT_EQ(lines[55],
              QStringLiteral("\"096 kb/s\";5;5;100;1875E-4;\"dobry wynik, niezaliczony\""));
    // The control keeps its own p of 0.03125 in spite of the 0.1875 below it, and its verdict of
    // Heard is worded as a warning.
    EXPECT_EQ(lines[62], QStringLiteral("\"FLAC\";5;5;100;3125E-5;\"ostrzeżenie\""));

    const std::optional<QByteArray> workbook = TestToWorkbook(test);
    ASSERT_TRUE(workbook.has_value());
    const auto files = tonarik::testing::ZipEntries(workbook->toStdString());
    ASSERT_TRUE(files.has_value());
    const Cells classes = SheetCells(*files, 2);
    // Row 4 is the third class and row 11 the tenth, because the headings take row 1.
    EXPECT_DOUBLE_EQ(classes.at(u"E4"_qs).value.toDouble(), 0.1875);
    EXPECT_EQ(classes.at(u"F4"_qs).value, u"dobry wynik, niezaliczony"_qs);
    EXPECT_EQ(classes.at(u"F11"_qs).value, u"ostrzeżenie"_qs);
}

// What a sheet says of its own layout: the columns' widths, the rows' heights
// where set, each cell's look, and how it prints.
struct SheetLayout {
    std::map<int, double> widths;   // by column, from 0
    std::map<int, double> heights;  // by row, from 1
    std::map<QString, int> styles;  // a cell's format, by reference
    bool fitToPage = false;
    // A sheet that leaves these attributes out means one page each way. Only a written "0" for the
    // height lets it run over as many pages as it needs.
    QString fitToWidth = QStringLiteral("1");  // the file's default
    QString fitToHeight = QStringLiteral("1");
    // Stays empty where the sheet names no orientation.
    QString orientation;
};

// Collects the layout in one pass over the sheet's XML. Only what the sheet states gets into the
// maps: a column without a width or a row without a height has no entry, and the callers decide
// what that means.
SheetLayout LayoutOf(const std::map<std::string, std::string>& files, int sheet) {
    SheetLayout layout;
    QXmlStreamReader xml(QByteArray::fromStdString(
        files.at("xl/worksheets/sheet" + std::to_string(sheet) + ".xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"col") {
            // One element may cover a range of columns counted from 1, while the map counts from
            // 0: min 2 and max 4 set columns 1, 2 and 3.
            for (int c = a.value(QStringLiteral("min")).toInt();
                 c <= a.value(QStringLiteral("max")).toInt(); ++c) {
                layout.widths[c - 1] = a.value(QStringLiteral("width")).toDouble();
            }
        } else if (xml.name() == u"row" && a.hasAttribute(QStringLiteral("ht"))) {
            layout.heights[a.value(QStringLiteral("r")).toInt()] =
                a.value(QStringLiteral("ht")).toDouble();
        } else if (xml.name() == u"c") {
            // A cell without a style attribute reads as 0, which is the format such a cell has.
            layout.styles[a.value(QStringLiteral("r")).toString()] =
                a.value(QStringLiteral("s")).toInt();
        } else if (xml.name() == u"pageSetUpPr") {
            layout.fitToPage = a.value(QStringLiteral("fitToPage")) == u"1";
        } else if (xml.name() == u"pageSetup") {
            if (a.hasAttribute(QStringLiteral("fitToWidth"))) {
                layout.fitToWidth = a.value(QStringLiteral("fitToWidth")).toString();
            }
            if (a.hasAttribute(QStringLiteral("fitToHeight"))) {
                layout.fitToHeight = a.value(QStringLiteral("fitToHeight")).toString();
            }
            layout.orientation = a.value(QStringLiteral("orientation")).toString();
        }
    }
    return layout;
}

// Each cell format's horizontal alignment and whether it wraps, by index.
std::vector<std::pair<QString, bool>> CellFormats(const std::map<std::string, std::string>& files) {
    std::vector<std::pair<QString, bool>> formats;
    QXmlStreamReader xml(QByteArray::fromStdString(files.at("xl/styles.xml")));
    // Formats of the same element name also stand in other lists of the styles file. Counting
    // those would shift the indexes, and cells would be looked up under the wrong format.
    bool inCellFormats = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"cellXfs") {
            inCellFormats = true;
        } else if (xml.isEndElement() && xml.name() == u"cellXfs") {
            inCellFormats = false;
        } else if (inCellFormats && xml.isStartElement() && xml.name() == u"xf") {
            // The entry is made as soon as the format opens, before its alignment is read. A
            // format without an alignment so keeps its place, with an empty name and no wrapping.
            formats.emplace_back(QString(), false);
        } else if (inCellFormats && xml.isStartElement() && xml.name() == u"alignment") {
            formats.back() = {xml.attributes().value(QStringLiteral("horizontal")).toString(),
                              xml.attributes().value(QStringLiteral("wrapText")) == u"1"};
        }
    }
    return formats;
}

// Takes the first letter only: "K2" gives 10. It holds for columns A to Z, which is enough for the
// eleven columns of the trials' sheet.
int ColumnOf(const QString& reference) {
    return reference.front().unicode() - u'A';
}

// Drops one letter and reads the rest: "K12" gives 12. A column of two letters would leave a
// letter in front and give 0.
int RowOf(const QString& reference) {
    return reference.mid(1).toInt();
}

// Printed, every sheet is one page wide, every text shows whole (in a wide
// enough column, or wrapped in a row high enough for its lines), and a
// number never stands against the text beside it.
TEST(Workbook, PrintsEachSheetOnePageWideWithEveryCellWhole) {
    KeptTest test = FiveTrials("Rock");
    // 70 letters and the 10 characters after them make 80, to force a wrapped cell. Only the
    // record changes; the scores and the verdict stay as they were.
    test.record.output = std::string(70, 'x') + " USB Audio";  // longer than a column may be
    const std::optional<QByteArray> workbook = TestToWorkbook(test);
    ASSERT_TRUE(workbook.has_value());
    const auto files = tonarik::testing::ZipEntries(workbook->toStdString());
    ASSERT_TRUE(files.has_value());
    const auto formats = CellFormats(*files);
    constexpr double LineHeight = 15.0;

    for (int sheet = 1; sheet <= 3; ++sheet) {
        SCOPED_TRACE(sheet);
        const SheetLayout layout = LayoutOf(*files, sheet);
        EXPECT_TRUE(layout.fitToPage);
        EXPECT_EQ(layout.fitToWidth, QStringLiteral("1"));
        EXPECT_EQ(layout.fitToHeight, QStringLiteral("0")) << "as many pages long as it takes";
        for (const auto& [reference, cell] : SheetCells(*files, sheet)) {
            // Throws, and so fails the test, when a column that holds a cell has no width of its
            // own in the sheet.
            const double width = layout.widths.at(ColumnOf(reference));
            const auto& [alignment, wraps] =
                formats.at(static_cast<std::size_t>(layout.styles.at(reference)));
            if (!cell.text) {
                // Not at the right edge, where the text beside it begins.
                EXPECT_TRUE(alignment == u"center" || alignment == u"left")
                    << reference.toStdString() << ": " << alignment.toStdString();
                continue;
            }
            if (!wraps) {
                // One more than the number of characters: a text of 8 needs a column at least 9
                // wide.
                EXPECT_GE(width, cell.value.size() + 1.0) << reference.toStdString();
                continue;
            }
            // Wrapped: at most as many characters a line as the column holds,
            // with a margin for a proportional font and breaks between words.
            const double lines = std::ceil(cell.value.size() / (width - 3.0));
            // A row without a height of its own counts as one line high, so a text that needs two
            // lines fails there.
            const double height = layout.heights.contains(RowOf(reference))
                                      ? layout.heights.at(RowOf(reference))
                                      : LineHeight;
            EXPECT_GE(height, LineHeight * lines) << reference.toStdString();
        }
    }
    // The trials' eleven columns print across the page; the others down it.
    EXPECT_EQ(LayoutOf(*files, 3).orientation, QStringLiteral("landscape"));
    EXPECT_NE(LayoutOf(*files, 1).orientation, QStringLiteral("landscape"));
    // The sentence takes several lines of its own row.
    EXPECT_GE(LayoutOf(*files, 1).heights.at(1), 3 * LineHeight);
}

// "Heard up to" as the results page and the chart have it: a class, "nic"
// where the test shows not even 032 kb/s heard, nothing where it claims no
// threshold at all.
TEST(Workbook, SaysHeardUpToNothingOnlyWhereTheTestClaimsAThreshold) {
    std::array<int, ClassCount> none{};
    // Two right of five is no better than guessing (p = 26/32), so the full test shows nothing
    // heard.
    none.fill(2);
    KeptTest interrupted = TestWithRight(5, none);
    // One trial short of 50 is enough to make the test interrupted. The summary is still that of
    // the full test here, so the case below makes it anew from the record.
    interrupted.record.trials.pop_back();
    interrupted.record.interrupted = true;
    struct Case {
        const char* what;
        KeptTest test;
        const char* said;
    };
    const Case cases[] = {
        {"heard", FiveTrials("Pop"), "032 kb/s"},
        {"nothing heard", TestWithRight(5, none), "nic"},
        {"interrupted", SummarizeRecord(interrupted.record), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString said = QString::fromUtf8(c.said);
        const std::optional<QByteArray> workbook = TestToWorkbook(c.test);
        ASSERT_TRUE(workbook.has_value());
        const auto files = tonarik::testing::ZipEntries(workbook->toStdString());
        ASSERT_TRUE(files.has_value());
        const Cells summary = SheetCells(*files, 1);
        // A missing cell and an empty one both pass as nothing said.
        EXPECT_EQ(summary.contains(u"B2"_qs) ? summary.at(u"B2"_qs).value : QString(), said);
        const QStringList csv = CsvLines(c.test);
        // With nothing to say, the CSV line ends at the semicolon, without even a pair of quotes.
        // The check below compares whole lines, so "nic" or a class there would not pass for it.
        const QString expected =
            QStringLiteral("\"słyszalne do\";") + (said.isEmpty() ? QString() : u'"' + said + u'"');
        EXPECT_TRUE(csv.contains(expected)) << expected.toStdString();
    }
}

TEST(Workbook, WritesNumbersWithAPointUnderADesktopWithADecimalComma) {
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because the next call of setlocale may overwrite the text the pointer leads to.
    const std::string restore = before != nullptr ? before : "C";
    // A call that fails leaves the locale as it was, so skipping here needs no restoring.
    if (std::setlocale(LC_NUMERIC, "pl_PL.UTF-8") == nullptr) {
        GTEST_SKIP() << "no Polish locale here";
    }
    const std::optional<QByteArray> workbook = TestToWorkbook(FiveTrials("Pop"));
    // Put back before the first ASSERT: one that failed earlier would leave the decimal comma in
    // place for the tests that follow.
    std::setlocale(LC_NUMERIC, restore.c_str());
    ASSERT_TRUE(workbook.has_value());
    const auto files = tonarik::testing::ZipEntries(workbook->toStdString());
    ASSERT_TRUE(files.has_value());
    EXPECT_EQ(SheetCells(*files, 3).at(u"K2"_qs).value, u"1.25"_qs);
    EXPECT_DOUBLE_EQ(SheetCells(*files, 2).at(u"E2"_qs).value.toDouble(), 0.03125);
}

}  // namespace
}  // namespace tonarik::app
