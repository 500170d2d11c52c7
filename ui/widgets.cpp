#include "ui/widgets.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <optional>

#include "ui/as_typed.h"

namespace velmora {

namespace {
class EscapeKeeper : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The key reaches the dialog only when the control with the focus left it unused.
    if (watched == parent() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      event->accept();
      return true;
    }
    return false;
  }
};
// Enter on a focused push button clicks it. Qt leaves that to "auto-default" buttons, which in a
// dialog also take Enter from the text boxes; the game's dialogs switch that off, so the button
// itself is given the key here. A held key clicks once, as Space does.
class ButtonEnter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button == nullptr) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
      return false;
    }
    if (!key->isAutoRepeat() && button->isEnabled() && button->isVisible()) button->click();
    return true;
  }
};

// Marks a box whose names are cut to fit.
constexpr const char* kElidesName = "velmoraElidesName";

// The frame a line edit draws around its text.
QStyleOptionFrame PanelOf(const QLineEdit* edit) {
  QStyleOptionFrame panel;
  panel.initFrom(edit);
  panel.rect = edit->rect();
  panel.lineWidth =
      edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit) : 0;
  panel.state |= QStyle::State_Sunken;
  if (edit->isReadOnly()) panel.state |= QStyle::State_ReadOnly;
  return panel;
}

// What a box keeps for its text, and where that text is drawn.
struct NamePlace {
  QString text;
  QRect rect;
  Qt::Alignment alignment;
  bool cut = false;      // whether the box is one that cuts a name that does not fit
  bool wrapped = false;  // whether the name runs on over several lines
};

NamePlace PlaceOfName(const QWidget* box) {
  if (const auto* label = qobject_cast<const QLabel*>(box)) {
    const int margin = label->margin();
    return {label->text(), label->contentsRect().adjusted(margin, margin, -margin, -margin),
            label->alignment(),
            label->textFormat() != Qt::RichText && label->frameShape() == QFrame::NoFrame,
            label->wordWrap()};
  }
  if (const auto* edit = qobject_cast<const QLineEdit*>(box)) {
    const QStyleOptionFrame panel = PanelOf(edit);
    QRect rect = edit->style()->subElementRect(QStyle::SE_LineEditContents, &panel, edit);
    rect = rect.marginsRemoved(edit->textMargins());
    constexpr int kSideMargin = 2;  // what QLineEdit keeps on each side of its text
    return {edit->text(), rect.adjusted(kSideMargin, 0, -kSideMargin, 0), edit->alignment(),
            !edit->hasFocus()};
  }
  return {};
}

// A name that runs on over lines, cut to the lines its place holds; nothing when the whole name
// fits as the label wraps it (at word boundaries, a word too long for a line running over).
// Cut, it is wrapped anywhere a word must break, and its last line ends in "…".
std::optional<QString> ElidedLines(const QWidget* box, const NamePlace& place) {
  const QFontMetrics metrics = box->fontMetrics();
  const int room = std::max(1, place.rect.height() / std::max(1, metrics.lineSpacing()));
  const qreal width = place.rect.width();
  // The lines of the name wrapped in `mode`, as many as the place holds and one more.
  auto wrap = [&](QTextOption::WrapMode mode, bool& tooWide) {
    QTextLayout layout(place.text, box->font());
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    QList<int> starts;
    tooWide = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && starts.size() <= room;
         line = layout.createLine()) {
      line.setLineWidth(width);
      starts << line.textStart();
      tooWide = tooWide || line.naturalTextWidth() > width;
    }
    layout.endLayout();
    return starts;
  };
  bool tooWide = false;
  if (wrap(QTextOption::WordWrap, tooWide).size() <= room && !tooWide) return std::nullopt;
  const QList<int> starts = wrap(QTextOption::WrapAtWordBoundaryOrAnywhere, tooWide);
  QStringList lines;
  for (int i = 0; i + 1 < std::min<qsizetype>(room, starts.size()); ++i) {
    lines << place.text.mid(starts[i], starts[i + 1] - starts[i]).trimmed();
  }
  const int last = starts.value(lines.size(), 0);
  lines << metrics.elidedText(place.text.mid(last), Qt::ElideRight, place.rect.width());
  return lines.join(QLatin1Char('\n'));
}

// The name cut to its place, or nothing when it fits (or the box is not one that is cut).
std::optional<QString> ElidedName(const QWidget* box) {
  if (!box->property(kElidesName).toBool()) return std::nullopt;
  const NamePlace place = PlaceOfName(box);
  if (!place.cut || place.rect.width() <= 0) return std::nullopt;
  if (place.wrapped) return ElidedLines(box, place);
  const QFontMetrics metrics = box->fontMetrics();
  if (metrics.horizontalAdvance(place.text) <= place.rect.width()) return std::nullopt;
  return metrics.elidedText(place.text, Qt::ElideRight, place.rect.width());
}

