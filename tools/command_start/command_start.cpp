/*
 * Shared start of the command-line tools: sets up console and language, answers version and help
 * requests, and finds the program's folders. StartCommand comes first, as its words feed
 * AnsweredVersionOrHelp and its translator serves the usage text.
 */
#include "tools/command_start/command_start.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>
#include <iostream>

#include "common/build_version.h"

#include "language/program_language.h"
#include "maker/user_text.h"
#include "samples/utf8_path.h"

#ifdef _WIN32
// Platform-specific: the console shows our UTF-8 text only when told so.
#include <windows.h>
#endif

namespace tonarik::tools {

std::vector<std::string> StartCommand() {
#ifdef _WIN32
    SetConsoleOutputCP(CP_UTF8);
#endif
    language::InstallLanguage(language::ChooseLanguage(QLocale().uiLanguages()));
    maker::SetTranslator(&language::TranslateUtf8);
    std::vector<std::string> words;
    // mid(1) skips the program's own name.
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        words.push_back(argument.toStdString());
    }
    return words;
}

bool AnsweredVersionOrHelp(const std::vector<std::string>& words, std::string_view command,
                           maker::TextKey usage) {
    // "--version" beside other words is not answered here, while a help flag counts in any
    // position.
    if (words.size() == 1 && words.front() == "--version") {
        std::cout << command << " " << common::BuildVersionText << "\n";
        return true;
    }
    if (std::ranges::find(words, "--help") != words.end() ||
        std::ranges::find(words, "-h") != words.end()) {
        std::cout << maker::Say(usage);
        return true;
    }
    return false;
}

ProgramLayout RunningLayout() {
    // Both names must be set before writableLocation is asked: Qt builds the AppDataLocation path
    // from them, and without them it would point to a different folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Fenwaldt"));
    QCoreApplication::setApplicationName(QStringLiteral("Tonarik"));
    return ChooseLayout(
        PathFromUtf8(QCoreApplication::applicationDirPath().toStdString()),
        PathFromUtf8(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()));
}

}  // namespace tonarik::tools
