#include "results/verdict_words.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/decimal_text.h"
#include "engine/verdict_text.h"

namespace tonarik {

using namespace Qt::StringLiterals;

namespace {

class VerdictWords {
    Q_DECLARE_TR_FUNCTIONS(VerdictWords)

  public:
    static QString MoreTrials() {
        //: English: more trials per class will settle it.
        return tr("rozstrzygnie to więcej prób na każdą jakość.");
    }

    // What comes before a lossy class's bit rate: nothing for MP3, whose
    // results have always named their classes by bit rate alone; the
    // codec's name for the others ("Opus 96 kb/s").
    static QString CodecPrefix(const TestVerdict& verdict) {
        return verdict.codec == Codec::Mp3
                   ? QString()
                   : QString::fromUtf8(LadderOf(verdict.codec).title) + u' ';
    }

    // A class in prose: "64 kb/s", "Opus 96 kb/s", "FLAC".
    static QString ProseLabel(const TestVerdict& verdict, int classIndex) {
        return classIndex < FlacClassOf(verdict)
                   ? CodecPrefix(verdict) +
                         QString::number(ClassKilobitsOf(verdict.codec, classIndex)) + u" kb/s"_s
                   : QString::fromStdString(ClassLabelOf(verdict.codec, classIndex));
    }

    // "64 kb/s", "64 kb/s i 128 kb/s", "32 kb/s, 64–320 kb/s i FLAC" (a run
    // of neighbouring lossy classes as a range).
    static QString ClassList(const TestVerdict& verdict, const std::vector<int>& classes) {
        QStringList items;
        for (std::size_t first = 0; first < classes.size();) {
            std::size_t last = first;
            while (last + 1 < classes.size() && classes[last + 1] == classes[last] + 1 &&
                   classes[last + 1] < FlacClassOf(verdict)) {
                ++last;
            }
            items << (last == first
                          ? ProseLabel(verdict, classes[first])
                          : CodecPrefix(verdict) +
                                QString::number(ClassKilobitsOf(verdict.codec, classes[first])) +
                                u'–' +
                                QString::number(ClassKilobitsOf(verdict.codec, classes[last])) +
                                u" kb/s"_s);
            first = last + 1;
        }
        QString list = items.value(0);
        for (qsizetype i = 1; i < items.size(); ++i) {
            //: How the last item joins a list. English: %1 and %2
            list = i + 1 == items.size() ? tr("%1 i %2").arg(list, items[i])
                                         : list + u", "_s + items[i];
        }
        return list;
    }

    static QString WalkSentence(const TestVerdict& verdict) {
        if (verdict.tooFewTrials) {
            //: English: With fewer than %1 trials per class there is no telling reliably whether
            //: you hear a difference. Set at least %1 trials per class, better 10 or more.
            return tr("Przy mniej niż %1 próbach na każdą jakość nie da się wiarygodnie "
                      "stwierdzić, czy słyszysz różnicę. Ustaw co najmniej %1 prób na każdą "
                      "jakość, a najlepiej 10 lub więcej.")
                .arg(MinTrialsForVerdict);
        }
        const int lossy = FlacClassOf(verdict);
        if (verdict.heardUpTo == lossy - 1) {
            //: %2: the codec. English: You reliably hear the difference from the original in
            //: every %2 file, up to and including %1.
            return tr("Różnicę względem oryginału słyszysz wiarygodnie we wszystkich plikach "
                      "%2, aż do %1 włącznie.")
                .arg(ProseLabel(verdict, lossy - 1),
                     QString::fromUtf8(LadderOf(verdict.codec).title));
        }
        const int stop = StopOf(verdict);
        QString tail(u'.');
        if (stop + 1 < lossy) {
            tail = verdict.search
                       //: English: , so the threshold search did not test the higher bit rates.
                       ? tr(", więc wyższych jakości wyszukiwanie progu już nie badało.")
                       //: English: , so this test does not settle the higher bit rates.
                       : tr(", więc wyższych jakości ten test nie rozstrzyga.");
        }
        if (!verdict.heardUpTo) {
            //: %2 ends the sentence. English: It was not shown that you hear a difference from
            //: the original even at %1%2
            return tr("Nie wykazano, że słyszysz różnicę względem oryginału już przy %1%2")
                .arg(ProseLabel(verdict, stop), tail);
        }
        //: %3 ends the sentence. English: You reliably hear the difference from the original
        //: up to and including %1; at %2 that was not shown%3
        return tr("Różnicę względem oryginału słyszysz wiarygodnie do %1 włącznie; przy %2 "
                  "tego nie wykazano%3")
            .arg(ProseLabel(verdict, *verdict.heardUpTo), ProseLabel(verdict, stop), tail);
    }

