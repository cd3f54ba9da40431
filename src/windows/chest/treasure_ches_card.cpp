/*
 * Turns a card face up by swapping Back for Face, then fills in its title and reward.
 */
#include "windows/chest/treasure_ches_card.h"

#include "engine/ui/text.h"
#include "windows/chest/chest_table.h"

namespace qm {

void TreasureChesCard::InitCard(const ChestCard& card) const {
  Child("Back")->SetActive(false);
  Child("Face")->SetActive(true);
  Child<Text>("Title")->SetText(card.name);
  ShowReward(Object(), card.reward);
}

}  // namespace qm
