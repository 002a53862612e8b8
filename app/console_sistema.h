#pragma once

// What a console program gets from the operating system in its own form:
// the arguments of its command line and the encoding of the console.

#include <QStringList>

namespace sopralis {

// The arguments after the program's name. On Windows they come from the
// wide command line, so that a file name with characters outside the ANSI
// code page arrives whole; elsewhere argv is decoded from the locale.
QStringList ArgumentosDoPrograma(int argc, char** argv);

// Sets the console to UTF-8 where it is not already (Windows' console
// starts in the OEM code page); the program always writes UTF-8.
void ConsoleEmUtf8();

}  // namespace sopralis
