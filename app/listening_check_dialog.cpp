#include "app/listening_check_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <new>

#include "maker/lossless_input.h"
#include "ui/widget_helpers.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;
using ui::Named;

namespace {

constexpr std::array<Ear, 3> Ears = {Ear::Both, Ear::Left, Ear::Right};

std::size_t IndexOf(Ear ear) {
    return ear == Ear::Both ? 0 : ear == Ear::Left ? 1 : 2;
}

}  // namespace

ListeningCheckDialog::ListeningCheckDialog(std::filesystem::path reference,
                                           audio::EngineEvents& events, QWidget* parent)
    : QDialog(parent), player_(events) {
    setObjectName(u"ListeningCheckDialog"_s);
    //: English: Check listening
    setWindowTitle(tr("Sprawdź odsłuch"));
    auto* layout = new QVBoxLayout(this);
    auto* about = Named(new QLabel(this), u"lab_Opis"_s);
    about->setWordWrap(true);
    //: English: First the loudest second of the recording plays in both ears: set a comfortable
    //: level now and leave it as it is for the whole test. Then play it in each ear alone:
    //: key L or the button for the left ear, key R for the right.
    about->setText(ui::KeepUnitsWhole(
        tr("Najpierw w obu uszach gra najgłośniejsza sekunda nagrania: ustaw teraz wygodną "
           "głośność i nie zmieniaj jej przez cały test. Potem posłuchaj jej w każdym uchu "
           "osobno: klawisz L albo przycisk – lewe ucho, klawisz P – prawe.")));
    layout->addWidget(about);

    auto* buttons = new QHBoxLayout;
    //: English: Both ears (Space)
    sb_Oba = Named(new QPushButton(tr("Oba uszy (spacja)"), this), u"sb_Oba"_s);
    //: English: Left ear (L)
    sb_Lewe = Named(new QPushButton(tr("Lewe ucho (L)"), this), u"sb_Lewe"_s);
    //: English: Right ear (R)
    sb_Prawe = Named(new QPushButton(tr("Prawe ucho (P)"), this), u"sb_Prawe"_s);
    for (QPushButton* button : {sb_Oba, sb_Lewe, sb_Prawe}) {
        button->setAutoDefault(false);
        button->setEnabled(false);  // until the passage is read
        // The dialog keeps the keys: Space, L and P always mean the same.
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(sb_Oba, &QPushButton::clicked, this, [this] { Play(Ear::Both); });
    connect(sb_Lewe, &QPushButton::clicked, this, [this] { Play(Ear::Left); });
    connect(sb_Prawe, &QPushButton::clicked, this, [this] { Play(Ear::Right); });

    lab_Teraz = Named(new QLabel(this), u"lab_Teraz"_s);
    lab_Teraz->setTextFormat(Qt::PlainText);
    lab_Teraz->setWordWrap(true);
    QFont bold = lab_Teraz->font();
    bold.setBold(true);
    lab_Teraz->setFont(bold);
    //: English: Reading the recording…
    lab_Teraz->setText(tr("Wczytywanie nagrania…"));
    layout->addWidget(lab_Teraz);

    auto* advice = Named(new QLabel(this), u"lab_Rada"_s);
    advice->setWordWrap(true);
    //: English: A side silent: check the headphones' plug and the balance in the system's
    //: sound settings. The left ear's sound heard on the right: the headphones are the wrong
    //: way round; the side marked L goes on the left ear.
    advice->setText(
        tr("Z jednej strony cisza: sprawdź wtyczkę słuchawek i balans w ustawieniach dźwięku "
           "systemu. Dźwięk lewego ucha słychać po prawej: słuchawki są założone odwrotnie; "
           "strona oznaczona L idzie na lewe ucho."));
    layout->addWidget(advice);

    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->button(QDialogButtonBox::Close)->setFocusPolicy(Qt::NoFocus);  // Escape closes
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(close);
    setMinimumWidth(440);

    connect(&player_, &audio::OneOffPlayer::Started, this, [this](qint64 outputFrame) {
        if (playing_) {
            ShowPlaying(playing_);
            Q_EMIT Started(*playing_, outputFrame);
        }
    });
    connect(&player_, &audio::OneOffPlayer::Ended, this, [this](qint64 outputFrame) {
        playing_.reset();
        ShowPlaying(std::nullopt);
        Q_EMIT Stopped(outputFrame);
    });
    // The level is set first: the passage plays in both ears once read.
    wanted_ = Ear::Both;
    reader_ = std::jthread([this, reference = std::move(reference)](const std::stop_token& stop) {
        std::optional<QString> error;
        std::array<std::vector<float>, 3> passages;
        try {
            const maker::Result<maker::Excerpt> excerpt = maker::ReadLosslessExcerpt(
                reference, {}, [&stop] { return stop.stop_requested(); });
            if (stop.stop_requested()) {
                return;
            }
            if (!excerpt) {
                error = QString::fromStdString(excerpt.Error());
            } else {
                const maker::Pcm16 loudest = maker::LoudestSecond(excerpt->pcm);
                for (const Ear ear : Ears) {
                    passages[IndexOf(ear)] = maker::OutputFrames(maker::ForEar(loudest, ear));
                }
            }
        } catch (const std::bad_alloc&) {
            //: English: Not enough memory to read the recording.
            error = tr("Zabrakło pamięci na odczyt nagrania.");
        }
        QMetaObject::invokeMethod(
            this,
            [this, error = std::move(error), passages = std::move(passages)]() mutable {
                passages_ = std::move(passages);
                Ready(error);
            },
            Qt::QueuedConnection);
    });
}

ListeningCheckDialog::~ListeningCheckDialog() {
    reader_.request_stop();
    if (reader_.joinable()) {
        reader_.join();
    }
    StopPlaying();
}

void ListeningCheckDialog::done(int result) {
    StopPlaying();
    QDialog::done(result);
}

void ListeningCheckDialog::Ready(std::optional<QString> error) {
    if (error) {
        lab_Teraz->setText(*error);
        return;
    }
    ready_ = true;
    for (QPushButton* button : {sb_Oba, sb_Lewe, sb_Prawe}) {
        button->setEnabled(true);
    }
    if (wanted_) {
        StartPlaying(*wanted_);
    }
}

void ListeningCheckDialog::Play(Ear ear) {
    if (!ready_) {
        wanted_ = ear;
        return;
    }
    StartPlaying(ear);
}

void ListeningCheckDialog::StartPlaying(Ear ear) {
    // What plays fades out first; the other ear begins after the fade.
    StopPlaying();
    wanted_.reset();
    if (!player_.Play(passages_[IndexOf(ear)])) {
        //: English: The passage could not be played.
        lab_Teraz->setText(tr("Nie udało się odtworzyć fragmentu."));
        return;
    }
    playing_ = ear;
}

void ListeningCheckDialog::StopPlaying() {
    if (playing_) {
        player_.Stop();
        playing_.reset();
        ShowPlaying(std::nullopt);
    }
}

void ListeningCheckDialog::ShowPlaying(std::optional<Ear> ear) {
    if (!ear) {
        //: English: Nothing is playing. Play again with Space, L or R.
        lab_Teraz->setText(tr("Nic nie gra. Odtwórz jeszcze raz: spacja, L albo P."));
        return;
    }
    switch (*ear) {
        case Ear::Both:
            //: English: Playing: both ears
            lab_Teraz->setText(tr("Gra: oba uszy"));
            break;
        case Ear::Left:
            //: English: Playing: the LEFT ear only
            lab_Teraz->setText(tr("Gra: tylko LEWE ucho"));
            break;
        case Ear::Right:
            //: English: Playing: the RIGHT ear only
            lab_Teraz->setText(tr("Gra: tylko PRAWE ucho"));
            break;
    }
}

void ListeningCheckDialog::keyPressEvent(QKeyEvent* event) {
    // The letters as the buttons name them in the program's language.
    //: The key for the left ear. English: L
    const QString left = tr("L");
    //: The key for the right ear. English: R
    const QString right = tr("P");
    const QString key = event->text().toUpper();
    if (event->key() == Qt::Key_Space) {
        Play(Ear::Both);
    } else if (!key.isEmpty() && key == left) {
        Play(Ear::Left);
    } else if (!key.isEmpty() && key == right) {
        Play(Ear::Right);
    } else {
        QDialog::keyPressEvent(event);
    }
}

}  // namespace tonarik::app
