/*
 * Cross-links the Click handlers of two lists, held by reference, so both must outlive the
 * handlers.
 */
#include "console/form/SelectorPairing.h"

namespace rk {

void BindSelectorPairing(DropDownList& cboCode, DropDownList& cboName) {
  cboCode.OnClick([&cboCode, &cboName] { cboName.SetListIndex(cboCode.ListIndex()); });
  cboName.OnClick([&cboCode, &cboName] { cboCode.SetListIndex(cboName.ListIndex()); });
}

}  // namespace rk
