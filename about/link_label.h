#pragma once

#include <QLabel>

namespace tonarik::about {

// A mouse-sensitive link label. At rest it shows the font it was given;
// under the pointer it turns blue and underlined; while the left or right
// button is held on it, red and not underlined. Releasing a button or the
// pointer leaving brings back the resting font. Clicked comes on a left
// button released over it.
class TAMHSensitiveLabel final : public QLabel {
    Q_OBJECT

  public:
    explicit TAMHSensitiveLabel(QWidget* parent);

    // The font shown at rest.
    void SetRestingFont(const QFont& font);

  Q_SIGNALS:
    void clicked();

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void ShowState(const QColor& colour, bool underline);

    QFont restingFont_;
    QColor restingColour_;
};

}  // namespace tonarik::about
