#pragma once

#include <QProcess>
#include <QString>

#include <filesystem>

namespace tonarik::session::testing {

// "<folder>|<answers>|<seed>|<wait|signals>|<fixed|search>": what the child
// does.
inline constexpr char ChildVariable[] = "TONARIK_SESSION_CHILD";

// In the child: begins a test (SmallTest, or SmallSearch with "search") over
// the samples of the folder, answers right the given number of times, prints
// "ready" and then either waits to be killed or, with "signals", ends as the
// program does on SIGTERM (leaving the test to be continued) and returns 0.
int RunChildSession();

// In the parent: starts this executable as such a child and waits for its
// "ready"; false when it never came.
bool StartChild(QProcess& child, const std::filesystem::path& folder, int answers,
                std::uint32_t seed, const char* mode, bool search = false);

}  // namespace tonarik::session::testing
