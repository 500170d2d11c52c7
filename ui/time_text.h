#pragma once
// The time of day as the system writes it, for the console's start line.
#include <QLocale>
#include <QString>
#include <QTime>

namespace velmora {

// `time` in the long time format of `locale` (seconds included), without the time-zone name
// that the long format carries in most locales: "1:56:34 AM", "01:56:34".
QString TimeOfDayText(const QTime& time, const QLocale& locale);

}  // namespace velmora
