<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>ResultWords</name>
    <message>
        <source>słyszalna</source>
        <extracomment>English: heard</extracomment>
        <translation>heard</translation>
    </message>
    <message>
        <source>dobry wynik, niezaliczony</source>
        <extracomment>English: good score, not passed</extracomment>
        <translation>good score, not passed</translation>
    </message>
    <message>
        <source>nie wykazano</source>
        <extracomment>English: not shown</extracomment>
        <translation>not shown</translation>
    </message>
    <message>
        <source>za mało prób</source>
        <extracomment>English: too few trials</extracomment>
        <translation>too few trials</translation>
    </message>
    <message>
        <source>nie badano</source>
        <extracomment>English: not tested</extracomment>
        <translation>not tested</translation>
    </message>
    <message>
        <source>bez werdyktu</source>
        <extracomment>English: no verdict</extracomment>
        <translation>no verdict</translation>
    </message>
    <message>
        <source>skompresowany – oryginał</source>
        <extracomment>English: compressed – original</extracomment>
        <translation>compressed – original</translation>
    </message>
    <message>
        <source>oryginał – skompresowany</source>
        <extracomment>English: original – compressed</extracomment>
        <translation>original – compressed</translation>
    </message>
    <message>
        <source>skompresowany – skompresowany</source>
        <extracomment>English: compressed – compressed</extracomment>
        <translation>compressed – compressed</translation>
    </message>
    <message>
        <source>oryginał – oryginał</source>
        <extracomment>English: original – original</extracomment>
        <translation>original – original</translation>
    </message>
    <message>
        <source>szukanie progu</source>
        <extracomment>English: threshold search / fixed</extracomment>
        <translation>threshold search</translation>
    </message>
    <message>
        <source>stały</source>
        <translation>fixed</translation>
    </message>
</context>
<context>
    <name>ResultsViewWords</name>
    <message>
        <source>%1: %2 z %3</source>
        <extracomment>English: %1: %2 of %3</extracomment>
        <translation>%1: %2 of %3</translation>
    </message>
    <message>
        <source>nie badano</source>
        <extracomment>English: not tested</extracomment>
        <translation>not tested</translation>
    </message>
    <message>
        <source>Kreski w połowie paska: tyle trafia się, zgadując.</source>
        <extracomment>English: The ticks halfway along the bar: where guessing lands.</extracomment>
        <translation>The ticks halfway along the bar: where guessing lands.</translation>
    </message>
    <message>
        <source>  Test zakończony - Gratuluję cierpliwości !!!</source>
        <extracomment>English: Test finished - congratulations on your patience !!!</extracomment>
        <translation>  Test finished - congratulations on your patience !!!</translation>
    </message>
    <message>
        <source>  Test z %1, nagrania: %2</source>
        <extracomment>English: Test of %1, recordings: %2</extracomment>
        <translation>  Test of %1, recordings: %2</translation>
    </message>
    <message>
        <source>Plik tego testu oceniał %1 prób wbrew ich odpowiedziom: policzono je od nowa z odpowiedzi.</source>
        <extracomment>English: The file of this test marked %1 trials right or wrong against their answers: they are counted from the answers.</extracomment>
        <translation>This test&apos;s file scored %1 trials against their answers: they were scored again from the answers.</translation>
    </message>
