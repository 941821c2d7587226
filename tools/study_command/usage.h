#pragma once

#include "maker/user_text.h"

namespace tonarik::tools {

// What tonarik-badanie prints about how to use it (through maker::Say).
inline constexpr maker::TextKey StudyUsage = TONARIK_TEXT(
    "StudyCommand",
    "Użycie:\n"
    "  tonarik-badanie nowe PLIK --nazwa TEKST [--zestawy A,B] [--proby N] [--czas T]\n"
    "                  [--szukaj] [--swobodnie] [--kodek NAZWA] [--opis TEKST]\n"
    "                  [--folder FOLDER] [--z-nagraniami]\n"
    "  tonarik-badanie zbierz PLIK FOLDER [--csv PLIK] [--xlsx PLIK]\n"
    "\n"
    "nowe zapisuje plik badania (.tonarik-badanie): jeden test, który przeprowadzi\n"
    "każdy słuchacz, z zestawami rozpoznawanymi po skrótach SHA-256 ich plików\n"
    "dźwiękowych.\n"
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
    "  --z-nagraniami     PLIK to archiwum zip z plikiem badania i plikami dźwiękowymi\n"
    "                     zestawów: słuchacz, który go otworzy, dostanie te zestawy\n"
    "\n"
    "zbierz czyta każdy plik wyników w FOLDERZE i jego podfolderach, bierze testy\n"
    "badania (po jednym na pseudonim), odrzuca pozostałe z powodem i wypisuje raport.\n"
    "\n"
    "  --csv PLIK         zapisuje raport także jako CSV\n"
    "  --xlsx PLIK        zapisuje raport także jako skoroszyt\n"
    "\n"
    "  --version          wypisuje wersję programu\n"
    "  --help             wypisuje ten opis\n");

}  // namespace tonarik::tools
