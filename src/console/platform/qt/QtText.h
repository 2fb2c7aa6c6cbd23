#pragma once
// Text crosses into the toolkit here and nowhere else.

#include <QString>

#include "console/platform/Text.h"

namespace rk {

inline QString ToQString(TextView text) {
  // Characters of the Basic Multilingual Plane copy straight across; the
  // general decoder costs more than the copy itself on the short entries
  // that fill a counter or a track by the ten thousand.
  QString copy(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  QChar* to = copy.data();
  for (const char32_t c : text) {
    if (c > 0xFFFF || (c >= 0xD800 && c < 0xE000)) {
      return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
    }
    *to++ = QChar(static_cast<char16_t>(c));
  }
  return copy;
}

inline Text FromQString(const QString& text) { return text.toStdU32String(); }

// Captions break their lines with CR LF; the toolkit breaks them with LF.
inline QString ToDisplayLines(TextView text) { return ToQString(LfLines(text)); }

// A caption shown where '&' would otherwise mark a keyboard mnemonic.
inline QString WithoutMnemonics(TextView text) {
  QString shown = ToDisplayLines(text);
  shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return shown;
}

}  // namespace rk
