#pragma once
// What a window paints while a benchmark runs: each widget's paint events and the pixels they
// cover, by class and object name. Installed on the application.
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QString>
#include <cstdio>
#include <map>

namespace velmora {

class PaintTally : public QObject {
 public:
  struct Paints {
    long long count = 0;
    long long pixels = 0;
  };
  std::map<QString, Paints> paints;

  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      Paints& p =
          paints[QString("%1 %2").arg(object->metaObject()->className(), object->objectName())];
      ++p.count;
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
        p.pixels += static_cast<long long>(r.width()) * r.height();
      }
    }
    return false;
  }

  // One line a widget: its paints and pixels divided by `per` (turns, seconds...).
  void Print(double per) const {
    for (const auto& [widget, p] : paints) {
      std::printf("%8.2f paints %10.0f pixels  %s\n", static_cast<double>(p.count) / per,
                  static_cast<double>(p.pixels) / per, qPrintable(widget));
    }
  }
};

}  // namespace velmora
