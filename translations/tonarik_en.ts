<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>Maker</name>
    <message>
        <source>Nie można zapisać pliku %1 (brak miejsca na dysku lub brak prawa zapisu).</source>
        <extracomment>English: Cannot save the file %1 (no room on the disk or no right to write).</extracomment>
        <translation>Cannot save the file %1 (no room on the disk or no right to write).</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1</source>
        <extracomment>English: Cannot save the file %1</extracomment>
        <translation>Cannot save the file %1</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1</source>
        <extracomment>English: Cannot read the file %1</extracomment>
        <translation>Cannot read the file %1</translation>
    </message>
    <message>
        <source>Plik %1 ma uszkodzony zapis UTF-16, więc nie da się go zmienić bez utraty danych; zostawiono go bez zmian. Popraw go albo usuń, a program utworzy nowy.</source>
        <extracomment>English: The file %1 has damaged UTF-16 in it, so it cannot be changed without losing data; it was left as it is. Mend it or remove it, and the program will make a new one.</extracomment>
        <translation>The file %1 has damaged UTF-16 in it, so it cannot be changed without losing data; it was left as it is. Mend it or remove it, and the program will make a new one.</translation>
    </message>
    <message>
        <source>Plik %1 jest zajęty przez inny program dodający zestaw. Spróbuj ponownie.</source>
        <extracomment>English: The file %1 is in use by another program adding a set. Try again.</extracomment>
        <translation>The file %1 is in use by another program adding a set. Try again.</translation>
    </message>
    <message>
        <source>Koder MP3 nie zapisał poprawnej ramki.</source>
        <extracomment>English: The MP3 encoder did not write a valid frame.</extracomment>
        <translation>The MP3 encoder did not write a valid frame.</translation>
    </message>
    <message>
        <source>Znacznik MP3 nie mieści się w ramce.</source>
        <extracomment>English: The MP3 tag does not fit in its frame.</extracomment>
        <translation>The MP3 tag does not fit in its frame.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku dźwiękowego: %1</source>
        <extracomment>English: The sound file cannot be read: %1</extracomment>
        <translation>The sound file cannot be read: %1</translation>
    </message>
    <message>
        <source>Plik %1 jest zapisany stratnie. Podaj nagranie bezstratne (WAV, FLAC lub AIFF).</source>
        <extracomment>English: The file %1 is lossy. Give a lossless recording (WAV, FLAC or AIFF).</extracomment>
        <translation>The file %1 is lossy. Give a lossless recording (WAV, FLAC or AIFF).</translation>
    </message>
    <message>
        <source>Obsługiwane są nagrania mono i stereo, a plik %1 ma %2 kanałów.</source>
        <extracomment>English: Mono and stereo recordings are supported, and the file %1 has %2 channels.</extracomment>
        <translation>Mono and stereo recordings are supported, and the file %1 has %2 channels.</translation>
    </message>
    <message>
        <source>Nagranie ma próbkowanie %1 Hz: nie ma w nim dźwięków powyżej %2 Hz, więc test z tym zestawem nie pokaże różnic w tym paśmie.</source>
        <extracomment>English: The recording is sampled at %1 Hz: it holds no sound above %2 Hz, so a test with this set will not show differences in that band.</extracomment>
        <translation>The recording is sampled at %1 Hz: it holds no sound above %2 Hz, so a test with this set will not show differences in that band.</translation>
    </message>
    <message>
        <source>Nagranie jest monofoniczne: oba kanały zestawu będą jednakowe, więc test nie pokaże różnic w obrazie stereo.</source>
        <extracomment>English: The recording is mono: both channels of the set will be the same, so the test will not show differences in the stereo image.</extracomment>
        <translation>The recording is mono: both channels of the set will be the same, so the test will not show differences in the stereo image.</translation>
    </message>
    <message>
        <source>Fragment jest cichy: nie ma w nim żadnego dźwięku, więc test z tym zestawem nie pokaże żadnych różnic.</source>
        <extracomment>English: The excerpt is silent: it holds no sound at all, so a test with this set will show no differences.</extracomment>
        <translation>The excerpt is silent: it holds no sound at all, so a test with this set will show no differences.</translation>
    </message>
    <message>
        <source>Długość fragmentu musi być dodatnia.</source>
        <extracomment>English: The excerpt&apos;s length must be more than zero.</extracomment>
        <translation>The excerpt&apos;s length must be more than zero.</translation>
    </message>
    <message>
        <source>Fragment może trwać najwyżej %1 s (5 minut); test odtwarza z niego najwyżej %2 s.</source>
        <extracomment>English: An excerpt may last at most %1 s (5 minutes); the test plays at most %2 s of it.</extracomment>
        <translation>An excerpt may last at most %1 s (5 minutes); the test plays at most %2 s of it.</translation>
    </message>
    <message>
        <source>Początek fragmentu leży poza końcem nagrania.</source>
        <extracomment>English: The excerpt starts after the end of the recording.</extracomment>
        <translation>The excerpt starts after the end of the recording.</translation>
    </message>
    <message>
        <source>Fragment trwa tylko %1 s; zestaw potrzebuje co najmniej 1 s dźwięku.</source>
        <extracomment>English: The excerpt lasts only %1 s; a set needs at least 1 s of sound. (%1 is rounded down, so it never reads as enough.)</extracomment>
        <translation>The excerpt lasts only %1 s; a set needs at least 1 s of sound.</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The decimal mark in the numbers the maker writes. English: .</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Poziom całego fragmentu obniżono o %1 dB, aby po konwersji nie przesterować; wszystkie pliki zestawu mają ten sam poziom.</source>
        <extracomment>English: The whole excerpt&apos;s level was lowered by %1 dB so that it does not clip once converted; every file of the set has the same level.</extracomment>
        <translation>The whole excerpt&apos;s level was lowered by %1 dB so that it does not clip once converted; every file of the set has the same level.</translation>
    </message>
    <message>
        <source>Plik jest krótszy, niż podaje jego nagłówek (uszkodzony lub ucięty): użyto %1 s dźwięku, które zawiera.</source>
        <extracomment>English: The file is shorter than its header says (damaged or cut off): the %1 s of sound it holds were used.</extracomment>
        <translation>The file is shorter than its header says (damaged or cut off): the %1 s of sound it holds were used.</translation>
    </message>
    <message>
        <source>Fragment trwa %1 s: przy dłuższym czasie odgrywania próbki po jego końcu będzie cisza.</source>
        <extracomment>English: The excerpt lasts %1 s: with a longer play time there will be silence after its end.</extracomment>
        <translation>The excerpt lasts %1 s: with a longer play time there will be silence after its end.</translation>
    </message>
    <message>
        <source>Nie udało się zakodować pliku WAV lub FLAC.</source>
        <extracomment>English: The WAV or FLAC file could not be encoded.</extracomment>
        <translation>The WAV or FLAC file could not be encoded.</translation>
    </message>
    <message>
        <source>Kodowanie MP3 %1 kb/s nie powiodło się.</source>
        <extracomment>English: Encoding the %1 kb/s MP3 failed.</extracomment>
        <translation>Encoding the %1 kb/s MP3 failed.</translation>
    </message>
    <message>
        <source>Plik %1 jest zajęty przez inny program zmieniający zestawy. Spróbuj ponownie.</source>
        <extracomment>English: The file %1 is in use by another program changing the sets. Try again.</extracomment>
        <translation>The file %1 is in use by another program changing the sets. Try again.</translation>
    </message>
    <message>
        <source>Nie można zmienić nazwy folderu %1 (jest otwarty w innym programie albo brak prawa zapisu).</source>
        <extracomment>English: The folder %1 cannot be renamed (another program has it open, or there is no right to write).</extracomment>
        <translation>The folder %1 cannot be renamed (another program has it open, or there is no right to write).</translation>
    </message>
    <message>
        <source>Nie można usunąć folderu %1 (jest otwarty w innym programie albo brak prawa zapisu).</source>
        <extracomment>English: The folder %1 cannot be removed (another program has it open, or there is no right to write).</extracomment>
        <translation>The folder %1 cannot be removed (another program has it open, or there is no right to write).</translation>
    </message>
    <message>
        <source>Nie można zapisywać w folderze próbek %1. Nowy zestaw można dodać tylko tam, gdzie masz prawo zapisu.</source>
        <extracomment>English: Cannot write in the samples folder %1. A new set can be added only where you have the right to write.</extracomment>
        <translation>Cannot write in the samples folder %1. A new set can be added only where you have the right to write.</translation>
    </message>
    <message>
        <source>Nagranie nie zawiera dźwięku.</source>
        <extracomment>English: The recording holds no sound.</extracomment>
        <translation>The recording holds no sound.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu w %1</source>
        <extracomment>English: Cannot make a folder in %1</extracomment>
        <translation>Cannot make a folder in %1</translation>
    </message>
    <message>
        <source>Na dysku zabrakło miejsca na plik %1 zestawu w %2. Zwolnij miejsce i spróbuj ponownie.</source>
        <extracomment>English: The disk ran out of room for the set&apos;s file %1 in %2. Free some room and try again.</extracomment>
        <translation>The disk ran out of room for the set&apos;s file %1 in %2. Free some room and try again.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku %1 zestawu w %2.</source>
        <translation>The set&apos;s file %1 in %2 could not be written.</translation>
    </message>
    <message>
        <source>Zabrakło pamięci na zrobienie zestawu; wybierz krótszy fragment.</source>
        <extracomment>English: Not enough memory to make the set; choose a shorter excerpt.</extracomment>
        <translation>Not enough memory to make the set; choose a shorter excerpt.</translation>
    </message>
    <message>
        <source>Nie udało się zrobić zestawu: %1</source>
        <extracomment>English: The set could not be made: %1</extracomment>
        <translation>The set could not be made: %1</translation>
    </message>
    <message>
        <source>Nie można zastąpić zestawu %1</source>
        <extracomment>English: Cannot replace the set %1</extracomment>
        <translation>Cannot replace the set %1</translation>
    </message>
    <message>
        <source>Nie można zapisać zestawu w %1</source>
        <extracomment>English: Cannot save the set in %1</extracomment>
        <translation>Cannot save the set in %1</translation>
    </message>
    <message>
        <source>Nazwa zestawu nie może być pusta.</source>
        <extracomment>English: The set&apos;s name cannot be empty.</extracomment>
        <translation>The set&apos;s name cannot be empty.</translation>
    </message>
    <message>
        <source>Nazwa zestawu może mieć najwyżej %1 znaki.</source>
        <extracomment>English: A set&apos;s name may have at most %1 characters.</extracomment>
        <translation>A set&apos;s name may have at most %1 characters.</translation>
    </message>
    <message>
        <source>Nazwa zestawu nie może zaczynać się ani kończyć spacją, ani kończyć kropką.</source>
        <extracomment>English: A set&apos;s name cannot begin or end with a space, nor end with a full stop.</extracomment>
        <translation>A set&apos;s name cannot begin or end with a space, nor end with a full stop.</translation>
    </message>
    <message>
        <source>Nazwa zestawu nie może zaczynać się od kropki, średnika ani nawiasu.</source>
        <extracomment>English: A set&apos;s name cannot begin with a full stop, a semicolon or a bracket.</extracomment>
        <translation>A set&apos;s name cannot begin with a full stop, a semicolon or a bracket.</translation>
    </message>
    <message>
        <source>Nazwa zestawu nie może zawierać znaków / \ : * ? &quot; &lt; &gt; | = ani znaków sterujących: musi być nazwą jednego folderu w folderze Sample.</source>
        <extracomment>English: A set&apos;s name cannot hold the characters /  : * ? &quot; &lt; &gt; | = or control characters: it must be the name of one folder in the Sample folder.</extracomment>
        <translation>A set&apos;s name cannot hold the characters / \ : * ? &quot; &lt; &gt; | = or control characters: it must be the name of one folder in the Sample folder.</translation>
    </message>
    <message>
        <source>Przerwano; nic nie zostało zapisane.</source>
        <extracomment>English: Stopped; nothing was saved.</extracomment>
        <translation>Stopped; nothing was saved.</translation>
    </message>
    <message>
        <source>Fragment jest cichy: najgłośniej ma −%1 dBFS (poniżej −30 dBFS). Przy głośności ustawionej na zwykłą muzykę zniekształcenia kompresji są w nim bliskie progu słyszenia, więc test z tym zestawem może nie pokazać różnic, które słychać w głośniejszym nagraniu.</source>
        <extracomment>English: The excerpt is quiet: its loudest peak is −%1 dBFS (below −30 dBFS). At a volume set for ordinary music, compression&apos;s distortion in it is near the threshold of hearing, so a test with this set may not show differences that a louder recording would.</extracomment>
        <translation>The excerpt is quiet: its loudest peak is −%1 dBFS (below −30 dBFS). At a volume set for ordinary music, compression&apos;s distortion in it is near the threshold of hearing, so a test with this set may not show differences that a louder recording would.</translation>
    </message>
    <message>
        <source>Nagranie %1 trwa %2 s; zestaw potrzebuje co najmniej 1 s dźwięku.</source>
        <extracomment>English: The recording %1 lasts %2 s; a set needs at least 1 s of sound.</extracomment>
        <translation>The recording %1 lasts %2 s; a set needs at least 1 s of sound.</translation>
    </message>
    <message>
        <source>Nazwy „%1” nie da się zapisać w stronie kodowej pliku %2. Wybierz nazwę z polskich lub łacińskich liter.</source>
        <extracomment>English: The name “%1” cannot be written in the code page of the file %2. Choose a name of Polish or Latin letters.</extracomment>
        <translation>The name “%1” cannot be written in the code page of the file %2. Choose a name of Polish or Latin letters.</translation>
    </message>
    <message>
        <source>Nazwy „%1” program nie odczytałby z pliku %2 tak, jak ją zapisano (w jednym słowie miesza litery łacińskie z innym pismem). Wybierz inną nazwę.</source>
        <extracomment>English: The program would not read the name “%1” back from the file %2 as it was written (in one word it mixes Latin letters with another script). Choose another name.</extracomment>
        <translation>The program would not read the name “%1” back from the file %2 as it was written (in one word it mixes Latin letters with another script). Choose another name.</translation>
    </message>
    <message>
        <source>Zestawu „%1” nie ma już w %2.</source>
        <extracomment>English: The set “%1” is no longer in %2.</extracomment>
        <translation>The set “%1” is no longer in %2.</translation>
    </message>
    <message>
        <source>Zestaw „%1” już istnieje. Wybierz inną nazwę.</source>
        <extracomment>English: The set “%1” already exists. Choose another name.</extracomment>
        <translation>The set “%1” already exists. Choose another name.</translation>
    </message>
    <message>
        <source>Zestaw „%1” już istnieje. Wybierz inną nazwę%2.</source>
        <extracomment>%2: how to replace it instead, or nothing. English: The set “%1” already exists. Choose another name%2.</extracomment>
        <translation>The set “%1” already exists. Choose another name%2.</translation>
    </message>
    <message>
        <source>Zestaw „%1” powstał w międzyczasie, gdy trwało kodowanie; nie zastąpiono go. Wybierz inną nazwę%2.</source>
        <extracomment>%2: how to replace it instead, or nothing. English: The set “%1” was made meanwhile, while encoding ran; it was not replaced. Choose another name%2.</extracomment>
        <translation>The set “%1” was made meanwhile, while encoding ran; it was not replaced. Choose another name%2.</translation>
    </message>
    <message>
        <source>Nazwa „%1” jest w systemie Windows zastrzeżona dla urządzeń (CON, PRN, AUX, NUL, COM1–COM9, LPT1–LPT9); wybierz inną.</source>
        <extracomment>English: Windows keeps the name “%1” for devices (CON, PRN, AUX, NUL, COM1–COM9, LPT1–LPT9); choose another.</extracomment>
        <translation>Windows keeps the name “%1” for devices (CON, PRN, AUX, NUL, COM1–COM9, LPT1–LPT9); choose another.</translation>
    </message>
    <message>
        <source>Początek fragmentu musi leżeć między 0 a %1 s: nagranie trwa %2 s, a fragment co najmniej 1 s.</source>
        <extracomment>English: The excerpt must start between 0 and %1 s: the recording lasts %2 s and an excerpt at least 1 s.</extracomment>
        <translation>The excerpt must start between 0 and %1 s: the recording lasts %2 s and an excerpt at least 1 s.</translation>
    </message>
    <message>
        <source>Fragment może trwać najwyżej %1 s: tyle nagrania zostaje po jego początku w %2 s.</source>
        <extracomment>English: The excerpt can last at most %1 s: that much of the recording is left after its start at %2 s.</extracomment>
        <translation>The excerpt can last at most %1 s: that much of the recording is left after its start at %2 s.</translation>
    </message>
    <message>
        <source>Kodowanie pliku %2 %1 kb/s nie powiodło się.</source>
        <extracomment>English: Encoding the %1 kb/s %2 file failed.</extracomment>
        <translation>Encoding the %1 kb/s %2 file failed.</translation>
    </message>
