/*
 * Turns a string of bytes into a data file and a sequence of clicks, picks and typing, and plays
 * them on the form over in-memory controls. ScriptReader hands out the bytes in order, so data
 * file and actions share one position and the mechs must be read first. PlaySheetScript writes the
 * file, shows the form, compares the loaded records with ones built from the script, then checks
 * the sheet after the actions. A non-empty return names the first failure.
 */
#include "support/SheetSession.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "console/form/SelectionLock.h"
#include "mechdata/DataFileText.h"
#include "mechdata/NumberReading.h"
#include "support/MemoryForm.h"

namespace rk::test {
namespace {

constexpr int kNumbersPerMech = 24;
constexpr int kSelectClicksAtMost = 16;

class ScriptReader {
 public:
  explicit ScriptReader(std::string_view bytes) : bytes_(bytes) {}
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  // Zeros after the end let a script break off inside a mech or an action and still play.
  std::uint8_t Byte() { return AtEnd() ? 0 : static_cast<std::uint8_t>(bytes_[pos_++]); }
  std::uint16_t Word() {
    // Read in a statement of its own so that the low byte is sure to be taken first.
    const std::uint16_t low = Byte();
    return static_cast<std::uint16_t>(low | (Byte() << 8));
  }
  std::int16_t Number() {
    const std::uint8_t b = Byte();
    // Byte 26 gives 20 and byte 0 gives -6; the range is -6 to 41. After 0xFF the word 0xFFFF
    // gives -1, as the cast keeps the sign bit.
    if (b != 0xFF) return static_cast<std::int16_t>(b % 48 - 6);
    return static_cast<std::int16_t>(Word());
  }
  std::string_view Take(std::size_t count) {
    // Gives fewer bytes than asked for when the script runs out.
    const std::size_t n = std::min(count, bytes_.size() - std::min(pos_, bytes_.size()));
    const std::string_view out = bytes_.substr(std::min(pos_, bytes_.size()), n);
    pos_ += n;
    return out;
  }
  // A position on a list of `count` entries, or just outside it.
  int Index(int count) { return static_cast<int>(Word() % static_cast<unsigned>(count + 2)) - 1; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

struct ScriptMech {
  std::array<std::int16_t, kNumbersPerMech> numbers{};
  std::string equipment;  // bytes as written to the file
};

std::vector<ScriptMech> ReadMechs(ScriptReader& in) {
  std::vector<ScriptMech> mechs(1 + in.Byte() % 3);
  for (ScriptMech& mech : mechs) {
    for (std::int16_t& n : mech.numbers) n = in.Number();
    mech.equipment = std::string(in.Take(in.Byte()));
    for (char& c : mech.equipment) {
      // A line break inside the equipment text would end the mech's line in the data file early.
      if (c == '\r' || c == '\n') c = ' ';
    }
  }
  return mechs;
}

std::string DataFileOf(const std::vector<ScriptMech>& mechs) {
  std::string bytes;
  for (std::size_t k = 0; k < mechs.size(); ++k) {
    bytes += "\"M" + std::to_string(k) + ",Mech " + std::to_string(k);
    for (std::int16_t n : mechs[k].numbers) bytes += "," + std::to_string(n);
    bytes += "," + mechs[k].equipment + "\"\r\n";
  }
  return bytes;
}

// The record the loader must make of a script mech.
MechRecord RecordOf(const ScriptMech& mech, std::size_t k, bool utf8File) {
  MechRecord r;
  r.sCode = FromUtf8("M" + std::to_string(k));
  r.sName = FromUtf8("Mech " + std::to_string(k));
  // The indexes follow the order in which DataFileOf writes the numbers: 0 to 4 singly, 5 to 12
  // structure, 13 to 23 armour, 24 in all as in kNumbersPerMech.
  const auto& n = mech.numbers;
  r.iTonnage = n[0];
  r.iWalkMP = n[1];
  r.iRunMP = n[2];
  r.iJumpMP = n[3];
  r.iHeatSinks = n[4];
  for (int b = 0; b < 8; ++b) r.iStructure[b] = n[5 + b];
  for (int f = 0; f < 11; ++f) r.iArmor[f] = n[13 + f];
  // The encoding is judged for the whole file, so one mech's invalid bytes switch every mech's
  // text to code page 932.
  r.sEquipment = utf8File ? FromUtf8(mech.equipment) : DecodeCp932(mech.equipment);
  return r;
}

bool SameRecord(const MechRecord& a, const MechRecord& b) {
  return a.sCode == b.sCode && a.sName == b.sName && a.iTonnage == b.iTonnage && a.iHeatSinks == b.iHeatSinks &&
         a.iWalkMP == b.iWalkMP && a.iRunMP == b.iRunMP && a.iJumpMP == b.iJumpMP && a.iStructure == b.iStructure &&
         a.iArmor == b.iArmor && a.sEquipment == b.sEquipment;
}

std::string Indexed(const char* group, int index) {
  return std::string(group) + "(" + std::to_string(index) + ")";
}

const char* const kFieldNames[] = {"txtWeight", "txtMP(0)", "txtMP(1)", "txtMP(2)", "txtHeat"};

}  // namespace

std::string ScriptDataFile(std::string_view script) {
  ScriptReader in(script);
  return DataFileOf(ReadMechs(in));
}

std::string PlaySheetScript(std::string_view script, const ScratchFolder& folder) {
  ScriptReader in(script);
  const std::vector<ScriptMech> mechs = ReadMechs(in);
  const std::string file = DataFileOf(mechs);
  // The file must be in place before the form is created and shown, as the loaded records are
  // compared right after.
  folder.WriteKova(file);

  auto session = std::make_unique<MemoryForm>(folder.Path().string());
  MemoryForm& s = *session;
  s.Form().Show();
  if (!s.P().Messages().empty()) return "the data file gave a message: " + ToUtf8(s.P().Messages()[0]);
  if (s.Name().ListCount() != static_cast<int>(mechs.size())) return "not every mech of the data file was listed";
  const bool utf8 = IsValidUtf8(file);
  for (std::size_t k = 0; k < mechs.size(); ++k) {
    if (!SameRecord(s.Form().Module().MechTable[k], RecordOf(mechs[k], k, utf8))) {
      return "mech " + std::to_string(k) + " was not loaded as written";
    }
  }
  // Set only after the load checks passed, because the status label keeps its laid-out caption
  // until a successful Load.
  s.StatusWritten() = true;
  if (std::string broken = s.Check(); !broken.empty()) return "after Load: " + broken;

  s.SampleLongLists() = true;
  SheetWindow& w = s.W();
  int selectClicks = 0;
  for (int step = 1; !in.AtEnd(); ++step) {
    std::string action;
    bool built = false;
    switch (in.Byte() % 8) {
      case 0: {
        const int t = in.Byte() % 11;
        auto& track = *static_cast<MemoryDropDownList*>(w.cboMData[t]);
        // With 10 entries p runs from -1 to 10, so picks just outside the list are played too.
        const int p = in.Index(track.ListCount());
        action = "pick " + std::to_string(p) + " on " + Indexed("cboMData", t);
        track.PlayerPick(p);
        break;
      }
      case 1: {
        const int i = in.Byte() % 6;
        auto& counter = *static_cast<MemoryDropDownList*>(w.cboWeapon[i]);
        const int p = in.Index(counter.ListCount());
        action = "pick " + std::to_string(p) + " on " + Indexed("cboWeapon", i);
        counter.PlayerPick(p);
        break;
      }
      case 2: {
        const int b = in.Byte() % 8;
        const int j = in.Byte() % 14 - 1;
        action = "double-click line " + std::to_string(j) + " of " + Indexed("lstBody", b);
        // The flag only ever goes up: a later double-click that returns false does not clear it.
        if (static_cast<MemoryListBox*>(w.lstBody[b])->PlayerDoubleClick(j)) s.StatusWritten() = true;
        break;
      }
      case 3:
        // Each build of a sheet with 16-bit counts costs as much as a
        // thousand picks; a few rebuilds show all they can show.
        if (++selectClicks > kSelectClicksAtMost) continue;
        // Built before the click so that the report names the caption that was clicked.
        action = "click " + ToUtf8(s.Select().Caption());
        s.Select().PlayerClick();
        // Tells the check at the end of the step that the sheet's entries may have been rebuilt or
        // cleared.
        built = true;
        break;
      case 4: {
        MemoryDropDownList& list = in.Byte() % 2 == 0 ? s.Code() : s.Name();
        const int p = in.Index(list.ListCount());
        action = "pick " + std::to_string(p) + " on a selector";
        list.PlayerPick(p);
        break;
      }
      case 5: {
        const int i = in.Byte() % 7;
        CheckBox* boxes[] = {w.chkEngine[0], w.chkEngine[1], w.chkEngine[2], w.chkJyro[0],
                             w.chkJyro[1],   w.chkCenser[0], w.chkCenser[1]};
        action = "click hit box " + std::to_string(i);
        static_cast<MemoryCheckBox*>(boxes[i])->PlayerClick();
        break;
      }
      case 6: {
        const char* name = kFieldNames[in.Byte() % 5];
        const std::string keys = std::to_string(in.Byte());
        action = std::string("type ") + keys + " into " + name;
        s.P().Find<MemoryTextField>(name)->PlayerType(FromUtf8(keys));
        break;
      }
      default:
        // Ends the game at once: bytes left in the script are not played and the last reselect
        // below is skipped, but the file is still compared.
        s.End().PlayerClick();
        if (!s.Form().GetWindow().Unloaded()) return "step " + std::to_string(step) + ": 終了 left the window open";
        return ReadBytes(folder.KovaPath()) == file ? std::string() : "the data file changed";
    }
    if (std::string broken = s.Check(built); !broken.empty()) {
      return "step " + std::to_string(step) + " (" + action + "): " + broken;
    }
  }
  if (s.Select().Caption() == kReselectCaption) {
    s.Select().PlayerClick();
    if (std::string broken = s.Check(); !broken.empty()) return "after the last reselect: " + broken;
  }
  if (ReadBytes(folder.KovaPath()) != file) return "the data file changed";
  return {};
}

}  // namespace rk::test
