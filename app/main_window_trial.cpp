// The test itself: starting it, each trial's sound, answers, replays and the
// results.

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QScrollBar>
#include <QToolButton>

#include "app/clickable_image.h"
#include "app/main_window.h"
#include "app/results_page.h"
#include "app/settings_page.h"
#include "app/trial_page.h"
#include "common/U_WspolneFunkcje.h"
#include "engine/step_banner.h"
#include "engine/trial_kinds.h"
#include "samples/trial_preparation.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;

audio::FrameCount Tf_MainForm::SlotFrames() const {
    return static_cast<audio::FrameCount>(ts_Start->sbar_CzasUtworu->value()) * audio::OutputRate;
}

void Tf_MainForm::UpdateBanner() {
    const std::string separator = QLocale().decimalPoint().toStdString();
    ts_Test->p_BanerTop->setText(
        QString::fromStdString(StepBannerText(test_.Step(), test_.TotalTrials(), separator)));
    ts_Test->pbar_Postep->setRange(0, test_.TotalTrials());
    ts_Test->pbar_Postep->setValue(test_.Step());
}

void Tf_MainForm::sb_STARTClick() {
    test_.StartTest(ts_Start->sbar_IleProbek->value());
    record_ = {};
    record_.programVersion = common::GetFileVersionString().toStdString();
    record_.started = IsoLocalTime(QDateTime::currentDateTime()).toStdString();
    record_.trialsPerClass = ts_Start->sbar_IleProbek->value();
    record_.playSeconds = ts_Start->sbar_CzasUtworu->value();
    record_.replays = ts_Start->cb_Powtorki->isChecked();
    UpdateBanner();
    for (ClickableImage* idle : {ts_Test->Image1, ts_Test->Image3}) {
        idle->show();
        idle->unsetCursor();
        idle->setToolTip({});
    }
    ts_Test->Image2->hide();
    ts_Test->Image4->hide();
    ShowPage(ts_Test);
    RunTrial();
}

void Tf_MainForm::RunTrial() {
    ShowSlotPlaying(audio::Slot::A, false);
    ShowSlotPlaying(audio::Slot::B, false);

    const PreparedTrial trial = PrepareTrial(catalogue_, test_, services_.random);
    if (trial.stall != TrialStall::None) {
        // The answers stay off; Back and Close lead on.
        Enter(Situation::Stalled);
        ShowError(u"BŁAD !!!"_s,
                  trial.stall == TrialStall::NoUsableSet
                      ? u"Pliki niezbędne do przeprowadzenia testu na tym poziomie nie istnieją, "
                        u"test został przerwany !!!"_s
                      : u"Brak odpowiednich plików dla tej próby !!!"_s);
        return;
    }
    player_.LoadTrialPair(trial.pathA, trial.pathB);
    const SlotFiles files = TrialFiles(trial.kind, test_.ClassIndex());
    trial_ = {};
    trial_.step = test_.Step();
    trial_.classIndex = test_.ClassIndex();
    trial_.set = trial.set;
    trial_.kind = trial.kind;
    trial_.slotA = files.fileA;
    trial_.slotB = files.fileB;
    Enter(Situation::TrialPlaying);
    player_.PlayTrial(SlotFrames());
}

void Tf_MainForm::ShowSlotPlaying(audio::Slot slot, bool playing) {
    QLabel* idle = slot == audio::Slot::A ? ts_Test->Image1 : ts_Test->Image3;
    QLabel* sounding = slot == audio::Slot::A ? ts_Test->Image2 : ts_Test->Image4;
    idle->setVisible(!playing);
    sounding->setVisible(playing);
}

void Tf_MainForm::OnAudioEvents() {
    if (closed_) {
        return;
    }
    for (const audio::PlaybackEvent& event : player_.Interpret(services_.audio->TakeEvents())) {
        switch (event.kind) {
            case audio::PlaybackEventKind::SlotStarted:
            case audio::PlaybackEventKind::SlotEnded: {
                const bool playing = event.kind == audio::PlaybackEventKind::SlotStarted;
                ShowSlotPlaying(event.slot, playing);
                if (!playing && event.slot == audio::Slot::B &&
                    situation_ == Situation::TrialPlaying) {
                    sinceSlotB_.start();  // the answer's time counts from here
                }
                Q_EMIT SlotSoundChanged(event.slot, playing, event.outputFrame);
                break;
            }
            case audio::PlaybackEventKind::Finished:
                if (situation_ == Situation::ReplayPlaying) {
                    Enter(situationBeforeReplay_);
                    break;
                }
                Enter(Situation::AwaitingAnswer);
                // Replays are offered on the pictures when the option is on.
                for (ClickableImage* idle : {ts_Test->Image1, ts_Test->Image3}) {
                    if (ts_Start->cb_Powtorki->isChecked()) {
                        idle->setCursor(Qt::PointingHandCursor);
                        idle->setToolTip(u"Kliknij, aby odegrać dźwięk ponownie"_s);
                    } else {
                        idle->unsetCursor();
                        idle->setToolTip({});
                    }
                }
                break;
        }
    }
}

void Tf_MainForm::sb_AClick(QToolButton* button) {
    if (situation_ != Situation::AwaitingAnswer) {
        return;
    }
    const int answer = button->property("tag").toInt();
    trial_.answer = answer;
    trial_.correct = IsCorrect(trial_.kind, answer);
    trial_.answerSeconds =
        sinceSlotB_.isValid() ? static_cast<double>(sinceSlotB_.elapsed()) / 1000.0 : 0.0;
    record_.trials.push_back(trial_);
    const AnswerOutcome outcome = test_.RecordAnswer(answer);
    UpdateBanner();
    if (outcome == AnswerOutcome::NextTrial) {
        RunTrial();
    } else {
        ShowResults();
    }
}

void Tf_MainForm::Image1Click() {
    ReplaySlot(audio::Slot::A);
}

void Tf_MainForm::Image3Click() {
    ReplaySlot(audio::Slot::B);
}

void Tf_MainForm::ReplaySlot(audio::Slot slot) {
    // A click while sound plays is ignored, so no replay starts inside a trial.
    const bool idle = situation_ == Situation::AwaitingAnswer || situation_ == Situation::Stalled;
    if (!idle || !ts_Start->cb_Powtorki->isChecked() || player_.ChannelA() == audio::NoChannel ||
        player_.ChannelB() == audio::NoChannel) {
        return;
    }
    situationBeforeReplay_ = situation_;
    ++(slot == audio::Slot::A ? trial_.replaysA : trial_.replaysB);
    Enter(Situation::ReplayPlaying);
    player_.PlayReplay(slot, SlotFrames());
}

}  // namespace tonarik::app
