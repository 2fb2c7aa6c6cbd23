#pragma once
// Critical hits marked by double-clicking a slot line, the engine, gyro and
// sensor boxes, and the three-line status text they give.

#include <cstdint>

#include "console/platform/Text.h"

namespace rk {

struct SheetWindow;

// The hit boxes of each system; a system takes as many hits as it has boxes.
constexpr int kEngineBoxCount = 3;
constexpr int kGyroBoxCount = 2;
constexpr int kSensorBoxCount = 2;

// The status text for the given hit counts; lines joined by CR LF, none at
// the end. StatusText(0, 0, 0) is the all-normal status.
Text StatusText(int engineHits, int gyroHits, int sensorHits);

// The double-click rule: the DblClick of lstBody(index).
void SlotListDblClick(SheetWindow& w, std::int16_t index);

}  // namespace rk
