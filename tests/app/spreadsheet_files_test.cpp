// The CSV and the workbook: what a spreadsheet finds in them.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <clocale>
#include <map>

#include "engine/trial_kinds.h"
#include "results/csv_file.h"
#include "results/verdict_words.h"
#include "results/workbook.h"
#include "tests/app/kept_fixtures.h"
#include "tests/support/zip_entries.h"

namespace tonarik::app {
namespace {

using testing::TestWithRight;

KeptTest FiveTrials(const std::string& set) {
    std::array<int, ClassCount> right{};
    right[0] = 5;
    return TestWithRight(5, right, set);
}

QStringList CsvLines(const KeptTest& test) {
    const QByteArray csv = TestToCsv(test);
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    return QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
}

TEST(Csv, HoldsNothingALocaleCanMisread) {
    const QStringList lines = CsvLines(FiveTrials("Rock; live"));
    ASSERT_EQ(lines.size(), 1 + 50 + 1 + 1 + 10 + 1 + 4 + 1);  // the last line end leaves ""
    EXPECT_EQ(lines[0], QStringLiteral("\"krok\";\"klasa\";\"zestaw\";\"rodzaj\";\"próbka A\";"
                                       "\"próbka B\";\"odpowiedź\";\"trafna\";\"powtórki A\";"
                                       "\"powtórki B\";\"czas odpowiedzi [ms]\""));
    // Answer times in whole milliseconds; kinds in words; "=" as it is.
    EXPECT_EQ(lines[1],
              QStringLiteral("1;\"032 kb/s\";\"Rock; live\";\"skompresowany – "
                             "oryginał\";\"032.mp3\";\"wav.wav\";\"B\";\"tak\";0;0;1250"));
    EXPECT_EQ(lines[6],
              QStringLiteral("6;\"064 kb/s\";\"Rock; live\";\"skompresowany – "
                             "oryginał\";\"064.mp3\";\"wav.wav\";\"=\";\"nie\";0;0;1250"));
    EXPECT_EQ(lines[52], QStringLiteral("\"klasa\";\"próby\";\"trafne\";\"procent\";\"p\";"
                                        "\"werdykt\""));
    EXPECT_EQ(lines[53], QStringLiteral("\"032 kb/s\";5;5;100;3125E-5;\"słyszalna\""));
    EXPECT_EQ(lines[54], QStringLiteral("\"064 kb/s\";5;0;0;1E0;\"nie wykazano\""));
    EXPECT_EQ(lines[64], QStringLiteral("\"sposób\";\"stały\""));
    EXPECT_EQ(lines[65], QStringLiteral("\"werdykt\";\"") +
                             VerdictSentence(FiveTrials("Pop").verdict, u",") + u'"');
    EXPECT_EQ(lines[66], QStringLiteral("\"słyszalne do\";\"032 kb/s\""));
    EXPECT_EQ(lines[67], QStringLiteral("\"ostrzeżenie FLAC\";\"nie\""));
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(QRegularExpression(QStringLiteral("(^|;)[0-9]+[.,][0-9]"))))
            << line.toStdString() << ": no decimal mark";
    }
}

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
        EXPECT_TRUE(line.contains(u";\"032 kb/s\";"_qs + field + u";\"skompresowany"_qs))
            << c.set << ": " << line.toStdString();
    }
}

// The cells of one sheet of a workbook: reference → (string?, value).
struct Cell {
    bool text = false;
    QString value;
};
using Cells = std::map<QString, Cell>;

Cells SheetCells(const std::map<std::string, std::string>& files, int sheet) {
    QStringList shared;
    QXmlStreamReader strings(QByteArray::fromStdString(files.at("xl/sharedStrings.xml")));
    while (!strings.atEnd()) {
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
        if (xml.name() == u"c") {
            reference = xml.attributes().value(QStringLiteral("r")).toString();
            text = xml.attributes().value(QStringLiteral("t")) == u"s";
        } else if (xml.name() == u"f") {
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
    EXPECT_EQ(summary.at(u"B5"_qs).value, u"=HYPERLINK(\"http://x\";\"y\")"_qs);

    const Cells classes = SheetCells(*files, 2);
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
    EXPECT_TRUE(trials.at(u"G7"_qs).text);
    EXPECT_EQ(trials.at(u"G7"_qs).value, u"="_qs);
    EXPECT_FALSE(trials.at(u"K2"_qs).text);
    EXPECT_EQ(trials.at(u"K2"_qs).value, u"1.25"_qs);
}

TEST(Workbook, WritesNumbersWithAPointUnderADesktopWithADecimalComma) {
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string restore = before != nullptr ? before : "C";
    if (std::setlocale(LC_NUMERIC, "pl_PL.UTF-8") == nullptr) {
        GTEST_SKIP() << "no Polish locale here";
    }
    const std::optional<QByteArray> workbook = TestToWorkbook(FiveTrials("Pop"));
    std::setlocale(LC_NUMERIC, restore.c_str());
    ASSERT_TRUE(workbook.has_value());
    const auto files = tonarik::testing::ZipEntries(workbook->toStdString());
    ASSERT_TRUE(files.has_value());
    EXPECT_EQ(SheetCells(*files, 3).at(u"K2"_qs).value, u"1.25"_qs);
    EXPECT_DOUBLE_EQ(SheetCells(*files, 2).at(u"E2"_qs).value.toDouble(), 0.03125);
}

}  // namespace
}  // namespace tonarik::app
