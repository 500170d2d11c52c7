#pragma once
// Fonts that keep texts inside their boxes when the face the windows were drawn for is missing.
#include <QFont>
#include <QStringList>
#include <QWidget>

namespace velmora {

// Below this a text is cut rather than made smaller still.
inline constexpr double kSmallestFittedPoints = 7.0;

// Whether every one of `texts` fits `control`'s text box in the control's present font,
// measured with the font's metrics: a label's contents (word-wrapped where it wraps), a push
// button's contents, a drop-down list's text field, a tab strip's width for all its tabs, a
// list view header's captions within their sections, a list box's entries within its width.
// No `texts`: the control's own (caption, entries, tabs).
bool TextsFit(const QWidget* control, const QStringList& texts = {});

// Gives `control` `font`, or where its texts (TextsFit) do not fit at that size, the largest
// size, in quarter points down to kSmallestFittedPoints, at which they do. Returns the size given.
double SetFittedFont(QWidget* control, QFont font, const QStringList& texts = {});

// Gives `control` the game's serif face at `points`. Where a stand-in face takes the place of
// Sylfaen, the face the windows were drawn for, the size is chosen for this control alone: the
// largest at which its texts fit (SetFittedFont). Returns the size given.
double SetFittedSerifFont(QWidget* control, double points, bool bold = false,
                          const QStringList& texts = {});

}  // namespace velmora
