/*
 * Builds the dialog in which the user names a new sample set, picks an excerpt of a recording and
 * ticks codecs, with a preview that plays the excerpt. Changes to the excerpt boxes refresh the
 * remarks, the shown set length and the refusal text at once, while the preview gets the new
 * excerpt only after a short pause. The caller's check judges the current choice on edits and
 * again before accepting, and a refusal keeps the dialog open. Signals from the preview drive the
 * button's text, the progress bar and the quiet-excerpt remark. The window's height follows its
 * wrapped texts as they appear and change.
 */
#include "app/add_recording_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/excerpt_preview.h"
#include "engine/decimal_text.h"
#include "maker/lossless_input.h"
#include "ui/widget_helpers.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;
using ui::Named;

namespace {

// The maximum is raised to the minimum if it is lower, so the range is never inverted. Decimals
// and range are set before the value, because the spin box rounds and clamps a value to whatever
// holds at that moment, and its default maximum is 99.99.
QDoubleSpinBox* SecondsBox(QWidget* parent, const QString& name, double minimum, double maximum,
                           double value) {
    auto* box = Named(new QDoubleSpinBox(parent), name);
    box->setDecimals(1);
    box->setRange(minimum, std::max(maximum, minimum));
    box->setSingleStep(1.0);
    box->setSuffix(u" s"_s);
    box->setValue(value);
    return box;
}

// A box with what it takes beside it, so a figure the box refuses is
// explained where it is typed.
QLabel* RangeBeside(QFormLayout* form, const QString& caption, QDoubleSpinBox* box,
                    const QString& name, const QString& range) {
    // Created without a parent: addRow hands the row to the form, which then owns it.
    auto* row = new QHBoxLayout;
    row->addWidget(box, 1);
    auto* label = Named(new QLabel(range, box->parentWidget()), name);
    label->setTextFormat(Qt::PlainText);
    row->addWidget(label);
    form->addRow(caption, row);
    box->setToolTip(range);
    return label;
}

}  // namespace

