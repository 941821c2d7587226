/*
 * Builds one record for each set the catalogue lists, in its order, joining the stored origin with
 * what the reference recording itself shows. A missing or unreadable reference leaves fields empty
 * but does not drop the set.
 */
#include "maker/set_listing.h"

#include "maker/lossless_input.h"
#include "samples/sample_catalogue.h"

namespace tonarik::maker {

std::vector<ListedSet> ListSampleSets(const ProgramLayout& layout) {
    SampleCatalogue catalogue(layout.SampleFolders());
    (void)catalogue.LoadSampleConfig();
    std::vector<ListedSet> sets;
    for (const std::string& name : catalogue.SampleSets()) {
        ListedSet set;
        set.name = name;
        set.samplesFolder = catalogue.SamplesFolderOf(name);
        set.folder = catalogue.SetFolder(name);
        set.origin = ReadSetOrigin(set.folder);
        if (const auto reference = catalogue.SetFile(name, "wav.wav")) {
            if (const Result<RecordingInfo> info = InspectRecording(*reference)) {
                set.seconds = info->seconds;
            }
            std::error_code error;
            const auto stamp = std::filesystem::last_write_time(*reference, error);
            // The file's time stands in only when no origin was read; a stored origin supplies the
            // date below.
            if (!set.origin && !error) {
                set.made = std::chrono::floor<std::chrono::seconds>(
                    std::chrono::file_clock::to_sys(stamp));
            }
        }
        if (set.origin) {
            set.made = set.origin->made;
        }
        // In a portable layout no set is read-only, even one in the shipped folder; there, only
        // its origin can mark it as shipped.
        set.readOnly = !layout.portable && set.samplesFolder == layout.ShippedSamples();
        set.shipped = set.readOnly || (set.origin && set.origin->shipped);
        sets.push_back(std::move(set));
    }
    return sets;
}

}  // namespace tonarik::maker