</context>
<context>
    <name>VerdictWords</name>
    <message>
        <source>rozstrzygnie to więcej prób na każdą jakość.</source>
        <extracomment>English: more trials per class will settle it.</extracomment>
        <translation>more trials per class will settle it.</translation>
    </message>
    <message>
        <source>%1 i %2</source>
        <extracomment>How the last item joins a list. English: %1 and %2</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Przy mniej niż %1 próbach na każdą jakość nie da się wiarygodnie stwierdzić, czy słyszysz różnicę. Ustaw co najmniej %1 prób na każdą jakość, a najlepiej 10 lub więcej.</source>
        <extracomment>English: With fewer than %1 trials per class there is no telling reliably whether you hear a difference. Set at least %1 trials per class, better 10 or more.</extracomment>
        <translation>With fewer than %1 trials per class there is no telling reliably whether you hear a difference. Set at least %1 trials per class, better 10 or more.</translation>
    </message>
    <message>
        <source>Różnicę względem oryginału słyszysz wiarygodnie we wszystkich plikach MP3, aż do %1 włącznie.</source>
        <extracomment>English: You reliably hear the difference from the original in every MP3 file, up to and including %1.</extracomment>
        <translation>You reliably hear the difference from the original in every MP3 file, up to and including %1.</translation>
    </message>
    <message>
        <source>, więc wyższych jakości wyszukiwanie progu już nie badało.</source>
        <translation>, so the threshold search did not test the higher bit rates.</translation>
    </message>
    <message>
        <source>, więc wyższych jakości ten test nie rozstrzyga.</source>
        <translation>, so this test does not settle the higher bit rates.</translation>
    </message>
    <message>
        <source>Nie wykazano, że słyszysz różnicę względem oryginału już przy %1%2</source>
        <extracomment>%2 ends the sentence. English: It was not shown that you hear a difference from the original even at %1%2</extracomment>
        <translation>It was not shown that you hear a difference from the original even at %1%2</translation>
    </message>
    <message>
        <source>Różnicę względem oryginału słyszysz wiarygodnie do %1 włącznie; przy %2 tego nie wykazano%3</source>
        <extracomment>%3 ends the sentence. English: You reliably hear the difference from the original up to and including %1; at %2 that was not shown%3</extracomment>
        <translation>You reliably hear the difference from the original up to and including %1; at %2 that was not shown%3</translation>
    </message>
    <message>
        <source>%1 z %2 trafnych, %3</source>
        <extracomment>English: %1 of %2 right, %3</extracomment>
        <translation>%1 of %2 right, %3</translation>
    </message>
    <message>
        <source>Próby kontrolne: plik FLAC jest co do bitu taki sam jak oryginał, więc nie ma tu różnicy do usłyszenia. Kto przy braku różnicy odpowiada „=”, trafia mniej więcej w połowie prób, więc udział bliski 50% albo niższy jest tu w porządku.</source>
        <extracomment>English: Control trials: the FLAC file is bit for bit the original, so there is no difference to hear here. Whoever answers “=” when there is none is right in about half the trials, so a share near 50% or lower is fine here.</extracomment>
        <translation>Control trials: the FLAC file is bit for bit the original, so there is no difference to hear. Whoever answers “=” when there is none is right in about half the trials, so a share near 50% or lower is fine here.</translation>
    </message>
    <message>
        <source>Tu trafień jest więcej, niż pozwala przypadek: to szczęście w zgadywaniu albo wskazówka niezwiązana z kompresją, więc cały wynik budzi wątpliwości.</source>
        <extracomment>English: Here there are more right answers than chance allows: lucky guessing or a clue that has nothing to do with compression, so the whole result is in doubt.</extracomment>
        <translation>Here there are more right answers than chance allows: lucky guessing or a clue that has nothing to do with compression, so the whole result is in doubt.</translation>
    </message>
    <message>
        <source>Za mało prób kontrolnych, by cokolwiek z nich wynikało.</source>
        <extracomment>English: Too few control trials for anything to follow from them.</extracomment>
        <translation>Too few control trials for anything to follow from them.</translation>
    </message>
    <message>
        <source>Ten test odbył się bez urządzenia dźwiękowego: nic nie było słychać, więc odpowiedzi niczego nie mówią o słuchu.</source>
        <extracomment>English: This test was taken without a sound device: nothing could be heard, so the answers say nothing about hearing.</extracomment>
        <translation>This test was taken without a sound device: nothing could be heard, so the answers say nothing about hearing.</translation>
    </message>
    <message>
        <source>Test przerwany po %1 z najwyżej %2 prób: odpowiedzi zachowano, ale niepełny test niczego nie rozstrzyga.</source>
        <translation>Test stopped after %1 of at most %2 trials: the answers are kept, but an incomplete test settles nothing.</translation>
    </message>
    <message>
        <source>Test przerwany po %1 z %2 prób: odpowiedzi zachowano, ale niepełny test niczego nie rozstrzyga.</source>
        <translation>Test stopped after %1 of %2 trials: the answers are kept, but an incomplete test settles nothing.</translation>
    </message>
    <message>
        <source>Dobre wyniki przy %1 mogą być przypadkiem; %2</source>
        <extracomment>%2 ends the sentence. English: Good scores at %1 may be chance; %2</extracomment>
        <translation>Good scores at %1 may be chance; %2</translation>
    </message>
    <message>
        <source>Wyszukiwanie progu wskazuje słyszalną różnicę komuś, kto jej nie słyszy, najwyżej w %1 % przypadków.</source>
        <translation>The threshold search reports an audible difference for someone who hears none in at most %1% of cases.</translation>
    </message>
    <message>
        <source>Test wskazuje słyszalną różnicę komuś, kto jej nie słyszy, najwyżej w %1 % przypadków.</source>
        <translation>The test reports an audible difference for someone who hears none in at most %1% of cases.</translation>
    </message>
    <message>
        <source>Uwaga: w próbach FLAC, identycznych z oryginałem, trafiałeś(aś) częściej, niż pozwala przypadek – to szczęście w zgadywaniu albo wskazówka niezwiązana z kompresją. Warto powtórzyć test.</source>
        <extracomment>English: Note: in the FLAC trials, identical to the original, you were right more often than chance allows – lucky guessing or a clue that has nothing to do with compression. Worth taking the test again.</extracomment>
        <translation>Note: in the FLAC trials, identical to the original, you were right more often than chance allows – lucky guessing or a clue that has nothing to do with compression. Worth taking the test again.</translation>
    </message>
    <message>
        <source>Nie badano: wyszukiwanie progu zakończyło się na niższej jakości.</source>
        <extracomment>English: Not tested: the threshold search ended at a lower bit rate.</extracomment>
        <translation>Not tested: the threshold search ended at a lower bit rate.</translation>
    </message>
    <message>
        <source>Różnica słyszalna: zgadując, tak dobry wynik osiąga się rzadziej niż raz na 20 testów.</source>
        <extracomment>English: Audible difference: by guessing, so good a score comes less often than once in 20 tests.</extracomment>
        <translation>Audible difference: by guessing, so good a score comes less often than once in 20 tests.</translation>
    </message>
    <message>
        <source>albo jedno pudło przy %1 było chwilą nieuwagi</source>
        <extracomment>English: or the one miss at %1 was a lapse of attention</extracomment>
        <translation>or the one miss at %1 was a lapse of attention</translation>
    </message>
    <message>
        <source>albo przy %1 zabrakło uwagi</source>
        <extracomment>English: or attention slipped at %1</extracomment>
        <translation>or attention slipped at %1</translation>
    </message>
    <message>
        <source>Sam ten wynik wskazywałby różnicę słyszalną, ale niższej jakości nie odróżniłeś(aś) od oryginału: może to być szczęście %1. Rozstrzygnie to więcej prób na każdą jakość.</source>
        <extracomment>%1 is the second half of an either–or. English: On its own this score would show an audible difference, but you did not tell a lower bit rate from the original: this may be luck %1. More trials per class will settle it.</extracomment>
        <translation>On its own this score would show an audible difference, but you did not tell a lower bit rate from the original: this may be luck %1. More trials per class will settle it.</translation>
    </message>
    <message>
        <source>Nie wykazano różnicy: na tej jakości wyszukiwanie progu się zakończyło.</source>
        <extracomment>English: Difference not shown: the threshold search ended at this bit rate.</extracomment>
        <translation>Difference not shown: the threshold search ended at this bit rate.</translation>
    </message>
    <message>
        <source>Nie wykazano różnicy: zgadując, taki wynik osiąga się częściej niż raz na 20 testów. Wykazałoby ją co najmniej %1 trafnych z %2.</source>
        <extracomment>English: Difference not shown: by guessing, such a score comes more often than once in 20 tests. At least %1 right of %2 would have shown it.</extracomment>
        <translation>Difference not shown: by guessing, such a score comes more often than once in 20 tests. At least %1 right of %2 would have shown it.</translation>
    </message>
    <message>
        <source>Bez werdyktu: ten test niczego nie rozstrzyga.</source>
        <extracomment>English: No verdict: this test settles nothing.</extracomment>
        <translation>No verdict: this test settles nothing.</translation>
    </message>
    <message>
        <source>Za mało prób, by to rozstrzygnąć: potrzeba co najmniej %1 prób na każdą jakość.</source>
        <extracomment>English: Too few trials to settle it: at least %1 trials per class are needed.</extracomment>
        <translation>Too few trials to settle it: at least %1 trials per class are needed.</translation>
    </message>
