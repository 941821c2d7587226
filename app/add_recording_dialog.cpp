#include "app/add_recording_dialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "app/excerpt_preview.h"
#include "engine/decimal_text.h"
#include "maker/lossless_input.h"
#include "ui/widget_helpers.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;
using ui::Named;

namespace {

QDoubleSpinBox* SecondsBox(QWidget* parent, const QString& name, double maximum, double value) {
    auto* box = Named(new QDoubleSpinBox(parent), name);
    box->setDecimals(1);
    box->setRange(0.0, std::max(maximum, 0.0));
    box->setSingleStep(1.0);
    box->setSuffix(u" s"_s);
    box->setValue(value);
    return box;
}

}  // namespace

AddRecordingDialog::AddRecordingDialog(const QString& recordingName, double recordingSeconds,
                                       const QStringList& limits, Check check,
                                       ExcerptPreview* preview, QWidget* parent)
    : QDialog(parent),
      check_(std::move(check)),
      preview_(preview),
      limits_(limits),
      choose_(new QTimer(this)) {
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
            .arg(recordingName,  // as the boxes below
                 QString::fromStdString(RoundedDecimalText(
                     recordingSeconds, 1, QLocale().decimalPoint().toStdString()))));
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
    se_Start = SecondsBox(this, u"se_Start"_s, recordingSeconds, 0.0);
    //: English: Excerpt starts at:
    form->addRow(tr("Początek fragmentu:"), se_Start);
    se_Dlugosc = SecondsBox(this, u"se_Dlugosc"_s, recordingSeconds,
                            std::min(maker::DefaultExcerptSeconds, recordingSeconds));
    //: English: Excerpt length:
    form->addRow(tr("Długość fragmentu:"), se_Dlugosc);
    //: English: &Listen
    sb_Odsluchaj = Named(new QPushButton(tr("&Odsłuchaj"), this), u"sb_Odsluchaj"_s);
    sb_Odsluchaj->setAutoDefault(false);  // Enter still means "Dodaj"
    //: English: Plays the excerpt as the set will hold it, through the program's output.
    sb_Odsluchaj->setToolTip(
        tr("Odtwarza fragment tak, jak zapisze go zestaw, przez wyjście "
           "dźwięku programu."));
    form->addRow(QString(), sb_Odsluchaj);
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
    setMinimumWidth(360);

    choose_->setSingleShot(true);
    choose_->setInterval(300);
    connect(choose_, &QTimer::timeout, this,
            [this] { preview_->Choose(se_Start->value(), se_Dlugosc->value()); });
    for (QDoubleSpinBox* box : {se_Start, se_Dlugosc}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            quiet_.clear();
            ShowRemarks();
            choose_->start();
        });
    }
    connect(sb_Odsluchaj, &QPushButton::clicked, this, [this] {
        if (preview_->Playing()) {
            preview_->Stop();
        } else {
            if (choose_->isActive()) {  // the boxes changed just now
                choose_->stop();
                preview_->Choose(se_Start->value(), se_Dlugosc->value());
            }
            preview_->Play();
        }
        //: English: &Stop
        sb_Odsluchaj->setText(preview_->Playing() ? tr("&Zatrzymaj") : tr("&Odsłuchaj"));
    });
    connect(preview_, &ExcerptPreview::Stopped, this,
            [this] { sb_Odsluchaj->setText(tr("&Odsłuchaj")); });
    connect(preview_, &ExcerptPreview::Decoded, this, [this](double peakDbfs) {
        quiet_ = QString::fromStdString(maker::QuietExcerptLimit(peakDbfs).value_or(std::string()));
        ShowRemarks();
    });
    connect(preview_, &ExcerptPreview::Failed, this, [this](const QString& why) {
        sb_Odsluchaj->setText(tr("&Odsłuchaj"));
        lab_Blad->setText(why);
        lab_Blad->show();
    });
    preview_->Choose(se_Start->value(), se_Dlugosc->value());
}

void AddRecordingDialog::ShowRemarks() {
    QStringList remarks = limits_;
    if (!quiet_.isEmpty()) {
        remarks << quiet_;
    }
    lab_Uwagi->setText(remarks.join(u'\n'));
    lab_Uwagi->setVisible(!remarks.isEmpty());
}

void AddRecordingDialog::done(int result) {
    preview_->Stop();
    QDialog::done(result);
}

RecordingChoice AddRecordingDialog::Choice() const {
    return {ed_Nazwa->text(), se_Start->value(), se_Dlugosc->value()};
}

void AddRecordingDialog::TryAccept() {
    const QString refusal = check_ ? check_(Choice()) : QString();
    if (!refusal.isEmpty()) {
        lab_Blad->setText(refusal);
        lab_Blad->show();
        return;
    }
    accept();
}

}  // namespace tonarik::app
