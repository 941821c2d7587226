#pragma once

#include "maker/user_text.h"

namespace tonarik::tools {

// What tonarik-badanie prints about how to use it (through maker::Say).
inline constexpr maker::TextKey StudyUsage = TONARIK_TEXT(
    "StudyCommand",
    "Użycie:\n"
    "  tonarik-badanie nowe PLIK --nazwa TEKST [--zestawy A,B] [--proby N] [--czas T]\n"
    "                  [--szukaj] [--swobodnie] [--kodek NAZWA] [--opis TEKST]\n"
    "                  [--folder FOLDER]\n"
    "\n"
    "Zapisuje plik badania (.tonarik-badanie): jeden test, który przeprowadzi każdy\n"
    "słuchacz, z zestawami rozpoznawanymi po skrótach SHA-256 ich plików dźwiękowych.\n"
    "\n"
    "  --nazwa TEKST      nazwa badania\n"
    "  --zestawy A,B      zestawy rozdzielone przecinkami (domyślnie każdy zestaw,\n"
    "                     który ma wszystkie klasy kodeka)\n"
    "  --proby N          próby na jakość (domyślnie 5, przy --szukaj najwyżej 20)\n"
    "  --czas T           czas odtwarzania próbki w sekundach (domyślnie 5)\n"
    "  --szukaj           szukanie progu zamiast testu stałego\n"
    "  --swobodnie        porównanie swobodne oryginału, A i B\n"
    "  --kodek NAZWA      mp3 (domyślnie), aac, opus albo vorbis\n"
    "  --opis TEKST       tekst, który słuchacz przeczyta przed testem\n"
    "  --folder FOLDER    folder próbek (domyślnie ten, który czyta program)\n"
    "  --version          wypisuje wersję programu\n"
    "  --help             wypisuje ten opis\n");

}  // namespace tonarik::tools