</context>
<context>
    <name>tonarik::about::TF_About</name>
    <message>
        <source>O programie ...</source>
        <extracomment>English: About ...</extracomment>
        <translation>About ...</translation>
    </message>
    <message>
        <source>Jeżeli masz jakieś uwagi/propozycje daj mi znać</source>
        <extracomment>English: If you have any remarks or suggestions, let me know</extracomment>
        <translation>If you have any remarks or suggestions, let me know</translation>
    </message>
    <message>
        <source>Odwiedź moją stronę internetową</source>
        <extracomment>English: Visit my website</extracomment>
        <translation>Visit my website</translation>
    </message>
    <message>
        <source>Autor: %1</source>
        <extracomment>English: Author: %1</extracomment>
        <translation>Author: %1</translation>
    </message>
    <message>
        <source>Zobacz mój progil na GoldenLine</source>
        <translation>See my profile on GoldenLine</translation>
    </message>
    <message>
        <source>Wesprzyj mnie finansowo</source>
        <translation>Support me financially</translation>
    </message>
    <message>
        <source>(SZUKAM PRACY)</source>
        <extracomment>English: (LOOKING FOR WORK)</extracomment>
        <translation>(LOOKING FOR WORK)</translation>
    </message>
    <message>
        <source>POMÓŻ MI - KLIKNIJ I PRZECZYTAJ</source>
        <translation>HELP ME - CLICK AND READ</translation>
    </message>
    <message>
        <source>Dostępna jest nowa wersja programu</source>
        <extracomment>English: A new version of the program is available</extracomment>
        <translation>A new version of the program is available</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <extracomment>English: Help / OK</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cześć</source>
        <extracomment>English: Hello</extracomment>
        <translation>Hello</translation>
    </message>
    <message>
        <source>Gratuluję zrobienia bardzo dobrego programu %1.</source>
        <extracomment>English: Congratulations on a very good program, %1.</extracomment>
        <translation>Congratulations on a very good program, %1.</translation>
    </message>
</context>
<context>
    <name>tonarik::app::AddRecordingDialog</name>
    <message>
        <source>&amp;Odsłuchaj</source>
        <extracomment>English: &amp;Listen</extracomment>
        <translation>&amp;Listen</translation>
    </message>
    <message>
        <source>Odtwarza fragment tak, jak zapisze go zestaw, przez wyjście dźwięku programu.</source>
        <extracomment>English: Plays the excerpt as the set will hold it, through the program&apos;s output.</extracomment>
        <translation>Plays the excerpt as the set will hold it, through the program&apos;s output.</translation>
    </message>
    <message>
        <source>&amp;Zatrzymaj</source>
        <extracomment>English: &amp;Stop</extracomment>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Nowy zestaw próbek</source>
        <extracomment>English: New sample set</extracomment>
        <translation>New sample set</translation>
    </message>
    <message>
        <source>Nagranie: %1
Długość: %2 s</source>
        <extracomment>English: Recording: %1 / Length: %2 s</extracomment>
        <translation>Recording: %1
Length: %2 s</translation>
    </message>
    <message>
        <source>Nazwa zestawu:</source>
        <extracomment>English: Set name:</extracomment>
        <translation>Set name:</translation>
    </message>
    <message>
        <source>Początek fragmentu:</source>
        <extracomment>English: Excerpt starts at:</extracomment>
        <translation>Excerpt starts at:</translation>
    </message>
    <message>
        <source>Długość fragmentu:</source>
        <extracomment>English: Excerpt length:</extracomment>
        <translation>Excerpt length:</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <extracomment>English: Add</extracomment>
        <translation>Add</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <extracomment>English: Cancel</extracomment>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tonarik::app::ButtonBar</name>
    <message>
        <source>O programie</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Dodaj nagranie…</source>
        <extracomment>English: Add recording… / Make a sample set from your own lossless recording (Alt+D)</extracomment>
        <translation>Add recording…</translation>
    </message>
    <message>
        <source>Zrób zestaw próbek z własnego nagrania bezstratnego (Alt+D)</source>
        <translation>Make a sample set from your own lossless recording (Alt+D)</translation>
    </message>
    <message>
        <source>Wcześniejsze wyniki testów (Alt+W)</source>
        <extracomment>English: Earlier test results (Alt+W)</extracomment>
        <translation>Earlier test results (Alt+W)</translation>
    </message>
    <message>
        <source>Kliknij, aby zmienić ustawienia testu</source>
        <extracomment>English: Click to change the test&apos;s settings</extracomment>
        <translation>Click to change the test&apos;s settings</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>English: START / Click to start the test</extracomment>
        <translation>START</translation>
    </message>
    <message>
        <source>Kliknij, aby rozpocząć test</source>
        <translation>Click to start the test</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <extracomment>English: Close / Click to leave the program</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>Kliknij, aby wyjść z programu</source>
        <translation>Click to leave the program</translation>
    </message>
