#include "package/Module.h"

#include "calendar/QVCalendar.h"
#include "host/Registry.h"
#include "host/Screen.h"
#include "package/Resources.h"

namespace qv {
namespace {

int& StartupCount() {
  static int count = 0;
  return count;
}

}  // namespace

void Register() {
  RegisterComponents("Tandrel", {{"TQVCalendar", [](TComponent* owner) -> std::unique_ptr<TComponent> {
                                    return std::make_unique<TQVCalendar>(owner);
                                  }}});
}

void InitializeModule() {
  if (StartupCount()++ == 0) Screen().SetCursor(crSideWeek, LoadCursor("RIGHTARROW"));
}

void FinalizeModule() {
  if (StartupCount() > 0) --StartupCount();
}

bool ModuleInitialized() { return StartupCount() > 0; }

void EnsureModuleInitialized() {
  if (StartupCount() == 0) InitializeModule();
}

}  // namespace qv
