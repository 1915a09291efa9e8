// The text of a request the game server refused, as the connection's message boxes show it.
#pragma once

#include <string>
#include <string_view>

// The message of a refused request's result code (the printed "res"): the code's own text (the
// code is its text key), else the generic refusal, "Txt_Request_Refused", with the code in its
// detail. A code the text tables do not hold is never shown as a bare number.
std::string RefusalText(std::string_view code);
