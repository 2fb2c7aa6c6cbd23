#include "sheet/RecordSheet.h"

#include "mechdata/NumberReading.h"
#include "sheet/AmmoCounter.h"
#include "sheet/CriticalHits.h"
#include "sheet/DamageTrack.h"
#include "sheet/EquipmentDecoding.h"
#include "sheet/SlotTable.h"

namespace rk {

void ShowMechSheet(SheetWindow& w) {
  const int r = w.cboName->ListIndex();
  // No mech was loaded, so there is no record to show.
  if (r < 0 || r >= kMechTableSize) return;
  const MechRecord& mech = w.mBase->MechTable[r];

  w.txtMP[0]->SetText(DecimalText(mech.iWalkMP));
  w.txtMP[1]->SetText(DecimalText(mech.iRunMP));
  w.txtMP[2]->SetText(DecimalText(mech.iJumpMP));
  w.txtHeat->SetText(DecimalText(mech.iHeatSinks));
  w.txtWeight->SetText(DecimalText(mech.iTonnage));

  // Structure of every track first: the torso link waits for the last track
  // to be filled, so no track is moved by another while they are built.
  for (int t = 0; t < kFacingCount; ++t) {
    FillTrackStructure(w, static_cast<std::int16_t>(t), mech.iStructure[FacingBodyLocation(t)]);
  }
  for (int t = 0; t < kFacingCount; ++t) {
    AppendTrackArmor(w, static_cast<std::int16_t>(t), mech.iArmor[t]);
  }
  DecodeEquipment(w, static_cast<std::int16_t>(r));
}

void ClearSheet(SheetWindow& w) {
  for (ListBox* list : w.lstBody) list->Clear();
  for (CheckBox* box : w.chkEngine) box->SetChecked(false);
  // A gyro box, then the sensor box of the same index.
  static_assert(kGyroBoxCount == kSensorBoxCount);
  for (int i = 0; i < kGyroBoxCount; ++i) {
    w.chkJyro[i]->SetChecked(false);
    w.chkCenser[i]->SetChecked(false);
  }
  w.lblStatus->SetCaption(StatusText(0, 0, 0));
  for (DropDownList* track : w.cboMData) {
    track->Clear();
    ShowEmptyTrack(*track);
  }
  HideAmmoBins(w, BinEntries::Emptied);
  w.txtWeight->SetText({});
  for (TextField* field : w.txtMP) field->SetText({});
  w.txtHeat->SetText({});
  w.lstWeapon->Clear();
  for (int b = 0; b < kBodyLocationCount; ++b) AddSlotTemplate(*w.lstBody[b], b);
}

}  // namespace rk
