#pragma once
// Small building blocks shared by the game window's tabs: locked number boxes in their
// resource's colour, captions, resource icons and pictures that fall back to a drawn stand-in
// when the picture is missing.
#include <QColor>
#include <QString>
#include <array>
#include <string>

#include "ui/pictures.h"
#include "ui/widgets.h"

class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace velmora::tabs {

// The back colour of a resource's box in the resource panel.
QColor ResourceBoxColour(int resource);
QColor RgbColour(unsigned rgb);  // 0xRRGGBB

QLabel* Caption(QWidget* parent, const QString& text, QRect place, bool bold = false);
void SetBoxColour(QLineEdit* box, const QColor& colour);
// A label showing a resource's 16 by 16 icon.
QLabel* ResourceIconLabel(QWidget* parent, const QString& name, int resource, QPoint place);
// A resource's icon, or its first two letters on its colour when the picture is missing.
pictures::Picture ResourceIconPicture(int resource);
void ShowResourceIcon(QLabel* icon, int resource);
// A bordered frame; BorderWidth and BorderColour are what marks it.
QFrame* BorderFrame(QWidget* parent, const QString& name, QRect place, int width,
                    const QColor& colour);
void SetBorder(QFrame* frame, int width, const QColor& colour);

// A picture from the resources or a file, or a plain tile in `colour` with a word on it when
// the picture cannot be loaded.
pictures::Picture PictureOrStandIn(const QString& path, const QColor& colour, const QString& word);
// The yes and no pictures of the info panel.
pictures::Picture YesNoPicture(bool yes);

}  // namespace velmora::tabs
