// The items of the two shops: the shop window and the map's shop page. Each shows one row of the shop table.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qm {

enum class ConfigGameShopKey;

class ShopItem : public Component {
 public:
  // The list that an item stands in, which decides how its gold arrives.
  enum List : int { kShopPage = 1, kShopWindow = 2 };

  void HideAdsTip();
  virtual void ClickBuyGold() = 0;

 protected:
  // Shows the row's gold and picture. Throws when there is no such row.
  void Fill(const std::string& id, int type);
  void Pay(const std::string& skuID) const;

  ConfigGameShopKey RowKey() const { return row_; }

 private:
  void Awake() override;

  ConfigGameShopKey row_{};
  int shopType_ = kShopPage;
};

// A bundle that is paid for with videos ("UI/ShopWindow/ShopPakage").
class ShopPakage : public ShopItem {
 public:
  // Hides the item, and puts a filled copy of it, named like its row, beside it for every bundle on sale. Copies from
  // an earlier call are removed.
  static void ListBundles(SceneObject& item, List list);
  // ChangeAdsCount on every filled item.
  static void RefreshAll();

  void InitPakege(const std::string& id, int type);
  void ChangeAdsCount();
  void InitProp(int index, const std::string& num);
  void ClickBuyGold() override;

 private:
  void ShowLabel(const std::string& label);
};

// One line of a bundle's contents: index 0 is minutes of infinite lives, 1 to 6 are the boosters.
class ShopProp : public Component {
 public:
  void InitProp(int index, const std::string& num);
};

// A gold pack with a price in money ("UI/ShopWindow/ShopGold"). Neither shop lists any.
class ShopGold : public ShopItem {
 public:
  void InitGold(const std::string& id, int type);
  void ClickBuyGold() override;
};

}  // namespace qm
