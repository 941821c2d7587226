#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "maker/user_text.h"
#include "samples/program_layout.h"

namespace tonarik::tools {

// What every command of the program does first, once its QCoreApplication
// stands: UTF-8 on the console, the desktop's language for its texts. The
// arguments after the command's name, in UTF-8 (Qt gives them as Unicode on
// every system; the narrow argv is the ANSI code page on Windows).
[[nodiscard]] std::vector<std::string> StartCommand();

// Answers `--version` (the only word) with "COMMAND VERSION" and `--help`
// or `-h` (anywhere) with `usage`, on standard output; whether it did, when
// the command has nothing more to do.
[[nodiscard]] bool AnsweredVersionOrHelp(const std::vector<std::string>& words,
                                         std::string_view command, maker::TextKey usage);

// Where the program itself reads and makes sets: Sample beside a portable
// program, the user's own folder beside an installed one.
[[nodiscard]] ProgramLayout RunningLayout();

}  // namespace tonarik::tools