</context>
<context>
    <name>MismatchWords</name>
    <message>
        <source>%1 opóźniony o %2 ms względem wav.wav</source>
        <extracomment>English: %1 is %2 ms late against wav.wav</extracomment>
        <translation>%1 lags wav.wav by %2 ms</translation>
    </message>
    <message>
        <source>%1 wyprzedza wav.wav o %2 ms</source>
        <extracomment>English: %1 is %2 ms ahead of wav.wav</extracomment>
        <translation>%1 is %2 ms ahead of wav.wav</translation>
    </message>
    <message>
        <source>%1 przesterowany (próbek w pełnej skali, których wav.wav nie ma: %2)</source>
        <extracomment>English: %1 is clipped (samples at full scale that wav.wav does not have: %2)</extracomment>
        <translation>%1 is clipped (samples at full scale that wav.wav does not have: %2)</translation>
    </message>
    <message>
        <source>%1 głośniejszy o %2 dB niż wav.wav</source>
        <extracomment>English: %1 is %2 dB louder than wav.wav</extracomment>
        <translation>%1 is %2 dB louder than wav.wav</translation>
    </message>
    <message>
        <source>%1 cichszy o %2 dB niż wav.wav</source>
        <extracomment>English: %1 is %2 dB quieter than wav.wav</extracomment>
        <translation>%1 is %2 dB quieter than wav.wav</translation>
    </message>
    <message>
        <source>wav.wav ma mniej kanałów (%1) niż pliki zestawu (%2)</source>
        <extracomment>English: wav.wav has fewer channels (%1) than the set&apos;s files (%2)</extracomment>
        <translation>wav.wav has fewer channels (%1) than the set&apos;s files (%2)</translation>
    </message>
    <message>
        <source>wav.wav ma węższe pasmo (do %1 Hz) niż pliki zestawu (do %2 Hz)</source>
        <extracomment>English: wav.wav holds a narrower band (up to %1 Hz) than the set&apos;s files (up to %2 Hz)</extracomment>
        <translation>wav.wav holds a narrower band (up to %1 Hz) than the set&apos;s files (up to %2 Hz)</translation>
    </message>
    <message>
        <source>%1 kończy się %2 s przed wav.wav</source>
        <extracomment>English: %1 ends %2 s before wav.wav</extracomment>
        <translation>%1 ends %2 s before wav.wav</translation>
    </message>
    <message>
        <source>%1 nie daje się pewnie wyrównać z wav.wav (pasuje do niego słabo albo w kilku miejscach: inny fragment lub inne wydanie?)</source>
        <extracomment>English: %1 cannot be lined up with wav.wav with certainty (it matches it weakly or at more than one point: another excerpt or another master?)</extracomment>
        <translation>%1 cannot be lined up with wav.wav with certainty (it matches it weakly or at more than one point: another excerpt or another master?)</translation>
    </message>
    <message>
        <source>o %1 ms wcześniej</source>
        <extracomment>How a late file is played. English: %1 ms earlier</extracomment>
        <translation>%1 ms earlier</translation>
    </message>
    <message>
        <source>o %1 ms później</source>
        <extracomment>How a file running ahead is played. English: %1 ms later</extracomment>
        <translation>%1 ms later</translation>
    </message>
    <message>
        <source>o %1 dB głośniej</source>
        <extracomment>How a quiet file is played. English: %1 dB louder</extracomment>
        <translation>%1 dB louder</translation>
    </message>
    <message>
        <source>o %1 dB ciszej</source>
        <extracomment>How a loud file is played. English: %1 dB quieter</extracomment>
        <translation>%1 dB quieter</translation>
    </message>
    <message>
        <source>%1 grany %2</source>
        <extracomment>%1: the file, %2: how it is played, e.g. &quot;o 25,06 ms wcześniej i o 1,00 dB ciszej&quot;. English: %1 played %2</extracomment>
        <translation>%1 played %2</translation>
    </message>
    <message>
        <source> i </source>
        <extracomment>Between two changes of one file. English: &quot; and &quot;</extracomment>
        <translation> and </translation>
    </message>
    <message>
        <source>Uwaga: pliki nagrania różnią się czymś więcej niż kompresją (%1); ta różnica może być słyszalna sama w sobie: wynik może pokazywać ją, a nie różnicę kompresji.</source>
        <extracomment>English: Note: the recording&apos;s files differ by more than their compression (%1); that difference may be audible by itself: the result may show it, not the compression&apos;s.</extracomment>
        <translation>Note: the recording&apos;s files differ by more than their compression (%1); that difference may be audible by itself: the result may show it, not the compression&apos;s.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tonarik.html</source>
        <extracomment>The help file in this language, beside the Polish one. English: tonarik_en.html</extracomment>
        <translation>tonarik_en.html</translation>
    </message>
</context>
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
        <translation>good score, not claimed</translation>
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
    <message>
        <source>krok</source>
        <translation>step</translation>
    </message>
    <message>
        <source>klasa</source>
        <translation>class</translation>
    </message>
    <message>
        <source>zestaw</source>
        <translation>set</translation>
    </message>
    <message>
        <source>rodzaj</source>
        <translation>kind</translation>
    </message>
    <message>
        <source>próbka A</source>
        <translation>sample A</translation>
    </message>
    <message>
        <source>próbka B</source>
        <translation>sample B</translation>
    </message>
    <message>
        <source>odpowiedź</source>
        <translation>answer</translation>
    </message>
    <message>
        <source>trafna</source>
        <translation>right</translation>
    </message>
    <message>
        <source>powtórki A</source>
        <translation>replays A</translation>
    </message>
    <message>
        <source>powtórki B</source>
        <translation>replays B</translation>
    </message>
    <message>
        <source>czas odpowiedzi [ms]</source>
        <translation>answer time [ms]</translation>
    </message>
    <message>
        <source>tak</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>próby</source>
        <translation>trials</translation>
    </message>
    <message>
        <source>trafne</source>
        <translation>right</translation>
    </message>
    <message>
        <source>procent</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>werdykt</source>
        <translation>verdict</translation>
    </message>
    <message>
        <source>sposób</source>
        <translation>method</translation>
    </message>
    <message>
        <source>,</source>
        <translation>.</translation>
    </message>
    <message>
        <source>słyszalne do</source>
        <translation>heard up to</translation>
    </message>
    <message>
        <source>ostrzeżenie FLAC</source>
        <translation>FLAC warning</translation>
    </message>
    <message>
        <source>nagrania</source>
        <translation>recordings</translation>
    </message>
    <message>
        <source>rozpoczęty</source>
        <translation>started</translation>
    </message>
    <message>
        <source>zakończony</source>
        <translation>finished</translation>
    </message>
    <message>
        <source>najwięcej prób na jakość</source>
        <translation>most trials per class</translation>
    </message>
    <message>
        <source>prób na jakość</source>
        <translation>trials per class</translation>
    </message>
    <message>
        <source>czas odgrywania [s]</source>
        <translation>play time [s]</translation>
    </message>
    <message>
        <source>powtórki</source>
        <translation>replays</translation>
    </message>
    <message>
        <source>przerwany</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>wyjście dźwięku</source>
        <translation>sound output</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>wersja programu</source>
        <translation>program version</translation>
    </message>
    <message>
        <source>udział</source>
        <translation>share</translation>
    </message>
    <message>
        <source>czas odpowiedzi [s]</source>
        <translation>answer time [s]</translation>
    </message>
    <message>
        <source>Wynik</source>
        <extracomment>The workbook&apos;s sheets. English: Result / Classes / Trials</extracomment>
        <translation>Result</translation>
    </message>
    <message>
        <source>Klasy</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Próby</source>
        <translation>Trials</translation>
    </message>
    <message>
        <source>, porównanie swobodne</source>
        <extracomment>English: , free comparison</extracomment>
        <translation>, free comparison</translation>
    </message>
    <message>
        <source>nic</source>
        <extracomment>English: nothing</extracomment>
        <translation>nothing</translation>
    </message>
    <message>
        <source>%1, porównanie swobodne</source>
        <extracomment>After a codec&apos;s name: its free comparisons, pooled apart. English: %1, free comparison</extracomment>
        <translation>%1, free comparison</translation>
    </message>
    <message>
        <source>%1; kontrola FLAC także: wynik wątpliwy</source>
        <extracomment>After a codec&apos;s name: the FLAC control came out shown too. English: %1; the FLAC control too: in doubt</extracomment>
        <translation>%1; the FLAC control too: in doubt</translation>
    </message>
    <message>
        <source>do %1 kb/s (%2)</source>
        <extracomment>One codec&apos;s part of the history&apos;s line. English: up to %1 kb/s (%2)</extracomment>
        <translation>up to %1 kb/s (%2)</translation>
    </message>
    <message>
        <source>Na podstawie wszystkich Twoich testów (%1 prób): różnicy jeszcze nie wykazano</source>
        <extracomment>English: Based on all your tests (%1 trials): no difference has been shown yet</extracomment>
        <translation>Based on all your tests (%1 trials): no difference has been shown yet</translation>
    </message>
    <message>
        <source>Na podstawie wszystkich Twoich testów (%1 prób): różnicę wykazano %2</source>
        <extracomment>%2: each codec&apos;s part, e.g. &quot;do 160 kb/s (MP3), do 96 kb/s (Opus)&quot;. English: Based on all your tests (%1 trials): a difference was shown %2</extracomment>
        <translation>Based on all your tests (%1 trials): a difference was shown %2</translation>
    </message>
    <message>
        <source>Każda odpowiedź każdego testu (zakończonego, przerwanego i odrzuconego) liczy się do swojej klasy: dobra mnoży dowód tej klasy przez 1,5, zła przez 0,5. Klasa jest wykazana, gdy jej dowód osiągnie 20, po kolei od najsilniejszej kompresji. Słuchacz, który nie słyszy różnicy, dostaje tu fałszywe wskazanie z szansą najwyżej 5 %, niezależnie od tego, ile razy powtarza, przerywa czy odrzuca test; osobno dla każdego kodeka i sposobu słuchania. Testy bez dźwięku i testy niedopasowanych zestawów się nie liczą.</source>
        <extracomment>English: Every answer of every test (finished, interrupted or discarded) counts towards its class: a right one multiplies the class&apos;s evidence by 1.5, a wrong one by 0.5. A class is shown once its evidence has reached 20, class by class from the strongest compression up. A listener who hears no difference gets a false claim here with a chance of at most 5 %, however often they retake, stop or discard a test; for each codec and way of listening on its own. Tests played without sound and tests of mismatched sets do not count.</extracomment>
        <translation>Every answer of every test (finished, interrupted or discarded) counts towards its class: a right one multiplies the class&apos;s evidence by 1.5, a wrong one by 0.5. A class is shown once its evidence has reached 20, class by class from the strongest compression up. A listener who hears no difference gets a false claim here with a chance of at most 5 %, however often they retake, stop or discard a test; for each codec and way of listening on its own. Tests played without sound and tests of mismatched sets do not count.</translation>
    </message>
    <message>
        <source>ostrzeżenie</source>
        <extracomment>The FLAC control&apos;s verdict when it came out as good as a difference heard. English: warning</extracomment>
        <translation>warning</translation>
    </message>
    <message>
        <source>Wszystkie Twoje testy razem (%1 prób) nie wykazały jeszcze różnicy (%2).</source>
        <extracomment>English: All your tests together (%1 trials) have not shown a difference yet (%2).</extracomment>
        <translation>All your tests together (%1 trials) have not shown a difference yet (%2).</translation>
    </message>
    <message>
        <source>Wszystkie Twoje testy razem (%1 prób) wykazały różnicę do %2 kb/s (%3).</source>
        <extracomment>English: All your tests together (%1 trials) have shown a difference up to %2 kb/s (%3).</extracomment>
        <translation>All your tests together (%1 trials) have shown a difference up to %2 kb/s (%3).</translation>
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
        <source>  Test zakończony - Gratuluję cierpliwości !!!</source>
        <extracomment>English: Test finished - congratulations on your patience !!!</extracomment>
        <translation>  Test finished – well done for your patience!</translation>
    </message>
    <message>
        <source>  Test z %1, nagrania: %2</source>
        <extracomment>English: Test of %1, recordings: %2</extracomment>
        <translation>  Test of %1, recordings: %2</translation>
    </message>
    <message numerus="yes">
        <source>Plik tego testu oceniał %n prób wbrew ich odpowiedziom: policzono je od nowa z odpowiedzi.</source>
        <extracomment>English: This test&apos;s file scored %n trial(s) against the answers: they were scored again from the answers.</extracomment>
        <translation>
            <numerusform>This test&apos;s file scored %n trial against its answer: it was scored again from the answer.</numerusform>
            <numerusform>This test&apos;s file scored %n trials against their answers: they were scored again from the answers.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kreski w połowie paska: żaden sposób zgadywania nie trafia średnio częściej niż w połowie prób.</source>
        <extracomment>English: The ticks halfway along the bar: no way of guessing is right in more than half the trials on average.</extracomment>
        <translation>The ticks halfway along the bar: no way of guessing is right in more than half the trials on average.</translation>
    </message>
    <message>
        <source>Próby: porównanie swobodne.</source>
        <extracomment>English: Trials: free comparison.</extracomment>
        <translation>Trials: free comparison.</translation>
    </message>
    <message>
        <source>Pliki tej klasy: średnio %1 kb/s (nazwane przepływnością nominalną).</source>
        <extracomment>English: This class&apos;s files: %1 kb/s on average (named by the nominal rate).</extracomment>
        <translation>This class&apos;s files: %1 kb/s on average (named by the nominal rate).</translation>
    </message>
    <message>
        <source>Pliki: %1 (%2).</source>
        <extracomment>English: Files: %1 (%2).</extracomment>
        <translation>Files: %1 (%2).</translation>
    </message>
