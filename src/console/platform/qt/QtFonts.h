#pragma once
// The window's fonts. Every face is a Japanese gothic one, so all captions and
// entries stay legible; where the laid-out face is missing, an installed
// gothic face stands in.

#include <QFont>

#include "console/platform/Platform.h"

namespace rk {

// The window's default font, about 9 pt.
QFont WindowFont();

// The font of a control laid out with `style`. The bold styles, the labels',
// and the list lines' font are drawn by DrawTextLine alone: in a face that
// needs no shaping for them they skip it.
QFont FontFor(FontStyle style);

// The font of list box lines, a little smaller than the row each stands on.
QFont ListLineFont();

// Whether any installed face has Japanese glyphs; without one every caption
// shows as boxes.
bool JapaneseFontInstalled();

// The line the program writes to standard error when none is: in English,
// since a terminal without a Japanese face could not show it in Japanese.
extern const char kNoJapaneseFontMessage[];

}  // namespace rk