// The boxes get their first values before any signal is connected, so building the dialog runs no
// check: an empty name is not refused until something is edited or the user tries to add.
AddRecordingDialog::AddRecordingDialog(const QString& recordingName, double recordingSeconds,
                                       const QStringList& limits, const std::vector<Codec>& codecs,
                                       Check check, ExcerptPreview* preview, QWidget* parent)
    : QDialog(parent),
      check_(std::move(check)),
      preview_(preview),
      limits_(limits),
      choose_(new QTimer(this)),
      position_(new QTimer(this)),
      recordingSeconds_(recordingSeconds) {
    // The dialog takes ownership: the preview is deleted with its other children.
    preview_->setParent(this);
    setObjectName(u"AddRecordingDialog"_s);
    //: English: New sample set
    setWindowTitle(tr("Nowy zestaw próbek"));
    auto* layout = new QVBoxLayout(this);

    lab_Nagranie = Named(new QLabel(this), u"lab_Nagranie"_s);
    lab_Nagranie->setTextFormat(Qt::PlainText);  // the file's name is the user's
    lab_Nagranie->setWordWrap(true);
    //: English: Recording: %1 / Length: %2 s
    lab_Nagranie->setText(
        tr("Nagranie: %1\nDługość: %2 s")
            .arg(recordingName, Seconds(recordingSeconds)));  // as the boxes below
    layout->addWidget(lab_Nagranie);
    lab_Uwagi = Named(new QLabel(this), u"lab_Uwagi"_s);
    lab_Uwagi->setTextFormat(Qt::PlainText);
    lab_Uwagi->setWordWrap(true);
    ui::SetTextColour(lab_Uwagi, QColor(176, 96, 0));
    ShowRemarks();
    layout->addWidget(lab_Uwagi);

    auto* form = new QFormLayout;
    ed_Nazwa = Named(new QLineEdit(this), u"ed_Nazwa"_s);
    //: English: Set name:
    form->addRow(tr("Nazwa zestawu:"), ed_Nazwa);
    // The start leaves at least the shortest excerpt, as the maker's rule
    // asks: no start the set could not be made from.
    se_Start = SecondsBox(this, u"se_Start"_s, 0.0,
                          std::max(0.0, recordingSeconds - maker::MinExcerptSeconds), 0.0);
    //: English: from %1 to %2 s
    const QString rangeText = tr("od %1 do %2 s");
    lab_ZakresPoczatku =
        //: English: Excerpt starts at:
        RangeBeside(form, tr("Początek fragmentu:"), se_Start, u"lab_ZakresPoczatku"_s,
                    rangeText.arg(Seconds(se_Start->minimum()), Seconds(se_Start->maximum())));
    // A recording shorter than the shortest excerpt brings minimum, maximum and value all down to
    // the recording's own length, and the start box above then allows only 0.0.
    se_Dlugosc =
        SecondsBox(this, u"se_Dlugosc"_s, std::min(maker::MinExcerptSeconds, recordingSeconds),
                   std::min(maker::MaxExcerptSeconds, recordingSeconds),
                   std::min(maker::DefaultExcerptSeconds, recordingSeconds));
    lab_ZakresDlugosci =
        //: English: Excerpt length:
        RangeBeside(form, tr("Długość fragmentu:"), se_Dlugosc, u"lab_ZakresDlugosci"_s,
                    rangeText.arg(Seconds(se_Dlugosc->minimum()), Seconds(se_Dlugosc->maximum())));
    // One box per ladder, in a row: which codecs' classes the set holds.
    auto* codecRow = new QHBoxLayout;
    // The boxes are kept in the order of CodecLadders(); Choice and Restore rely on it, pairing
    // box and ladder by index.
    for (const CodecLadder& ladder : CodecLadders()) {
        auto* box = Named(new QCheckBox(QString::fromUtf8(ladder.title), this),
                          u"cb_Kodek_"_s + QString::fromUtf8(ladder.name));
        box->setChecked(std::ranges::find(codecs, ladder.codec) != codecs.end());
        codecRow->addWidget(box);
        cb_Kodeki.push_back(box);
    }
    codecRow->addStretch(1);
    //: English: Codecs:
    form->addRow(tr("Kodeki:"), codecRow);
    lab_Zestaw = Named(new QLabel(this), u"lab_Zestaw"_s);
    lab_Zestaw->setTextFormat(Qt::PlainText);
    lab_Zestaw->setWordWrap(true);
    form->addRow(QString(), lab_Zestaw);
    //: English: &Listen
    sb_Odsluchaj = Named(new QPushButton(tr("&Odsłuchaj"), this), u"sb_Odsluchaj"_s);
    sb_Odsluchaj->setAutoDefault(false);  // Enter still means "Dodaj"
    //: English: Plays the excerpt as the set will hold it, through the program's output.
    sb_Odsluchaj->setToolTip(
        tr("Odtwarza fragment tak, jak zapisze go zestaw, przez wyjście "
           "dźwięku programu."));
    pb_Pozycja = Named(new QProgressBar(this), u"pb_Pozycja"_s);
    // The bar counts thousandths of the excerpt, whatever its length in seconds.
    pb_Pozycja->setRange(0, 1000);
    pb_Pozycja->setTextVisible(true);
    //: English: Position in the excerpt playing
    pb_Pozycja->setAccessibleName(tr("Miejsce odtwarzanego fragmentu"));
    auto* listening = new QHBoxLayout;
    listening->addWidget(sb_Odsluchaj);
    listening->addWidget(pb_Pozycja, 1);
    form->addRow(QString(), listening);
    layout->addLayout(form);

    lab_Blad = Named(new QLabel(this), u"lab_Blad"_s);
    lab_Blad->setTextFormat(Qt::PlainText);
    lab_Blad->setWordWrap(true);
    ui::SetTextColour(lab_Blad, QColor(192, 0, 0));
    lab_Blad->hide();
    layout->addWidget(lab_Blad);

    auto* buttons = new QDialogButtonBox(this);
    //: English: Add
    sb_Dodaj = buttons->addButton(tr("Dodaj"), QDialogButtonBox::AcceptRole);
    sb_Dodaj->setObjectName(u"sb_Dodaj"_s);
    //: English: Cancel
    buttons->addButton(tr("Anuluj"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &AddRecordingDialog::TryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setMinimumWidth(400);

    // Each change restarts the 300 ms, so a run of keystrokes or steps gives the preview one new
    // excerpt, not one per change.
    choose_->setSingleShot(true);
    choose_->setInterval(300);
    connect(choose_, &QTimer::timeout, this,
            [this] { preview_->Choose(se_Start->value(), se_Dlugosc->value()); });
    for (QDoubleSpinBox* box : {se_Start, se_Dlugosc}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            // The remark on quietness belonged to the previous excerpt; it returns, if it applies,
            // when the preview reports the new one decoded.
            quiet_.clear();
            ShowRemarks();
            ShowSetLength();
            Recheck();
            choose_->start();
        });
    }
    // What would refuse the set is said as it is typed, and goes once mended.
    connect(ed_Nazwa, &QLineEdit::textChanged, this, &AddRecordingDialog::Recheck);
    for (QCheckBox* box : cb_Kodeki) {
        connect(box, &QCheckBox::toggled, this, &AddRecordingDialog::Recheck);
    }
    // Polls the position 20 times a second, but only between the preview's Started and Stopped.
    position_->setInterval(50);
    connect(position_, &QTimer::timeout, this, &AddRecordingDialog::ShowPosition);
    connect(sb_Odsluchaj, &QPushButton::clicked, this, [this] {
        if (preview_->Playing()) {
            preview_->Stop();
        } else {
            // A choice still waiting for the timer is handed over now; otherwise the preview would
            // play the excerpt from before the change.
            if (choose_->isActive()) {  // the boxes changed just now
                choose_->stop();
                preview_->Choose(se_Start->value(), se_Dlugosc->value());
            }
            preview_->Play();
        }
        //: English: &Stop
        sb_Odsluchaj->setText(preview_->Playing() ? tr("&Zatrzymaj") : tr("&Odsłuchaj"));
    });
    connect(preview_, &ExcerptPreview::Started, this, [this] { position_->start(); });
    connect(preview_, &ExcerptPreview::Stopped, this, [this] {
        sb_Odsluchaj->setText(tr("&Odsłuchaj"));
        position_->stop();
        ShowPosition();
    });
    // No limit becomes an empty string, which ShowRemarks leaves out.
    connect(preview_, &ExcerptPreview::Decoded, this, [this](double peakDbfs) {
        quiet_ = QString::fromStdString(maker::QuietExcerptLimit(peakDbfs).value_or(std::string()));
        ShowRemarks();
    });
    connect(preview_, &ExcerptPreview::Failed, this, [this](const QString& why) {
        sb_Odsluchaj->setText(tr("&Odsłuchaj"));
        previewFailure_ = why;
        ShowProblem();
    });
    // No valueChanged has reached the dialog yet, so the first length and the first excerpt are
    // set by hand, without the timer's delay.
    ShowSetLength();
    preview_->Choose(se_Start->value(), se_Dlugosc->value());
}

