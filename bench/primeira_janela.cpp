// Time from a program's start to its first top-level window being mapped
// on the X display named by DISPLAY (under Xvfb, with no window manager,
// a top-level window is a child of the root window). The program is then
// killed. Prints the milliseconds on one line; exit 1 when no window came
// within the time bound.
//   primeira_janela [-t SEGUNDOS] PROGRAMA [ARGUMENTOS...]
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <ctime>
#include <unistd.h>

static double AgoraMs() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

int main(int argc, char** argv) {
  double limite_s = 20.0;
  int primeiro = 1;
  if (argc > 2 && std::strcmp(argv[1], "-t") == 0) {
    limite_s = std::atof(argv[2]);
    primeiro = 3;
  }
  if (primeiro >= argc) {
    std::fprintf(stderr, "uso: %s [-t SEGUNDOS] PROGRAMA [ARGUMENTOS...]\n", argv[0]);
    return 2;
  }
  Display* tela = XOpenDisplay(nullptr);
  if (tela == nullptr) {
    std::fprintf(stderr, "sem display\n");
    return 2;
  }
  Window raiz = DefaultRootWindow(tela);
  XSelectInput(tela, raiz, SubstructureNotifyMask);
  XSync(tela, False);

  const double inicio = AgoraMs();
  pid_t filho = fork();
  if (filho == 0) {
    close(ConnectionNumber(tela));
    execvp(argv[primeiro], argv + primeiro);
    _exit(127);
  }
  if (filho < 0) return 2;

  double fim = -1;
  pollfd espera{ConnectionNumber(tela), POLLIN, 0};
  while (fim < 0 && AgoraMs() - inicio < limite_s * 1e3) {
    while (XPending(tela) > 0) {
      XEvent evento;
      XNextEvent(tela, &evento);
      if (evento.type == MapNotify && evento.xmap.event == raiz && !evento.xmap.override_redirect) {
        fim = AgoraMs();
        break;
      }
    }
    if (fim < 0) poll(&espera, 1, 10);
    if (waitpid(filho, nullptr, WNOHANG) == filho) break;
  }
  kill(filho, SIGKILL);
  waitpid(filho, nullptr, 0);
  XCloseDisplay(tela);
  if (fim < 0) {
    std::fprintf(stderr, "nenhuma janela em %.0f s\n", limite_s);
    return 1;
  }
  std::printf("%.2f\n", fim - inicio);
  return 0;
}
