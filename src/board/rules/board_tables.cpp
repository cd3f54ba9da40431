/*
 * Turns the text rows of five data tables into typed rows and hands them out by key. RowOf picks
 * the table from the key's type and calls Lookup, whose shared TypedRows parses the whole table on
 * first use through the Parse overload for that kind of row. Later calls only index the result. A
 * key's numeric value is its row's position, so the enums and the tables must keep the same order.
 */
#include "board/rules/board_tables.h"

#include <fmt/format.h>

namespace qm {
namespace {

// The layer is the folder and the name is the file: "Top" and "ice" give
// GameScene/GameObj/Element/Top/ice.
Sprite ElementPicture(std::string_view layer, const std::string& name) {
  return Resources::FindSprite(fmt::format("GameScene/GameObj/Element/{}/{}", layer, name));
}

template <class Key, class Type>
std::optional<Key> NextStage(const TableRow<Key, Type>& row, Type column) {
  // An empty column is valid and means that nothing is left after a hit. A name that matches no
  // key throws instead, so a misspelt stage isn't taken for a last one.
  if (row[column].empty()) return std::nullopt;
  if (const std::optional<Key> next = FindEnum<Key>(row[column])) return next;
  throw ResourceError(
      fmt::format("{} {}: there is no next stage \"{}\"", EnumNames<Key>().TypeName(), row.Name(), row[column]));
}

ObjRow Parse(const DataGameObj::Row& row) {
  using enum GameObjType;
  // Designated initialisers must follow the order in which ObjRow declares its fields. The number
  // in i_Function is a position in ObjFunction, such as 2 for Cherry, so reordering that enum
  // changes what the table means.
  return {.id = row.Int(id),
          .picture = ElementPicture("Candy", row[s_ResName]),
          .picture2 = ElementPicture("Candy", row[s_ResName2]),
          .canChange = row.Flag(b_Change),
          .canDrop = row.Flag(b_Drop),
          .byGroundRemove = row.Flag(b_ByGroundRemove),
          .removeByGroundSkill = row.Flag(b_RemoveByGroundSkill),
          .removeBySkill = row.Flag(b_RemoveBySkill),
          .function = static_cast<ObjFunction>(row.Int(i_Function)),
          .next = NextStage(row, s_NextLevelKey),
          .anim = row[s_Anim]};
}

FloorRow Parse(const DataGameFloor::Row& row) {
  return {.isNull = row.Flag(GameFloorType::isnull), .canBeFall = row.Flag(GameFloorType::ismovedown)};
}

TopRow Parse(const DataGameTop::Row& row) {
  using enum GameTopType;
  return {.type = row.Int(type),
          .picture = ElementPicture("Top", row[s_ResName]),
          .ground = row.Flag(b_Ground),
          .removeByGroundSkill = row.Flag(b_RemoveByGroundSkill),
          .downMatch = row.Flag(b_DownMatch),
          .selectByC = row.Flag(b_SelectByC),
          .next = NextStage(row, s_NextLevel)};
}

DownRow Parse(const DataGameDown::Row& row) {
  using enum GameDownType;
  return {.id = row.Int(id),
          .picture = ElementPicture("Down", row[s_ResName]),
          .removeByObj = row.Flag(b_RemoveByObj),
          .affectByObj = row.Flag(b_AffectByObj),
          .next = NextStage(row, s_NextLevelKey),
          .anim = row[s_Anim]};
}

CollectRow Parse(const DataGameCollect::Row& row) {
  using enum GameCollectType;
  // One name gives two pictures: "cake" loads cake and cake_shadow.
  return {.picture = ElementPicture("Collect", row[s_ResName]),
          .shadow = ElementPicture("Collect", row[s_ResName] + "_shadow"),
          .num = row.Int(i_Num),
          .upright = row.Flag(i_Direction)};
}

template <class Data>
struct TypedRows {
  TypedRows() {
    // Rows are appended in table order, which is what lets Lookup use a key as an index. One
    // malformed row throws out of the constructor, so it stops the whole table and not just its
    // own element.
    for (const auto& row : Data::Instance()->Rows()) rows.push_back(Parse(row));
  }

  // The element type is whatever Parse returns for this table's rows. The call stands inside
  // decltype and never runs.
  std::vector<decltype(Parse(std::declval<typename Data::Row>()))> rows;
};

template <class Data>
const auto& Lookup(auto key) {
  // The key with value 3 gives the fourth row. The reference stays good because the vector isn't
  // changed after its constructor.
  return Static<TypedRows<Data>>().rows[static_cast<int>(key)];
}

}  // namespace

const ObjRow& RowOf(GameObjKey key) { return Lookup<DataGameObj>(key); }
const FloorRow& RowOf(GameFloorKey key) { return Lookup<DataGameFloor>(key); }
const TopRow& RowOf(GameTopKey key) { return Lookup<DataGameTop>(key); }
const DownRow& RowOf(GameDownKey key) { return Lookup<DataGameDown>(key); }
const CollectRow& RowOf(GameCollectKey key) { return Lookup<DataGameCollect>(key); }

}  // namespace qm
