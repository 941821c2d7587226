#include "app/trial_page.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QShortcut>
#include <QToolButton>

#include "app/clickable_image.h"
#include "app/comparison_panel.h"
#include "app/glyphs.h"
#include "app/page_design.h"
#include "engine/trial_kinds.h"
#include "ui/fonts.h"
#include "ui/widget_helpers.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;
using namespace ui;

namespace {

constexpr int BannerHeight = 25;
constexpr int AnswerGroupHeight = 134;
constexpr int SlotAWidth = 251;

QFrame* MakeFrame(QWidget* parent, const QString& name) {
    auto* frame = Named(new QFrame(parent), name);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setGeometry(16, 24, 217, 169);
    return frame;
}

template <typename Picture>
Picture* MakePicture(QFrame* frame, const QString& name, const QPixmap& pixmap) {
    auto* picture = Named(new Picture(frame), name);
    picture->setPixmap(pixmap);
    picture->setAlignment(Qt::AlignCenter);
    picture->setAttribute(Qt::WA_TranslucentBackground);
    picture->setGeometry(frame->contentsRect());
    picture->hide();
    return picture;
}

QToolButton* MakeAnswer(QWidget* parent, const QString& name, const QString& caption, int tag,
                        int left) {
    auto* button = Named(new QToolButton(parent), name);
    button->setText(caption);
    button->setProperty("tag", tag);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(PixelFont(u"MS Sans Serif"_s, 32, true));
    button->setGeometry(left, 36, 73, 52);
    return button;
}

}  // namespace

TrialPage::TrialPage(QWidget* parent) : QWidget(parent) {
    setObjectName(u"ts_Test"_s);
    // No control here takes part in the tab order: the page itself holds the
    // focus, and keys typed on it change nothing.
    setFocusPolicy(Qt::StrongFocus);

    p_BanerTop = Named(new QLabel(this), u"p_BanerTop"_s);
    p_BanerTop->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p_BanerTop->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    p_BanerTop->setFont(PixelFont(u"Verdana"_s, 13, true));
    pbar_Postep = Named(new QProgressBar(p_BanerTop), u"pbar_Postep"_s);
    pbar_Postep->setTextVisible(false);
    lab_Nagranie = Named(new QLabel(this), u"lab_Nagranie"_s);
    lab_Nagranie->setTextFormat(Qt::PlainText);  // set names are the user's own
    lab_Nagranie->setFont(PixelFont(u"MS Sans Serif"_s, 11, true));
    lab_Nagranie->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    //: English: " Sample A: "
    GroupBox4 = Named(new QGroupBox(tr(" Próbka A: "), this), u"GroupBox4"_s);
    Panel3 = MakeFrame(GroupBox4, u"Panel3"_s);
    Image1 = MakePicture<ClickableImage>(Panel3, u"Image1"_s, IdleNotePicture());
    Image2 = MakePicture<QLabel>(Panel3, u"Image2"_s, PlayingNotePicture());

    //: English: " Sample B: "
    GroupBox6 = Named(new QGroupBox(tr(" Próbka B: "), this), u"GroupBox6"_s);
    Panel4 = MakeFrame(GroupBox6, u"Panel4"_s);
    Image3 = MakePicture<ClickableImage>(Panel4, u"Image3"_s, IdleNotePicture());
    Image4 = MakePicture<QLabel>(Panel4, u"Image4"_s, PlayingNotePicture());

    //: English: "  Your answer: "
    GroupBox5 = Named(new QGroupBox(tr("  Twoja odpowiedź: "), this), u"GroupBox5"_s);
    //: English: The better sample is:
    Label2 = Named(new QLabel(tr("Próbka lepszej jakości to:"), GroupBox5), u"Label2"_s);
    Label2->setFont(PixelFont(u"MS Sans Serif"_s, 13, true));
    SetTextColour(Label2, QColor(0, 0, 255));
    Label2->move(8, 16);
    Label2->adjustSize();
    sb_A = MakeAnswer(GroupBox5, u"sb_A"_s, u"A"_s, AnswerA, 95);
    sb_R = MakeAnswer(GroupBox5, u"sb_R"_s, u"="_s, AnswerSame, 215);
    sb_B = MakeAnswer(GroupBox5, u"sb_B"_s, u"B"_s, AnswerB, 343);
    // For listening with eyes closed; a disabled button ignores its key, so
    // nothing happens while sound plays.
    sb_A->setShortcut(QKeySequence(Qt::Key_A));
    sb_R->setShortcut(QKeySequence(Qt::Key_Equal));
    sb_B->setShortcut(QKeySequence(Qt::Key_B));
    Label5 = Named(new QLabel(GroupBox5), u"Label5"_s);
    //: English: Choose A when you think sample A is of better quality, B likewise, or = when you
    //: think both sounds are of the same quality. You can also press the A, B or = key.
    Label5->setText(
        tr("Wybierz A gdy uważasz że próbka A zapisana jest w lepszej jakości, analogicznie gdy B "
           "lub = gdy uważasz że oba odegrane dźwięki mają tą samą jakość. "
           "Możesz też nacisnąć klawisz A, B lub =."));
    Label5->setWordWrap(true);
    Label5->setFont(PixelFont(u"MS Sans Serif"_s, 13));

    Porownanie = Named(new ComparisonPanel(this), u"Porownanie"_s);
    Porownanie->hide();

    lab_Powtorki = Named(new QLabel(this), u"lab_Powtorki"_s);
    //: English: Replay: key 1 for sample A, 2 for sample B (or click its picture)
    lab_Powtorki->setText(
        tr("Powtórka: klawisz 1 – próbka A, 2 – próbka B (albo kliknij jej obrazek)"));
    lab_Powtorki->setAlignment(Qt::AlignCenter);
    lab_Powtorki->hide();
    replayA_ = new QShortcut(QKeySequence(Qt::Key_1), this);
    replayB_ = new QShortcut(QKeySequence(Qt::Key_2), this);
    connect(replayA_, &QShortcut::activated, this, [this] { Q_EMIT ReplayKeyPressed(true); });
    connect(replayB_, &QShortcut::activated, this, [this] { Q_EMIT ReplayKeyPressed(false); });
}