</context>
<context>
    <name>SampleMaker</name>
    <message>
        <source> albo użyj opcji --zastap, aby zastąpić go nowym</source>
        <extracomment>Ends &quot;Choose another name&quot;. English: &quot; or use --zastap to replace it with the new one&quot;</extracomment>
        <translation> or use --zastap to replace it with the new one</translation>
    </message>
    <message>
        <source>Zestaw &quot;%1&quot; (%2 s)</source>
        <extracomment>English: Set &quot;%1&quot; (%2 s)</extracomment>
        <translation>Set &quot;%1&quot; (%2 s)</translation>
    </message>
    <message>
        <source>Uwaga: %1</source>
        <extracomment>English: Note: %1</extracomment>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>Kodowanie: %1/%2</source>
        <extracomment>English: Encoding: %1/%2</extracomment>
        <translation>Encoding: %1/%2</translation>
    </message>
    <message>
        <source>Uwaga: zestaw o tej nazwie jest też wśród zestawów dołączonych do programu; testy będą używać Twojego.</source>
        <extracomment>English: Note: a set of this name also came with the program; tests will use yours.</extracomment>
        <translation>Note: a set of this name also came with the program; tests will use yours.</translation>
    </message>
    <message>
        <source>Gotowe: %1</source>
        <extracomment>English: Done: %1</extracomment>
        <translation>Done: %1</translation>
    </message>
    <message>
        <source>Opcja %1 wymaga wartości.</source>
        <extracomment>English: The option %1 needs a value.</extracomment>
        <translation>The option %1 needs a value.</translation>
    </message>
    <message>
        <source>Opcja %1 przyjmuje liczbę sekund, a nie „%2”.</source>
        <extracomment>English: The option %1 takes a number of seconds, not “%2”.</extracomment>
        <translation>The option %1 takes a number of seconds, not “%2”.</translation>
    </message>
    <message>
        <source>Nieznana opcja: %1</source>
        <extracomment>English: Unknown option: %1</extracomment>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Podano drugie nagranie: %1 (można jedno).</source>
        <extracomment>English: A second recording: %1 (one is made at a time).</extracomment>
        <translation>A second recording: %1 (one is made at a time).</translation>
    </message>
    <message>
        <source>Podaj nagranie albo --demo, nie oba.</source>
        <extracomment>English: Give a recording or --demo, not both.</extracomment>
        <translation>Give a recording or --demo, not both.</translation>
    </message>
    <message>
        <source>Podaj nagranie albo --demo.</source>
        <extracomment>English: Give a recording or --demo.</extracomment>
        <translation>Give a recording or --demo.</translation>
    </message>
    <message>
        <source>Zestaw demonstracyjny powstaje z utworu programu: opcje --start i --dlugosc dotyczą nagrania.</source>
        <extracomment>English: The demo set is made from the program&apos;s own piece: --start and --dlugosc are for a recording.</extracomment>
        <translation>The demo set is made from the program&apos;s own piece: --start and --dlugosc are for a recording.</translation>
    </message>
    <message>
        <source>Opcja %1: %2</source>
        <extracomment>English: %1: %2</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nieznany kodek „%1” (są: mp3, aac, opus, vorbis).</source>
        <extracomment>English: Unknown codec “%1” (there are: mp3, aac, opus, vorbis).</extracomment>
        <translation>Unknown codec “%1” (there are: mp3, aac, opus, vorbis).</translation>
    </message>
    <message>
        <source>Użycie:
  tonarik-zestaw NAGRANIE [--nazwa NAZWA] [--start SEKUNDY] [--dlugosc SEKUNDY]
                 [--kodeki LISTA] [--zastap] [--folder FOLDER]
  tonarik-zestaw --demo [--kodeki LISTA] [--zastap] [--folder FOLDER]

Tworzy zestaw próbek dla programu Tonarik z własnego nagrania bezstratnego
(WAV, FLAC lub AIFF, mono lub stereo): oryginał wav.wav, klasy każdego
wybranego kodeka (MP3: dziewięć plików, 32-320 kb/s) i FLAC.flac, i dopisuje
go do pliku config.ini.

  --nazwa NAZWA      nazwa zestawu (domyślnie nazwa pliku bez rozszerzenia)
  --kodeki LISTA     kodeki rozdzielone przecinkami: mp3 (32-320 kb/s), aac
                     (64-320 kb/s), opus (32-256 kb/s), vorbis (64-320 kb/s);
                     domyślnie mp3 (a zestaw --demo: wszystkie)
  --start SEKUNDY    początek fragmentu (domyślnie 0)
  --dlugosc SEKUNDY  długość fragmentu (domyślnie 30 s lub całe krótsze nagranie;
                     najwyżej 300 s)
  --zastap           zastępuje istniejący zestaw o tej nazwie
  --folder FOLDER    folder próbek (domyślnie Sample obok programu, a gdy program
                     jest zainstalowany: Sample w folderze danych użytkownika)
  --demo             tworzy zestaw &quot;Demo&quot; z utworu wygenerowanego przez program
  --version          wypisuje wersję programu
  --help             wypisuje ten opis
</source>
        <translation>Usage:
  tonarik-zestaw RECORDING [--nazwa NAME] [--start SECONDS] [--dlugosc SECONDS]
                 [--kodeki LIST] [--zastap] [--folder FOLDER]
  tonarik-zestaw --demo [--kodeki LIST] [--zastap] [--folder FOLDER]

Makes a sample set for Tonarik from your own lossless recording
(WAV, FLAC or AIFF, mono or stereo): the original wav.wav, the classes of
each codec chosen (MP3: nine files, 32-320 kb/s) and FLAC.flac, and lists
it in the file config.ini.

  --nazwa NAME       the set&apos;s name (by default the file&apos;s name without extension)
  --kodeki LIST      codecs separated by commas: mp3 (32-320 kb/s), aac
                     (64-320 kb/s), opus (32-256 kb/s), vorbis (64-320 kb/s);
                     by default mp3 (the --demo set: all of them)
  --start SECONDS    where the excerpt starts (by default 0)
  --dlugosc SECONDS  the excerpt&apos;s length (by default 30 s or the whole recording
                     if shorter; at most 300 s)
  --zastap           replaces the set of this name if there is one
  --folder FOLDER    the samples folder (by default Sample beside the program or,
                     when the program is installed, Sample in the user&apos;s data folder)
  --demo             makes the set &quot;Demo&quot; from a piece the program generates
  --version          prints the program&apos;s version
  --help             prints this text
</translation>
    </message>
</context>
<context>
    <name>SpreadsheetDialog</name>
    <message>
        <source>Skoroszyt (*.xlsx)</source>
        <extracomment>English: Workbook (*.xlsx) / Text for programs (*.csv)</extracomment>
        <translation>Workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>Tekst dla programów (*.csv)</source>
        <translation>Text for programs (*.csv)</translation>
    </message>
</context>
<context>
    <name>StudyCommand</name>
    <message>
        <source>Opcja %1 wymaga wartości.</source>
        <extracomment>English: The option %1 needs a value.</extracomment>
        <translation>The option %1 needs a value.</translation>
    </message>
    <message>
        <source>Nieznany kodek „%1” (są: mp3, aac, opus, vorbis).</source>
        <extracomment>English: Unknown codec “%1” (there are: mp3, aac, opus, vorbis).</extracomment>
        <translation>Unknown codec “%1” (there are: mp3, aac, opus, vorbis).</translation>
    </message>
    <message>
        <source>Opcja %1 przyjmuje liczbę całkowitą od %2 do %3, a nie „%4”.</source>
        <extracomment>English: The option %1 takes a whole number from %2 to %3, not “%4”.</extracomment>
        <translation>The option %1 takes a whole number from %2 to %3, not “%4”.</translation>
    </message>
    <message>
        <source>Nieznana opcja: %1</source>
        <extracomment>English: Unknown option: %1</extracomment>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Podano drugi plik: %1 (można jeden).</source>
        <extracomment>English: A second file: %1 (one study is written at a time).</extracomment>
        <translation>A second file: %1 (one study is written at a time).</translation>
    </message>
    <message>
        <source>Podaj plik badania do zapisania.</source>
        <extracomment>English: Give the study file to write.</extracomment>
        <translation>Give the study file to write.</translation>
    </message>
    <message>
        <source>Podaj nazwę badania: --nazwa.</source>
        <extracomment>English: Give the study&apos;s name: --nazwa.</extracomment>
        <translation>Give the study&apos;s name: --nazwa.</translation>
    </message>
    <message>
        <source>Nie ma zestawu „%1”.</source>
        <extracomment>English: There is no set “%1”.</extracomment>
        <translation>There is no set “%1”.</translation>
    </message>
    <message>
        <source>Brak pliku %1 albo nie da się go odczytać: zestaw nie ma wszystkich klas tego kodeka.</source>
        <extracomment>English: The file %1 is missing or cannot be read: the set does not hold this codec&apos;s whole ladder.</extracomment>
        <translation>The file %1 is missing or cannot be read: the set does not hold this codec&apos;s whole ladder.</translation>
    </message>
    <message>
        <source>Żaden zestaw nie ma wszystkich klas tego kodeka.</source>
        <extracomment>English: No set holds this codec&apos;s whole ladder.</extracomment>
        <translation>No set holds this codec&apos;s whole ladder.</translation>
    </message>
    <message>
        <source>Plik %1 już istnieje: badania nie zapisuje się na innym.</source>
        <extracomment>English: The file %1 already exists: a study is never written over another.</extracomment>
        <translation>The file %1 already exists: a study is never written over another.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku %1.</source>
        <extracomment>English: The file %1 could not be written.</extracomment>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Badanie „%1”: zestawy %2; zapisano w %3</source>
        <extracomment>English: Study “%1”: sets %2; written to %3</extracomment>
        <translation>Study “%1”: sets %2; written to %3</translation>
    </message>
    <message>
        <source>Podaj plik badania i folder wyników do zebrania.</source>
        <extracomment>English: Give the study file and the folder of results to gather.</extracomment>
        <translation>Give the study file and the folder of results to gather.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest plikiem badania.</source>
        <extracomment>English: The file %1 is not a study file.</extracomment>
        <translation>The file %1 is not a study file.</translation>
    </message>
    <message>
        <source>Nie ma folderu %1.</source>
        <extracomment>English: There is no folder %1.</extracomment>
        <translation>There is no folder %1.</translation>
    </message>
    <message>
        <source>Podaj polecenie: nowe albo zbierz.</source>
        <extracomment>English: Give a command: nowe or zbierz.</extracomment>
        <translation>Give a command: nowe or zbierz.</translation>
    </message>
    <message>
        <source>Użycie:
  tonarik-badanie nowe PLIK --nazwa TEKST [--zestawy A,B] [--proby N] [--czas T]
                  [--szukaj] [--swobodnie] [--kodek NAZWA] [--opis TEKST]
                  [--folder FOLDER] [--z-nagraniami]
  tonarik-badanie zbierz PLIK FOLDER [--csv PLIK] [--xlsx PLIK]