QString AddRecordingDialog::Seconds(double seconds) const {
    return QString::fromStdString(
        RoundedDecimalText(seconds, 1, QLocale().decimalPoint().toStdString()));
}

// The chosen length, cut where the recording ends: with 25.0 s recorded, a start of 10.0 and a
// length of 20.0 give 15.0.
double AddRecordingDialog::SetSeconds() const {
    return std::clamp(recordingSeconds_ - se_Start->value(), 0.0, se_Dlugosc->value());
}

void AddRecordingDialog::ShowSetLength() {
    const double seconds = SetSeconds();
    // Compared as shown: a tenth of a second is what the boxes tell apart.
    const bool cut = Seconds(seconds) != Seconds(se_Dlugosc->value());
    // Both %1 in the text take the same figure: when the set is cut, its length is exactly what
    // the recording still holds after the start.
    if (cut) {
        //: English: The set will last %1 s: the recording ends %1 s after the excerpt's start.
        lab_Zestaw->setText(ui::KeepUnitsWhole(
            tr("Zestaw będzie trwał %1 s: nagranie kończy się %1 s po początku fragmentu.")
                .arg(Seconds(seconds))));
    } else {
        //: English: The set will last %1 s.
        lab_Zestaw->setText(
            ui::KeepUnitsWhole(tr("Zestaw będzie trwał %1 s.").arg(Seconds(seconds))));
    }
    ui::SetTextColour(lab_Zestaw, cut ? QColor(176, 96, 0) : palette().color(QPalette::WindowText));
    ShowPosition();
}