class NameElider : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QWidget*>(watched);
    if (box == nullptr || box != parent()) return false;
    if (event->type() == QEvent::ToolTip) {
      if (!ElidedName(box)) return false;
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), TipAsTyped(NameTip(box)),
                         box);
      return true;
    }
    if (event->type() != QEvent::Paint) return false;
    const std::optional<QString> shown = ElidedName(box);
    if (!shown) return false;
    const NamePlace place = PlaceOfName(box);
    const Qt::Alignment alignment =
        QStyle::visualAlignment(box->layoutDirection(), place.alignment);
    QPainter painter(box);
    if (auto* edit = qobject_cast<QLineEdit*>(box)) {
      const QStyleOptionFrame panel = PanelOf(edit);
      edit->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, edit);
      painter.setPen(edit->palette().color(QPalette::Text));
      painter.drawText(place.rect, static_cast<int>(alignment), *shown);
    } else {
      box->style()->drawItemText(&painter, place.rect, static_cast<int>(alignment), box->palette(),
                                 box->isEnabled(), *shown, box->foregroundRole());
    }
    return true;
  }
};
}  // namespace

void AnswerEnterOnFocusedButtons() {
  static QPointer<ButtonEnter> installed;
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || installed) return;
  installed = new ButtonEnter(application);
  application->installEventFilter(installed);
}

void ElideName(QWidget* box) {
  if (box == nullptr || box->property(kElidesName).toBool()) return;
  box->setProperty(kElidesName, true);
  box->installEventFilter(new NameElider(box));
  if (auto* edit = qobject_cast<QLineEdit*>(box)) {
    // A name set from the program is shown from its beginning, not scrolled to its end.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] {
      if (!edit->hasFocus()) edit->setCursorPosition(0);
    });
  }
}

QString ShownName(const QWidget* box) {
  if (std::optional<QString> shown = ElidedName(box)) return *shown;
  return PlaceOfName(box).text;
}

QString NameTip(const QWidget* box) {
  if (!ElidedName(box)) return box->toolTip();
  const QString whole = PlaceOfName(box).text;
  return box->toolTip().isEmpty() ? whole : whole + "\n" + box->toolTip();
}

void KeepDesignedKeys(QDialog* dialog) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (!button->isDefault()) button->setAutoDefault(false);
  }
  dialog->installEventFilter(new EscapeKeeper(dialog));
}

namespace {
// The frame the window manager last put around a window of the program (title bar and
// borders): all its framed windows get the same, and a window not yet shown has none to ask.
QMargins& LastKnownFrame() {
  static QMargins frame;
  return frame;
}

QMargins FrameOf(const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  if (handle == nullptr || (window->windowFlags() & Qt::FramelessWindowHint)) return {};
  const QMargins frame = handle->frameMargins();
  if (frame.isNull() || frame.left() < 0 || frame.top() < 0 || frame.right() < 0 ||
      frame.bottom() < 0) {
    return {};
  }
  return LastKnownFrame() = frame;
}

QPoint CentredCorner(const QRect& area, const QSize& size) {
  // Not QRect::center(), which lies half a pixel up and left of the middle of an even area: at
  // scale 2 that half is a whole screen pixel.
  return area.topLeft() +
         QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}

QRect FreeAreaOf(const QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// Watches a window until its first exposure on screen after its show, then runs its task once.
// The native window is made just before the window's Show, so its exposure is watched from then.
class FirstExposure : public QObject {
 public:
  FirstExposure(QWidget* window, std::function<void()> then)
      : QObject(window), window_(window), then_(std::move(then)) {
    window->installEventFilter(this);
    if (window->windowHandle() != nullptr) window->windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (window_ == nullptr) return false;
    QWindow* handle = window_->windowHandle();
    if (watched == window_ && event->type() == QEvent::Show && handle != nullptr) {
      handle->removeEventFilter(this);
      handle->installEventFilter(this);
    }
    if (watched == handle && event->type() == QEvent::Expose && handle->isExposed()) {
      window_->removeEventFilter(this);
      handle->removeEventFilter(this);
      deleteLater();
      std::function<void()> then = std::move(then_);
      then();
    }
    return false;
  }

 private:
  QPointer<QWidget> window_;
  std::function<void()> then_;
};

// Twice the distance from the middle of the window's frame (its inner area grown by `frame`) to
// the middle of `area`: a frame of odd size stands half a pixel off at best.
QPoint TwiceOffCentre(const QRect& area, const QRect& inner, const QMargins& frame) {
  const QRect outer = inner.marginsAdded(frame);
  return (outer.topLeft() * 2 + QPoint(outer.width(), outer.height())) -
         (area.topLeft() * 2 + QPoint(area.width(), area.height()));
}

// Puts a framed, shown window's frame in the middle of the area. Placed by its inner area, which
// Qt and the window manager both read alike whatever either knows of the frame.
void PlaceFrameInMiddle(QWidget* window, const QRect& area, const QMargins& frame) {
  const QPoint corner = CentredCorner(area, window->size().grownBy(frame));
  window->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window->size()));
}

