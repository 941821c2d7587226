<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>tonarik::app::AddRecordingDialog</name>
    <message>
        <source>&amp;Odsłuchaj</source>
        <extracomment>English: &amp;Listen</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odtwarza fragment tak, jak zapisze go zestaw, przez wyjście dźwięku programu.</source>
        <extracomment>English: Plays the excerpt as the set will hold it, through the program&apos;s output.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zatrzymaj</source>
        <extracomment>English: &amp;Stop</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonarik::app::ExcerptPreview</name>
    <message>
        <source>Nie udało się przygotować fragmentu do odsłuchu (brak miejsca w folderze tymczasowym?).</source>
        <extracomment>English: The excerpt could not be prepared for listening (no room in the temporary folder?).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zabrakło pamięci na odczyt fragmentu; wybierz krótszy.</source>
        <extracomment>English: Not enough memory to decode the excerpt; choose a shorter one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się odtworzyć fragmentu.</source>
        <extracomment>English: The excerpt could not be played.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonarik::app::KeptTestsDialog</name>
    <message>
        <source>Sposób</source>
        <extracomment>English: How (the way the test was taken) / Heard up to / Recordings</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Słyszalne do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagrania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń…</source>
        <extracomment>English: Remove…</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usunąć test?</source>
        <extracomment>English: Remove the test of %1? Its results file is deleted for good.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usunąć test z %1? Jego plik wyników zostanie usunięty na zawsze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń</source>
        <extracomment>English: Remove / Cancel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonarik::app::RecordingsDialog</name>
    <message>
        <source>Nagrania</source>
        <extracomment>English: Recordings</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa</source>
        <extracomment>English: Name / Length / Made from / Made / Where from</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Długość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagranie źródłowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utworzono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pochodzenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmień nazwę…</source>
        <extracomment>English: Rename…</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń…</source>
        <extracomment>English: Remove…</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij</source>
        <extracomment>English: Close</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie ma żadnych zestawów próbek. Dodaj je przyciskiem „Dodaj nagranie…”.</source>
        <extracomment>English: There are no sample sets. Add one with &quot;Add recording…&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestawy dołączone do zainstalowanego programu są tylko do odczytu; własne dodasz przyciskiem „Dodaj nagranie…”.</source>
        <extracomment>English: Sets that came with the installed program are read only: add your own with &quot;Add recording…&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten zestaw grał niedokończony test: jego nazwę można zmienić albo go usunąć, gdy ten test zostanie dokończony lub porzucony.</source>
        <extracomment>English: An unfinished test has played this set: it can be renamed or removed once that test is finished or given up.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zmienić nazwy</source>
        <extracomment>English: Cannot rename</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można usunąć</source>
        <extracomment>English: Cannot remove</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usunąć zestaw?</source>
        <extracomment>English: Remove the set “%1”? Its folder with all its files is deleted for good.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usunąć zestaw „%1”? Jego folder ze wszystkimi plikami zostanie usunięty na zawsze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń</source>
        <extracomment>English: Remove / Cancel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznane</source>
        <extracomment>English: unknown (a set made by hand)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mono</source>
        <extracomment>English: mono</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dołączone (tylko do odczytu)</source>
        <extracomment>English: came with the program (read only)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dołączone do programu</source>
        <extracomment>English: came with the program / your own</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>własne</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonarik::app::SettingsPage</name>
    <message>
        <source>Szukaj &amp;progu</source>
        <extracomment>English: Find my threshold</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program sam szuka jakości, od której przestajesz słyszeć różnicę: każdą jakość sprawdza tylko tak długo, jak trzeba (najwyżej tyle prób, ile ustawiono wyżej), i kończy na pierwszej, przy której różnicy nie wykazano. Zalecane: 20 prób. (Alt+P)</source>
        <extracomment>English: The program looks for the bit rate from which you stop hearing a difference: it checks each quality only as long as it must (at most the trials set above) and stops at the first one where no difference is shown. Recommended: 20 trials. (Alt+P)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nagrania:</source>
        <extracomment>English: &amp;Recordings:</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagrania, które gra test: wszystkie (każda próba losuje jedno) albo tylko wybrane. (Alt+N)</source>
        <extracomment>English: The recordings the test plays: all of them, each trial drawing one at random, or only the one chosen. (Alt+N)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagrania…: wszystkie zestawy z długością i źródłem; zmiana nazwy i usuwanie własnych</source>
        <extracomment>English: Recordings… : every set with its length and source; rename or remove your own</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagrania…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Za mało prób na werdykt:
ustaw co najmniej %1.</source>
        <extracomment>English: Too few trials for a verdict: set at least 5.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Najwięcej prób dla jednej próbki: </source>
        <extracomment>English: Most trials for one sample:</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wszystkie</source>
        <extracomment>English: all</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonarik::app::Tf_MainForm</name>
    <message>
        <source>%1 z najwyżej %2</source>
        <extracomment>English: (%1 of at most %2)
----------
English: %1 of at most %2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przerwać test?</source>
        <extracomment>English: Interrupt the test? Your answers so far (%1) are kept: the test can be continued the next time the program starts.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przerwać test? Udzielone dotąd odpowiedzi (%1) są zachowane: test można dokończyć przy następnym uruchomieniu programu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przerwij</source>
        <extracomment>English: Interrupt / Back to the test</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wróć do testu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przerwany test</source>
        <extracomment>English: The test begun on %1 was interrupted after %2 trials. Continue it from trial %3?</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test rozpoczęty %1 został przerwany po %2 prób.
Kontynuować go od próby %3?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontynuuj</source>
        <extracomment>English: Continue / Keep as interrupted / Discard</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zachowaj jako przerwany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odrzuć</source>
        <extracomment>English: Discard / Cancel</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odrzucić przerwany test?</source>
        <extracomment>English: Discard the interrupted test? Its %1 answers will be deleted for good.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odrzucić przerwany test? Jego odpowiedzi (%1) zostaną usunięte na zawsze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testuj z tym nagraniem</source>
        <extracomment>English: Test with this recording / OK</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skoroszyt (*.xlsx)</source>
        <extracomment>English: Workbook (*.xlsx) / Text for programs (*.csv)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tekst dla programów (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zestaw „%1” pominięto w tym teście: jego plik %2 nie zawiera dźwięku, który program potrafi odczytać.</source>
        <extracomment>English: The set “%1” is left out of this test: its file %2 holds no sound the program can read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagranie: %1</source>
        <extracomment>English: Recording: %1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się zapisać odpowiedzi w folderze %1 (dysk jest pełny albo tylko do odczytu). Test trwa dalej, ale jeśli zostanie przerwany, odpowiedzi przepadną.</source>
        <extracomment>English: The answers cannot be written to the folder %1 (the disk is full or read-only). The test goes on, but if it is interrupted its answers will be lost.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonarik::app::ThresholdChart</name>
    <message>
        <source>Najwyższa jakość, przy której wiarygodnie słyszałeś(aś) różnicę, test po teście (najstarszy z lewej). Na czerwono z „!”: próby FLAC wypadły lepiej, niż pozwala przypadek, więc ten test budzi wątpliwości.</source>
        <extracomment>English: The highest bit rate at which you reliably heard a difference, test by test (oldest on the left). Red with &quot;!&quot;: the FLAC control came out heard, so that test is in doubt.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nic</source>
        <extracomment>English: nothing</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie ma jeszcze testów z werdyktem.</source>
        <extracomment>English: No test with a verdict yet.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