// The heard time is capped at the set's length, so the bar cannot pass its end: 5 s heard of 20 s
// gives 250 of 1000. A length of zero shows 0 instead of dividing by it.
void AddRecordingDialog::ShowPosition() {
    const double length = SetSeconds();
    const double heard = std::min(preview_->HeardSeconds(), length);
    pb_Pozycja->setValue(length > 0.0 ? static_cast<int>(std::lround(1000.0 * heard / length)) : 0);
    //: English: %1 of %2 s
    pb_Pozycja->setFormat(tr("%1 z %2 s").arg(Seconds(heard), Seconds(length)));
}

bool AddRecordingDialog::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // A warning or a refusal shown or changed: the layout asks again.
    if (event->type() == QEvent::LayoutRequest) {
        FitToContents();
    }
    return handled;
}

void AddRecordingDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FitToContents();  // narrower, the texts take more lines
}

void AddRecordingDialog::FitToContents() {
    int needed =
        std::max(hasHeightForWidth() ? heightForWidth(width()) : 0, minimumSizeHint().height());
    // A form's row may give a wrapped text fewer lines than it takes (the
    // layout's estimate, with some fonts): the rest is added as seen.
    for (const QLabel* label : findChildren<QLabel*>()) {
        // What a visible wrapped label lacks is added to the present height: a label 20 pixels
        // high that needs 50 asks a 400 pixel window for 430.
        const int missing = label->isVisibleTo(this) && label->wordWrap()
                                ? label->heightForWidth(label->width()) - label->height()
                                : 0;
        if (missing > 0) {
            needed = std::max(needed, height() + missing);
        }
    }
    // Set only when it differs, since changing the minimum can itself bring a new layout request
    // or resize and so lead back here. The minimum may fall again when a text goes, but the window
    // is only ever enlarged, leaving a size the user chose.
    if (minimumHeight() != needed) {
        setMinimumHeight(needed);
    }
    if (height() < needed) {
        resize(width(), needed);
    }
}

void AddRecordingDialog::ShowRemarks() {
    QStringList remarks = limits_;
    if (!quiet_.isEmpty()) {
        remarks << quiet_;
    }
    lab_Uwagi->setText(ui::KeepUnitsWhole(remarks.join(u'\n')));
    lab_Uwagi->setVisible(!remarks.isEmpty());
}

// Accepting, cancelling and closing the window all end here, so playback stops whichever way the
// dialog goes.
void AddRecordingDialog::done(int result) {
    preview_->Stop();
    QDialog::done(result);
}

// The length given is the one the set will really have, not the box's figure when the recording
// ends sooner.
RecordingChoice AddRecordingDialog::Choice() const {
    RecordingChoice choice{ed_Nazwa->text(), se_Start->value(), SetSeconds(), {}};
    for (std::size_t i = 0; i < cb_Kodeki.size(); ++i) {
        if (cb_Kodeki[i]->isChecked()) {
            choice.codecs.push_back(CodecLadders()[i].codec);
        }
    }
    return choice;
}

// An empty answer means the choice is accepted; without a check nothing is refused.
void AddRecordingDialog::Recheck() {
    refusal_ = check_ ? check_(Choice()) : QString();
    ShowProblem();
}

// A refusal comes before a preview failure, as it is what keeps the set from being added.
void AddRecordingDialog::ShowProblem() {
    const QString problem = !refusal_.isEmpty() ? refusal_ : previewFailure_;
    lab_Blad->setText(ui::KeepUnitsWhole(problem));
    lab_Blad->setVisible(!problem.isEmpty());
}

// The setters fire the same signals as typing, so remarks, set length, refusal and preview follow
// by themselves. The boxes' ranges are fixed at construction, so start and length can be set in
// either order; figures outside them are clamped.
void AddRecordingDialog::Restore(const RecordingChoice& choice) {
    ed_Nazwa->setText(choice.name);
    se_Start->setValue(choice.startSeconds);
    se_Dlugosc->setValue(choice.lengthSeconds);
    for (std::size_t i = 0; i < cb_Kodeki.size(); ++i) {
        cb_Kodeki[i]->setChecked(std::ranges::find(choice.codecs, CodecLadders()[i].codec) !=
                                 choice.codecs.end());
    }
}

// Checked afresh, since nothing may have been edited since the dialog opened. Only a refusal
// blocks: a preview that failed does not stop the set from being added.
void AddRecordingDialog::TryAccept() {
    Recheck();
    if (refusal_.isEmpty()) {
        accept();
    }
}

}  // namespace tonarik::app
