#include "app/recordings_dialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/decimal_text.h"
#include "maker/set_editing.h"
#include "results/kept_test.h"
#include "results/mismatch_words.h"
#include "samples/case_fold.h"
#include "samples/utf8_path.h"
#include "session/in_progress_file.h"
#include "ui/widget_helpers.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;

namespace {

enum Column {
    NameColumn,
    LengthColumn,
    SourceColumn,
    MadeColumn,
    OriginColumn,
    MatchColumn,
    ColumnCount
};

QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);  // table cells are plain text
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

QString LengthText(const maker::ListedSet& set) {
    if (!set.seconds) {
        return u"–"_s;
    }
    // The window's numbers follow the desktop's locale, as its spin boxes do.
    return QString::fromStdString(
               RoundedDecimalText(*set.seconds, 1, QLocale().decimalPoint().toStdString())) +
           u" s"_s;
}

QString SourceText(const maker::ListedSet& set) {
    if (!set.origin) {
        //: English: unknown (a set made by hand)
        return RecordingsDialog::tr("nieznane");
    }
    // A set is made from a mono or a stereo recording only.
    const QString channels = set.origin->sourceChannels == 1
                                 //: English: mono
                                 ? RecordingsDialog::tr("mono")
                                 //: English: stereo
                                 : RecordingsDialog::tr("stereo");
    return QString::number(set.origin->sourceRate) + u" Hz, "_s + channels;
}

QString MadeText(const maker::ListedSet& set) {
    if (!set.made) {
        return u"–"_s;
    }
    return ShownMoment(QDateTime::fromSecsSinceEpoch(set.made->time_since_epoch().count()));
}

QString OriginText(const maker::ListedSet& set) {
    if (set.readOnly) {
        //: English: came with the program (read only)
        return RecordingsDialog::tr("dołączone (tylko do odczytu)");
    }
    //: English: came with the program / your own
    return set.shipped ? RecordingsDialog::tr("dołączone do programu")
                       : RecordingsDialog::tr("własne");
}

}  // namespace

RecordingsDialog::RecordingsDialog(ProgramLayout layout, QString inProgressFolder,
                                   MessageBoxes& messages,
                                   const analysis::SetMatchChecker& setMatch, Codec codec,
                                   QWidget* parent)
    : QDialog(parent),
      layout_(std::move(layout)),
      inProgressFolder_(std::move(inProgressFolder)),
      messages_(messages),
      setMatch_(setMatch),
      codec_(codec) {
    setObjectName(u"RecordingsDialog"_s);
    //: English: Recordings
    setWindowTitle(tr("Nagrania"));
    resize(900, 380);
    auto* column = new QVBoxLayout(this);
    list = ui::Named(new QTableWidget(0, ColumnCount, this), u"list"_s);
    //: English: Name / Length / Made from / Made / Where from
    const QStringList headers{tr("Nazwa"), tr("Długość"), tr("Nagranie źródłowe"), tr("Utworzono"),
                              tr("Pochodzenie")};
    //: English: Match (whether the set's files match its original)
    list->setHorizontalHeaderLabels(headers + QStringList{tr("Dopasowanie")});
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::EditKeyPressed);  // F2 renames in place
    list->verticalHeader()->hide();
    // Every column as wide as its header and cells; the name takes what is left.
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    list->horizontalHeader()->setMinimumSectionSize(120);
    column->addWidget(list);
    note = ui::Named(new QLabel(this), u"note"_s);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    column->addWidget(note);

    auto* buttons = new QDialogButtonBox(this);
    //: English: Rename…
    renameButton = buttons->addButton(tr("Zmień nazwę…"), QDialogButtonBox::ActionRole);
    renameButton->setObjectName(u"renameButton"_s);
    //: English: Remove…
    removeButton = buttons->addButton(tr("Usuń…"), QDialogButtonBox::ActionRole);
    removeButton->setObjectName(u"removeButton"_s);
    //: English: Close
    buttons->addButton(tr("Zamknij"), QDialogButtonBox::RejectRole);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(renameButton, &QPushButton::clicked, this, [this] {
        if (const int chosen = Chosen(); chosen >= 0) {
            list->setFocus();
            list->editItem(list->item(chosen, NameColumn));
        }
    });
    connect(removeButton, &QPushButton::clicked, this, [this] { RemoveChosen(); });
    connect(list, &QTableWidget::itemSelectionChanged, this, &RecordingsDialog::ShowChosen);
    connect(list, &QTableWidget::itemChanged, this, &RecordingsDialog::NameEdited);
    connect(&setMatch_, &analysis::SetMatchChecker::SetMeasured, this,
            &RecordingsDialog::ShowMatches);
    Fill();
}

