/*
 * Checks a proposed set name in stages, returning a message for the first rule it breaks and Done
 * when it passes them all. The empty test must come first, because front() and back() need at
 * least one character.
 */
#include "tools/sample_maker/set_name.h"

namespace tonarik::tools {

Result<> CheckSetName(std::string_view name) {
    if (name.empty()) {
        return Failure{"Nazwa zestawu nie może być pusta."};
    }
    // The final-dot rule also refuses "." and "..".
    if (name.front() == ' ' || name.back() == ' ' || name.back() == '.') {
        return Failure{
            "Nazwa zestawu nie może zaczynać się ani kończyć spacją, ani kończyć kropką."};
    }
    if (name.front() == '.' || name.front() == ';' || name.front() == '[') {
        return Failure{"Nazwa zestawu nie może zaczynać się od kropki, średnika ani nawiasu."};
    }
    // The cast keeps UTF-8 letters valid: byte 0xC5 would be -59 as a signed char and pass for a
    // control character.
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 ||
            std::string_view("/\\:*?\"<>|=").find(c) != std::string_view::npos) {
            return Failure{
                "Nazwa zestawu nie może zawierać znaków / \\ : * ? \" < > | = ani znaków "
                "sterujących: musi być nazwą jednego folderu w folderze Sample."};
        }
    }
    return Done{};
}

}  // namespace tonarik::tools