nowe zapisuje plik badania (.tonarik-badanie): jeden test, który przeprowadzi
każdy słuchacz, z zestawami rozpoznawanymi po skrótach SHA-256 ich plików
dźwiękowych.

  --nazwa TEKST      nazwa badania
  --zestawy A,B      zestawy rozdzielone przecinkami (domyślnie każdy zestaw,
                     który ma wszystkie klasy kodeka)
  --proby N          próby na jakość (domyślnie 5, przy --szukaj najwyżej 20)
  --czas T           czas odtwarzania próbki w sekundach (domyślnie 5)
  --szukaj           szukanie progu zamiast testu stałego
  --swobodnie        porównanie swobodne oryginału, A i B
  --kodek NAZWA      mp3 (domyślnie), aac, opus albo vorbis
  --opis TEKST       tekst, który słuchacz przeczyta przed testem
  --folder FOLDER    folder próbek (domyślnie ten, który czyta program)
  --z-nagraniami     PLIK to archiwum zip z plikiem badania i plikami dźwiękowymi
                     zestawów: słuchacz, który go otworzy, dostanie te zestawy

zbierz czyta każdy plik wyników w FOLDERZE i jego podfolderach, bierze testy
badania (po jednym na pseudonim), odrzuca pozostałe z powodem i wypisuje raport.

  --csv PLIK         zapisuje raport także jako CSV
  --xlsx PLIK        zapisuje raport także jako skoroszyt

  --version          wypisuje wersję programu
  --help             wypisuje ten opis
</source>
        <translation>Usage:
  tonarik-badanie nowe FILE --nazwa TEXT [--zestawy A,B] [--proby N] [--czas T]
                  [--szukaj] [--swobodnie] [--kodek NAME] [--opis TEXT]
                  [--folder FOLDER] [--z-nagraniami]
  tonarik-badanie zbierz FILE FOLDER [--csv FILE] [--xlsx FILE]

nowe writes a study file (.tonarik-badanie): the one test every listener
takes, with its sets known by the SHA-256 of their sound files.

  --nazwa TEXT       the study&apos;s name
  --zestawy A,B      the sets, separated by commas (by default every set that
                     holds all of the codec&apos;s classes)
  --proby N          trials per quality (by default 5; with --szukaj, at most 20)
  --czas T           how long a sample plays, in seconds (by default 5)
  --szukaj           a threshold search instead of the fixed test
  --swobodnie        free comparison of the original, A and B
  --kodek NAME       mp3 (the default), aac, opus or vorbis
  --opis TEXT        the text a listener reads before the test
  --folder FOLDER    the samples folder (by default the one the program reads)
  --z-nagraniami     FILE is a zip with the study file and the sets&apos; sound
                     files: a listener who opens it gets those sets

zbierz reads every results file in FOLDER and its subfolders, takes the
study&apos;s tests (one per pseudonym), rejects the others with their reasons and
prints the report.

  --csv FILE         writes the report as CSV too
  --xlsx FILE        writes the report as a workbook too

  --version          prints the program&apos;s version
  --help             prints this text
</translation>
    </message>
    <message>
        <source>Szukanie progu przy mniej niż %1 próbach na jakość nigdy nie wykaże różnicy: podaj --proby %1 lub więcej.</source>
        <extracomment>English: A threshold search of fewer than %1 trials per quality can never show a difference: give --proby %1 or more.</extracomment>
        <translation>A threshold search of fewer than %1 trials per quality can never show a difference: give --proby %1 or more.</translation>
    </message>
</context>
<context>
    <name>StudyWords</name>
    <message>
        <source>tak</source>
        <extracomment>English: yes / no</extracomment>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>liczony</source>
        <extracomment>A listener&apos;s test left in the report. English: counted</extracomment>
        <translation>counted</translation>
    </message>
    <message>
        <source>klasa</source>
        <extracomment>English: class / listeners shown / guessing gives at most / p / result / share right (95 %)
----------
The report&apos;s class table. English: class / listeners shown / guessing gives at most / one listener&apos;s chance by guessing / p / result / trials / right / share right / 95 % from / 95 % to</extracomment>
        <translation>class</translation>
    </message>
    <message>
        <source>wykazało słuchaczy</source>
        <translation>listeners shown</translation>
    </message>
    <message>
        <source>zgadywanie daje najwyżej</source>
        <translation>guessing gives at most</translation>
    </message>
    <message>
        <source>szansa jednego słuchacza przy zgadywaniu</source>
        <translation>one listener&apos;s chance by guessing</translation>
    </message>
    <message>
        <source>wynik</source>
        <translation>result</translation>
    </message>
    <message>
        <source>próby</source>
        <translation>trials</translation>
    </message>
    <message>
        <source>trafne</source>
        <translation>right</translation>
    </message>
    <message>
        <source>odsetek trafnych</source>
        <translation>share right</translation>
    </message>
    <message>
        <source>95 % od</source>
        <translation>95% from</translation>
    </message>
    <message>
        <source>95 % do</source>
        <translation>95% to</translation>
    </message>
    <message>
        <source>pseudonim</source>
        <extracomment>English: pseudonym / file / begun / trials / right / shown up to / FLAC warning / in the report</extracomment>
        <translation>pseudonym</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>file</translation>
    </message>
    <message>
        <source>rozpoczęty</source>
        <translation>begun</translation>
    </message>
    <message>
        <source>wykazano do</source>
        <extracomment>English: shown up to / listeners</extracomment>
        <translation>shown up to</translation>
    </message>
    <message>
        <source>ostrzeżenie FLAC</source>
        <extracomment>English: FLAC warning</extracomment>
        <translation>FLAC warning</translation>
    </message>
    <message>
        <source>w raporcie</source>
        <translation>in the report</translation>
    </message>
    <message>
        <source>%1: wykazało %2 z %3 słuchaczy (zgadywanie daje najwyżej %4; %5): %6; trafne %7</source>
        <extracomment>One class of the report; %5 is &quot;p = 0.031&quot;. English: %1: shown by %2 of %3 listeners (guessing gives at most %4; %5): %6; right %7</extracomment>
        <translation>%1: shown by %2 of %3 listeners (guessing gives at most %4; %5): %6; right %7</translation>
    </message>
    <message>
        <source>Progi słuchaczy (wykazano do): %1</source>
        <extracomment>English: Listeners&apos; thresholds (shown up to): %1</extracomment>
        <translation>Listeners&apos; thresholds (shown up to): %1</translation>
    </message>
    <message>
        <source>Testy pominięte według zasad badania: %1</source>
        <extracomment>English: Tests left out by the study&apos;s rules: %1</extracomment>
        <translation>Tests left out by the study&apos;s rules: %1</translation>
    </message>
    <message>
        <source>Słuchacze:</source>
        <extracomment>English: Listeners:</extracomment>
        <translation>Listeners:</translation>
    </message>
    <message>
        <source>%1: prób %2, trafnych %3, wykazano do: %4; %5 (%6)</source>
        <extracomment>English: %1: %2 trials, %3 right, shown up to: %4; %5 (%6)</extracomment>
        <translation>%1: %2 trials, %3 right, shown up to: %4; %5 (%6)</translation>
    </message>
    <message>
        <source>Odrzucone pliki:</source>
        <extracomment>English: Files rejected:</extracomment>
        <translation>Files rejected:</translation>
    </message>
    <message>
        <source>badanie</source>
        <translation>study</translation>
    </message>
    <message>
        <source>słuchacze</source>
        <translation>listeners</translation>
    </message>
    <message>
        <source>odrzucone pliki</source>
        <translation>files rejected</translation>
    </message>
    <message>
        <source>werdykt</source>
        <translation>verdict</translation>
    </message>
    <message>
        <source>zasada</source>
        <extracomment>English: rule / the study&apos;s choice / tests left out</extracomment>
        <translation>rule</translation>
    </message>
    <message>
        <source>w badaniu</source>
        <translation>in the study</translation>
    </message>
    <message>
        <source>pominięte testy</source>
        <translation>tests left out</translation>
    </message>
    <message>
        <source>odrzucony plik</source>
        <extracomment>English: file rejected / reason</extracomment>
        <translation>file rejected</translation>
    </message>
    <message>
        <source>powód</source>
        <translation>reason</translation>
    </message>
    <message>
        <source>Badanie</source>
        <extracomment>The report workbook&apos;s sheets. English: Study / Thresholds / Listeners / Rejected</extracomment>
        <translation>Study</translation>
    </message>
    <message>
        <source>Progi</source>
        <translation>Thresholds</translation>
    </message>
    <message>
        <source>Słuchacze</source>
        <translation>Listeners</translation>
    </message>
    <message>
        <source>Odrzucone</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>szukanie progu</source>
        <translation>threshold search</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A share in whole percent. English: %1%</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>badanie %1: słuchaczy: %2, prób: %3, odrzuconych plików: %4</source>
        <extracomment>The report&apos;s first line, read by programs: keep its form. English: study %1: %2 listeners, %3 trials, %4 files rejected</extracomment>
        <translation>study %1: %2 listeners, %3 trials, %4 files rejected</translation>
    </message>
    <message>
        <source>Żaden test słuchacza nie został zebrany.</source>
        <extracomment>English: No listener&apos;s test is pooled.</extracomment>
        <translation>No listener&apos;s test was gathered.</translation>
    </message>
    <message>
        <source>Więcej słuchaczy, niż dałoby samo zgadywanie, wykazało różnicę do %1 kb/s (%2).</source>
        <extracomment>English: More listeners than guessing alone would give showed a difference up to %1 kb/s (%2).</extracomment>
        <translation>More listeners than guessing alone would give showed a difference up to %1 kb/s (%2).</translation>
    </message>
    <message>
        <source>Przy żadnej jakości różnicy nie wykazało więcej słuchaczy, niż dałoby samo zgadywanie (%1).</source>
        <extracomment>English: At no quality did more listeners show a difference than guessing alone would give (%1).</extracomment>
        <translation>At no quality did more listeners show a difference than guessing alone would give (%1).</translation>
    </message>
    <message>
        <source>Także kontrolę FLAC wykazano częściej, niż daje zgadywanie: pliki albo odtwarzanie dają wskazówkę inną niż kompresja.</source>
        <extracomment>English: The FLAC control too was shown more often than guessing gives: the study&apos;s files or playback give a cue besides the compression.</extracomment>
        <translation>The FLAC control too was shown more often than guessing gives: the study&apos;s files or playback give a cue besides the compression.</translation>
    </message>
    <message>
        <source>nie jest plikiem wyników albo jest uszkodzony</source>
        <extracomment>English: not a results file, or a damaged one</extracomment>
        <translation>not a results file, or a damaged one</translation>
    </message>
    <message>
        <source>test spoza badania</source>
        <extracomment>English: a test outside any study</extracomment>
        <translation>a test outside any study</translation>
    </message>
    <message>
        <source>test innego badania</source>
        <extracomment>English: another study&apos;s test</extracomment>
        <translation>another study&apos;s test</translation>
    </message>
    <message>
        <source>test o innych ustawieniach</source>
        <extracomment>English: taken with other settings</extracomment>
        <translation>a test with other settings</translation>
    </message>
    <message>
        <source>test z innych plików niż pliki badania</source>
        <extracomment>English: played from other files than the study&apos;s</extracomment>
        <translation>a test of other files than the study&apos;s</translation>
    </message>
    <message>
        <source>drugi plik tego samego testu (liczony raz)</source>
        <extracomment>English: a second file of the same test (counted once)</extracomment>
        <translation>a second file of the same test (counted once)</translation>
    </message>
    <message>
        <source>kolejny test tego samego pseudonimu (liczy się pierwszy)</source>
        <extracomment>English: a later test under the same pseudonym (the first one counts)</extracomment>
        <translation>a later test under the same pseudonym (the first one counts)</translation>
    </message>
    <message>
        <source>przerwany</source>
        <extracomment>English: interrupted</extracomment>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>bez dźwięku</source>
        <extracomment>English: played without sound</extracomment>
        <translation>played without sound</translation>
    </message>
    <message>
        <source>zestaw z plikami dającymi wskazówkę</source>
        <extracomment>English: a set whose files give a cue</extracomment>
        <translation>a set whose files give a cue</translation>
    </message>
    <message>
        <source>wykluczane</source>
        <extracomment>Whether a study leaves such tests out. English: excluded / counted</extracomment>
        <translation>excluded</translation>
    </message>
    <message>
        <source>liczone</source>
        <translation>counted</translation>
    </message>
    <message>
        <source>nic</source>
        <extracomment>No class shown. English: none</extracomment>
        <translation>none</translation>
    </message>
    <message>
        <source>brak werdyktu</source>
        <extracomment>English: no verdict</extracomment>
        <translation>no verdict</translation>
    </message>
    <message>
        <source>%1 (%2–%3)</source>
        <extracomment>The pooled share right and its 95 % interval. English: %1 (%2–%3)</extracomment>
        <translation>%1 (%2–%3)</translation>
    </message>
    <message>
        <source>więcej niż zgadywanie</source>
        <extracomment>English: more than guessing / not more than guessing</extracomment>
        <translation>more than guessing</translation>
    </message>
    <message>
        <source>nie więcej niż zgadywanie</source>
        <translation>not more than guessing</translation>
    </message>
    <message>
        <source>Szukanie progu bierze tyle prób, ile wymagają odpowiedzi, więc jego liczby nie są łączone: każdy słuchacz wchodzi tym, co wykazało jego własne szukanie.</source>
        <extracomment>English: A threshold search takes as many trials as its answers call for, so its counts are not pooled: each listener enters by what their own search showed.</extracomment>
        <translation>A threshold search takes as many trials as its answers call for, so its counts are not pooled: each listener enters by what their own search showed.</translation>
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
    <message>
        <source>%1 z %2 trafnych, przerwano przed rozstrzygnięciem planu</source>
        <extracomment>English: %1 of %2 right, stopped before the plan decided</extracomment>
        <translation>%1 of %2 right, stopped before the plan decided</translation>
    </message>
    <message>
        <source>Samo zgadywanie daje tyle trafień rzadziej niż raz na 20 testów: to może być szczęście albo wskazówka niezwiązana z kompresją, więc cały wynik budzi wątpliwości.</source>
        <extracomment>English: Guessing alone gives this many right answers less often than once in 20 tests: it may be luck, or a clue that has nothing to do with compression, so the whole result is in doubt.</extracomment>
        <translation>Guessing alone gives this many right answers less often than once in 20 tests: it may be luck, or a clue that has nothing to do with compression, so the whole result is in doubt.</translation>
    </message>
    <message>
        <source>Nie badano: test przerwano, zanim doszedł do tej jakości.</source>
        <extracomment>English: Not tested: the test was stopped before it came to this class.</extracomment>
        <translation>Not tested: the test was stopped before it came to this class.</translation>
    </message>
    <message>
        <source>Sam ten wynik wskazywałby różnicę słyszalną, ale przy niższej jakości różnicy nie wykazano: może to być szczęście %1. Rozstrzygnie to więcej prób na każdą jakość.</source>
        <extracomment>%1 is the second half of an either–or. English: On its own this score would show an audible difference, but at a lower bit rate no difference was shown: this may be luck %1. More trials per class will settle it.</extracomment>
        <translation>On its own this score would show an audible difference, but at a lower bit rate no difference was shown: this may be luck %1. More trials per class will settle it.</translation>
    </message>
    <message>
        <source>Nie wykazano różnicy: na tej jakości wyszukiwanie progu się zakończyło. Jego plan wykazuje różnicę tylko przy p najwyżej %1.</source>
        <extracomment>English: Difference not shown: the threshold search ended at this bit rate. Its plan shows a difference only at p of at most %1.</extracomment>
        <translation>Difference not shown: the threshold search ended at this bit rate. Its plan shows a difference only at p of at most %1.</translation>
    </message>
    <message>
        <source>Nie wykazano różnicy. Powyżej %1, gdzie jej nie wykazano, ten test nie wskazuje już żadnej jakości, więc nie wykazałby jej tu żaden wynik.</source>
        <extracomment>English: Difference not shown. Above %1, where none was shown, this test claims no bit rate, so no score here would have shown it.</extracomment>
        <translation>Difference not shown. Above %1, where none was shown, this test claims no bit rate, so no score here would have shown it.</translation>
    </message>
    <message>
        <source>Uwaga: w próbach FLAC, identycznych z oryginałem, trafiałeś(aś) tak często, jak samo zgadywanie trafia rzadziej niż raz na 20 testów – to może być szczęście albo wskazówka niezwiązana z kompresją. Warto powtórzyć test.</source>
        <extracomment>English: Note: in the FLAC trials, identical to the original, you were right as often as guessing alone manages in fewer than one test in 20 – it may be luck, or a clue that has nothing to do with compression. Worth taking the test again.</extracomment>
        <translation>Note: in the FLAC trials, identical to the original, you were right as often as guessing alone manages in fewer than one test in 20 – it may be luck, or a clue that has nothing to do with compression. Worth taking the test again.</translation>
    </message>
    <message>
        <source>Dobry wynik przy %1 może być przypadkiem; %2</source>
        <extracomment>%2 ends the sentence. English: A good score at %1 may be chance; %2</extracomment>
        <translation>A good score at %1 may be chance; %2</translation>
    </message>
    <message>
        <source>Różnicę względem oryginału słyszysz wiarygodnie we wszystkich plikach %2, aż do %1 włącznie.</source>
        <extracomment>%2: the codec. English: You reliably hear the difference from the original in every %2 file, up to and including %1.</extracomment>
        <translation>You reliably hear the difference from the original in every %2 file, up to and including %1.</translation>
    </message>
    <message>
        <source> (najwyższe p tej i niższych jakości)</source>
        <extracomment>After a p: the one that decides a good score not claimed. English: (the highest p of this and the lower qualities)</extracomment>
        <translation> (the highest p of this and the lower qualities)</translation>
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
    <message>
        <source>banner.svg</source>
        <extracomment>The About window&apos;s picture, with &quot;Hearing Test&quot; under the name. English: banner_en.svg</extracomment>
        <translation>banner_en.svg</translation>
    </message>
    <message>
        <source>GG:</source>
        <extracomment>Gadu-Gadu, the Polish instant messenger, and its number. English: Gadu-Gadu:</extracomment>
        <translation>Gadu-Gadu:</translation>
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
    <message>
        <source>od %1 do %2 s</source>
        <extracomment>English: from %1 to %2 s</extracomment>
        <translation>from %1 to %2 s</translation>
    </message>
    <message>
        <source>Miejsce odtwarzanego fragmentu</source>
        <extracomment>English: Position in the excerpt playing</extracomment>
        <translation>Position in the excerpt playing</translation>
    </message>
    <message>
        <source>Zestaw będzie trwał %1 s: nagranie kończy się %1 s po początku fragmentu.</source>
        <extracomment>English: The set will last %1 s: the recording ends %1 s after the excerpt&apos;s start.</extracomment>
        <translation>The set will last %1 s: the recording ends %1 s after the excerpt&apos;s start.</translation>
    </message>
    <message>
        <source>Zestaw będzie trwał %1 s.</source>
        <extracomment>English: The set will last %1 s.</extracomment>
        <translation>The set will last %1 s.</translation>
    </message>
    <message>
        <source>%1 z %2 s</source>
        <extracomment>English: %1 of %2 s</extracomment>
        <translation>%1 of %2 s</translation>
    </message>
    <message>
        <source>Kodeki:</source>
        <extracomment>English: Codecs:</extracomment>
        <translation>Codecs:</translation>
    </message>