void TrialPage::OfferReplays(bool offered) {
    lab_Powtorki->setVisible(offered);
}

void TrialPage::ShowFreeComparison(bool free) {
    GroupBox4->setVisible(!free);
    GroupBox6->setVisible(!free);
    Porownanie->setVisible(free);
    // Keys 1 and 2 are the panel's then.
    replayA_->setEnabled(!free);
    replayB_->setEnabled(!free);
}

QToolButton* TrialPage::AnswerButton(int answer) const {
    return answer == AnswerA ? sb_A : answer == AnswerB ? sb_B : sb_R;
}

void TrialPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The banner spans the window. Below it the page keeps its designed
    // width, centred; extra height (up to a limit) goes to the slot groups,
    // the answers staying under them.
    p_BanerTop->setGeometry(0, 0, width(), BannerHeight);
    const QRect inside = p_BanerTop->contentsRect();
    pbar_Postep->setGeometry(inside.right() + 1 - 238, inside.top(), 238, inside.height());
    const QRect block = CentredRect(QSize(width(), height() - BannerHeight),
                                    QSize(DesignSize.width(), MaxDesignHeight - BannerHeight))
                            .translated(0, BannerHeight);
    const int slotsHeight = block.height() - AnswerGroupHeight;
    GroupBox4->setGeometry(block.left(), block.top(), SlotAWidth, slotsHeight);
    GroupBox6->setGeometry(block.left() + SlotAWidth, block.top(), block.width() - SlotAWidth,
                           slotsHeight);
    Porownanie->setGeometry(block.left(), block.top(), block.width(), slotsHeight);
    GroupBox5->setGeometry(block.left(), block.top() + slotsHeight, block.width(),
                           AnswerGroupHeight);
    // Along the bottom of the slots, clear of their frames.
    lab_Powtorki->setGeometry(block.left(), GroupBox5->y() - 18, block.width(), 16);
    lab_Powtorki->raise();
    // On the answers' caption line, at its right end.
    lab_Nagranie->setGeometry(block.left() + block.width() / 2, GroupBox5->y(),
                              block.width() / 2 - 6, 16);
    lab_Nagranie->raise();
    const int textWidth = GroupBox5->width() - 4;
    const int textHeight = Label5->heightForWidth(textWidth);
    Label5->setGeometry(2, AnswerGroupHeight - 2 - textHeight, textWidth, textHeight);
}

}  // namespace tonarik::app
