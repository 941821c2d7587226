#include "language/program_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tonarik::language {

using namespace Qt::StringLiterals;

namespace {

// Loads a translation the application then owns and keeps until it ends;
// one that holds no finished text is not installed.
bool Install(const QString& name, const QString& folder) {
    auto* texts = new QTranslator(QCoreApplication::instance());
    if (!texts->load(name, folder) || texts->isEmpty()) {
        delete texts;
        return false;
    }
    return QCoreApplication::installTranslator(texts);
}

}  // namespace

Language ChooseLanguage(const QStringList& uiLanguages) {
    for (const QString& preferred : uiLanguages) {
        const QString language = preferred.toLower();
        if (language == u"c"_s || language == u"posix"_s || language.startsWith(u"pl"_s)) {
            return Language::Polish;
        }
        if (language == u"en"_s || language.startsWith(u"en-"_s) || language.startsWith(u"en_"_s)) {
            return Language::English;
        }
    }
    return Language::Polish;
}

bool InstallLanguage(Language language) {
    // The program's texts are written in Polish, Qt's own in English.
    if (language == Language::English && Install(u"tonarik_en"_s, u":/translations"_s)) {
        return true;
    }
    // Without the English texts the program speaks Polish throughout.
    const bool polish = Install(u"qtbase_pl"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return polish && language == Language::Polish;
}

std::string TranslateUtf8(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

}  // namespace tonarik::language
