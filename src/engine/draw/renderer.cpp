/*
 * Loads the drawing props that SpriteRenderer and LineRenderer read before their own.
 */
#include "engine/draw/renderer.h"

namespace qm {

void Renderer::Configure(const Props& props) {
  props.Read("color", color_);
  props.ReadEnum("blend", blend_, {"normal", "add"});
  props.Read("masked", masked_);
}

}  // namespace qm
