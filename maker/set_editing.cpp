#include "maker/set_editing.h"

#include "maker/catalogue_editor.h"
#include "maker/catalogue_lock.h"
#include "maker/set_folder.h"
#include "maker/set_name.h"
#include "samples/case_fold.h"
#include "samples/composed_form.h"
#include "samples/folder_names.h"
#include "samples/sample_catalogue.h"
#include "samples/utf8_path.h"

namespace tonarik::maker {

namespace {

std::string Busy(const std::filesystem::path& configPath) {
    //: English: The file %1 is in use by another program changing the sets. Try again.
    return Say(TONARIK_TEXT("Maker",
                            "Plik %1 jest zajęty przez inny program zmieniający zestawy. "
                            "Spróbuj ponownie."),
               {PathToUtf8(configPath)});
}

// The folder the catalogue's entry `setName` names, as it is on disk; with
// `mayBeGone`, also when the catalogue lists a set whose folder is gone.
Result<std::filesystem::path> FolderOf(const std::filesystem::path& samplesFolder,
                                       std::string_view setName, bool mayBeGone = false) {
    const std::filesystem::path folder = SampleCatalogue(samplesFolder).SetFolder(setName);
    std::error_code error;
    if (!CatalogueListsSet(samplesFolder, setName) ||
        (!mayBeGone && !std::filesystem::is_directory(folder, error))) {
        //: English: The set “%1” is no longer in %2.
        return Failure{Say(TONARIK_TEXT("Maker", "Zestawu „%1” nie ma już w %2."),
                           {setName, PathToUtf8(samplesFolder)})};
    }
    return folder;
}

}  // namespace

Result<> RenameSampleSet(const std::filesystem::path& samplesFolder, std::string_view setName,
                         std::string_view newName) {
    const std::string name = ComposedForm(newName);
    if (Result<> valid = CheckSetName(name); !valid) {
        return valid;
    }
    const std::filesystem::path configPath = samplesFolder / "config.ini";
    const CatalogueLock lock(configPath);
    if (!lock.Held()) {
        return Failure{Busy(configPath)};
    }
    Result<std::filesystem::path> folder = FolderOf(samplesFolder, setName);
    if (!folder) {
        return Failure{folder.Error()};
    }
    const bool sameSet = EqualsIgnoringCase(name, setName);
    if (!sameSet &&
        (FindIgnoringCase(samplesFolder, name) || CatalogueListsSet(samplesFolder, name))) {
        //: English: The set “%1” already exists. Choose another name.
        return Failure{
            Say(TONARIK_TEXT("Maker", "Zestaw „%1” już istnieje. Wybierz inną nazwę."), {name})};
    }
    Result<std::string> catalogue = PlanEntryChange(configPath, setName, name);
    if (!catalogue) {
        return Failure{catalogue.Error()};
    }
    // Through a hidden name, so a change of letter case alone also moves the
    // folder where names ignore case.
    const std::filesystem::path target = samplesFolder / PathFromUtf8(name);
    const std::filesystem::path between = HiddenSibling(samplesFolder, name, "new");
    std::error_code error;
    std::filesystem::rename(*folder, between, error);
    if (!error) {
        std::filesystem::rename(between, target, error);
        if (error) {
            std::error_code ignored;
            std::filesystem::rename(between, *folder, ignored);
        }
    }
    if (error) {
        //: English: The folder %1 cannot be renamed (another program has it open, or there is
        //: no right to write).
        return Failure{Say(TONARIK_TEXT("Maker",
                                        "Nie można zmienić nazwy folderu %1 (jest otwarty "
                                        "w innym programie albo brak prawa zapisu)."),
                           {PathToUtf8(*folder)})};
    }
    if (Result<> written = ReplaceCatalogue(configPath, *catalogue); !written) {
        std::filesystem::rename(target, *folder, error);
        return written;
    }
    return Done{};
}

Result<> RemoveSampleSet(const std::filesystem::path& samplesFolder, std::string_view setName) {
    const std::filesystem::path configPath = samplesFolder / "config.ini";
    const CatalogueLock lock(configPath);
    if (!lock.Held()) {
        return Failure{Busy(configPath)};
    }
    Result<std::filesystem::path> folder = FolderOf(samplesFolder, setName, /*mayBeGone=*/true);
    if (!folder) {
        return Failure{folder.Error()};
    }
    Result<std::string> catalogue = PlanEntryChange(configPath, setName, std::nullopt);
    if (!catalogue) {
        return Failure{catalogue.Error()};
    }
    std::error_code error;
    if (!std::filesystem::exists(*folder, error)) {
        return ReplaceCatalogue(configPath, *catalogue);  // only its entry was left
    }
    const std::filesystem::path aside =
        HiddenSibling(folder->parent_path(), PathToUtf8(folder->filename()), "old");
    std::filesystem::rename(*folder, aside, error);
    if (error) {
        //: English: The folder %1 cannot be removed (another program has it open, or there is
        //: no right to write).
        return Failure{Say(TONARIK_TEXT("Maker",
                                        "Nie można usunąć folderu %1 (jest otwarty w innym "
                                        "programie albo brak prawa zapisu)."),
                           {PathToUtf8(*folder)})};
    }
    if (Result<> written = ReplaceCatalogue(configPath, *catalogue); !written) {
        std::filesystem::rename(aside, *folder, error);
        return written;
    }
    // What cannot be deleted now stays hidden, and the next maker clears it.
    std::filesystem::remove_all(aside, error);
    return Done{};
}

}  // namespace tonarik::maker