</context>
<context>
    <name>tonarik::app::ExcerptPreview</name>
    <message>
        <source>Nie udało się przygotować fragmentu do odsłuchu (brak miejsca w folderze tymczasowym?).</source>
        <extracomment>English: The excerpt could not be prepared for listening (no room in the temporary folder?).</extracomment>
        <translation>The excerpt could not be prepared for listening (no room in the temporary folder?).</translation>
    </message>
    <message>
        <source>Zabrakło pamięci na odczyt fragmentu; wybierz krótszy.</source>
        <extracomment>English: Not enough memory to decode the excerpt; choose a shorter one.</extracomment>
        <translation>Not enough memory to decode the excerpt; choose a shorter one.</translation>
    </message>
    <message>
        <source>Nie udało się odtworzyć fragmentu.</source>
        <extracomment>English: The excerpt could not be played.</extracomment>
        <translation>The excerpt could not be played.</translation>
    </message>
</context>
<context>
    <name>tonarik::app::KeptTestsDialog</name>
    <message>
        <source>Sposób</source>
        <translation>How</translation>
    </message>
    <message>
        <source>Słyszalne do</source>
        <translation>Heard up to</translation>
    </message>
    <message>
        <source>Nagrania</source>
        <translation>Recordings</translation>
    </message>
    <message>
        <source>Usuń…</source>
        <extracomment>English: Remove…</extracomment>
        <translation>Remove…</translation>
    </message>
    <message>
        <source>Usunąć test?</source>
        <extracomment>English: Remove the test of %1? Its results file is deleted for good.</extracomment>
        <translation>Remove the test?</translation>
    </message>
    <message>
        <source>Usunąć test z %1? Jego plik wyników zostanie usunięty na zawsze.</source>
        <translation>Remove the test of %1? Its results file will be deleted for good.</translation>
    </message>
    <message>
        <source>Usuń</source>
        <extracomment>English: Remove / Cancel</extracomment>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Wcześniejsze wyniki</source>
        <extracomment>English: Earlier results</extracomment>
        <translation>Earlier results</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>English: Date / Trials / Time [s] / How (the way the test was taken) / Heard up to / Recordings / Result</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Prób</source>
        <translation>Trials</translation>
    </message>
    <message>
        <source>Czas [s]</source>
        <translation>Time [s]</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <extracomment>English: Show</extracomment>
        <translation>Show</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <extracomment>English: Close</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>BŁĄD !!!</source>
        <extracomment>English: ERROR !!!</extracomment>
        <translation>ERROR !!!</translation>
    </message>
    <message>
        <source>Nie udało się usunąć pliku %1.</source>
        <extracomment>English: The file %1 could not be removed.</extracomment>
        <translation>The file %1 could not be removed.</translation>
    </message>
    <message>
        <source>Nie ma jeszcze zapisanych testów.</source>
        <extracomment>English: No tests have been kept yet.</extracomment>
        <translation>No tests have been kept yet.</translation>
    </message>
</context>
<context>
    <name>tonarik::app::RecordingProgress</name>
    <message>
        <source>Dodawanie nagrania</source>
        <extracomment>English: Adding a recording</extracomment>
        <translation>Adding a recording</translation>
    </message>
    <message>
        <source>Dekodowanie nagrania…</source>
        <extracomment>English: Decoding the recording…</extracomment>
        <translation>Decoding the recording…</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <extracomment>English: Cancel</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kodowanie plików zestawu: %1 z %2</source>
        <translation>Encoding the set&apos;s files: %1 of %2</translation>
    </message>
    <message>
        <source>Przerywanie… Poczekaj, aż praca się zatrzyma.</source>
        <extracomment>English: Stopping… Wait until the work has stopped.</extracomment>
        <translation>Stopping… Wait until the work has stopped.</translation>
    </message>
