/*
 * Checks the packaged tables against their own headings and against the draws made from them, and
 * tries both table formats on small texts. Each test runs a driver whose resources include a
 * temporary folder; Replace puts a file there and restarts the game, so that the next request for
 * a table loads the new text. The generic helpers walk the rows of whichever table they are given,
 * and two functions turn rewards and weights into the average gold that the price test compares
 * with.
 */
#include "data/tables.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <set>

#include "data/player/user_data.h"
#include "data/tables/data_generate_manager.h"
#include "playtest/driver.h"

namespace qm {

struct FruitGenerate : DataGenerateBase {
  void LoadData(const std::string& key) override {
    price = DataManager::GetData("Fruit")->GetLineFromKey(key)->GetInt("price");
  }

  int price = 0;
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kRewardGold = 8;

auto Fails(const std::string& text) { return testing::ThrowsMessage<ResourceError>(HasSubstr(text)); }

class TablesTest : public testing::Test {
 protected:
  // Declared before the driver, whose initialiser needs its path; members are built in this order.
  TemporaryFolder overlay;
  Driver game{{.resourceFolders = {overlay.Path()}}, {}};

  void Replace(const std::string& file, const std::string& content) {
    overlay.Write(file, content);
    game.Restart();
  }
};

// Nothing at run time notices a row that is out of place, or a comma that has shifted the cells.
template <class Table>
void ExpectExactShape() {
  const std::string path = "Data/GameData/" + std::string(Table::kName);
  const std::vector<std::string> lines = ParseTool::Split(Resources::FindText(path).value_or(""), '\n');
  // The first two lines are headings, so the first row stands at index 2. Lines after the last
  // row, such as the empty one left by a final newline, are allowed. This comes first because the
  // loop indexes the lines without a check of its own.
  ASSERT_GE(std::ssize(lines), Table::RowCount() + 2) << path;
  int line = 2;
  for (const auto& row : Table::Instance()->Rows()) {
    // The comma keeps row A1 from matching a line that starts with A10.
    EXPECT_THAT(lines[line], testing::StartsWith(row.Name() + ",")) << path;
    EXPECT_EQ(std::ranges::count(lines[line], ','), std::ranges::count(lines[0], ',')) << path << " " << row.Name();
    ++line;
  }
}

template <class... Tables>
void ExpectExactShapes() {
  static_assert(sizeof...(Tables) == 23);
  (ExpectExactShape<Tables>(), ...);
}

TEST_F(TablesTest, EveryPackagedTableHasItsRowsInOrder) {
  ExpectExactShapes<DataAudio, DataLanguageEN, DataGameObj, DataGameTop, DataGameDown, DataGameCollect, DataGameFloor,
                    DataMapLevelPoint, DataChampionLevel, DataConfigGameShop, DataConfigBuyProp, DataConfigStarChest,
                    DataConfigLevelChest, DataConfigTreasureChest, DataConfigWinAD, DataConfigADSWindow,
                    DataConfigSign7, DataConfigDifficulty, DataConfigChristmas, DataPlotItem, DataPlotTalk,
                    DataPlotExpression, DataPlotList>();
}

template <class Table, class Type>
void ExpectARewardAtEveryPosition(Type /*anyColumn*/) {
  std::set<int> positions;
  for (const auto& row : Table::Instance()->Rows()) {
    positions.insert(row.Int(Type::Pos));
    EXPECT_THAT(row.Int(Type::Reward), testing::AllOf(testing::Ge(1), testing::Le(8)));
    EXPECT_GT(row.Int(Type::Number), 0);
    // A weight above 0 also keeps the sum that ExpectedChestGold divides by from being 0.
    EXPECT_GT(row.Int(Type::Weight), 0);
  }
  EXPECT_THAT(positions, ElementsAre(1, 2, 3)) << Table::kName;
}

TEST_F(TablesTest, EveryDrawHasARow) {
  ExpectARewardAtEveryPosition<DataConfigStarChest>(ConfigStarChestType{});
  ExpectARewardAtEveryPosition<DataConfigLevelChest>(ConfigLevelChestType{});
  ExpectARewardAtEveryPosition<DataConfigTreasureChest>(ConfigTreasureChestType{});
  ExpectARewardAtEveryPosition<DataConfigWinAD>(ConfigWinADType{});

  std::set<std::string> steps;
  for (const auto& row : DataConfigADSWindow::Instance()->Rows()) {
    steps.insert(row[ConfigADSWindowType::type] + "/" + row[ConfigADSWindowType::pos]);
  }
  EXPECT_THAT(steps, ElementsAre("type1/1", "type1/2", "type1/3", "type2/1", "type2/2", "type2/3", "type3/1", "type3/2",
                                 "type3/3"));

  for (const auto& stage : DataChampionLevel::Instance()->Rows()) {
    EXPECT_TRUE(Resources::FindText("Data/Level/lv" + stage[ChampionLevelType::Level])) << stage.Name();
  }
  for (const auto& bundle : DataConfigGameShop::Instance()->Rows()) {
    EXPECT_TRUE(Resources::FindSprite("UI/ShopWindow/" + bundle[ConfigGameShopType::icon])) << bundle.Name();
  }
}

// The gold that one chest pays on average: one card is drawn by weight at each position.
template <class Table, class Type>
double ExpectedChestGold(Type /*anyColumn*/) {
  // Each position adds its own average: with 100 gold at weight 1 and another reward at weight 3,
  // it pays 100 * 1 / 4 = 25.
  std::map<int, std::pair<double, double>> positions;  // weighted gold, total weight
  for (const auto& row : Table::Instance()->Rows()) {
    auto& [gold, weight] = positions[row.Int(Type::Pos)];
    if (row.Int(Type::Reward) == kRewardGold)
      gold += static_cast<double>(row.Int(Type::Number)) * row.Int(Type::Weight);
    weight += row.Int(Type::Weight);
  }
  double total = 0;
  for (const auto& [position, sums] : positions) total += sums.first / sums.second;
  return total;
}

// The win window's wheel: a group is drawn by its weight, then a prize of the group evenly.
double ExpectedWheelGold() {
  using enum ConfigWinADType;
  std::map<int, std::vector<int>> groups;
  std::map<int, double> weights;
  for (const auto& row : DataConfigWinAD::Instance()->Rows()) {
    groups[row.Int(Pos)].push_back(row.Int(Reward) == kRewardGold ? row.Int(Number) : 0);
    // Overwritten, not summed: the last row of a group sets the weight of the whole group.
    weights[row.Int(Pos)] = row.Int(Weight);
  }
  double gold = 0;
  double weight = 0;
  for (const auto& [group, prizes] : groups) {
    // Prizes of 50 and 0 at weight 3 add 3 * 50 / 2 = 75; a second group with one prize of 200 at
    // weight 1 makes the result (75 + 200) / 4 = 68.75.
    gold += weights[group] * std::accumulate(prizes.begin(), prizes.end(), 0.0) / std::ssize(prizes);
    weight += weights[group];
  }
  return gold / weight;
}

// Ten levels at two stars each open the level chest once and the star chest once. Extra moves cost 800 gold:
// that is out of reach on the chests alone, and within reach for a player who also watches a video now and then
// (the second deal of one chest and one spin of the wheel).
TEST_F(TablesTest, ExtraMovesAreAffordableAboutEveryTenLevelsWithTheOddVideo) {
  constexpr int kLevels = 10;
  constexpr int kStarsPerLevel = 2;
  constexpr double kFirstMovesPrice = 800;
  const double levelChest = ExpectedChestGold<DataConfigLevelChest>(ConfigLevelChestType{});
  const double starChest = ExpectedChestGold<DataConfigStarChest>(ConfigStarChestType{});
  // Levels and stars are divided by what one chest needs, so parts of a chest count: at 10 levels
  // and 20 stars a chest, both factors are 1.
  const double chests = levelChest * kLevels / UserData::GetUseMagicBox() +
                        starChest * kLevels * kStarsPerLevel / UserData::GetUserStarBoxNeedNum();
  EXPECT_LT(chests, kFirstMovesPrice);
  EXPECT_GE(chests + levelChest + ExpectedWheelGold(), kFirstMovesPrice);
  EXPECT_LT(chests + levelChest + ExpectedWheelGold(), 1.5 * kFirstMovesPrice);
}

TEST_F(TablesTest, RowsGoByPlaceAndFaultsNameThePlace) {
  using enum ConfigTreasureChestType;
  const auto table = [] { return DataConfigTreasureChest::Instance(); };
  const std::string file = "Data/GameData/ConfigTreasureChest.csv";

  // Rows are found by place: the names x, y and z do not matter, and the third line is A1. Surplus
  // cells and lines do no harm, and the carriage return stays in the last cell, here "0\r".
  Replace(file, "any\n\nx,1,a|b,8,1.5,Y,extra\ny,2,b,7,20,0\r\nz,3,c,1,1,1\nignored");
  EXPECT_EQ(table()->GetInt("A2", Number), 20);
  EXPECT_EQ(table()->GetContentByKeyAndType(ConfigTreasureChestKey::A2, Weight), "0\r");
  EXPECT_EQ(table()->Numbered(1).Float(Number), 1.5f);
  EXPECT_TRUE(table()->GetFlag("A1", Weight));
  EXPECT_THAT(table()->GetContentArr("A1", Name, '|'), ElementsAre("a", "b"));
  EXPECT_THAT([&] { table()->GetInt("A1", Number); }, Fails("row A1, column Number"));
  EXPECT_THAT([&] { table()->GetContentByKey("A0"); }, Fails("no row \"A0\""));
  // Numbered counts from 1, so 4 lies past the three rows.
  EXPECT_THAT([&] { table()->Numbered(4)[Name]; }, Fails("no row number 4"));

  Replace(file, "\n\nx,1,a,8,1,1\ny,2\nz,3,c,1,1,1");
  EXPECT_THAT(table, Fails("row A2 (line 4)"));
  Replace(file, "\n\nx,1,a,8,1,1");
  EXPECT_THAT(table, Fails("ends before row A2"));
}

TEST_F(TablesTest, TabSeparatedTableReadsTypesAndDefaultsAndWritesThemBack) {
  // Names, types, notes and defaults come before the rows. The text must be written back byte for
  // byte, so empty cells, nil, quotes and carriage returns have to survive the reading.
  const std::string text =
      "id\tprice\tspots\tremark\r\n"
      "type\tInt\tVector2Array\tEnum|Taste&TableKey\r\n"
      "note\tin gold\t\t\r\n"
      "default\t9\t\t\r\n"
      "plum\t\t1,2|3,4\tnil\r\n"
      "fig\t4\tnone\t\"a\tb\"\r\n";
  Replace("Fruit.txt", text);

  const auto table = DataManager::GetData("Fruit");
  const SingleData& plum = *table->GetLineFromKey("plum");
  const SingleData& fig = *table->GetLineFromKey("fig");
  EXPECT_THAT(plum.GetVector2Array("spots"), ElementsAre(Vec2(1, 2), Vec2(3, 4)));
  EXPECT_EQ(plum.GetString("remark"), "");
  // Quotes let a cell hold a tab, and they stay part of its value.
  EXPECT_EQ(fig.GetString("remark"), "\"a\tb\"");
  EXPECT_THAT([&] { fig.GetInt("spots"); }, Fails("SingleData GetInt Error TableName is :->Fruit"));
  EXPECT_THAT([&] { fig.GetInt("weight"); }, Fails("Don't Exist Value or DefaultValue"));
  EXPECT_EQ(DataTable::Serialize(*table), text);

  const auto fruit = DataGenerateManager<FruitGenerate>::GetAllData();
  // The price cell of plum is empty, so it takes the column's default.
  EXPECT_EQ(fruit.at("plum")->price, 9);
  EXPECT_EQ(fruit.at("fig")->price, 4);
  // The event drops the generated objects. The map still refers to the old ones, so a newly made
  // fig must differ from its entry.
  GlobalEvent::DispatchEvent(MemoryEvent::FreeHeapMemory);
  EXPECT_NE(DataGenerateManager<FruitGenerate>::GetData("fig"), fruit.at("fig"));
}

TEST_F(TablesTest, TabSeparatedTableRefusesBadText) {
  // In turn: an unknown type, a row one cell short, an empty key and a repeated key. The places in
  // the messages count from 0, so the second line and the second column are both 1.
  const std::pair<const char*, const char*> cases[] = {
      {"id\tn\ntype\tWhole", "解析类型 行:1 列：1"},
      {"id\tn\na", "解析正文 行:1 列：1 key:->a<- PropertyName：->n<-"},
      {"id\tn\n\t1", "dont have MainKey"},
      {"id\tn\na\t1\na\t2", "already a row"},
  };
  for (const auto& bad : cases) EXPECT_THAT([&] { DataTable::Analysis(bad.first); }, Fails(bad.second));
  EXPECT_THAT([] { DataManager::GetData("Nope"); }, Fails("GetData Exception ->Nope<- : Dont Find ->Nope<-"));
  EXPECT_THAT([] { ConfigManager::GetData("Nope"); }, Fails("ConfigManager GetData not find Nope"));
}

}  // namespace
}  // namespace qm
