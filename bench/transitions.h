#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A new temporary folder named after `name`, SDL's output sent through its
// disk driver to capture.raw in it: that file's path.
std::filesystem::path CaptureInTemporaryFolder(const std::string& name);

// What SDL's disk output wrote to `capture`: interleaved stereo floats.
std::vector<float> ReadCaptureFile(const std::filesystem::path& capture);

// What the free comparison's transitions add to the sound, through SDL's
// disk output in real time, with the files of `set` (the demo set): a
// switch between alike sources (wav.wav three times), a switch between the
// reference and its 320 kb/s copy, the fade of an answer, and when trials
// of every kind begin after their answer. Prints one line; false when a
// transition adds anything.
bool ReportTransitions(const std::filesystem::path& set);