</context>
<context>
    <name>tonarik::app::RecordingsDialog</name>
    <message>
        <source>Nagrania</source>
        <extracomment>English: Recordings</extracomment>
        <translation>Recordings</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <extracomment>English: Name / Length / Made from / Made / Where from</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Długość</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Nagranie źródłowe</source>
        <translation>Made from</translation>
    </message>
    <message>
        <source>Utworzono</source>
        <translation>Made</translation>
    </message>
    <message>
        <source>Pochodzenie</source>
        <translation>Where from</translation>
    </message>
    <message>
        <source>Zmień nazwę…</source>
        <extracomment>English: Rename…</extracomment>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Usuń…</source>
        <extracomment>English: Remove…</extracomment>
        <translation>Remove…</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <extracomment>English: Close</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nie ma żadnych zestawów próbek. Dodaj je przyciskiem „Dodaj nagranie…”.</source>
        <extracomment>English: There are no sample sets. Add one with &quot;Add recording…&quot;.</extracomment>
        <translation>There are no sample sets. Add one with “Add recording…”.</translation>
    </message>
    <message>
        <source>Zestawy dołączone do zainstalowanego programu są tylko do odczytu; własne dodasz przyciskiem „Dodaj nagranie…”.</source>
        <extracomment>English: Sets that came with the installed program are read only: add your own with &quot;Add recording…&quot;.</extracomment>
        <translation>The sets that came with the installed program are read-only; add your own with “Add recording…”.</translation>
    </message>
    <message>
        <source>Ten zestaw grał niedokończony test: jego nazwę można zmienić albo go usunąć, gdy ten test zostanie dokończony lub porzucony.</source>
        <extracomment>English: An unfinished test has played this set: it can be renamed or removed once that test is finished or given up.</extracomment>
        <translation>An unfinished test has played this set: it can be renamed or removed once that test is finished or given up.</translation>
    </message>
    <message>
        <source>Nie można zmienić nazwy</source>
        <extracomment>English: Cannot rename</extracomment>
        <translation>Cannot rename</translation>
    </message>
    <message>
        <source>Nie można usunąć</source>
        <extracomment>English: Cannot remove</extracomment>
        <translation>Cannot remove</translation>
    </message>
    <message>
        <source>Usunąć zestaw?</source>
        <extracomment>English: Remove the set “%1”? Its folder with all its files is deleted for good.</extracomment>
        <translation>Remove the set?</translation>
    </message>
    <message>
        <source>Usunąć zestaw „%1”? Jego folder ze wszystkimi plikami zostanie usunięty na zawsze.</source>
        <translation>Remove the set “%1”? Its folder with all its files will be deleted for good.</translation>
    </message>
    <message>
        <source>Usuń</source>
        <extracomment>English: Remove / Cancel</extracomment>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>nieznane</source>
        <extracomment>English: unknown (a set made by hand)</extracomment>
        <translation>unknown</translation>
    </message>
    <message>
        <source>mono</source>
        <extracomment>English: mono</extracomment>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>stereo</translation>
    </message>
    <message>
        <source>dołączone (tylko do odczytu)</source>
        <extracomment>English: came with the program (read only)</extracomment>
        <translation>came with the program (read-only)</translation>
    </message>
    <message>
        <source>dołączone do programu</source>
        <extracomment>English: came with the program / your own</extracomment>
        <translation>came with the program</translation>
    </message>
    <message>
        <source>własne</source>
        <translation>your own</translation>
    </message>
</context>
<context>
    <name>tonarik::app::ResultsPage</name>
    <message>
        <source>  Test zakończony - Gratuluję cierpliwości !!!</source>
        <extracomment>English: Test finished - congratulations on your patience !!!</extracomment>
        <translation>  Test finished - congratulations on your patience !!!</translation>
    </message>
    <message>
        <source>Poniżej zestawiono wyniki testu. Przedstawiono je jako zestawienie prawidłowych odpowiedzi, udzielonych w obrębie określonej ilości prób dla dźwięków o określonej jakości. 
Krótko mówiąc słuchałeś(aś) dźwięku w jakości CD i odpowiednio skompresowanego pliku MP3 i FLAC w różnej jakości - pliki te porównywane były ze sobą a Twoim zadaniem było wychwycenie różnicy czyli wskazanie dźwięku o lepszej jakości (lub takiej samej gdy program wylosował dwa takie same pliki). W obrębie jednego zestawu dźwięków miałeś(aś) ustawioną przez Ciebie liczbę prób. Im większa liczba prób tym test bardziej wiarygodny ale za razem dłuższy.
Przyjrzyj się zestawieniom, sprawdź jak jakość pliku dźwiękowego wpływa na jakość odbieranej przez Ciebie muzyki, przy jakiej jakości kompresji różnica z oryginałem jest niemal niezauważana.</source>
        <extracomment>English: The test&apos;s results are set out below, as the right answers given within the set number of trials for sounds of each quality. / In short, you listened to CD-quality sound and to MP3 and FLAC files compressed to various qualities; they were compared, and your task was to catch the difference, that is, to point out the sound of better quality (or the same, when the program drew two identical files). Within one set of sounds you had the number of trials you set. The more trials, the more trustworthy the test, and the longer. / Look at the results: see how the quality of a sound file affects the music you hear, and at which compression the difference from the original is all but unnoticed.</extracomment>
        <translation>Below are the test&apos;s results: the right answers in the trials you set for each quality of sound. 
In short, you listened to CD-quality sound against MP3 and FLAC files at various qualities, and your task was to catch the difference: to point out the sound of better quality (or say they are the same when the program drew two identical files). Each quality had the number of trials you set. The more trials, the more trustworthy the test, and the longer.
Look at the results: see how a sound file&apos;s quality affects the music you hear, and at which compression the difference from the original all but disappears.</translation>
    </message>
    <message>
        <source>Zapisz wyniki…</source>
        <extracomment>English: Save results… / Save the test&apos;s results in a file for a spreadsheet (Alt+Z)</extracomment>
        <translation>Save results…</translation>
    </message>
    <message>
        <source>Zapisz wyniki testu w pliku dla arkusza kalkulacyjnego (Alt+Z)</source>
        <translation>Save the test&apos;s results in a file for a spreadsheet (Alt+Z)</translation>
    </message>
</context>
<context>
    <name>tonarik::app::SettingsPage</name>
    <message>
        <source>Szukaj &amp;progu</source>
        <extracomment>English: Find my threshold</extracomment>
        <translation>&amp;Pinpoint my threshold</translation>
    </message>
    <message>
        <source>Program sam szuka jakości, od której przestajesz słyszeć różnicę: każdą jakość sprawdza tylko tak długo, jak trzeba (najwyżej tyle prób, ile ustawiono wyżej), i kończy na pierwszej, przy której różnicy nie wykazano. Zalecane: 20 prób. (Alt+P)</source>
        <extracomment>English: The program looks for the bit rate from which you stop hearing a difference: it checks each quality only as long as it must (at most the trials set above) and stops at the first one where no difference is shown. Recommended: 20 trials. (Alt+P)</extracomment>
        <translation>The program finds the bit rate from which you stop hearing a difference: it tests each quality only as long as it must (at most the trials set above) and ends at the first one where no difference was shown. Recommended: 20 trials. (Alt+P)</translation>
    </message>
    <message>
        <source>&amp;Nagrania:</source>
        <extracomment>English: &amp;Recordings:</extracomment>
        <translation>Recordi&amp;ngs:</translation>
    </message>
    <message>
        <source>Nagrania, które gra test: wszystkie (każda próba losuje jedno) albo tylko wybrane. (Alt+N)</source>
        <extracomment>English: The recordings the test plays: all of them, each trial drawing one at random, or only the one chosen. (Alt+N)</extracomment>
        <translation>The recordings the test plays: all of them (each trial draws one) or only the one chosen. (Alt+N)</translation>
    </message>
    <message>
        <source>Nagrania…: wszystkie zestawy z długością i źródłem; zmiana nazwy i usuwanie własnych</source>
        <extracomment>English: Recordings… : every set with its length and source; rename or remove your own</extracomment>
        <translation>Recordings…: every set with its length and source; rename or remove your own</translation>
    </message>
    <message>
        <source>Nagrania…</source>
        <translation>Recordings…</translation>
    </message>
    <message>
        <source>Za mało prób na werdykt:
