#pragma once

#include <QStringList>

#include <cstdio>

#include "app/message_boxes.h"

namespace tonarik::bench {

// The window's messages and questions printed instead of shown, so a timed
// run never waits for a click; each question takes its default answer.
class PrintedBoxes final : public app::MessageBoxes {
  public:
    void Show(QWidget*, Icon, const QString& caption, const QString& text) override {
        std::printf("box: %s: %s\n", qPrintable(caption), qPrintable(text));
    }
    int Ask(QWidget*, Icon, const QString& caption, const QString&, const QStringList&,
            int defaultAnswer) override {
        std::printf("question: %s\n", qPrintable(caption));
        return defaultAnswer;
    }
};

}  // namespace tonarik::bench