void RecordingsDialog::Fill() {
    filling_ = true;
    sets_ = maker::ListSampleSets(layout_);
    inProgress_ = session::SetsInProgress(inProgressFolder_);
    list->setRowCount(static_cast<int>(sets_.size()));
    for (std::size_t i = 0; i < sets_.size(); ++i) {
        const maker::ListedSet& set = sets_[i];
        const int row = static_cast<int>(i);
        QTableWidgetItem* name = Cell(QString::fromStdString(set.name));
        if (!set.readOnly) {
            name->setFlags(name->flags() | Qt::ItemIsEditable);
        }
        list->setItem(row, NameColumn, name);
        list->setItem(row, LengthColumn, Cell(LengthText(set)));
        list->setItem(row, SourceColumn, Cell(SourceText(set)));
        list->setItem(row, MadeColumn, Cell(MadeText(set)));
        list->setItem(row, OriginColumn, Cell(OriginText(set)));
    }
    ShowMatches();
    filling_ = false;
    if (!sets_.empty()) {
        Choose(0);
    } else {
        //: English: There are no sample sets. Add one with "Add recording…".
        note->setText(
            tr("Nie ma żadnych zestawów próbek. Dodaj je przyciskiem „Dodaj nagranie…”."));
    }
    ShowChosen();
}

void RecordingsDialog::ShowMatches() {
    const bool wasFilling = filling_;
    filling_ = true;
    const QChar decimal = QLocale().decimalPoint().front();
    for (std::size_t i = 0; i < sets_.size(); ++i) {
        const std::string& name = sets_[i].name;
        QTableWidgetItem* cell = nullptr;
        if (!setMatch_.Measured(name)) {
            //: English: checking…
            cell = Cell(tr("sprawdzanie…"));
        } else if (const std::optional<MismatchedSet> mismatch =
                       setMatch_.MismatchOf(name, codec_)) {
            // The file here, the figure in the hint and, for the chosen
            // set, under the list.
            //: %1: the file. English: mismatched: %1
            cell = Cell(tr("niedopasowany: %1").arg(QString::fromStdString(mismatch->file)));
            cell->setToolTip(
                ui::KeepUnitsWhole(MismatchWords(*mismatch, QStringView(&decimal, 1))));
        } else if (const std::optional<std::string> unreadable =
                       setMatch_.UnreadableFileOf(name, codec_)) {
            //: %1: the file. English: unreadable: %1
            cell = Cell(tr("nieczytelny: %1").arg(QString::fromStdString(*unreadable)));
            //: English: The file %1 holds no sound the program can read: a test leaves this set
            //: out.
            cell->setToolTip(
                tr("Plik %1 nie zawiera dźwięku, który program potrafi odczytać: test pomija "
                   "ten zestaw.")
                    .arg(QString::fromStdString(*unreadable)));
        } else if (const std::vector<LinedFile> lined = setMatch_.LinedFilesOf(name, codec_);
                   !lined.empty()) {
            // Played lined up: the figures in the hint.
            //: English: lined up
            cell = Cell(tr("wyrównany"));
            QStringList files;
            for (const LinedFile& file : lined) {
                files << LinedWords(file, QStringView(&decimal, 1));
            }
            //: %1: each file and how it plays, e.g. "128.mp3 grany o 25,06 ms wcześniej".
            //: English: This set's files play lined up with wav.wav: %1.
            cell->setToolTip(
                ui::KeepUnitsWhole(tr("Pliki tego zestawu są odtwarzane wyrównane z wav.wav: %1.")
                                       .arg(files.join(QStringLiteral("; ")))));
        } else {
            //: English: matched
            cell = Cell(tr("dopasowany"));
        }
        list->setItem(static_cast<int>(i), MatchColumn, cell);
    }
    filling_ = wasFilling;
    if (!filling_) {
        ShowChosen();
    }
}

QString RecordingsDialog::LinedText(const std::string& set) const {
    const std::vector<LinedFile> lined = setMatch_.LinedFilesOf(set, codec_);
    if (lined.empty()) {
        return {};
    }
    const QChar decimal = QLocale().decimalPoint().front();
    QStringList files;
    for (const LinedFile& file : lined) {
        files << LinedWords(file, QStringView(&decimal, 1));
    }
    //: %1: each file and how it plays, e.g. "128.mp3 grany o 25,06 ms wcześniej".
    //: English: This set's files play lined up with wav.wav: %1.
    return ui::KeepUnitsWhole(tr("Pliki tego zestawu są odtwarzane wyrównane z wav.wav: %1.")
                                  .arg(files.join(QStringLiteral("; "))));
}

