// Makes the templates that the resource "ManagerCreator" lists, before the first scene is loaded. Each keeps itself
// across scenes.
#pragma once

namespace qm::ManagerCreator {

void CreateManagers();

}  // namespace qm::ManagerCreator