    // "3 z 5 trafnych, p = 0,500", or without p for a class whose plan had
    // not decided; `p` is the p as shown, when the row shows it otherwise.
    static QString CountsLine(const ClassVerdictRow& row, QStringView decimalSeparator,
                              const std::optional<std::string>& p = std::nullopt) {
        if (!row.p) {
            //: English: %1 of %2 right, stopped before the plan decided
            return tr("%1 z %2 trafnych, przerwano przed rozstrzygnięciem planu")
                       .arg(row.right)
                       .arg(row.trials) +
                   u'\n';
        }
        const std::string shown =
            p.value_or(PValueText(*row.p, decimalSeparator.toString().toStdString()));
        //: English: %1 of %2 right, %3
        return tr("%1 z %2 trafnych, %3")
                   .arg(row.right)
                   .arg(row.trials)
                   .arg(QString::fromStdString(shown)) +
               u'\n';
    }

    static QString ControlHint(const TestVerdict& verdict, QStringView decimalSeparator) {
        const ClassVerdictRow& row = verdict.classes.back();
        //: English: Control trials: the FLAC file is bit for bit the original, so there is no
        //: difference to hear here. Whoever answers “=” when there is none is right in about
        //: half the trials, so a share near 50% or lower is fine here.
        QString hint = CountsLine(row, decimalSeparator) +
                       tr("Próby kontrolne: plik FLAC jest co do bitu taki sam jak oryginał, "
                          "więc nie ma tu różnicy do usłyszenia. Kto przy braku różnicy "
                          "odpowiada „=”, trafia mniej więcej w połowie prób, więc udział "
                          "bliski 50% albo niższy jest tu w porządku.");
        if (row.verdict == Verdict::Heard) {
            //: English: Guessing alone gives this many right answers less often than once in 20
            //: tests: it may be luck, or a clue that has nothing to do with compression, so the
            //: whole result is in doubt.
            hint += u'\n' + tr("Samo zgadywanie daje tyle trafień rzadziej niż raz na 20 "
                               "testów: to może być szczęście albo wskazówka niezwiązana z "
                               "kompresją, więc cały wynik budzi wątpliwości.");
        } else if (row.verdict == Verdict::TooFewTrials) {
            //: English: Too few control trials for anything to follow from them.
            hint += u'\n' + tr("Za mało prób kontrolnych, by cokolwiek z nich wynikało.");
        }
        return hint;
    }

