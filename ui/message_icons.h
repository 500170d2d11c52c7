#pragma once
// The icons of the game's message boxes and of their buttons, drawn here rather than looked up
// in the desktop's icon theme or read from picture files: the first lookup and the first picture
// read each cost the edition notice, the first window a player sees, a noticeable moment. Every
// box looks the same on every desktop.
#include <QIcon>
#include <QPixmap>

#include "common/platform.h"

namespace velmora {

// The icon for `icon`, `size` logical pixels square, drawn with `ratio` device pixels to each;
// a null pixmap for MessageIcon::None.
QPixmap MessageIconPixmap(MessageIcon icon, int size, qreal ratio);

// The icon of the button that gives `answer`: a tick for OK and Yes, a cross for No.
QIcon AnswerIcon(MessageAnswer answer, int size, qreal ratio);

}  // namespace velmora
