#pragma once

namespace framework {

// Makes the class table of every class the framework offers: the framework's
// own initialisers, run before the program's.
void RegisterFrameworkClasses();

}  // namespace framework
