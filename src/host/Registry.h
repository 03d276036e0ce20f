#pragma once
// The component palette: pages of component classes that a form designer offers.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qvcalendar/host/Export.h"
#include "qvcalendar/host/Object.h"

namespace qv {

// A class a designer can place: its name and how to build one for an owner.
struct QV_CORE_EXPORT TComponentClass {
  std::string Name;
  std::function<std::unique_ptr<TComponent>(TComponent* owner)> Create;
};

struct QV_CORE_EXPORT TPalettePage {
  std::string Name;
  std::vector<TComponentClass> Classes;
};

// Puts the classes on the page, which is made when it does not exist yet; a class already on
// the page stays there once.
QV_CORE_EXPORT void RegisterComponents(const std::string& page,
                                       const std::vector<TComponentClass>& classes);
// The pages in the order they were made, each with its classes in the order they came.
QV_CORE_EXPORT const std::vector<TPalettePage>& Palette();

}  // namespace qv
