/*
 * Decides from a family's name and its installed writing systems whether it counts as Japanese
 * gothic.
 */
#include "console/platform/qt/JapaneseFace.h"

#include <QFontDatabase>
#include <QRegularExpression>

namespace rk::test {

bool IsJapaneseGothic(const QString& family) {
  // Accepted by name alone, whether or not it is installed.
  if (family == QStringLiteral("ＭＳ Ｐゴシック")) return true;
  static const QRegularExpression gothic(QStringLiteral("Gothic|ゴシック|Sans"));
  return gothic.match(family).hasMatch() &&
         QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
}

QString ExpectedFamily() { return qEnvironmentVariable("RK_EXPECT_FONT"); }

}  // namespace rk::test