    static int StopOf(const TestVerdict& verdict) {
        return verdict.heardUpTo ? *verdict.heardUpTo + 1 : 0;
    }
};

// A chance as an upper bound in percent with one decimal, rounded up: a
// claim of "at most" stays true.
QString PercentAtMost(double chance, QStringView decimalSeparator) {
    const auto tenths = static_cast<long long>(std::ceil(chance * 1000.0 - 1e-9));
    return QString::fromStdString(
        DecimalText(tenths, 1, decimalSeparator.toString().toStdString()));
}

}  // namespace

QString VerdictSentence(const TestVerdict& verdict, QStringView decimalSeparator) {
    switch (verdict.withheld) {
        case Withholding::NoSound:
            //: English: This test was taken without a sound device: nothing could be heard, so
            //: the answers say nothing about hearing.
            return VerdictWords::tr(
                "Ten test odbył się bez urządzenia dźwiękowego: nic nie było "
                "słychać, więc odpowiedzi niczego nie mówią o słuchu.");
        case Withholding::Interrupted:
            return (verdict.search
                        //: English: Test stopped after %1 of at most %2 trials: the answers are
                        //: kept, but an incomplete test settles nothing.
                        ? VerdictWords::tr("Test przerwany po %1 z najwyżej %2 prób: odpowiedzi "
                                           "zachowano, ale niepełny test niczego nie rozstrzyga.")
                        //: English: Test stopped after %1 of %2 trials: the answers are kept,
                        //: but an incomplete test settles nothing.
                        : VerdictWords::tr("Test przerwany po %1 z %2 prób: odpowiedzi "
                                           "zachowano, ale niepełny test niczego nie rozstrzyga."))
                .arg(verdict.answered)
                .arg(verdict.planned);
        case Withholding::None:
            break;
    }
    QString sentence = VerdictWords::WalkSentence(verdict);
    if (const std::vector<int> notClaimed = NotClaimedClasses(verdict); !notClaimed.empty()) {
        // Short: the rows' hints say why (see ClassHint).
        const QString mayBeChance =
            notClaimed.size() == 1
                //: %2 ends the sentence. English: A good score at %1 may be chance; %2
                ? VerdictWords::tr("Dobry wynik przy %1 może być przypadkiem; %2")
                //: %2 ends the sentence. English: Good scores at %1 may be chance; %2
                : VerdictWords::tr("Dobre wyniki przy %1 mogą być przypadkiem; %2");
        sentence += u' ' + QString(mayBeChance)
                               .arg(VerdictWords::ClassList(verdict, notClaimed),
                                    VerdictWords::MoreTrials());
    }
    if (!verdict.tooFewTrials) {
        const QString percent = PercentAtMost(verdict.falseClaimChance, decimalSeparator);
        sentence +=
            u' ' +
            (verdict.search
                 //: English: The threshold search shows an audible difference to someone who
                 //: does not hear one in at most %1% of cases.
                 ? VerdictWords::tr("Wyszukiwanie progu wskazuje słyszalną różnicę komuś, kto "
                                    "jej nie słyszy, najwyżej w %1 % przypadków.")
                 //: English: The test shows an audible difference to someone who does not hear
                 //: one in at most %1% of cases.
                 : VerdictWords::tr("Test wskazuje słyszalną różnicę komuś, kto jej nie słyszy, "
                                    "najwyżej w %1 % przypadków."))
                .arg(percent);
    }
    if (verdict.controlWarning) {
        //: English: Note: in the FLAC trials, identical to the original, you were right as often
        //: as guessing alone manages in fewer than one test in 20 – it may be luck, or a clue
        //: that has nothing to do with compression. Worth taking the test again.
        sentence += u' ' + VerdictWords::tr(
                               "Uwaga: w próbach FLAC, identycznych z oryginałem, trafiałeś(aś) "
                               "tak często, jak samo zgadywanie trafia rzadziej niż raz na 20 "
                               "testów – to może być szczęście albo wskazówka niezwiązana z "
                               "kompresją. Warto powtórzyć test.");
    }
    return sentence;
}

QString ClassHint(const TestVerdict& verdict, int classIndex, QStringView decimalSeparator) {
    const ClassVerdictRow& row = verdict.classes[static_cast<std::size_t>(classIndex)];
    if (row.verdict == Verdict::NotTested) {
        if (verdict.withheld == Withholding::Interrupted) {
            //: English: Not tested: the test was stopped before it came to this class.
            return VerdictWords::tr("Nie badano: test przerwano, zanim doszedł do tej jakości.");
        }
        //: English: Not tested: the threshold search ended at a lower bit rate.
        return VerdictWords::tr(
            "Nie badano: wyszukiwanie progu zakończyło się na niższej "
            "jakości.");
    }
    if (classIndex == FlacClassOf(verdict) && row.verdict != Verdict::Withheld) {
        return VerdictWords::ControlHint(verdict, decimalSeparator);
    }
    // A search judges a class by its plan, whose limit is the plan's error,
    // not 0,05: a class not shown is printed against that limit.
    const std::string separator = decimalSeparator.toString().toStdString();
    const bool searchNotShown = verdict.search && row.verdict == Verdict::NotShown && row.p;
    const PBesideLimit againstPlan =
        searchNotShown ? PValueBesideLimit(*row.p, verdict.falseClaimChance, separator)
                       : PBesideLimit{};
    // A good score not claimed is decided by the classes below it too: its
    // p is the largest of theirs and its own.
    std::optional<std::string> shownP;
    if (searchNotShown) {
        shownP = againstPlan.p;
    } else if (row.verdict == Verdict::NotClaimed) {
        //: After a p: the one that decides a good score not claimed. English: (the highest p
        //: of this and the lower qualities)
        shownP = PValueText(*DecidingChance(verdict, classIndex), separator) +
                 VerdictWords::tr(" (najwyższe p tej i niższych jakości)").toStdString();
    }
    QString hint = VerdictWords::CountsLine(row, decimalSeparator, shownP);
    switch (row.verdict) {
        case Verdict::Heard:
            //: English: Audible difference: by guessing, so good a score comes less often than
            //: once in 20 tests.
            hint += VerdictWords::tr(
                "Różnica słyszalna: zgadując, tak dobry wynik osiąga się "
                "rzadziej niż raz na 20 testów.");
            break;
        case Verdict::NotClaimed: {
            const int stop = VerdictWords::StopOf(verdict);
            const ClassVerdictRow& stopRow = verdict.classes[static_cast<std::size_t>(stop)];
            const QString stopLabel = VerdictWords::ProseLabel(verdict, stop);
            const QString lapse =
                stopRow.trials - stopRow.right == 1
                    //: English: or the one miss at %1 was a lapse of attention
                    ? VerdictWords::tr("albo jedno pudło przy %1 było chwilą nieuwagi")
                          .arg(stopLabel)
                    //: English: or attention slipped at %1
                    : VerdictWords::tr("albo przy %1 zabrakło uwagi").arg(stopLabel);
            //: %1 is the second half of an either–or. English: On its own this score would show
            //: an audible difference, but at a lower bit rate no difference was shown: this may
            //: be luck %1. More trials per class will settle it.
            hint += VerdictWords::tr(
                        "Sam ten wynik wskazywałby różnicę słyszalną, ale przy niższej "
                        "jakości różnicy nie wykazano: może to być "
                        "szczęście %1. Rozstrzygnie to więcej prób na każdą jakość.")
                        .arg(lapse);
            break;
        }
        case Verdict::NotShown:
            if (verdict.search) {
                //: English: Difference not shown: the threshold search ended at this bit rate.
                //: Its plan shows a difference only at p of at most %1.
                hint += VerdictWords::tr(
                            "Nie wykazano różnicy: na tej jakości wyszukiwanie progu "
                            "się zakończyło. Jego plan wykazuje różnicę tylko przy p "
                            "najwyżej %1.")
                            .arg(QString::fromStdString(againstPlan.limit));
            } else if (classIndex > VerdictWords::StopOf(verdict)) {
                //: English: Difference not shown. Above %1, where none was shown, this test claims
                //: no bit rate, so no score here would have shown it.
                hint += VerdictWords::tr(
                            "Nie wykazano różnicy. Powyżej %1, gdzie jej nie wykazano, "
                            "ten test nie wskazuje już żadnej jakości, więc nie wykazałby "
                            "jej tu żaden wynik.")
                            .arg(VerdictWords::ProseLabel(verdict, VerdictWords::StopOf(verdict)));
            } else {
                //: English: Difference not shown: by guessing, such a score comes more often than
                //: once in 20 tests. At least %1 right of %2 would have shown it.
                hint += VerdictWords::tr(
                            "Nie wykazano różnicy: zgadując, taki wynik osiąga się "
                            "częściej niż raz na 20 testów. Wykazałoby ją co "
                            "najmniej %1 trafnych z %2.")
                            .arg(MinimumRightToHear(row.trials).value_or(row.trials))
                            .arg(row.trials);
            }
            break;
        case Verdict::Withheld:
            //: English: No verdict: this test settles nothing.
            hint += VerdictWords::tr("Bez werdyktu: ten test niczego nie rozstrzyga.");
            break;
        case Verdict::NotTested:
        case Verdict::TooFewTrials:
            //: English: Too few trials to settle it: at least %1 trials per class are needed.
            hint += VerdictWords::tr(
                        "Za mało prób, by to rozstrzygnąć: potrzeba co najmniej %1 "
                        "prób na każdą jakość.")
                        .arg(MinTrialsForVerdict);
            break;
    }
    return hint;
}

}  // namespace tonarik
