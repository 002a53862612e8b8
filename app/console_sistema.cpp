/*
 * Gives the program its arguments as QString and sets the console's encoding, with one
 * implementation for Windows and one for other systems.
 */
#include "app/console_sistema.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace sopralis {

#ifdef _WIN32

QStringList ArgumentosDoPrograma(int, char**) {
  QStringList argumentos;
  int n = 0;
  wchar_t** lista = ::CommandLineToArgvW(::GetCommandLineW(), &n);
  // On failure the list stays empty, as if no argument had been given.
  if (lista == nullptr) return argumentos;
  for (int i = 1; i < n; ++i) argumentos << QString::fromWCharArray(lista[i]);
  ::LocalFree(lista);
  return argumentos;
}

void ConsoleEmUtf8() {
  ::SetConsoleOutputCP(CP_UTF8);
  ::SetConsoleCP(CP_UTF8);
}

#else

QStringList ArgumentosDoPrograma(int argc, char** argv) {
  QStringList argumentos;
  // Starts at 1 to skip the program's name.
  for (int i = 1; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
  return argumentos;
}

void ConsoleEmUtf8() {}

#endif

}  // namespace sopralis
