#pragma once
// Whether texts keep inside their boxes, and a size that makes them, for text the game does not
// know beforehand (a name a player gave): the game's own captions fit at their design sizes.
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

}  // namespace velmora
