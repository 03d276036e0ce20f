#pragma once
// The module's registration with the designer's palette, and its start-up and shut-down.

namespace qv {

// Puts TQVCalendar on the palette page "Tandrel".
void Register();

// The start-up installs the side-week cursor (the mirrored arrow) as Screen's cursor 34, once
// however often it runs; the shut-down only counts down. A calendar runs the start-up when it
// is built, if nothing ran it before, so the cursor is there before any control sees the mouse.
void InitializeModule();
void FinalizeModule();
void EnsureModuleInitialized();
bool ModuleInitialized();

}  // namespace qv
