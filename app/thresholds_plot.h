#pragma once

#include <QString>
#include <QWidget>

#include <vector>

namespace tonarik::app {

// The distribution of a study's listeners' thresholds: a bar a row, from
// "nic" (no class shown) up the ladder, each as long as its share of the
// listeners, its count at its end. Drawn with QPainter, as the history's
// chart is.
class ThresholdsPlot final : public QWidget {
    Q_OBJECT

  public:
    explicit ThresholdsPlot(QWidget* parent);

    // One label and count a row, top to bottom.
    void SetBars(std::vector<QString> labels, std::vector<int> counts);
    [[nodiscard]] const std::vector<int>& Counts() const { return counts_; }

    [[nodiscard]] QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<QString> labels_;
    std::vector<int> counts_;
};

}  // namespace tonarik::app