</context>
<context>
    <name>tonarik::app::ButtonBar</name>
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
        <extracomment>English: Close / Click to leave the program (Ctrl+Q)</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>O programie (F1)</source>
        <translation>About the program (F1)</translation>
    </message>
    <message>
        <source>Kliknij, aby zmienić ustawienia testu (Alt+←)</source>
        <extracomment>English: Click to change the test&apos;s settings (Alt+Left)</extracomment>
        <translation>Click to change the test&apos;s settings (Alt+Left)</translation>
    </message>
    <message>
        <source>Kliknij, aby wyjść z programu (Ctrl+Q)</source>
        <translation>Click to leave the program (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Badania: weź udział, przygotuj, zbierz wyniki (Alt+B)</source>
        <extracomment>English: Studies: take one, make one, gather its results (Alt+B)</extracomment>
        <translation>Studies: take part, make one, gather the results (Alt+B)</translation>
    </message>
    <message>
        <source>Otwórz badanie…</source>
        <extracomment>The studies&apos; menu. English: Open study… / New study… / Gather study results…</extracomment>
        <translation>Open study…</translation>
    </message>
    <message>
        <source>Nowe badanie…</source>
        <translation>New study…</translation>
    </message>
    <message>
        <source>Zbierz wyniki badania…</source>
        <translation>Gather study results…</translation>
    </message>
</context>
<context>
    <name>tonarik::app::ComparisonPanel</name>
    <message>
        <source>Oryginał</source>
        <extracomment>English: Original</extracomment>
        <translation>Original</translation>
    </message>
    <message>
        <source>0, 1, 2: oryginał, A, B · spacja: pauza · [ ]: pętla od / do tego miejsca · ← →: przesuń · Backspace: cały fragment</source>
        <extracomment>English: 0, 1, 2: original, A, B · Space: pause · [ ]: loop from / to here · ← →: move · Backspace: the whole excerpt</extracomment>
        <translation>0, 1, 2: original, A, B · Space: pause · [ ]: loop from / to here · ← →: move · Backspace: the whole excerpt</translation>
    </message>
    <message>
        <source>%1 s z %2 s · pętla %3–%4 s</source>
        <extracomment>English: %1 s of %2 s · loop %3–%4 s</extracomment>
        <translation>%1 s of %2 s · loop %3–%4 s</translation>
    </message>
    <message>
        <source> · wstrzymane</source>
        <extracomment>English: · paused</extracomment>
        <translation> · paused</translation>
    </message>
</context>
<context>
    <name>tonarik::app::ExcerptPreview</name>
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
        <translation>Method</translation>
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
        <extracomment>English: Remove the test of %1? Its results file is deleted for good, and with it the evidence of its answers: they no longer count towards what all your tests show.</extracomment>
        <translation>Remove the test?</translation>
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
        <extracomment>English: Date / Trials / Time [s] / How (the way the test was taken) / Shown up to / Recordings</extracomment>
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
        <translation>Error</translation>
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
    <message>
        <source>Wczytywanie zapisanych testów…</source>
        <extracomment>English: Reading the kept tests…</extracomment>
        <translation>Reading the kept tests…</translation>
    </message>
    <message>
        <source>%1 z %2</source>
        <extracomment>English: %1 of %2</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Próby, na które odpowiedziano w teście</source>
        <extracomment>English: The trials answered in the test</extracomment>
        <translation>The trials answered in the test</translation>
    </message>
    <message>
        <source>odrzucony</source>
        <extracomment>In the list&apos;s &quot;Shown up to&quot; column. English: discarded</extracomment>
        <translation>discarded</translation>
    </message>
    <message>
        <source>Wykazane do</source>
        <translation>Shown up to</translation>
    </message>
    <message>
        <source>Test odrzucony: nie jest wynikiem; jego odpowiedzi (%1) liczą się do tego, co wykazały wszystkie Twoje testy.</source>
        <extracomment>English: A discarded test: not a result; its %1 answers count towards what all your tests show.</extracomment>
        <translation>A discarded test: not a result; its answers (%1) count towards what all your tests show.</translation>
    </message>
    <message>
        <source>Usunąć test z %1? Jego plik wyników zostanie usunięty na zawsze, a z nim dowód jego odpowiedzi: przestaną się liczyć do tego, co wykazały wszystkie Twoje testy.</source>
        <translation>Remove the test of %1? Its results file is deleted for good, and with it the evidence of its answers: they no longer count towards what all your tests show.</translation>
    </message>
</context>
<context>
    <name>tonarik::app::ListeningCheckDialog</name>
    <message>
        <source>Sprawdź odsłuch</source>
        <extracomment>English: Check listening</extracomment>
        <translation>Check headphones</translation>
    </message>
    <message>
        <source>Najpierw w obu uszach gra najgłośniejsza sekunda nagrania: ustaw teraz wygodną głośność i nie zmieniaj jej przez cały test. Potem posłuchaj jej w każdym uchu osobno: klawisz L albo przycisk – lewe ucho, klawisz P – prawe.</source>
        <extracomment>English: First the loudest second of the recording plays in both ears: set a comfortable level now and leave it as it is for the whole test. Then play it in each ear alone: key L or the button for the left ear, key R for the right.</extracomment>
        <translation>First the loudest second of the recording plays in both ears: set a comfortable level now and leave it as it is for the whole test. Then play it in each ear alone: key L or the button for the left ear, key R for the right.</translation>
    </message>
    <message>
        <source>Oba uszy (spacja)</source>
        <extracomment>English: Both ears (Space)</extracomment>
        <translation>Both ears (Space)</translation>
    </message>
    <message>
        <source>Lewe ucho (L)</source>
        <extracomment>English: Left ear (L)</extracomment>
        <translation>Left ear (L)</translation>
    </message>
    <message>
        <source>Prawe ucho (P)</source>
        <extracomment>English: Right ear (R)</extracomment>
        <translation>Right ear (R)</translation>
    </message>
    <message>
        <source>Wczytywanie nagrania…</source>
        <extracomment>English: Reading the recording…</extracomment>
        <translation>Reading the recording…</translation>
    </message>
    <message>
        <source>Z jednej strony cisza: sprawdź wtyczkę słuchawek i balans w ustawieniach dźwięku systemu. Dźwięk lewego ucha słychać po prawej: słuchawki są założone odwrotnie; strona oznaczona L idzie na lewe ucho.</source>
        <extracomment>English: A side silent: check the headphones&apos; plug and the balance in the system&apos;s sound settings. The left ear&apos;s sound heard on the right: the headphones are the wrong way round; the side marked L goes on the left ear.</extracomment>
        <translation>If one side is silent, check the headphones&apos; plug and the balance in the system&apos;s sound settings. If you hear the left ear&apos;s sound on the right, the headphones are on the wrong way round: the side marked L goes on your left ear.</translation>
    </message>
    <message>
        <source>Zabrakło pamięci na odczyt nagrania.</source>
        <extracomment>English: Not enough memory to read the recording.</extracomment>
        <translation>Not enough memory to read the recording.</translation>
    </message>
    <message>
        <source>Nie udało się odtworzyć fragmentu.</source>
        <extracomment>English: The passage could not be played.</extracomment>
        <translation>The passage could not be played.</translation>
    </message>
    <message>
        <source>Nic nie gra. Odtwórz jeszcze raz: spacja, L albo P.</source>
        <extracomment>English: Nothing is playing. Play again with Space, L or R.</extracomment>
        <translation>Nothing is playing. Play again with Space, L or R.</translation>
    </message>
    <message>
        <source>Gra: oba uszy</source>
        <extracomment>English: Playing: both ears</extracomment>
        <translation>Playing: both ears</translation>
    </message>
    <message>
        <source>Gra: tylko LEWE ucho</source>
        <extracomment>English: Playing: the LEFT ear only</extracomment>
        <translation>Playing: the LEFT ear only</translation>
    </message>
    <message>
        <source>Gra: tylko PRAWE ucho</source>
        <extracomment>English: Playing: the RIGHT ear only</extracomment>
        <translation>Playing: the RIGHT ear only</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>The key for the left ear. English: L</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The key for the right ear. English: R</extracomment>
        <translation>R</translation>
    </message>
</context>
<context>
    <name>tonarik::app::LoopStrip</name>
    <message>
        <source>Przeciągnij, aby wybrać fragment w pętli; kliknij, aby grać od tego miejsca</source>
        <extracomment>English: Drag to choose the passage that loops; click to play from there</extracomment>
        <translation>Drag to choose the passage that loops; click to play from there</translation>
    </message>
</context>
<context>
    <name>tonarik::app::NewStudyDialog</name>
    <message>
        <source>szukanie progu</source>
        <extracomment>English: threshold search / fixed test</extracomment>
        <translation>threshold search</translation>
    </message>
    <message>
        <source>test stały</source>
        <translation>fixed test</translation>
    </message>
    <message>
        <source>%1, porównanie swobodne</source>
        <extracomment>English: %1, free comparison</extracomment>
        <translation>%1, free comparison</translation>
    </message>
    <message>
        <source>Test z ustawień na stronie: %1, najwyżej %2 prób na jakość, %3 s próbki, %4.</source>
        <extracomment>English: The test as the settings page sets it: %1, %2 trials per quality at most / per quality, %3 s a sample, %4.</extracomment>
        <translation>The test as the settings page sets it: %1, at most %2 trials per quality, %3 s a sample, %4.</translation>
    </message>
    <message>
        <source>Test z ustawień na stronie: %1, %2 prób na jakość, %3 s próbki, %4.</source>
        <translation>The test as the settings page sets it: %1, %2 trials per quality, %3 s a sample, %4.</translation>
    </message>
    <message>
        <source>Nowe badanie</source>
        <extracomment>English: New study</extracomment>
        <translation>New study</translation>
    </message>
    <message>
        <source>&amp;Nazwa:</source>
        <extracomment>English: &amp;Name:</extracomment>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Tekst, który słuchacze przeczytają przed testem</source>
        <extracomment>English: The text listeners read before the test</extracomment>
        <translation>The text listeners read before the test</translation>
    </message>
    <message>
        <source>&amp;Tekst:</source>
        <extracomment>English: &amp;Text:</extracomment>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>Zestawy (te, które mają wszystkie klasy kodeka):</source>
        <extracomment>English: Sets (those holding the codec&apos;s every class):</extracomment>
        <translation>Sets (those holding every class of the codec):</translation>
    </message>
    <message>
        <source>Raport pominie testy:</source>
        <extracomment>English: The report leaves out tests:</extracomment>
        <translation>The report will leave out tests:</translation>
    </message>
    <message>
        <source>z ostrzeżeniem FLAC</source>
        <extracomment>English: with a FLAC warning / of a set whose files give a cue / played without sound / interrupted</extracomment>
        <translation>with a FLAC warning</translation>
    </message>
    <message>
        <source>zestawu z plikami dającymi wskazówkę</source>
        <translation>of a set whose files give a cue</translation>
    </message>
    <message>
        <source>odtworzone bez dźwięku</source>
        <translation>played without sound</translation>
    </message>
    <message>
        <source>przerwane</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <extracomment>English: Save… / Cancel</extracomment>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Liczenie skrótów plików zestawów…</source>
        <extracomment>English: Hashing the sets&apos; files…</extracomment>
        <translation>Hashing the sets&apos; files…</translation>
    </message>
    <message>
        <source>BŁĄD !!!</source>
        <extracomment>English: The file %1 could not be saved.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Brak pliku %1 albo nie da się go odczytać, więc badania nie można przygotować.</source>
        <translation>The file %1 is missing or cannot be read, so the study cannot be made.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku %1.</source>
        <translation>The file %1 could not be saved.</translation>
    </message>
    <message>
        <source>Szukanie progu przy mniej niż %1 próbach na jakość nigdy nie wykaże różnicy: ustaw na stronie ustawień co najmniej %1 prób.</source>
        <translation>A threshold search of fewer than %1 trials per quality can never show a difference: set %1 trials or more on the settings page.</translation>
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
    <message>
        <source>sprawdzanie…</source>
        <extracomment>English: checking…</extracomment>
        <translation>checking…</translation>
    </message>
    <message>
        <source>niedopasowany: %1</source>
        <extracomment>%1: the file. English: mismatched: %1</extracomment>
        <translation>mismatched: %1</translation>
    </message>
    <message>
        <source>Dopasowanie</source>
        <extracomment>English: Match (whether the set&apos;s files match its original)</extracomment>
        <translation>Match</translation>
    </message>
    <message>
        <source>dopasowany</source>
        <extracomment>English: matched</extracomment>
        <translation>matched</translation>
    </message>
    <message>
        <source>Niedopasowany: %1. Test wszystkich nagrań pomija ten zestaw; można go testować osobno, wybrany w polu „Nagrania”.</source>
        <extracomment>English: Mismatched: %1. A test of all recordings leaves this set out; it can be tested on its own, chosen under &quot;Recordings&quot;.</extracomment>
        <translation>Mismatched: %1. A test of all recordings leaves this set out; it can be tested on its own, chosen under &quot;Recordings&quot;.</translation>
    </message>
    <message>
        <source>nieczytelny: %1</source>
        <extracomment>%1: the file. English: unreadable: %1</extracomment>
        <translation>unreadable: %1</translation>
    </message>
    <message>
        <source>Plik %1 nie zawiera dźwięku, który program potrafi odczytać: test pomija ten zestaw.</source>
        <extracomment>English: The file %1 holds no sound the program can read: a test leaves this set out.</extracomment>
        <translation>The file %1 holds no sound the program can read: a test leaves this set out.</translation>
    </message>
    <message>
        <source>wyrównany</source>
        <extracomment>English: lined up</extracomment>
        <translation>lined up</translation>
    </message>
    <message>
        <source>Pliki tego zestawu są odtwarzane wyrównane z wav.wav: %1.</source>
        <extracomment>%1: each file and how it plays, e.g. &quot;128.mp3 grany o 25,06 ms wcześniej&quot;. English: This set&apos;s files play lined up with wav.wav: %1.</extracomment>
        <translation>This set&apos;s files play lined up with wav.wav: %1.</translation>
    </message>
</context>
<context>
    <name>tonarik::app::ResultsPage</name>
    <message>
        <source>  Test zakończony - Gratuluję cierpliwości !!!</source>
        <extracomment>English: Test finished - congratulations on your patience !!!</extracomment>
        <translation>  Test finished – well done for your patience!</translation>
    </message>
    <message>
        <source>Poniżej zestawiono wyniki testu. Przedstawiono je jako zestawienie prawidłowych odpowiedzi, udzielonych w obrębie określonej ilości prób dla dźwięków o określonej jakości. 
Krótko mówiąc słuchałeś(aś) dźwięku w jakości CD i odpowiednio skompresowanego pliku MP3 i FLAC w różnej jakości - pliki te porównywane były ze sobą a Twoim zadaniem było wychwycenie różnicy czyli wskazanie dźwięku o lepszej jakości (lub takiej samej gdy program wylosował dwa takie same pliki). W obrębie jednego zestawu dźwięków miałeś(aś) ustawioną przez Ciebie liczbę prób. Im większa liczba prób tym test bardziej wiarygodny ale za razem dłuższy.
Przyjrzyj się zestawieniom, sprawdź jak jakość pliku dźwiękowego wpływa na jakość odbieranej przez Ciebie muzyki, przy jakiej jakości kompresji różnica z oryginałem jest niemal niezauważana.</source>
        <extracomment>English: The test&apos;s results are set out below, as the right answers given within the set number of trials for sounds of each quality. / In short, you listened to CD-quality sound and to MP3 and FLAC files compressed to various qualities; they were compared, and your task was to catch the difference, that is, to point out the sound of better quality (or the same, when the program drew two identical files). Within one set of sounds you had the number of trials you set. The more trials, the more trustworthy the test, and the longer. / Look at the results: see how the quality of a sound file affects the music you hear, and at which compression the difference from the original is all but unnoticed.</extracomment>
        <translation>Below are the test&apos;s results: the right answers in the trials you set for each quality of sound. 
In short, you listened to CD-quality sound against MP3 and FLAC files at various qualities, and your task was to catch the difference: to point out the sound of better quality (or say they are the same when the program drew two identical files). Each quality had the number of trials you set. The more trials, the more trustworthy the test, and the longer.
Look at the results: see how a sound file&apos;s quality affects the music you hear, and at which compression the difference from the original becomes hard to notice.</translation>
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
    <message>
        <source>Zapisano w pliku %1</source>
        <extracomment>English: Saved to %1</extracomment>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>Poniżej zestawiono wyniki wyszukiwania progu: dla każdej jakości prawidłowe odpowiedzi z prób, które dało jej wyszukiwanie – tylu, ilu trzeba było do rozstrzygnięcia. Zaczęło od 32 kb/s i skończyło na pierwszej jakości, przy której różnicy nie wykazano; wyższych jakości nie badano.
Przyjrzyj się zestawieniom, sprawdź, od jakiej kompresji różnica z oryginałem jest niemal niezauważana.</source>
        <extracomment>English: Below are the results of the threshold search: for each quality, the right answers among the trials the search gave it, as many as it took to decide. It began at 32 kb/s and ended at the first quality where no difference was shown; the qualities above it were not tested. / Look at the results: see from which compression on the difference from the original is all but unnoticed.</extracomment>
        <translation>Below are the results of the threshold search: for each quality, the right answers among the trials the search gave it, as many as it took to decide. It began at 32 kb/s and ended at the first quality where no difference was shown; the qualities above it were not tested.
Look at the results: see at which compression the difference from the original becomes hard to notice.</translation>
    </message>
    <message>
        <source>Ten test przerwano przed końcem. Poniżej zestawiono odpowiedzi udzielone do tej chwili, jakość po jakości; niepełny test niczego nie rozstrzyga, więc żadnej jakości nie oceniono. Aby poznać wynik, przeprowadź test do końca.</source>
        <extracomment>English: This test was interrupted before its end. Below are the answers given until then, quality by quality; an incomplete test settles nothing, so no quality is judged. Take the test again to the end for a verdict.</extracomment>
        <translation>This test was interrupted before its end. Below are the answers given until then, quality by quality; an incomplete test settles nothing, so no quality is judged. Take the test again to the end for a verdict.</translation>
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
        <translation> Most trials per quality: </translation>
    </message>
    <message>
        <source>wszystkie</source>
        <extracomment>English: all</extracomment>
        <translation>all</translation>
    </message>
    <message>
        <source> Liczba prób dla jednej próbki: </source>
        <extracomment>English: Trials for one sample:</extracomment>
        <translation> Trials per quality: </translation>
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
    <message>
        <source>Przełączaj &amp;swobodnie</source>
        <extracomment>English: &amp;Switch freely</extracomment>
        <translation>&amp;Switch freely</translation>
    </message>
    <message>
        <source>Każda próba staje się porównaniem: oryginał, A i B grają w tym samym miejscu utworu, a Ty przełączasz je i zapętlasz fragment, jak chcesz, zanim odpowiesz. (Alt+S)</source>
        <extracomment>English: Each trial becomes a comparison: the original, A and B play at the same moment of the music, and you switch between them and loop a passage as you like before you answer. (Alt+S)</extracomment>
        <translation>Each trial becomes a comparison: the original, A and B play at the same moment of the music, and you switch between them and loop a passage as you like before you answer. (Alt+S)</translation>
    </message>
    <message>
        <source>Przy przełączaniu swobodnym to długość fragmentu, który każda próba odtwarza w pętli: oryginał, A i B grają w tym samym jego miejscu; klawisze 0, 1 i 2 przełączają między nimi, spacja wstrzymuje, a [ i ] zawężają pętlę.
Powtórki nie mają tu zastosowania: każdej próbki słuchasz, jak długo chcesz.</source>
        <extracomment>English: With free switching this is the length of the passage each trial loops: the original, A and B play at the same moment of it; keys 0, 1 and 2 switch between them, Space pauses, [ and ] narrow the loop. Replays do not apply: you hear each one as long as you like.</extracomment>
        <translation>With free switching this is the length of the passage each trial loops: the original, A and B play at the same moment of it; keys 0, 1 and 2 switch between them, Space pauses, [ and ] narrow the loop.
Replays do not apply: you hear each one as long as you like.</translation>
    </message>
    <message>
        <source> Liczba prób (każda trwa tyle, ile porównujesz): </source>
        <extracomment>English: Number of trials (each takes as long as you compare):</extracomment>
        <translation> Number of trials (each takes as long as you compare): </translation>
    </message>
    <message>
        <source>Tonarik - Test słuchu to program dzięki któremu dowiesz się jak czuły jest Twój słuch i przy jakiej jakości (bitrate) plików dźwiękowych (np. mp3) nie usłyszysz różnicy między oryginałem a próbką.
Długość próbek i ilość prób w obrębie jednej próbki (jakości) można odpowiednio zmieniać.
Do programu można też w bardzo łatwy sposób dodawać własne próbki - pliki dźwiękowe: przyciskiem „Dodaj nagranie…” na dole okna.
Program porównuję oryginał (zapisany jako WAV) z plikami MP3 w jakości 32, 64, 96, 128, 160, 192, 224, 256, 320kb/s i typem FLAC.</source>
        <extracomment>English: Tonarik - Hearing Test tells you how sensitive your hearing is and from which quality (bit rate) of sound files (such as MP3) on you no longer hear a difference between the original and the sample. / The length of the samples and the number of trials within one sample (quality) can be changed. / You can also add your own samples (sound files) very easily: with the &quot;Add recording…&quot; button at the bottom of the window. / The program compares the original (stored as WAV) with MP3 files at 32, 64, 96, 128, 160, 192, 224, 256 and 320 kb/s and with FLAC.</extracomment>
        <translation>Tonarik - Hearing Test tells you how sensitive your hearing is and at which quality (bit rate) of sound files (such as MP3) you stop hearing a difference between the original and the sample.
You can change how long the samples are and how many trials each sample (quality) gets.
You can also add your own samples (sound files) very easily: with the “Add recording…” button at the bottom of the window.
The program compares the original (stored as WAV) with MP3 files at 32, 64, 96, 128, 160, 192, 224, 256 and 320 kb/s and with FLAC.</translation>
    </message>
    <message>
        <source>Wyszukiwanie progu sprawdza każdą jakość tylko tak długo, jak trzeba: zaczyna od 32 kb/s, przechodzi wyżej, gdy wykażesz różnicę, i kończy na pierwszej jakości, przy której jej nie wykazano. Suwak ustala najwięcej prób dla jednej jakości; zalecane jest 20.
Im więcej prób dopuścisz, tym pewniej wyszukiwanie rozstrzygnie każdą jakość.</source>
        <extracomment>English: The threshold search tests each quality only as long as it must: it starts at 32 kb/s, moves up once you have shown the difference, and ends at the first quality where it was not shown. The slider sets the most trials one quality may take; 20 are recommended. / The more trials you allow, the more surely each quality is decided.</extracomment>
        <translation>The threshold search tests each quality only as long as it must: it starts at 32 kb/s, moves up once you have shown the difference, and ends at the first quality where it was not shown. The slider sets the most trials one quality may take; 20 are recommended.
The more trials you allow, the more surely each quality is decided.</translation>
    </message>
    <message>
        <source>W&amp;yjście:</source>
        <extracomment>English: Output:</extracomment>
        <translation>Output:</translation>
    </message>
    <message>
        <source>Wyjście dźwięku, przez które gra test: domyślne w systemie albo wybrane urządzenie. Program je zapamięta; w trakcie testu nie można go zmienić. (Alt+Y)</source>
        <extracomment>English: The sound output the test plays through: the system&apos;s default, or a device by name. Remembered for the next time; it cannot change during a test. (Alt+Y)</extracomment>
        <translation>The sound output the test plays through: the system&apos;s default, or a device by name. Remembered for the next time; it cannot change during a test. (Alt+Y)</translation>
    </message>
    <message>
        <source>domyślne w systemie</source>
        <extracomment>English: system default</extracomment>
        <translation>system default</translation>
    </message>
    <message>
        <source>Sprawdź odsłuch…</source>
        <extracomment>English: Check listening…</extracomment>
        <translation>Check headphones…</translation>
    </message>
    <message>
        <source>Odtwarza przez to wyjście najgłośniejszą sekundę wybranego nagrania, by ustawić głośność, a potem osobno w lewym i w prawym uchu.</source>
        <extracomment>English: Plays the loudest second of the chosen recording through this output, to set the level, then in the left and the right ear alone.</extracomment>
        <translation>Plays the loudest second of the chosen recording through this output, to set the level, then in the left and the right ear alone.</translation>
    </message>
    <message>
        <source>&amp;Kodek:</source>
        <extracomment>English: &amp;Codec:</extracomment>
        <translation>&amp;Codec:</translation>
    </message>
    <message>
        <source>Kodek, który test porównuje z oryginałem, na jego własnej drabinie przepływności: tylko kodeki, których wszystkie klasy ma któryś zestaw. (Alt+K)</source>
        <extracomment>English: The codec the test compares with the original, along its own ladder of bit rates: only the codecs whose every class some set holds. (Alt+K)</extracomment>
        <translation>The codec the test compares with the original, along its own ladder of bit rates: only the codecs whose every class some set holds. (Alt+C)</translation>
    </message>
    <message>
        <source>Program sam szuka najwyższej jakości, przy której test wykaże różnicę: każdą jakość sprawdza tylko tak długo, jak trzeba (najwyżej tyle prób, ile ustawiono wyżej), i kończy na pierwszej, przy której różnicy nie wykazano. Zalecane: 20 prób. (Alt+P)</source>
        <extracomment>English: The program looks for the highest quality at which the test shows a difference: it checks each quality only as long as it must (at most the trials set above) and stops at the first one where no difference is shown. Recommended: 20 trials. (Alt+P)</extracomment>
        <translation>The program looks for the highest quality at which the test shows a difference: it tests each quality only as long as it must (at most the trials set above) and ends at the first one where no difference was shown. Recommended: 20 trials. (Alt+P)</translation>
    </message>
</context>
<context>
    <name>tonarik::app::StudyReportDialog</name>
    <message>
        <source>Wyniki badania: %1</source>
        <extracomment>English: Study results: %1</extracomment>
        <translation>Study results: %1</translation>
    </message>
    <message>
        <source>Zbieranie wyników słuchaczy…</source>
        <extracomment>English: Gathering the listeners&apos; results…</extracomment>
        <translation>Gathering the listeners&apos; results…</translation>
    </message>
    <message>
        <source>trafne (95 %)</source>
        <translation>right (95%)</translation>
    </message>
    <message>
        <source>Klasy</source>
        <extracomment>The report&apos;s tabs. English: Classes / Thresholds / Listeners / Rejected files</extracomment>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Progi</source>
        <translation>Thresholds</translation>
    </message>
    <message>
        <source>Słuchacze</source>
        <translation>Listeners</translation>
    </message>
    <message>
        <source>Odrzucone pliki</source>
        <translation>Rejected files</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <extracomment>English: Save… / Close</extracomment>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 z %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>BŁĄD !!!</source>
        <extracomment>English: The file %1 could not be saved.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku %1.</source>
        <translation>The file %1 could not be saved.</translation>
    </message>
    <message>
        <source>Zapisz raport</source>
        <extracomment>English: Save the report</extracomment>
        <translation>Save the report</translation>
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
        <extracomment>English: Interrupted test</extracomment>
        <translation>Interrupted test</translation>
    </message>
    <message>
        <source>Test rozpoczęty %1 został przerwany po %2 prób.
Kontynuować go od próby %3?</source>
        <extracomment>English: The test started on %1 was interrupted after %2 trials. / Continue it from trial %3?</extracomment>
        <translation>The test started on %1 was interrupted after %2 trials.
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
        <extracomment>English: Discard the interrupted test? It will not be shown as a result, but its answers (%1) stay in the history as evidence: they count towards what all your tests show.</extracomment>
        <translation>Discard the interrupted test?</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <extracomment>English: Cancel</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Testuj z tym nagraniem</source>
        <translation>Test with this recording</translation>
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
English: The discarded test could not be kept among the discarded in the folder %1; it will be offered again.
----------
English: The test&apos;s results could not be kept in the folder %1. They are shown below, but will not be remembered.
----------
English: The file %1 could not be saved.
----------
English: The file %1 is not a study this program can hold a test to.
----------
English: The file %1 is not a study file.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Plik konfiguracyjny nie istnieje !!!
Program zostanie zamknięty !!!</source>
        <translation>The configuration file does not exist.
The program will close.</translation>
    </message>
    <message>
        <source>Nie ma próbek !!!</source>
        <translation>There are no samples.</translation>
    </message>
    <message>
        <source>UWAGA !!!</source>
        <extracomment>English: WARNING !!! / I cannot find a sound device (sound card). Check that everything is installed properly !!!
----------
English: The set “%1” is left out of this test: its file %2 holds no sound the program can read.
----------
English: The answers cannot be written to the folder %1 (the disk is full or read-only). The test goes on, but if it is interrupted its answers will be lost.</extracomment>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Nie mogę odnaleźć urządzenia do przetwarzania dźwięku (karty dźwiękowej). Sprawdź czy wszystko jest poprawnie zainstalowane !!!</source>
        <translation>No sound device (sound card) was found. Check that everything is installed properly.</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <source>Pliki niezbędne do przeprowadzenia testu na tym poziomie nie istnieją, test został przerwany !!!</source>
        <translation>The files needed to test at this level are missing; the test has been stopped.</translation>
    </message>
    <message>
        <source>Brak odpowiednich plików dla tej próby !!!</source>
        <translation>The files for this trial are missing.</translation>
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
    <message>
        <source>zwykle %1–%2, najwyżej %3</source>
        <extracomment>English: typically %1–%2, at most %3</extracomment>
        <translation>typically %1–%2, at most %3</translation>
    </message>
    <message>
        <source>Połowa wyszukiwań trwa najwyżej %1 u słuchacza, który nie słyszy różnicy, i najwyżej %2 u słyszącego ją do 192 kb/s (trafnie w 95% prób). Żadne nie trwa dłużej niż %3.</source>
        <extracomment>English: Half of all searches take at most %1 for a listener who hears no difference, and at most %2 for one who hears it up to 192 kb/s (right in 95% of trials there). No search takes longer than %3.</extracomment>
        <translation>Half of all searches take at most %1 for a listener who hears no difference, and at most %2 for one who hears it up to 192 kb/s (right in 95% of trials there). No search takes longer than %3.</translation>
    </message>
    <message>
        <source>Wierszy jego pliku, których nie dało się odczytać: %1. Plik w pierwotnej postaci zachowano w %2.</source>
        <extracomment>English: Lines of its file that could not be read: %1. The file is kept as it was in %2.</extracomment>
        <translation>Lines of its file that could not be read: %1. The file is kept as it was in %2.</translation>
    </message>
    <message>
        <source>Z pliku przerwanego testu nie dało się odczytać żadnej odpowiedzi; plik w pierwotnej postaci zachowano w %1.</source>
        <extracomment>English: No test could be read from the file of an interrupted test; it is kept as it was in %1.</extracomment>
        <translation>No test could be read from the file of an interrupted test; it is kept as it was in %1.</translation>
    </message>
    <message>
        <source>W %1 czeka przerwany test, ale nie można go teraz kontynuować: w jego folderze nie da się teraz nic zapisać (pełny dysk albo tylko do odczytu?).</source>
        <extracomment>English: An interrupted test waits in %1, but it cannot be continued now: nothing can be written in its folder (a full disk, or one open only for reading?).</extracomment>
        <translation>An interrupted test waits in %1, but it cannot be continued now: nothing can be written in its folder (a full disk, or one open only for reading?).</translation>
    </message>
    <message>
        <source>Przerwany test %1 jest zablokowany, ale nie da się potwierdzić, że blokadę trzyma działający program (blokada jest nieczytelna albo wskazuje inny komputer lub program, którego nie da się sprawdzić). Jeśli żaden inny Tonarik nie prowadzi teraz tego testu, możesz go przejąć.</source>
        <extracomment>English: The interrupted test %1 is locked, but no running program can be confirmed to hold the lock (it does not read, or names another computer or a program that cannot be checked). If no other Tonarik is running this test now, you can take it over.</extracomment>
        <translation>The interrupted test %1 is locked, but no running program can be confirmed to hold the lock (it does not read, or names another computer or a program that cannot be checked). If no other Tonarik is running this test now, you can take it over.</translation>
    </message>
    <message>
        <source>Przejmij</source>
        <extracomment>English: Take over / Leave it</extracomment>
        <translation>Take over</translation>
    </message>
    <message>
        <source>Zostaw</source>
        <translation>Leave it</translation>
    </message>
    <message>
        <source>Test %1 wciąż trzyma działający program: zostawiono go jemu.</source>
        <extracomment>English: The test %1 is still held by a running program: it was left to it.</extracomment>
        <translation>The test %1 is still held by a running program: it was left to it.</translation>
    </message>
    <message>
        <source>%1 prób</source>
        <extracomment>English: %1 trials</extracomment>
        <translation>%1 trials</translation>
    </message>
    <message>
        <source>prób: zwykle %1–%2, najwyżej %3</source>
        <extracomment>English: trials: typically %1–%2, at most %3</extracomment>
        <translation>trials: typically %1–%2, at most %3</translation>
    </message>
    <message>
        <source>Połowa wyszukiwań kończy się najwyżej po %1 próbach u słuchacza, który nie słyszy różnicy, i najwyżej po %2 u słyszącego ją do 192 kb/s (trafnie w 95% prób). Żadne nie ma więcej prób niż %3.</source>
        <extracomment>English: Half of all searches end after at most %1 trials for a listener who hears no difference, and after at most %2 for one who hears it up to 192 kb/s (right in 95% of trials there). None has more than %3 trials.</extracomment>
        <translation>Half of all searches end after at most %1 trials for a listener who hears no difference, and after at most %2 for one who hears it up to 192 kb/s (right in 95% of trials there). None has more than %3 trials.</translation>
    </message>
    <message>
        <source>Wyjścia dźwięku „%1” teraz nie ma; program gra przez wyjście domyślne w systemie.</source>
        <extracomment>English: The sound output “%1” is not there now; the program plays through the system&apos;s default output.</extracomment>
        <translation>The sound output “%1” is not there now; the program plays through the system&apos;s default output.</translation>
    </message>
    <message>
        <source>W trakcie testu nie można zmienić wyjścia.</source>
        <extracomment>English: The output cannot change during a test.</extracomment>
        <translation>The output cannot change during a test.</translation>
    </message>
    <message>
        <source>Nie ma nagrania, na którym można sprawdzić odsłuch.</source>
        <extracomment>English: There is no recording to check the listening with.</extracomment>
        <translation>There is no recording to check the listening with.</translation>
    </message>
    <message>
        <source>Sprawdzanie, czy pliki zestawów są dopasowane do oryginałów…</source>
        <extracomment>English: Checking that each set&apos;s files line up with its original…</extracomment>
        <translation>Checking that each set&apos;s files line up with its original…</translation>
    </message>
    <message>
        <source>Zestaw niedopasowany</source>
        <extracomment>English: Mismatched set</extracomment>
        <translation>Mismatched set</translation>
    </message>
    <message>
        <source>Testuj mimo to</source>
        <extracomment>English: Test all the same</extracomment>
        <translation>Test all the same</translation>
    </message>
    <message>
        <source>Te zestawy pominięto w tym teście: ich pliki różnią się od wav.wav czymś więcej niż kompresją, po czym słuchacz mógłby je rozpoznać. Każdy można wciąż testować osobno, wybrany w polu „Nagrania”.</source>
        <extracomment>English: These sets are left out of this test: their files differ from wav.wav by more than their compression, which a listener could tell them by. Each can still be tested on its own, chosen under &quot;Recordings&quot;.</extracomment>
        <translation>These sets are left out of this test: their files differ from wav.wav by more than their compression, and a listener could tell them apart by that. Each can still be tested on its own, chosen under “Recordings”.</translation>
    </message>
    <message>
        <source>Plik przerwanego testu jest większy niż jakikolwiek test tego programu (ponad 16 MB), więc go nie odczytano; plik w pierwotnej postaci zachowano w %1.</source>
        <extracomment>English: The file of an interrupted test is larger than any test of this program writes (over 16 MB), so it was not read; it is kept as it was in %1.</extracomment>
        <translation>The file of an interrupted test is larger than any test of this program writes (over 16 MB), so it was not read; it is kept as it was in %1.</translation>
    </message>
    <message>
        <source>Przerwany test w %1 zapisała nowsza wersja programu i ta wersja nie może go kontynuować; plik zostawiono bez zmian.</source>
        <extracomment>English: The interrupted test in %1 was written by a newer version of the program, and this one cannot continue it; the file was left as it is.</extracomment>
        <translation>The interrupted test in %1 was written by a newer version of the program, and this one cannot continue it; the file was left as it is.</translation>
    </message>
    <message>
        <source>Zestawu „%1” nie można testować: jego plik %2 nie zawiera dźwięku, który program potrafi odczytać.</source>
        <extracomment>English: The set “%1” cannot be tested: its file %2 holds no sound the program can read.</extracomment>
        <translation>The set “%1” cannot be tested: its file %2 holds no sound the program can read.</translation>
    </message>
    <message>
        <source>jego plik %1 nie zawiera dźwięku, który program potrafi odczytać</source>
        <extracomment>English: its file %1 holds no sound the program can read</extracomment>
        <translation>its file %1 holds no sound the program can read</translation>
    </message>
    <message>
        <source>Żadnego zestawu nie można użyć w teście wszystkich nagrań, więc test się nie rozpoczął. Zestaw niedopasowany można wciąż testować osobno, wybrany w polu „Nagrania”.</source>
        <extracomment>English: No set can be used in a test of all recordings, so the test was not begun. A mismatched set can still be tested on its own, chosen under &quot;Recordings&quot;.</extracomment>
        <translation>No set can be used in a test of all recordings, so the test was not begun. A mismatched set can still be tested on its own, chosen under &quot;Recordings&quot;.</translation>
    </message>
    <message>
        <source>Test rozpoczęty %1 miał już wszystkie odpowiedzi (%2), ale program zamknięto, zanim je zachował: zachowano go teraz jako ukończony w %3.</source>
        <extracomment>English: The test started on %1 had all its answers (%2), but the program was closed before it kept them: it has now been kept as finished in %3.</extracomment>
        <translation>The test started on %1 had all its answers (%2), but the program was closed before it kept them: it has now been kept as finished in %3.</translation>
    </message>
    <message>
        <source>Test rozpoczęty %1 miał już wszystkie odpowiedzi (%2), ale nie udało się zachować jego wyników w folderze %3; poczeka do następnego uruchomienia.</source>
        <extracomment>English: The test started on %1 had all its answers (%2), but its results could not be kept in the folder %3; it waits for the next start.</extracomment>
        <translation>The test started on %1 had all its answers (%2), but its results could not be kept in the folder %3; it waits for the next start.</translation>
    </message>
    <message>
        <source>Wybierz co najmniej jeden kodek.</source>
        <extracomment>English: Choose at least one codec.</extracomment>
        <translation>Choose at least one codec.</translation>
    </message>
    <message>
        <source>Nie udało się zachować odrzuconego testu wśród odrzuconych w folderze %1; zostanie zaproponowany ponownie.</source>
        <translation>The discarded test could not be kept among the discarded in the folder %1; it will be offered again.</translation>
    </message>
    <message>
        <source>Odrzucić przerwany test? Nie będzie pokazywany jako wynik, ale jego odpowiedzi (%1) zostają w historii jako dowód: liczą się do tego, co wykazały wszystkie Twoje testy.</source>
        <translation>Discard the interrupted test? It will not be shown as a result, but its answers (%1) stay in the history as evidence: they count towards what all your tests show.</translation>
    </message>
    <message>
        <source>Zestaw „%1” jest niedopasowany: %2. Ta różnica może być słyszalna niezależnie od kompresji, więc wynik może ją pokazywać. Przeprowadzić test mimo to?</source>
        <extracomment>English: The set “%1” is mismatched: %2. That difference may be audible apart from the compression, so the result may show it. Test with it all the same?</extracomment>
        <translation>The set “%1” is mismatched: %2. That difference may be audible apart from the compression, so the result may show it. Test with it all the same?</translation>
    </message>
    <message>
        <source>Tego badania nie można przeprowadzić z Twoimi plikami: brak tu pliku %1 albo różni się on od pliku badania. Poproś organizatora o zestawy badania.</source>
        <extracomment>English: This study cannot be taken with your files: %1 is missing here or differs from the study&apos;s file. Ask the organiser for the study&apos;s sets.</extracomment>
        <translation>This study cannot be taken with your files: %1 is missing here or differs from the study&apos;s file. Ask the organiser for the study&apos;s sets.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest badaniem, które ten program potrafi przeprowadzić.</source>
        <translation>The file %1 is not a study this program can hold a test to.</translation>
    </message>
    <message>
        <source>Badanie „%1”</source>
        <extracomment>%1: the study&apos;s name. English: Study “%1”</extracomment>
        <translation>Study “%1”</translation>
    </message>
    <message>
        <source>Twój pseudonim (tylko on trafi do wyników badania):</source>
        <extracomment>English: Your pseudonym (only it goes into the study&apos;s results):</extracomment>
        <translation>Your pseudonym (only it goes into the study&apos;s results):</translation>
    </message>
    <message>
        <source>Enter rozpoczyna test.</source>
        <translation>Enter begins the test.</translation>
    </message>
    <message>
        <source>Rozpocznij</source>
        <extracomment>English: Begin / Cancel</extracomment>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Otwórz badanie</source>
        <extracomment>English: Open a study</extracomment>
        <translation>Open a study</translation>
    </message>
    <message>
        <source>Zapisz badanie</source>
        <extracomment>English: Save the study</extracomment>
        <translation>Save the study</translation>
    </message>
    <message>
        <source>Folder wyników badania</source>
        <extracomment>English: The folder of the study&apos;s results</extracomment>
        <translation>The folder of the study&apos;s results</translation>
    </message>
    <message>
        <source>Nowe badanie</source>
        <extracomment>English: The study is saved in %1. Hand this file to the listeners: they open it with “Open study…”.</extracomment>
        <translation>New study</translation>
    </message>
    <message>
        <source>Badanie zapisano w %1. Przekaż ten plik słuchaczom: otworzą go przyciskiem „Otwórz badanie…”.</source>
        <translation>The study is saved in %1. Hand this file to the listeners: they open it with “Open study…”.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest plikiem badania.</source>
        <translation>The file %1 is not a study file.</translation>
    </message>
    <message>
        <source>Dodawanie zestawów badania…</source>
        <extracomment>English: Adding the study&apos;s sets…</extracomment>
        <translation>Adding the study&apos;s sets…</translation>
    </message>
    <message>
        <source>Brak w archiwum pliku badania %1 albo jest on uszkodzony: zestawów badania nie można dodać.</source>
        <translation>The study&apos;s file %1 is missing from the archive or damaged: the study&apos;s sets cannot be added.</translation>
    </message>
    <message>
        <source>Nie udało się dodać zestawów badania: %1</source>
        <translation>The study&apos;s sets could not be added: %1</translation>
    </message>
    <message>
        <source>Badania (*.tonarik-badanie *.zip)</source>
        <extracomment>English: Studies (*.tonarik-badanie *.zip)</extracomment>
        <translation>Studies (*.tonarik-badanie *.zip)</translation>
    </message>
    <message>
        <source>prób: %1</source>
        <extracomment>English: trials: %1</extracomment>
        <translation>trials: %1</translation>
    </message>
    <message>
        <source>prób: zwykle %1, najwyżej %2</source>
        <extracomment>English: trials: typically %1, at most %2 / typically %1, at most %2</extracomment>
        <translation>trials: typically %1, at most %2</translation>
    </message>
    <message>
        <source>zwykle %1, najwyżej %2</source>
        <translation>typically %1, at most %2</translation>
    </message>
    <message>
        <source>Szukanie progu przy mniej niż %1 próbach na jakość nigdy nie wykaże różnicy. Ustaw co najmniej %1 prób albo wyłącz szukanie progu.</source>
        <extracomment>English: A threshold search of fewer than %1 trials per quality can never show a difference. Set %1 trials or more, or turn the search off.</extracomment>
        <translation>A threshold search of fewer than %1 trials per quality can never show a difference. Set %1 trials or more, or turn the search off.</translation>
    </message>
    <message>
        <source>„%1”: %2</source>
        <extracomment>A set&apos;s line in a list: its name, then what was found. English: “%1”: %2</extracomment>
        <translation>“%1”: %2</translation>
    </message>
</context>
<context>
    <name>tonarik::app::ThresholdChart</name>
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
    <message>
        <source>Najwyższa jakość, przy której wiarygodnie słyszałeś(aś) różnicę, test po teście (najstarszy z lewej). Na czerwono z „!”: w próbach FLAC trafiałeś(aś) tak często, jak samo zgadywanie trafia rzadziej niż raz na 20 testów, więc ten test budzi wątpliwości.</source>
        <extracomment>English: The highest bit rate at which you reliably heard a difference, test by test (oldest on the left). Red with &quot;!&quot;: in the FLAC trials you were right as often as guessing alone manages in fewer than one test in 20, so that test is in doubt.</extracomment>
        <translation>The highest bit rate at which you reliably heard a difference, test by test (oldest on the left). Red with &quot;!&quot;: in the FLAC trials you were right as often as guessing alone manages in fewer than one test in 20, so that test is in doubt.</translation>
    </message>
    <message>
        <source>test stały</source>
        <extracomment>English: fixed test</extracomment>
        <translation>fixed test</translation>
    </message>
    <message>
        <source>szukanie progu</source>
        <extracomment>English: threshold search</extracomment>
        <translation>threshold search</translation>
    </message>
    <message>
        <source>wszystkie testy, swobodnie</source>
        <extracomment>On the chart, the line of what every test together shows. English: all tests / all tests, free comparison</extracomment>
        <translation>all tests, free comparison</translation>
    </message>
    <message>
        <source>wszystkie testy</source>
        <translation>all tests</translation>
    </message>
</context>
<context>
    <name>tonarik::app::TrialPage</name>
    <message>
        <source>Wybierz A gdy uważasz że próbka A zapisana jest w lepszej jakości, analogicznie gdy B lub = gdy uważasz że oba odegrane dźwięki mają tą samą jakość. Możesz też nacisnąć klawisz A, B lub =.</source>
        <extracomment>English: Choose A when you think sample A is of better quality, B likewise, or = when you think both sounds are of the same quality. You can also press the A, B or = key.</extracomment>
        <translation>Choose A when you think sample A is of better quality, B likewise, or = when you think both sounds are of the same quality. You can also press the A, B or = key.</translation>
    </message>
    <message>
        <source> Próbka A: </source>
        <extracomment>English: &quot; Sample A: &quot;</extracomment>
        <translation> Sample A: </translation>
    </message>
    <message>
        <source> Próbka B: </source>
        <extracomment>English: &quot; Sample B: &quot;</extracomment>
        <translation> Sample B: </translation>
    </message>
    <message>
        <source>  Twoja odpowiedź: </source>
        <extracomment>English: &quot; Your answer: &quot;</extracomment>
        <translation>  Your answer: </translation>
    </message>
    <message>
        <source>Próbka lepszej jakości to:</source>
        <extracomment>English: The better sample is:</extracomment>
        <translation>The better sample is:</translation>
    </message>
    <message>
        <source>Powtórka: klawisz 1 – próbka A, 2 – próbka B (albo kliknij jej obrazek)</source>
        <extracomment>English: Replay: key 1 for sample A, 2 for sample B (or click its picture)</extracomment>
        <translation>Replay: key 1 for sample A, 2 for sample B (or click its picture)</translation>
    </message>
</context>
</TS>
