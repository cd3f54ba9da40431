/*
 * Fills the shop's cards from the rows of DataConfigGameShop and starts their payments. Both kinds
 * of card go through ShopItem::Fill, which stores the row's key and the shop type for the later
 * calls. ListBundles clones one bundle card for each matching row, and each bundle adds a ShopProp
 * line for everything it contains. A shared signal keeps the video counts of the bundle cards
 * current.
 */
#include "features/shop/shop_items.h"

#include "data/player/user_data.h"
#include "data/tables.h"
#include "data/text/parse_tool.h"
#include "engine/core/environment.h"
#include "engine/core/signal.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "platform/store/android_manager.h"

namespace qm {

namespace {

using Column = ConfigGameShopType;

// Pairs a value of the Label column with the text to show and a font size for it.
struct CornerLabel {
  std::string_view cell;
  std::string_view text;
  float fontSize;
};

constexpr CornerLabel kLabels[] = {{"1", "打折", 35}, {"2", "最畅销", 20}, {"3", "最优惠", 25}};
// By the index of their content line.
constexpr Column kContents[] = {Column::LifeTime, Column::Prop1, Column::Prop2, Column::Prop3,
                                Column::Prop4,    Column::Prop5, Column::Prop6};

// A type of its own for the signal that RefreshAll fires and every bundle card connects to.
struct VideoCounted : Signal<> {};

DataConfigGameShop::Row ShopRow(ConfigGameShopKey key) { return DataConfigGameShop::Instance()->GetContentByKey(key); }

// Half an hour needs its own case, since whole division would make it "0h"; 120 minutes gives
// "2h".
std::string HoursText(int minutes) { return minutes == 30 ? "0.5h" : fmt::format("{}h", minutes / 60); }

}  // namespace

void ShopItem::Awake() { Bind("BtnBuy", &ShopItem::ClickBuyGold); }

void ShopItem::HideAdsTip() { Child("NoADS")->SetActive(false); }

void ShopItem::Fill(const std::string& id, int type) {
  const DataConfigGameShop::Row row = DataConfigGameShop::Instance()->GetContentByKey(id);
  row_ = row.GetKey();
  shopType_ = type;
  Child<Text>("GoldText")->SetText(row[Column::Gold]);
  Child<Image>("Picture")->SetSprite(Resources::LoadSprite("UI/ShopWindow/" + row[Column::icon]));
}

void ShopItem::Pay(const std::string& skuID) const {
  AndroidManager::Instance()->Pay(skuID, shopType_ == kShopWindow ? ShopType::WindowShop : ShopType::MainShop);
}

void ShopPakage::ListBundles(SceneObject& item, List list) {
  // The item is only a template and stays hidden, so the list can be built again from it. Copies
  // from an earlier call are removed first, or the bundles would appear twice; siblings that are
  // not bundle cards are left alone.
  item.SetActive(false);
  for (const Ref<SceneObject>& sibling : item.Parent()->Children()) {
    if (sibling.Get() == &item || !sibling->TryGet<ShopPakage>()) continue;
    sibling->SetActive(false);
    sibling->Destroy();
  }
  for (const DataConfigGameShop::Row& row : DataConfigGameShop::Instance()->Rows()) {
    if (row[Column::Type] != "1") continue;
    const Ref<SceneObject> copy = Clone(item, item.Parent());
    copy->SetName(row.Name());
    // The template is inactive, so its copy has to be switched on.
    copy->SetActive(true);
    copy->Get<ShopPakage>()->InitPakege(row.Name(), list);
  }
}

void ShopPakage::RefreshAll() { Static<VideoCounted>()(); }

void ShopPakage::InitPakege(const std::string& id, int type) {
  // Comes first, because the row lookups below depend on the key it stores.
  Fill(id, type);
  const DataConfigGameShop::Row row = ShopRow(RowKey());
  Child("NoADS")->SetActive(true);
  Child<Text>("TitleText")->SetText(row[Column::CN_Title]);
  ShowLabel(row[Column::Label]);
  for (int index = 0; index < std::ssize(kContents); ++index) {
    // A "0" in the table means the bundle lacks that content, and it gets no line. The index still
    // counts it, since InitProp picks the icon and the number format by index.
    if (row[kContents[index]] != "0") InitProp(index, row[kContents[index]]);
  }
  // The inner one first: the column is centred on the height of its contents.
  Child<Layout>("Contents")->Arrange();
  Child<Layout>("Details")->Arrange();

  // The signal only reports later changes, so the first count is drawn directly.
  ChangeAdsCount();
  Static<VideoCounted>().Connect(*this, [this] { ChangeAdsCount(); });
}

void ShopPakage::ShowLabel(const std::string& label) {
  // An empty cell hides the corner label altogether.
  Child("LabelObj")->SetActive(!label.empty());
  for (const CornerLabel& known : kLabels) {
    if (known.cell != label) continue;
    Child<Text>("LabelText")->SetFontSize(known.fontSize);
    Child<Text>("LabelText")->SetText(known.text);
  }
}

void ShopPakage::ChangeAdsCount() {
  const DataConfigGameShop::Row row = ShopRow(RowKey());
  const int watched = UserData::Instance()->GetShopAdsCount(row.Name());
  // One video watched of three reads "1/3".
  Child<Text>("BtnBuy/Label")->SetText(fmt::format("{}/{}", watched, row.Int(Column::AdsNum)));
}

void ShopPakage::InitProp(int index, const std::string& num) {
  const Ref<SceneObject> line = Clone(*Child("Prop"), Child("Contents"));
  line->SetName(fmt::format("Prop{}", index));
  line->SetActive(true);
  line->Get<ShopProp>()->InitProp(index, num);
}

// Bundles are sold under the name of their row key, unlike gold, which has a product ID for each
// store.
void ShopPakage::ClickBuyGold() { Pay(EnumName(RowKey())); }

void ShopProp::InitProp(int index, const std::string& num) {
  // Index 0 is the infinite-life time in minutes; the other contents are plain amounts, shown as
  // the table has them.
  Child<Text>("PropNumText")->SetText(index == 0 ? HoursText(ParseTool::Parse<int>(num)) : num);
  Child<Image>("PropIcon")->SetSprite(Resources::LoadSprite(fmt::format("Prop/target_icon_{}a", index)));
}

void ShopGold::InitGold(const std::string& id, int type) {
  Fill(id, type);
  const DataConfigGameShop::Row row = ShopRow(RowKey());
  Child<Text>("BtnBuy/Label")->SetText(row[Column::Price]);
  // Shown only while it still means something: the row must include ad removal, and the player
  // must not have it yet.
  Child("NoADS")->SetActive(row[Column::NoAD] == "1" && !UserData::Instance()->GetNoADS());
}

void ShopGold::ClickBuyGold() {
  // Every platform other than the iPhone uses the Google ID.
  Pay(ShopRow(RowKey())[Env().platform == PlatformKind::IPhone ? Column::IosID : Column::GoogleID]);
}

}  // namespace qm
