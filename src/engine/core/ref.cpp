/*
 * Names types for messages and ends lifelines, each shared by a target and its Refs and deleted by
 * whichever lets go last.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/core/type_name.h"

namespace qm {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Looks only before the template arguments, whose own scopes contain colons too.
  const size_t scope = name.rfind(':', name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 1);
}

void detail::Release(Lifeline* lifeline) {
  if (--lifeline->holders == 0) delete lifeline;
}

void detail::ThrowDeadRef(const std::type_info& pointerType) {
  throw std::logic_error("Used an empty or dead Ref to " + TypeName(pointerType));
}

Trackable::~Trackable() {
  // Marked dead first, as the release may delete the lifeline.
  lifeline_->alive = false;
  detail::Release(lifeline_);
}

}  // namespace qm