ustaw co najmniej %1.</source>
        <extracomment>English: Too few trials for a verdict: set at least 5.</extracomment>
        <translation>Too few trials for a verdict:
set at least %1.</translation>
    </message>
    <message>
        <source> Najwięcej prób dla jednej próbki: </source>
        <extracomment>English: Most trials for one sample:</extracomment>
        <translation> Most trials per sample: </translation>
    </message>
    <message>
        <source>wszystkie</source>
        <extracomment>English: all</extracomment>
        <translation>all</translation>
    </message>
    <message>
        <source>Tonarik - Test słuchu to program dzięki któremu dowiesz się jak czuły jest Twój słuch i przy jakiej jakości (bitrate) plików dźwiękowych (np. mp3) nie usłyszysz różnicy między oryginałem a próbką.
Długość próbek i ilość prób w obrębie jednej próbki (jakości) można odpowiednio zmieniać.
Do programu można też w bardzo łatwy sposób dodawać własne próbki - pliki dźwiękowe. Dokładniejszy opis znajduje się w pliku konfiguracyjnym w folderze z przykładami.
Program porównuję oryginał (zapisany jako WAV) z plikami MP3 w jakości 32, 64, 96, 128, 160, 192, 224, 256, 320kb/s i typem FLAC.</source>
        <extracomment>English: Tonarik - Hearing Test tells you how sensitive your hearing is and from which quality (bit rate) of sound files (such as MP3) on you no longer hear a difference between the original and the sample. / The length of the samples and the number of trials within one sample (quality) can be changed. / You can also add your own samples (sound files) very easily. The configuration file in the samples folder describes how. / The program compares the original (stored as WAV) with MP3 files at 32, 64, 96, 128, 160, 192, 224, 256 and 320 kb/s and with FLAC.</extracomment>
        <translation>Tonarik - Hearing Test tells you how sensitive your hearing is and from which quality (bit rate) of sound files (such as MP3) on you no longer hear a difference between the original and the sample.
You can change how long the samples play and how many trials each sample (quality) gets.
You can also add your own samples (sound files) very easily. The configuration file in the samples folder describes how.
The program compares the original (stored as WAV) with MP3 files at 32, 64, 96, 128, 160, 192, 224, 256 and 320 kb/s and with FLAC.</translation>
    </message>
    <message>
        <source> Liczba prób dla jednej próbki: </source>
        <extracomment>English: Trials for one sample:</extracomment>
        <translation> Trials per sample: </translation>
    </message>
    <message>
        <source>Podaj ile razy program ma testować Twój słuch w obrębie jednej próbki czyli w obrębie jednego pliku zapisanego w odpowiedniej jakości (np. 128kb/s) porównując go ze wzorcem przed przejściem do próbki innej klasy (inny rodzaj kompresji np. 160kb/s).
Im większa liczba prób tym dokładniejszy jest test słuchu, bardziej wiarygodny i niestety dłuższy czas egzaminu.</source>
        <extracomment>English: Set how many times the program tests your hearing within one sample, that is within one file stored at one quality (such as 128 kb/s), comparing it with the reference before it moves on to a sample of another class (another compression, such as 160 kb/s). / The more trials, the more accurate and trustworthy the test, and, alas, the longer it takes.</extracomment>
        <translation>Set how many times the program tests your hearing with one sample, that is with one file stored at one quality (such as 128 kb/s), against the reference before it moves on to a sample of another class (another compression, such as 160 kb/s).
The more trials, the more accurate and trustworthy the test, and, alas, the longer it takes.</translation>
    </message>
    <message>
        <source>Dodaj możliwość powtórek</source>
        <extracomment>English: Allow replays</extracomment>
        <translation>Allow replays</translation>
    </message>
    <message>
        <source>Po skończeniu odtwarzania można odegrać próbkę ponownie klikając w ikonkę</source>
        <extracomment>English: Once a sample has played, clicking its picture plays it again</extracomment>
        <translation>Once a sample has played, clicking its picture plays it again</translation>
    </message>
    <message>
        <source> Czas odgrywania próbki: </source>
        <extracomment>English: Play time of a sample:</extracomment>
        <translation> Play time of a sample: </translation>
    </message>
    <message>
        <source>Określ czas odgrywania próbki i wzorca czyli podaj jak długo program będzie odtwarzał każdy wylosowany dźwięk, w różnych stopniach kompresji i wzorzec, oba pliki odtwarzane są osobno przez co ustawiając 5s program będzie przez 5s odtwarzał wylosowany plik i przez 5s nie skompresowany wzorzec.
