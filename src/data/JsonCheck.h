// A strict check of a JSON text. The JSON value's own parser reads any text it is given, so a
// truncated or damaged file would load as a smaller document without a word: the readers of
// files from outside (table files, the asset catalogue, the templates of the bundles) ask this
// first and refuse what is not one whole, plain JSON document.
#pragma once

#include <string>
#include <string_view>

namespace StrictJson {

// Whether text is one well-formed JSON document (blanks around it allowed); else false, with
// the byte and the fault in *why.
bool WellFormed(std::string_view text, std::string* why);

}  // namespace StrictJson
