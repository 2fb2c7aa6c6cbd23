#pragma once
// What the page's elements report, each by its number and by the name the
// page's script and a kept sheet know it by: the one table of the page's
// events. The program names the numbers to the script at start.

#include <array>
#include <optional>
#include <string_view>

namespace rk::web {

enum class DomEvent : int {
  Pick = 1,      // a drop-down list: the player picked entry `arg`, the chosen one too
  Select = 2,    // a list box: line `arg` became the selected line
  Activate = 3,  // a list box: line `arg` was double-clicked or tapped
  Click = 4,     // a push button was pressed; `arg` is 0
};

struct DomEventRow {
  DomEvent event;
  std::string_view name;
};

inline constexpr std::array kDomEvents = {
    DomEventRow{DomEvent::Pick, "pick"},
    DomEventRow{DomEvent::Select, "select"},
    DomEventRow{DomEvent::Activate, "activate"},
    DomEventRow{DomEvent::Click, "click"},
};

constexpr std::string_view NameOf(DomEvent event) {
  for (const DomEventRow& row : kDomEvents) {
    if (row.event == event) return row.name;
  }
  return {};
}

constexpr std::optional<DomEvent> DomEventNamed(std::string_view name) {
  for (const DomEventRow& row : kDomEvents) {
    if (row.name == name) return row.event;
  }
  return std::nullopt;
}

// The event the page reported by its number; nothing for another number.
constexpr std::optional<DomEvent> DomEventNumbered(int number) {
  for (const DomEventRow& row : kDomEvents) {
    if (static_cast<int>(row.event) == number) return row.event;
  }
  return std::nullopt;
}

}  // namespace rk::web
