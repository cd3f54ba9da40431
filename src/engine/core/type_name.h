#pragma once

#include <string>
#include <typeinfo>

namespace qm {

// A class's name without its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace qm
