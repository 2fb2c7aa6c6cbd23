#include "console/platform/qt/QtFonts.h"

#include <QFontDatabase>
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

// The first of those faces that is installed, looked up once. Given the
// whole list, the toolkit would search for each missing face, and ask the
// system for its stand-ins, anew for every font and script of the window.
const QStringList& InstalledGothicFamilies() {
  static const QStringList families = [] {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : GothicFamilies()) {
      if (installed.contains(family, Qt::CaseInsensitive)) return QStringList{family};
    }
    return GothicFamilies();  // none of them: let the toolkit find a stand-in
  }();
  return families;
}

// IPA Gothic kerns and positions nothing (it has no GPOS or kern table), and
// its one substitution for horizontal text composes a character with a
// combining mark or one tone letter with another: any other text maps to its
// glyphs one to one, shaped or not. Noto Sans CJK kerns and positions.
bool InstalledFaceNeedsNoShaping() {
  static const bool plain = [] {
    const QStringList& installed = InstalledGothicFamilies();
    return installed.size() == 1 &&
           (installed.front() == QLatin1String("IPAPGothic") || installed.front() == QLatin1String("IPAGothic"));
  }();
  return plain;
}

// The font of texts that DrawTextLine alone draws. In a face that needs no
// shaping, the toolkit maps their characters straight to glyphs: no HarfBuzz
// face and plan for each of these fonts, no shaping of every line. The rare
// line that holds a mark DrawTextLine shapes. The window's font stays shaped:
// the toolkit itself draws the entries and names in it.
QFont OwnTextFont(QFont font) {
  if (InstalledFaceNeedsNoShaping()) font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

QFont GothicFont() {
  QFont font;
  font.setFamilies(InstalledGothicFamilies());
  font.setStyleHint(QFont::SansSerif);
  // The desktop's slight hinting runs every glyph through the auto-hinter,
  // once for its width and again to draw it: a tenth of the start-up.
  // The widths are the face's own either way, so every caption keeps its
  // place and size; only the strokes are no longer snapped to whole pixels.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace

const char kNoJapaneseFontMessage[] =
    "stompfield-rivetkeeper: no installed font has Japanese characters, so the window's texts show as "
    "boxes; install fonts-ipafont-gothic or fonts-noto-cjk\n";

bool JapaneseFontInstalled() {
  // Every face of our list writes Japanese, and finding one installed costs
  // nothing more. Asking the database for the writing systems of all its
  // families loads the styles of each one: only done when none of ours is
  // there.
  if (InstalledGothicFamilies().size() == 1) return true;
  return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
}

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
  // The bold styles are the labels' alone.
  return OwnTextFont(font);
}

QFont ListLineFont() {
  QFont font = GothicFont();
  // The longest slot lines ("1-2：上腕駆動装置", "1-1：Ammo(MG)x0.5") must fit
  // a slot list's width whole; the gothic faces of a Linux desktop run wider
  // than the laid-out face, so the line's text is a little smaller and
  // narrower than the line it stands on.
  font.setPixelSize(11);
  font.setStretch(92);
  return OwnTextFont(font);
}

}  // namespace rk
