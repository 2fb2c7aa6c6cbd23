#pragma once
// Text crosses into the toolkit here and nowhere else.

#include <QString>

#include "console/platform/Text.h"

namespace rk {

inline QString ToQString(TextView text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

inline Text FromQString(const QString& text) { return text.toStdU32String(); }

// Captions break their lines with CR LF; the toolkit breaks them with LF.
inline QString ToDisplayLines(TextView text) {
  QString shown = ToQString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

// A caption shown where '&' would otherwise mark a keyboard mnemonic.
inline QString WithoutMnemonics(TextView text) {
  QString shown = ToDisplayLines(text);
  shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return shown;
}

}  // namespace rk