Ustawiając czas należy upewnić się że dołączone pliki mają odpowiednią długość bo inaczej jeżeli ustawiony w programie czas będzie większy niż długość próbek to przez różnicę czasów między nimi nic nie usłyszymy.</source>
        <extracomment>English: Set how long each sample and the reference play: how long the program plays each sound drawn, at its compression, and the reference. The two files play one after the other, so at 5 s the program plays the drawn file for 5 s and the uncompressed reference for 5 s. / Make sure the sets are long enough: if the time set here is longer than the samples, nothing is heard for the difference.</extracomment>
        <translation>Set how long the sample and the reference play: how long the program plays each sound drawn, at its compression, and the reference. The two files play one after the other, so at 5 s the program plays the drawn file for 5 s and the uncompressed reference for 5 s.
Make sure the sets are long enough: if the time set here is longer than the samples, nothing is heard for the time they lack.</translation>
    </message>
    <message>
        <source> Szacowany czas testu (bez ponownego odtwarzania próbek i czasu związanego z zastanawianiem się): </source>
        <extracomment>English: Estimated test time (without replays and time spent thinking):</extracomment>
        <translation> Estimated test time (without replays and time spent thinking): </translation>
    </message>
</context>
<context>
    <name>tonarik::app::Tf_MainForm</name>
    <message>
        <source>%1 z najwyżej %2</source>
        <extracomment>English: %1 of at most %2 / %1 of %2</extracomment>
        <translation>%1 of at most %2</translation>
    </message>
    <message>
        <source>Przerwać test?</source>
        <extracomment>English: Interrupt the test? Your answers so far (%1) are kept: the test can be continued the next time the program starts.</extracomment>
        <translation>Interrupt the test?</translation>
    </message>
    <message>
        <source>Przerwać test? Udzielone dotąd odpowiedzi (%1) są zachowane: test można dokończyć przy następnym uruchomieniu programu.</source>
        <translation>Interrupt the test? Your answers so far (%1) are kept: you can finish the test the next time you start the program.</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <extracomment>English: Interrupt / Back to the test</extracomment>
        <translation>Interrupt</translation>
    </message>
    <message>
        <source>Wróć do testu</source>
        <translation>Back to the test</translation>
    </message>
    <message>
        <source>Przerwany test</source>
        <extracomment>English: The test begun on %1 was interrupted after %2 trials. Continue it from trial %3?</extracomment>
        <translation>Interrupted test</translation>
    </message>
    <message>
        <source>Test rozpoczęty %1 został przerwany po %2 prób.
Kontynuować go od próby %3?</source>
        <translation>The test begun %1 was interrupted after %2 trials.
Continue it from trial %3?</translation>
    </message>
    <message>
        <source>Kontynuuj</source>
        <extracomment>English: Continue / Keep as interrupted / Discard</extracomment>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Zachowaj jako przerwany</source>
        <translation>Keep as interrupted</translation>
    </message>
    <message>
        <source>Odrzuć</source>
        <extracomment>English: Discard / Cancel</extracomment>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Odrzucić przerwany test?</source>
        <extracomment>English: Discard the interrupted test? Its %1 answers will be deleted for good.</extracomment>
        <translation>Discard the interrupted test?</translation>
    </message>
    <message>
        <source>Odrzucić przerwany test? Jego odpowiedzi (%1) zostaną usunięte na zawsze.</source>
        <translation>Discard the interrupted test? Its answers (%1) will be deleted for good.</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Testuj z tym nagraniem</source>
        <translation>Test with this recording</translation>
    </message>
    <message>
        <source>Skoroszyt (*.xlsx)</source>
        <extracomment>English: Workbook (*.xlsx) / Text for programs (*.csv)</extracomment>
        <translation>Workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>Tekst dla programów (*.csv)</source>
        <translation>Text for programs (*.csv)</translation>
    </message>
    <message>
        <source>Zestaw „%1” pominięto w tym teście: jego plik %2 nie zawiera dźwięku, który program potrafi odczytać.</source>
        <translation>The set “%1” is left out of this test: its file %2 holds no sound the program can read.</translation>
    </message>
    <message>
        <source>Nagranie: %1</source>
        <extracomment>English: Recording: %1</extracomment>
        <translation>Recording: %1</translation>
    </message>
    <message>
        <source>Nie udało się zapisać odpowiedzi w folderze %1 (dysk jest pełny albo tylko do odczytu). Test trwa dalej, ale jeśli zostanie przerwany, odpowiedzi przepadną.</source>
        <translation>The answers could not be written to the folder %1 (the disk is full or read-only). The test goes on, but if it is interrupted, its answers will be lost.</translation>
    </message>
    <message>
        <source>Tonarik - Test słuchu</source>
        <extracomment>English: Tonarik - Hearing Test</extracomment>
        <translation>Tonarik - Hearing Test</translation>
    </message>
    <message>
        <source>Własne próbki dodasz przyciskiem „Dodaj nagranie…” albo programem tonarik-zestaw. Trafiają do folderu:
%1</source>
        <extracomment>English: Add your own samples with &quot;Add recording…&quot; or with tonarik-zestaw. They go to the folder: %1</extracomment>
        <translation>Add your own samples with “Add recording…” or with the tonarik-zestaw program. They go to the folder:
%1</translation>
    </message>
    <message>
        <source>BŁĄD !!!</source>
        <extracomment>English: ERROR !!! / The configuration file does not exist !!! The program will close !!!
----------
English: There are no samples !!!
----------
English: The test&apos;s results could not be kept in the folder %1.
----------
English: The test&apos;s results could not be kept in the folder %1. They are shown below, but will not be remembered.
----------
English: The file %1 could not be saved.</extracomment>
        <translation>ERROR !!!</translation>
    </message>
    <message>
        <source>Plik konfiguracyjny nie istnieje !!!
Program zostanie zamknięty !!!</source>
        <translation>The configuration file does not exist !!!
