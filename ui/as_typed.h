#pragma once
// Texts that come from a player or a file (realmling, player and region names, file names) are
// shown as they were typed. Qt takes a text that looks like markup for rich text in a label, a
// message box and a tooltip, and "[*]" in a window title for the mark of unsaved changes: a name
// holding "<b>" would be drawn bold, and one holding "<img src=...>" would have the game load a
// picture from wherever a shared realmling file points.
#include <QString>

class QLabel;

namespace velmora {

// The label shows its text as plain text, whatever it holds. Returns the label.
QLabel* ShowAsTyped(QLabel* label);

// A tooltip text that Qt shows as typed: the text itself when Qt takes it for plain text, else
// the text escaped into markup that reads the same (spaces and line breaks kept).
QString TipAsTyped(const QString& text);

// A window title that shows as typed, "[*]" included.
QString TitleAsTyped(const QString& text);

}  // namespace velmora
