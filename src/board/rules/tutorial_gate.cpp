/*
 * Keeps the gate that the board talks to: a built-in default until Plug points the socket at
 * another, which Tutorial then returns.
 */
#include "board/rules/tutorial_gate.h"

#include "board/rules/game_manage.h"
#include "board/scene/flow/game_scene.h"

namespace qm {
namespace {

struct Socket {
  TutorialGate none;
  TutorialGate* gate = &none;
};

}  // namespace

void TutorialGate::Plug(TutorialGate& gate) { Static<Socket>().gate = &gate; }

void TutorialGate::InitGuid() {
  Board().GuideMask->SetActive(false);
  GameScene::Instance()->InitProp();
}

TutorialGate& Tutorial() { return *Static<Socket>().gate; }

}  // namespace qm
