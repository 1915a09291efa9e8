// What the layout check cannot read off the drawn widgets: the lists open with the rows their
// models hold, and the message boxes open (a notice, a question, a self-closing note).
#pragma once

namespace ui_framework {

// Sets the layout check's source of these facts.
void InstallLayoutFacts();

}  // namespace ui_framework