// Learns the frame from every framed window of the program once the window manager has framed
// it (the edition notice is the first), for the windows placed after it.
class FrameLearner : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::WindowActivate:
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
        if (watched->isWidgetType()) {
          const QWidget* window = static_cast<QWidget*>(watched)->window();
          if (window->isVisible()) FrameOf(window);
        }
        break;
      default:
        break;
    }
    return false;
  }
};
}  // namespace

void LearnWindowFrames() {
  static QPointer<FrameLearner> installed;
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || installed) return;
  installed = new FrameLearner(application);
  application->installEventFilter(installed);
}

void AtFirstExposure(QWidget* window, std::function<void()> then) {
  new FirstExposure(window, std::move(then));
}

QMargins WindowFrame(const QWidget* window) { return FrameOf(window); }

void CentreOnScreen(QWidget* window) {
  const QRect area = FreeAreaOf(window);
  if (area.isNull()) return;
  const bool framed = !(window->windowFlags() & Qt::FramelessWindowHint);
  const QWindow* handle = window->windowHandle();
  if (window->isVisible() && handle != nullptr && handle->isExposed()) {
    PlaceFrameInMiddle(window, area, FrameOf(window));
    return;
  }
  for (const QWidget* shown : QApplication::topLevelWidgets()) {
    if (shown != window && shown->isVisible()) FrameOf(shown);
  }
  const QMargins own = FrameOf(window);
  // A window not framed yet takes the frame the program's framed windows had.
  const QMargins frame = !framed ? QMargins() : !own.isNull() ? own : LastKnownFrame();
  if (window->testAttribute(Qt::WA_WState_Created)) {
    PlaceFrameInMiddle(window, area, frame);
  } else {
    // Before the window is made, the place given is its frame's corner: the window manager puts
    // the frame there, whatever frame it gives.
    window->move(CentredCorner(area, window->size().grownBy(frame)));
  }
  if (!framed) return;
  // Once framed and on screen, what the guess missed is put right (the program's first framed
  // window has nothing to guess from). Qt's own idea of a new window's frame may still lag at
  // that moment; the window system's is read.
  QPointer<QWidget> watched(window);
  AtFirstExposure(window, [watched] {
    if (watched == nullptr) return;
    const QMargins known = FrameOf(watched);
    if (known.isNull()) return;
    const QRect area = FreeAreaOf(watched);
    const QPoint off = TwiceOffCentre(area, watched->geometry(), known);
    if (std::abs(off.x()) > 2 || std::abs(off.y()) > 2) PlaceFrameInMiddle(watched, area, known);
  });
}

QString SerifFamily() {
  static const QString family = [] {
    // The game's face travels inside the program, so that every window looks, and keeps its
    // texts in their boxes, the same on any system.
    QString carried;
    for (const char* file : {":/fonts/Yrsa-Regular.ttf", ":/fonts/Yrsa-Bold.ttf"}) {
      const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
      if (carried.isEmpty() && id >= 0) {
        carried = QFontDatabase::applicationFontFamilies(id).value(0);
      }
    }
    if (!carried.isEmpty()) return carried;
    // A build without its resources still draws with a serif of the system.
    const QStringList families = QFontDatabase::families();
    for (const QString& wanted :
         {QStringLiteral("Sylfaen"), QStringLiteral("DejaVu Serif"),
          QStringLiteral("Liberation Serif"), QStringLiteral("Noto Serif")}) {
      if (families.contains(wanted)) return wanted;
    }
    return QStringLiteral("serif");
  }();
  return family;
}

void SetIfChanged(QLineEdit* box, const QString& text) {
  if (box->text() != text) box->setText(text);
}

void SetIfChanged(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

QLineEdit* ReadOnlyBox(QWidget* parent, const QString& name, QRect place) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignCenter);
  box->setFocusPolicy(Qt::NoFocus);
  if (place.isValid()) box->setGeometry(place);
  return box;
}

}  // namespace velmora
