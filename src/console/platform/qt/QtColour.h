#pragma once
// Stored colour values as the toolkit's colours.

#include <QColor>
#include <QString>

#include "console/platform/Colour.h"

namespace rk {

// &H00BBGGRR gives that red, green and blue; &H800000nn gives the
// application palette's colour standing for system colour nn.
QColor ToQColor(Colour colour);

// "#rrggbb", for style sheets.
QString StyleSheetColour(Colour colour);

}  // namespace rk
