/*
 * Lights board cells one by one and clears them all together. Each new highlight settles its
 * borders with the neighbours already lit, so the order in which cells are added does not matter.
 */
#include "features/tutorial/guide_manage.h"

#include "board/rules/game_manage.h"
#include "board/scene/layers/floor.h"

namespace qm {
namespace {

struct Edge {
  Cell outward;
  const char* name;
  const char* opposite;
};

constexpr Edge kEdges[] = {
    {kUp, "Up", "Down"}, {kDown, "Down", "Up"}, {kLeft, "Left", "Right"}, {kRight, "Right", "Left"}};

}  // namespace

void GuideManage::GuidInstantiate(int row, int col) const {
  const Ref<PoolObject> highlight = FloorManage::Instance()->GuidInstantiate(row, col);
  Board().SetGuid(row, col, highlight);
  for (const Edge& edge : kEdges) {
    const PoolObject* neighbour = Board().GetGuid(row + edge.outward.row, col + edge.outward.col);
    // Set either way, because a pooled highlight may return with sides hidden by its last use.
    highlight->Child(edge.name)->SetActive(!neighbour);
    // With (2,3) lit, adding (2,4) hides the new one's Left and the old one's Right.
    if (neighbour) neighbour->Child(edge.opposite)->SetActive(false);
  }
}

void GuideManage::DelGuidObj() const {
  for (const auto [row, col] : Board().Cells()) {
    if (PoolObject* highlight = Board().GetGuid(row, col)) GameObjectManager::DestroyPoolObject(highlight);
    Board().SetGuid(row, col, nullptr);
  }
}

}  // namespace qm
