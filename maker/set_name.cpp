#include "maker/set_name.h"

#include <string>

namespace tonarik::maker {

namespace {

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// CON, PRN, AUX, NUL, COM1..COM9 and LPT1..LPT9, in any letter case and with
// any extension, name devices on Windows, never folders.
bool IsWindowsDeviceName(std::string_view name) {
    std::string stem(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ') {
        stem.pop_back();
    }
    for (char& c : stem) {
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") {
        return true;
    }
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) &&
           stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

Result<> CheckSetName(std::string_view name) {
    if (name.empty()) {
        //: English: The set's name cannot be empty.
        return Failure{Say(TONARIK_TEXT("Maker", "Nazwa zestawu nie może być pusta."))};
    }
    if (CharacterCount(name) > MaxSetNameLength) {
        //: English: A set's name may have at most %1 characters.
        return Failure{Say(TONARIK_TEXT("Maker", "Nazwa zestawu może mieć najwyżej %1 znaki."),
                           {std::to_string(MaxSetNameLength)})};
    }
    if (IsWindowsDeviceName(name)) {
        //: English: Windows keeps the name “%1” for devices (CON, PRN, AUX, NUL, COM1–COM9,
        //: LPT1–LPT9); choose another.
        return Failure{Say(TONARIK_TEXT("Maker",
                                        "Nazwa „%1” jest w systemie Windows zastrzeżona "
                                        "dla urządzeń (CON, PRN, AUX, NUL, COM1–COM9, "
                                        "LPT1–LPT9); wybierz inną."),
                           {name})};
    }
    if (name.front() == ' ' || name.back() == ' ' || name.back() == '.') {
        //: English: A set's name cannot begin or end with a space, nor end with a full stop.
        return Failure{Say(TONARIK_TEXT("Maker",
                                        "Nazwa zestawu nie może zaczynać się ani kończyć "
                                        "spacją, ani kończyć kropką."))};
    }
    if (name.front() == '.' || name.front() == ';' || name.front() == '[') {
        //: English: A set's name cannot begin with a full stop, a semicolon or a bracket.
        return Failure{Say(TONARIK_TEXT("Maker",
                                        "Nazwa zestawu nie może zaczynać się od kropki, "
                                        "średnika ani nawiasu."))};
    }
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 ||
            std::string_view("/\\:*?\"<>|=").find(c) != std::string_view::npos) {
            //: English: A set's name cannot hold the characters / \ : * ? " < > | = or control
            //: characters: it must be the name of one folder in the Sample folder.
            return Failure{Say(TONARIK_TEXT("Maker",
                                            "Nazwa zestawu nie może zawierać znaków / \\ : "
                                            "* ? \" < > | = ani znaków sterujących: musi "
                                            "być nazwą jednego folderu w folderze Sample."))};
        }
    }
    return Done{};
}

}  // namespace tonarik::maker
