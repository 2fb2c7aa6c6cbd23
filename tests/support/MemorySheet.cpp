/*
 * Creates the controls of a sheet on an in-memory platform, stores their addresses in the
 * SheetWindow that the sheet rules work on, and connects their events to those rules. Tests add
 * and select a mech, fire events on the controls, and then read single controls or a text dump.
 * The accessors find controls by name on the platform, so the names given in the constructor and
 * those asked for later must match. The dump functions go through the same accessors and change
 * nothing on the sheet.
 */
#include "support/MemorySheet.h"

#include <cstdio>
#include <stdexcept>

#include "sheet/AmmoCounter.h"
#include "sheet/CriticalHits.h"
#include "sheet/DamageTrack.h"
#include "sheet/SlotTable.h"

namespace rk::test {
namespace {

// The description a screen reader hears, in brackets after the colour.
std::string Described(const Control& control) {
  return control.Description().empty() ? std::string() : " (" + ToUtf8(control.Description()) + ")";
}

// A colour without a name is written as eight hex digits, so 0x12AB reads "&H000012AB"; with its
// end mark that takes 11 of the 16 bytes.
std::string ColourName(Colour c) {
  switch (c) {
    case colours::kLightCyan: return "light cyan";
    case colours::kLightYellow: return "light yellow";
    case colours::kRed: return "red";
    case colours::kWindowBackground: return "window background";
    default: break;
  }
  char hex[16];
  std::snprintf(hex, sizeof hex, "&H%08X", c);
  return hex;
}

// A long run "0".."n" reads as one range; anything else entry by entry.
std::string Entries(const std::vector<Text>& items) {
  // Only a list that starts at "0" and rises by one throughout is shortened, and only above 20
  // entries: "0" to "20" gives "0..20", while "0" to "19" is written out in full. An empty list
  // gives "[]".
  bool counting = !items.empty();
  for (std::size_t k = 0; counting && k < items.size(); ++k) {
    counting = ToUtf8(items[k]) == std::to_string(k);
  }
  if (counting && items.size() > 20) return "0.." + std::to_string(items.size() - 1);
  std::string out;
  for (const Text& item : items) out += (out.empty() ? "" : " ") + ToUtf8(item);
  return "[" + out + "]";
}

std::string Quoted(const Text& text) {
  std::string out = "\"";
  // Line breaks become visible escapes, so a caption of several lines stays on one line of the
  // dump and a line diff remains aligned.
  for (char32_t c : text) {
    if (c == U'\r') out += "\\r";
    else if (c == U'\n') out += "\\n";
    else out += ToUtf8(Text(1, c));
  }
  return out + "\"";
}

}  // namespace

std::string Indexed(const std::string& group, int index) {
  return group + "(" + std::to_string(index) + ")";
}

// The event handlers capture this, so the sheet must stay at the address where it was built for as
// long as its controls can fire. w_ holds plain pointers, to the platform's controls and to the
// MBase that mBase_ owns.
MemorySheet::MemorySheet() {
  w_.mBase = mBase_.get();
  auto named = [](const std::string& name) {
    ControlSpec s;
    s.name = name;
    return s;
  };
  w_.cboName = &platform_.CreateDropDownList(named("cboName"));
  w_.txtWeight = &platform_.CreateTextField(named("txtWeight"));
  for (int i = 0; i < 3; ++i) w_.txtMP[i] = &platform_.CreateTextField(named(Indexed("txtMP", i)));
  w_.txtHeat = &platform_.CreateTextField(named("txtHeat"));

  for (int t = 0; t < 11; ++t) {
    ControlSpec s = named(Indexed("cboMData", t));
    s.backColour = colours::kLightCyan;
    w_.cboMData[t] = &platform_.CreateDropDownList(s);
    // The index is captured by value, so each track passes its own facing to the rule after the
    // loop has ended.
    w_.cboMData[t]->OnClick([this, t] { DamageTrackClick(w_, static_cast<std::int16_t>(t)); });
  }
  w_.lstWeapon = &platform_.CreateListBox(named("lstWeapon"));
  for (int i = 0; i < 6; ++i) {
    ControlSpec label = named(Indexed("lblWeapon", i));
    label.caption = U"残弾";
    w_.lblWeapon[i] = &platform_.CreateLabel(label);
    w_.cboWeapon[i] = &platform_.CreateDropDownList(named(Indexed("cboWeapon", i)));
    w_.cboWeapon[i]->OnClick([this, i] { AmmoCounterClick(w_, static_cast<std::int16_t>(i)); });
  }
  for (int b = 0; b < 8; ++b) {
    w_.lstBody[b] = &platform_.CreateListBox(named(Indexed("lstBody", b)));
    // The location picks the template, and ChangedSlotLines later builds its blank list from the
    // same call, so an untouched list shows no change.
    AddSlotTemplate(*w_.lstBody[b], b);
    w_.lstBody[b]->OnDblClick([this, b] { SlotListDblClick(w_, static_cast<std::int16_t>(b)); });
  }
  auto box = [&](const std::string& name) {
    ControlSpec s = named(name);
    s.enabled = false;  // only the double-click rule checks them
    return &platform_.CreateCheckBox(s);
  };
  for (int i = 0; i < 3; ++i) w_.chkEngine[i] = box(Indexed("chkEngine", i));
  for (int i = 0; i < 2; ++i) w_.chkJyro[i] = box(Indexed("chkJyro", i));
  for (int i = 0; i < 2; ++i) w_.chkCenser[i] = box(Indexed("chkCenser", i));
  w_.lblStatus = &platform_.CreateLabel(named("lblStatus"));

  // As the window stands once the data file has loaded.
  for (int i = 0; i < 6; ++i) {
    // The label and counter of a bin are hidden together; DumpWeaponsAndBins leaves out a bin only
    // when both are hidden.
    w_.lblWeapon[i]->SetVisible(false);
    w_.cboWeapon[i]->SetVisible(false);
  }
  w_.lblStatus->SetCaption(StatusText(0, 0, 0));
}

// The record and its name are added in step, so a mech has the same index in MechTable as in
// cboName, provided that names are added only here. A full table makes at() throw
// std::out_of_range before the name is listed.
int MemorySheet::AddMech(const MechRecord& mech) {
  const int index = mechCount_++;
  mBase_->MechTable.at(static_cast<std::size_t>(index)) = mech;
  w_.cboName->AddItem(mech.sName);
  return index;
}

void MemorySheet::SelectMech(int index) { w_.cboName->SetListIndex(index); }

// Turns a null from Find into an exception that carries the name, so the accessors can return
// references and a mistyped name fails at once.
template <typename T>
T& MemorySheet::Get(const std::string& name) const {
  T* control = platform_.Find<T>(name);
  if (!control) throw std::logic_error("no control " + name);
  return *control;
}

MemoryDropDownList& MemorySheet::Track(int facing) const {
  return Get<MemoryDropDownList>(Indexed("cboMData", facing));
}
MemoryDropDownList& MemorySheet::Counter(int bin) const {
  return Get<MemoryDropDownList>(Indexed("cboWeapon", bin));
}
MemoryLabel& MemorySheet::BinLabel(int bin) const {
  return Get<MemoryLabel>(Indexed("lblWeapon", bin));
}
MemoryListBox& MemorySheet::Slots(int bodyLocation) const {
  return Get<MemoryListBox>(Indexed("lstBody", bodyLocation));
}
MemoryListBox& MemorySheet::Weapons() const { return Get<MemoryListBox>("lstWeapon"); }
MemoryTextField& MemorySheet::Field(const std::string& name) const {
  return Get<MemoryTextField>(name);
}
MemoryCheckBox& MemorySheet::Box(const std::string& name) const { return Get<MemoryCheckBox>(name); }
MemoryLabel& MemorySheet::Status() const { return Get<MemoryLabel>("lblStatus"); }

// Gives one line without a line end. Entries "0" to "30" at position 4 on facing 2 read
// "cboMData(2) 0..30 @4 light cyan", followed by the description in brackets if there is one.
std::string MemorySheet::DumpTrack(int facing) const {
  const MemoryDropDownList& track = Track(facing);
  return Indexed("cboMData", facing) + " " + Entries(track.Items()) + " @" +
         std::to_string(track.ListIndex()) + " " + ColourName(track.BackColor()) + Described(track);
}

// Gives two lines, the label's and the counter's, without a final line end, which Dump adds.
// DumpSlots and DumpBoxes end their own last line, so Dump adds none there.
std::string MemorySheet::DumpBin(int bin) const {
  const MemoryLabel& label = BinLabel(bin);
  const MemoryDropDownList& counter = Counter(bin);
  std::string out = Indexed("lblWeapon", bin) + (label.Visible() ? " shown " : " hidden ") +
                    Quoted(label.Caption()) + "\n";
  out += Indexed("cboWeapon", bin) + (counter.Visible() ? " shown " : " hidden ") +
         Entries(counter.Items()) + " @" + std::to_string(counter.ListIndex()) + " " +
         ColourName(counter.BackColor()) + Described(counter);
  return out;
}

std::string MemorySheet::DumpSlots(int bodyLocation) const {
  std::string out = Indexed("lstBody", bodyLocation) + "\n";
  for (const Text& line : Slots(bodyLocation).Lines()) out += "  " + ToUtf8(line) + "\n";
  return out;
}

std::string MemorySheet::DumpBoxes() const {
  std::string out;
  // One mark per box in index order: with only the first of three checked, the line is "chkEngine
  // x - -".
  auto group = [&](const std::string& name, int count) {
    out += name;
    for (int i = 0; i < count; ++i) out += Box(Indexed(name, i)).Checked() ? " x" : " -";
    out += "\n";
  };
  group("chkEngine", 3);
  group("chkJyro", 2);
  group("chkCenser", 2);
  return out + "lblStatus " + Quoted(Status().Caption()) + "\n";
}

std::string MemorySheet::Dump() const {
  std::string out;
  // Controls come in a fixed order, so two dumps can be compared line by line; a changed order or
  // format breaks any expected text stored elsewhere.
  for (const char* name : {"txtWeight", "txtMP(0)", "txtMP(1)", "txtMP(2)", "txtHeat"}) {
    out += std::string(name) + " " + Quoted(Field(name).GetText()) + "\n";
  }
  for (int t = 0; t < 11; ++t) out += DumpTrack(t) + "\n";
  out += "lstWeapon\n";
  for (const Text& line : Weapons().Lines()) out += "  " + ToUtf8(line) + "\n";
  for (int i = 0; i < 6; ++i) out += DumpBin(i) + "\n";
  for (int b = 0; b < 8; ++b) out += DumpSlots(b);
  return out + DumpBoxes();
}

std::string MemorySheet::ChangedSlotLines() const {
  std::string out;
  for (int b = 0; b < 8; ++b) {
    // This list is built directly rather than through the platform, so it is no part of the sheet
    // and lookups by name cannot find it.
    MemoryListBox blank{ControlSpec{}};
    AddSlotTemplate(blank, b);
    const std::vector<Text>& lines = Slots(b).Lines();
    for (std::size_t j = 0; j < lines.size(); ++j) {
      if (lines[j] != blank.List(static_cast<int>(j))) {
        // Location and line both count from 0, so a change in the first line of the first list
        // starts with "0:0:".
        out += std::to_string(b) + ":" + std::to_string(j) + ":" + ToUtf8(lines[j]) + "\n";
      }
    }
  }
  return out;
}

std::string MemorySheet::DumpWeaponsAndBins() const {
  std::string out;
  for (const Text& line : Weapons().Lines()) out += "weapon " + ToUtf8(line) + "\n";
  for (int i = 0; i < 6; ++i) {
    const MemoryDropDownList& counter = Counter(i);
    // A bin with just one of its two controls visible is still listed, so a half-shown bin turns
    // up in the comparison.
    if (!BinLabel(i).Visible() && !counter.Visible()) continue;
    out += "bin " + ToUtf8(BinLabel(i).Caption()) + " " + Entries(counter.Items()) + " @" +
           std::to_string(counter.ListIndex()) + "\n";
  }
  return out;
}

}  // namespace rk::test
