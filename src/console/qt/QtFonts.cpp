#include "console/qt/QtFonts.h"

#include <QStringList>

namespace rk {
namespace {

// The laid-out face first, then the gothic faces a Linux desktop offers.
const QStringList& GothicFamilies() {
  static const QStringList families{
      QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
      QStringLiteral("IPAPGothic"),     QStringLiteral("IPAGothic"),
      QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Droid Sans Fallback")};
  return families;
}

QFont GothicFont() {
  QFont font;
  font.setFamilies(GothicFamilies());
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

QFont WindowFont() {
  QFont font = GothicFont();
  font.setPointSizeF(9.0);
  return font;
}

QFont FontFor(FontStyle style) {
  QFont font = GothicFont();
  switch (style) {
    case FontStyle::Default:
      return WindowFont();
    case FontStyle::Bold9pt:
      font.setPointSizeF(9.0);
      break;
    case FontStyle::Bold11_25pt:
      font.setPointSizeF(11.25);
      break;
  }
  font.setBold(true);
  return font;
}

QFont ListLineFont() {
  QFont font = GothicFont();
  // The longest slot lines ("1-2：上腕駆動装置", "1-1：Ammo(MG)x0.5") must fit
  // a slot list's width whole; the gothic faces of a Linux desktop run wider
  // than the laid-out face, so the line's text is a little smaller and
  // narrower than the 12-pixel line it stands on.
  font.setPixelSize(11);
  font.setStretch(92);
  return font;
}

}  // namespace rk
