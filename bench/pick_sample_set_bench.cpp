// Time of one draw on a large catalogue: 10,000 listed folders, of which 100
// hold the file of the class under test.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/quality_classes.h"
#include "samples/sample_catalogue.h"

namespace {

// Builds a folder tree on disk, then times PickSampleSet over it and counts the draws that come
// back empty. LargeCatalogue writes the tree when constructed and deletes it when destroyed.
// Loading the configuration happens before the timed loop, so only the draws are measured.
constexpr int FolderCount = 10000;
constexpr int UsableEvery = 100;  // 100 of 10,000 serve the class
constexpr int ClassUnderTest = 3;

class LargeCatalogue {
  public:
    LargeCatalogue() {
        std::random_device entropy;
        // The random suffix keeps runs at the same time out of each other's folders.
        root_ =
            std::filesystem::temp_directory_path() / ("tonarik-bench-" + std::to_string(entropy()));
        std::filesystem::create_directories(root_);
        std::ofstream config(root_ / "config.ini");
        config << "[SampleFolder]\n";
        for (int i = 0; i < FolderCount; ++i) {
            const std::string name = "set" + std::to_string(i);
            config << name << "\n";
            std::filesystem::create_directory(root_ / name);
            std::ofstream(root_ / name / "wav.wav") << "x";
            // True for 0, 100, 200 up to 9900; the other folders hold only wav.wav.
            if (i % UsableEvery == 0) {
                std::ofstream(root_ / name / std::string(tonarik::ClassFiles[ClassUnderTest]))
                    << "x";
            }
        }
    }
    ~LargeCatalogue() { std::filesystem::remove_all(root_); }

    [[nodiscard]] const std::filesystem::path& Root() const { return root_; }

  private:
    std::filesystem::path root_;
};

void BM_PickSampleSet(benchmark::State& state) {
    // Static because the library may call this function several times while settling the iteration
    // count; the 10,000 folders are written once and removed at exit.
    static const LargeCatalogue folders;
    tonarik::SampleCatalogue catalogue(folders.Root());
    if (catalogue.LoadSampleConfig() != tonarik::CatalogueLoad::Loaded) {
        state.SkipWithError("catalogue did not load");
        return;
    }
    tonarik::RandomGenerator generator(42);
    std::int64_t misses = 0;
    for (auto _ : state) {
        const std::string set =
            catalogue.PickSampleSet(tonarik::ClassFiles[ClassUnderTest], generator);
        // With 1 % usable sets, 500 candidates miss about once in 150 draws.
        misses += set.empty() ? 1 : 0;
        benchmark::DoNotOptimize(set);
    }
    // kAvgIterations divides by the iterations: 3 misses in 450 draws show as about 0.0067.
    state.counters["miss_rate"] =
        benchmark::Counter(static_cast<double>(misses), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PickSampleSet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
