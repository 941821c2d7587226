#pragma once

#include "maker/user_text.h"

namespace tonarik::tools {

// What tonarik-zestaw prints about how to use it (through maker::Say).
inline constexpr maker::TextKey Usage = TONARIK_TEXT(
    "SampleMaker",
    "Użycie:\n"
    "  tonarik-zestaw NAGRANIE [--nazwa NAZWA] [--start SEKUNDY] [--dlugosc SEKUNDY]\n"
    "                 [--kodeki LISTA] [--zastap] [--folder FOLDER]\n"
    "  tonarik-zestaw --demo [--kodeki LISTA] [--zastap] [--folder FOLDER]\n"
    "\n"
    "Tworzy zestaw próbek dla programu Tonarik z własnego nagrania bezstratnego\n"
    "(WAV, FLAC lub AIFF, mono lub stereo): oryginał wav.wav, klasy każdego\n"
    "wybranego kodeka (MP3: dziewięć plików, 32-320 kb/s) i FLAC.flac, i dopisuje\n"
    "go do pliku config.ini.\n"
    "\n"
    "  --nazwa NAZWA      nazwa zestawu (domyślnie nazwa pliku bez rozszerzenia)\n"
    "  --kodeki LISTA     kodeki rozdzielone przecinkami: mp3 (32-320 kb/s), aac\n"
    "                     (64-320 kb/s), opus (32-256 kb/s), vorbis (64-320 kb/s);\n"
    "                     domyślnie mp3 (a zestaw --demo: wszystkie)\n"
    "  --start SEKUNDY    początek fragmentu (domyślnie 0)\n"
    "  --dlugosc SEKUNDY  długość fragmentu (domyślnie 30 s lub całe krótsze nagranie;\n"
    "                     najwyżej 300 s)\n"
    "  --zastap           zastępuje istniejący zestaw o tej nazwie\n"
    "  --folder FOLDER    folder próbek (domyślnie Sample obok programu, a gdy program\n"
    "                     jest zainstalowany: Sample w folderze danych użytkownika)\n"
    "  --demo             tworzy zestaw \"Demo\" z utworu wygenerowanego przez program\n"
    "  --version          wypisuje wersję programu\n"
    "  --help             wypisuje ten opis\n");

}  // namespace tonarik::tools
