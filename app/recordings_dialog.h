#pragma once

#include <QDialog>

#include <vector>

#include "analysis/set_match_checker.h"
#include "app/message_boxes.h"
#include "maker/set_listing.h"
#include "samples/program_layout.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace tonarik::app {

// Every sample set the program can play: its name, length, the recording
// it was made from, when it was made, whether it came with the program and
// whether its files line up with its original ("niedopasowany" with the
// file and the figure when not).
// The user's own sets can be renamed in place (F2, or "Zmień nazwę…") and
// removed (Delete, or "Usuń…", asking first); a set a test in progress has
// played is refused, and the shipped sets of an installed program are read
// only.
class RecordingsDialog final : public QDialog {
    Q_OBJECT

  public:
    // The sets' measurement is told of the files a test of `codec` plays.
    RecordingsDialog(ProgramLayout layout, QString inProgressFolder, MessageBoxes& messages,
                     const analysis::SetMatchChecker& setMatch, Codec codec, QWidget* parent);

    [[nodiscard]] const std::vector<maker::ListedSet>& Sets() const { return sets_; }
    // The chosen set; -1 when none.
    [[nodiscard]] int Chosen() const;
    void Choose(int row);
    // Renames the chosen set; a refusal is said in a message box and the
    // name shown goes back. False when nothing was renamed.
    bool RenameChosen(const QString& newName);
    // Asks, then removes the chosen set; false when nothing was removed.
    bool RemoveChosen();

    QTableWidget* list;
    QLabel* note;  // why the chosen set cannot be changed
    QPushButton* renameButton;
    QPushButton* removeButton;

  Q_SIGNALS:
    void SetRenamed(const QString& from, const QString& to);
    void SetRemoved(const QString& name);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Fill();
    // The match column of every row, as far as the sets are measured.
    void ShowMatches();
    void ShowChosen();
    // Why the chosen set cannot be renamed or removed now; empty when it can.
    [[nodiscard]] QString WhyNotEditable(const maker::ListedSet& set) const;
    // How `set`'s files play lined up with its wav.wav; empty when none is
    // moved or brought to level.
    [[nodiscard]] QString LinedText(const std::string& set) const;
    void NameEdited(QTableWidgetItem* item);

    ProgramLayout layout_;
    QString inProgressFolder_;
    MessageBoxes& messages_;
    const analysis::SetMatchChecker& setMatch_;
    Codec codec_;
    std::vector<maker::ListedSet> sets_;
    // The sets unfinished tests have played, as of the last listing.
    std::vector<std::string> inProgress_;
    bool filling_ = false;
};

}  // namespace tonarik::app
