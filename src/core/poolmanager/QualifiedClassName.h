#pragma once

#include <string>
#include <typeinfo>

namespace zandle::core::poolmanager {

// The object type of a class: its fully qualified name with "." between the namespaces, as
// "zandle.core.fsm.FSMEvent". Taken from the run-time type, so an object always names its exact class.
const std::string& qualifiedClassName(const std::type_info& type);

template <class T>
const std::string& qualifiedClassName() {
  return qualifiedClassName(typeid(T));
}

}  // namespace zandle::core::poolmanager