int RecordingsDialog::Chosen() const {
    const QList<QTableWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

void RecordingsDialog::Choose(int row) {
    list->selectRow(row);
    list->setCurrentCell(row, NameColumn);
}

QString RecordingsDialog::WhyNotEditable(const maker::ListedSet& set) const {
    if (set.readOnly) {
        //: English: Sets that came with the installed program are read only: add your own with
        //: "Add recording…".
        return tr(
            "Zestawy dołączone do zainstalowanego programu są tylko do odczytu; "
            "własne dodasz przyciskiem „Dodaj nagranie…”.");
    }
    if (std::ranges::any_of(inProgress_, [&set](const std::string& used) {
            return EqualsIgnoringCase(used, set.name);
        })) {
        //: English: An unfinished test has played this set: it can be renamed or removed once
        //: that test is finished or given up.
        return tr(
            "Ten zestaw grał niedokończony test: jego nazwę można zmienić albo go usunąć, "
            "gdy ten test zostanie dokończony lub porzucony.");
    }
    return {};
}

void RecordingsDialog::ShowChosen() {
    const int chosen = Chosen();
    const bool any = chosen >= 0;
    const QString why = any ? WhyNotEditable(sets_[static_cast<std::size_t>(chosen)]) : QString();
    renameButton->setEnabled(any && why.isEmpty());
    removeButton->setEnabled(any && why.isEmpty());
    if (any) {
        QStringList lines{why};
        if (const std::optional<MismatchedSet> mismatch =
                setMatch_.MismatchOf(sets_[static_cast<std::size_t>(chosen)].name, codec_)) {
            const QChar decimal = QLocale().decimalPoint().front();
            //: English: Mismatched: %1. A test of all recordings leaves this set out; it can be
            //: tested on its own, chosen under "Recordings".
            lines << ui::KeepUnitsWhole(
                tr("Niedopasowany: %1. Test wszystkich nagrań pomija ten zestaw; można go "
                   "testować osobno, wybrany w polu „Nagrania”.")
                    .arg(MismatchWords(*mismatch, QStringView(&decimal, 1))));
        }
        lines << LinedText(sets_[static_cast<std::size_t>(chosen)].name);
        lines.removeAll(QString());
        note->setText(lines.join(u'\n'));
    }
}

void RecordingsDialog::NameEdited(QTableWidgetItem* item) {
    if (filling_ || item->column() != NameColumn) {
        return;
    }
    // After the editor has closed: renaming fills the list anew.
    QMetaObject::invokeMethod(
        this,
        [this, row = item->row(), name = item->text()] {
            Choose(row);
            RenameChosen(name);
        },
        Qt::QueuedConnection);
}

bool RecordingsDialog::RenameChosen(const QString& newName) {
    const int chosen = Chosen();
    if (chosen < 0) {
        return false;
    }
    const maker::ListedSet set = sets_[static_cast<std::size_t>(chosen)];
    const QString from = QString::fromStdString(set.name);
    const QString to = newName.trimmed();
    if (to == from) {
        return false;
    }
    // Asked again: another program may have begun a test since the listing.
    inProgress_ = session::SetsInProgress(inProgressFolder_);
    const QString why = WhyNotEditable(set);
    const maker::Result<> renamed =
        why.isEmpty() ? maker::RenameSampleSet(set.samplesFolder, set.name, to.toStdString())
                      : maker::Result<>(maker::Failure{why.toStdString()});
    if (!renamed) {
        //: English: Cannot rename
        messages_.Show(this, MessageBoxes::Icon::Error, tr("Nie można zmienić nazwy"),
                       QString::fromStdString(renamed.Error()));
        Fill();  // the name shown goes back
        Choose(chosen);
        return false;
    }
    Fill();
    const auto at = std::ranges::find_if(sets_, [&to](const maker::ListedSet& listed) {
        return QString::fromStdString(listed.name) == to;
    });
    Choose(at == sets_.end() ? chosen : static_cast<int>(at - sets_.begin()));
    Q_EMIT SetRenamed(from, to);
    return true;
}

bool RecordingsDialog::RemoveChosen() {
    const int chosen = Chosen();
    if (chosen < 0) {
        return false;
    }
    const maker::ListedSet set = sets_[static_cast<std::size_t>(chosen)];
    const QString name = QString::fromStdString(set.name);
    inProgress_ = session::SetsInProgress(inProgressFolder_);
    if (const QString why = WhyNotEditable(set); !why.isEmpty()) {
        //: English: Cannot remove
        messages_.Show(this, MessageBoxes::Icon::Warning, tr("Nie można usunąć"), why);
        return false;
    }
    //: English: Remove the set “%1”? Its folder with all its files is deleted for good.
    const int answer = messages_.Ask(
        this, MessageBoxes::Icon::Warning, tr("Usunąć zestaw?"),
        tr("Usunąć zestaw „%1”? Jego folder ze wszystkimi plikami zostanie usunięty na zawsze.")
            .arg(name),
        //: English: Remove / Cancel
        {tr("Usuń"), tr("Anuluj")}, 1);
    if (answer != 0) {
        return false;
    }
    if (const maker::Result<> removed = maker::RemoveSampleSet(set.samplesFolder, set.name);
        !removed) {
        messages_.Show(this, MessageBoxes::Icon::Error, tr("Nie można usunąć"),
                       QString::fromStdString(removed.Error()));
        return false;
    }
    Fill();
    if (!sets_.empty()) {
        Choose(std::min(chosen, static_cast<int>(sets_.size()) - 1));
    }
    Q_EMIT SetRemoved(name);
    return true;
}

void RecordingsDialog::keyPressEvent(QKeyEvent* event) {
    // (While a name is edited, its editor takes Delete.)
    if (event->key() == Qt::Key_Delete && Chosen() >= 0) {
        RemoveChosen();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace tonarik::app
