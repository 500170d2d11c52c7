#include "ui/time_text.h"

namespace velmora {

namespace {
// Drops the time-zone fields ("t" to "tttt") of a time format, with the blanks and the empty
// brackets that stood around them; quoted literal text is kept as it is.
QString WithoutTimeZone(const QString& format) {
  QString kept;
  bool quoted = false;
  for (const QChar c : format) {
    if (c == QLatin1Char('\'')) quoted = !quoted;
    if (!quoted && c == QLatin1Char('t')) continue;
    kept += c;
  }
  if (quoted) return format;  // an unpaired quote: leave the locale's format alone
  kept.replace(QStringLiteral("()"), QString());
  while (kept.contains(QStringLiteral("  ")))
    kept.replace(QStringLiteral("  "), QStringLiteral(" "));
  return kept.trimmed();
}
}  // namespace

QString TimeOfDayText(const QTime& time, const QLocale& locale) {
  return locale.toString(time, WithoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

}  // namespace velmora
