#pragma once

// The program's version, set once by the build from the project's version:
// the about box, the help window, the memo and sopralis-calc --version all
// read it here.

namespace sopralis {

// "1.0.0"
const char* VersaoSopralis();

// "NBR 6123/1988", the edition of the standard the calculation follows.
inline constexpr const char* EdicaoNorma = "NBR 6123/1988";

}  // namespace sopralis
