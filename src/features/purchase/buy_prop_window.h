// Sells one booster for gold, in packs of one, three and nine.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace qm {

class BuyPropWindow : public UIWindowBase {
 public:
  // Puts that booster, 1 to 6, on sale.
  void InitBuyProp(int id);

  void BuyProp1() { Buy(1); }
  void BuyProp3() { Buy(3); }
  void BuyProp9() { Buy(9); }

 private:
  void Awake() override;

  int Price(int pieces) const;
  void Buy(int pieces);

  int propID_ = 1;
};

}  // namespace qm