The program will close !!!</translation>
    </message>
    <message>
        <source>Nie ma próbek !!!</source>
        <translation>There are no samples !!!</translation>
    </message>
    <message>
        <source>UWAGA !!!</source>
        <extracomment>English: WARNING !!! / I cannot find a sound device (sound card). Check that everything is installed properly !!!
----------
English: The set “%1” is left out of this test: its file %2 holds no sound the program can read.
----------
English: The answers cannot be written to the folder %1 (the disk is full or read-only). The test goes on, but if it is interrupted its answers will be lost.</extracomment>
        <translation>WARNING !!!</translation>
    </message>
    <message>
        <source>Nie mogę odnaleźć urządzenia do przetwarzania dźwięku (karty dźwiękowej). Sprawdź czy wszystko jest poprawnie zainstalowane !!!</source>
        <translation>I cannot find a sound device (sound card). Check that everything is installed properly !!!</translation>
    </message>
    <message>
        <source>%1 z %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Nie udało się zachować wyników testu w folderze %1.</source>
        <translation>The test&apos;s results could not be kept in the folder %1.</translation>
    </message>
    <message>
        <source>Wybierz nagranie</source>
        <extracomment>English: Choose a recording / Lossless recordings (…);;All files (*)</extracomment>
        <translation>Choose a recording</translation>
    </message>
    <message>
        <source>Nagrania bezstratne (*.wav *.flac *.aif *.aiff);;Wszystkie pliki (*)</source>
        <translation>Lossless recordings (*.wav *.flac *.aif *.aiff);;All files (*)</translation>
    </message>
    <message>
        <source>Dodano zestaw „%1” (%2 s). Następny test może go wylosować.</source>
        <extracomment>English: Added the set “%1” (%2 s). The next test may draw it.</extracomment>
        <translation>Added the set “%1” (%2 s). The next test may draw it.</translation>
    </message>
    <message>
        <source>Zestaw o tej nazwie jest też wśród zestawów dołączonych do programu; testy będą używać Twojego.</source>
        <extracomment>English: A set of this name also came with the program; tests will use yours.</extracomment>
        <translation>A set of this name also came with the program; tests will use yours.</translation>
    </message>
    <message>
        <source>Nowy zestaw próbek</source>
        <extracomment>English: Test with this recording / OK</extracomment>
        <translation>New sample set</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nie udało się zachować wyników testu w folderze %1. Wyniki widać poniżej, ale nie zostaną zapamiętane.</source>
        <translation>The test&apos;s results could not be kept in the folder %1. They are shown below but will not be remembered.</translation>
    </message>
    <message>
        <source>Zapisz wyniki</source>
        <extracomment>English: Save results</extracomment>
        <translation>Save results</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku %1.</source>
        <translation>The file %1 could not be saved.</translation>
    </message>
    <message>
        <source>BŁAD !!!</source>
        <extracomment>English: ERROR !!! / The files needed to test at this level do not exist, the test has been stopped !!! / The files for this trial are missing !!!</extracomment>
        <translation>ERROR !!!</translation>
    </message>
    <message>
        <source>Pliki niezbędne do przeprowadzenia testu na tym poziomie nie istnieją, test został przerwany !!!</source>
        <translation>The files needed to test at this level do not exist, the test has been stopped !!!</translation>
    </message>
    <message>
        <source>Brak odpowiednich plików dla tej próby !!!</source>
        <translation>The files for this trial are missing !!!</translation>
    </message>
    <message>
        <source>Kliknij, aby odegrać dźwięk ponownie</source>
        <extracomment>English: Click to play the sound again</extracomment>
        <translation>Click to play the sound again</translation>
    </message>
    <message>
        <source>  Krok %1  (najwyżej %2)</source>
        <extracomment>English: &quot; Step %1 (at most %2)&quot;</extracomment>
        <translation>  Step %1  (at most %2)</translation>
    </message>
    <message>
        <source>  Krok %1/%2  (%3%)</source>
        <extracomment>English: &quot; Step %1/%2 (%3%)&quot;</extracomment>
        <translation>  Step %1/%2  (%3%)</translation>
    </message>
</context>
<context>
    <name>tonarik::app::ThresholdChart</name>
    <message>
        <source>Najwyższa jakość, przy której wiarygodnie słyszałeś(aś) różnicę, test po teście (najstarszy z lewej). Na czerwono z „!”: próby FLAC wypadły lepiej, niż pozwala przypadek, więc ten test budzi wątpliwości.</source>
        <extracomment>English: The highest bit rate at which you reliably heard a difference, test by test (oldest on the left). Red with &quot;!&quot;: the FLAC control came out heard, so that test is in doubt.</extracomment>
        <translation>The highest bit rate at which you reliably heard a difference, test by test (oldest on the left). Red with “!”: the FLAC trials came out better than chance allows, so that test is in doubt.</translation>
    </message>
    <message>
        <source>nic</source>
        <extracomment>English: nothing</extracomment>
        <translation>nothing</translation>
    </message>
    <message>
        <source>Nie ma jeszcze testów z werdyktem.</source>
        <extracomment>English: No test with a verdict yet.</extracomment>
        <translation>No test with a verdict yet.</translation>
    </message>
</context>
<context>
    <name>tonarik::app::TrialPage</name>
    <message>
        <source>Wybierz A gdy uważasz że próbka A zapisana jest w lepszej jakości, analogicznie gdy B lub = gdy uważasz że oba odegrane dźwięki mają tą samą jakość. Możesz też nacisnąć klawisz A, B lub =.</source>
        <extracomment>English: Choose A when you think sample A is of better quality, B likewise, or = when you think both sounds are of the same quality. You can also press the A, B or = key.</extracomment>
        <translation>Choose A when you think sample A is of better quality, B likewise, or = when you think both sounds are of the same quality. You can also press the A, B or = key.</translation>
    </message>
</context>
</TS>
