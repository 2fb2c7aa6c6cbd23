// A control of the window's layout at a place of the test's choosing, for
// tests that build controls one at a time on a platform.
#pragma once

#include <string>

#include "console/form/Layout.h"

namespace rk::test {

// The control of the window's layout named `name`, at another place; its
// text stands on the rows its kind is laid out with.
inline ControlSpec Place(const std::string& name, int left, int top, int width, int height) {
  ControlSpec spec;
  spec.name = name;
  spec.place = {left, top, width, height};
  if (const ControlRow* row = FindControlRow(name)) spec.rows = TextRowsOf(row->kind);
  return spec;
}

}  // namespace rk::test
