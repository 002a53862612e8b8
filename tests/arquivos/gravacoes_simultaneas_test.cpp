// One file saved and read by several processes at once, as by two windows
// on the same project or by the window and sopralis-calc: every save goes
// through, every read finds one of the versions whole, and nothing else is
// left in the folder. And the cleanup of leftover temporaries that every
// save and read runs: it takes only those that no save holds and that were
// written more than a minute before. POSIX: processes by fork, the hold of a
// save by flock.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "arquivos/erro_arquivo.h"
#include "arquivos/gravacao_atomica.h"
#include "arquivos/leitura_limitada.h"
#include "arquivos/temporarios.h"
#include "pasta_de_teste.h"

namespace sopralis {
namespace {

namespace fs = std::filesystem;
using teste::GravaArquivoAtomicoTest;

std::string LeTudo(int fd) {
  std::string texto;
  char pedaco[512];
  for (ssize_t n; (n = ::read(fd, pedaco, sizeof pedaco)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    texto.append(pedaco, static_cast<std::size_t>(n));
  }
  return texto;
}

// Lets every child start at the same moment: each waits for the end of a
// pipe whose writing end only the parent keeps.
class Portao {
 public:
  Portao() { aberto_ = ::pipe(fds_) != 0; }
  ~Portao() { Abre(); }
  Portao(const Portao&) = delete;
  Portao& operator=(const Portao&) = delete;

  // In the child.
  void Espera() {
    ::close(fds_[1]);
    char c;
    while (::read(fds_[0], &c, 1) < 0 && errno == EINTR) {
    }
  }
  void Abre() {
    if (aberto_) return;
    aberto_ = true;
    ::close(fds_[0]);
    ::close(fds_[1]);
  }

 private:
  int fds_[2] = {-1, -1};
  bool aberto_ = false;
};

// A child process that runs `trabalho` once the gate opens and hands back
// what it returns.
class Filho {
 public:
  Filho(Portao& portao, const std::function<std::string()>& trabalho) {
    int canal[2];
    if (::pipe(canal) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(canal[0]);
      portao.Espera();
      std::string resposta;
      try {
        resposta = trabalho();
      } catch (const std::exception& erro) {
        resposta = std::string("exception: ") + erro.what();
      }
      const bool enviada =
          ::write(canal[1], resposta.data(), resposta.size()) == static_cast<ssize_t>(resposta.size());
      ::_exit(enviada ? 0 : 3);
    }
    ::close(canal[1]);
    leitura_ = canal[0];
  }
  Filho(const Filho&) = delete;
  Filho& operator=(const Filho&) = delete;

  bool lancado() const { return pid_ > 0; }

  // What the child answered, or a note of how it ended otherwise.
  std::string Resposta() {
    const std::string texto = LeTudo(leitura_);
    ::close(leitura_);
    int situacao = 0;
    ::waitpid(pid_, &situacao, 0);
    if (!WIFEXITED(situacao) || WEXITSTATUS(situacao) != 0) return texto + " (the child did not end cleanly)";
    return texto;
  }

 private:
  pid_t pid_ = -1;
  int leitura_ = -1;
};

// Save and read, in turns, `vezes` times; the failures counted, with the
// first message of each kind.
std::string SalvaELe(const fs::path& alvo, const std::string& meu, const std::string& outro, int vezes) {
  int gravacoesFalhas = 0, leiturasFalhas = 0, leiturasErradas = 0;
  std::string primeiraGravacao, primeiraLeitura, primeiraErrada;
  for (int i = 0; i < vezes; ++i) {
    try {
      GravaArquivoAtomico(alvo.string(), meu);
    } catch (const ErroArquivo& erro) {
      if (gravacoesFalhas++ == 0) primeiraGravacao = erro.Explicacao();
    }
    try {
      const std::string lido = LeArquivoLimitado(alvo.string(), TamanhoMaximoProjeto);
      if (lido != meu && lido != outro && leiturasErradas++ == 0)
        primeiraErrada = std::to_string(lido.size()) + " bytes";
    } catch (const ErroArquivo& erro) {
      if (leiturasFalhas++ == 0) primeiraLeitura = erro.Explicacao();
    }
  }
  std::string relato;
  const auto conta = [&](int n, const char* oque, const std::string& primeira) {
    if (n > 0)
      relato +=
          std::to_string(n) + " of " + std::to_string(vezes) + " " + oque + " (first: " + primeira + ")\n";
  };
  conta(gravacoesFalhas, "saves failed", primeiraGravacao);
  conta(leiturasFalhas, "reads failed", primeiraLeitura);
  conta(leiturasErradas, "reads were of neither version", primeiraErrada);
  return relato;
}

TEST_F(GravaArquivoAtomicoTest, TwoProcessesSavingAndReadingOneFileNeverFailAndLeaveNothingBehind) {
  const fs::path alvo = pasta_ / "projeto.sld";
  // Two versions of different lengths, so that a torn or mixed file shows.
  const std::string primeira(48 * 1024, 'a');
  const std::string segunda(80 * 1024, 'b');
  GravaArquivoAtomico(alvo.string(), primeira);

  Portao portao;
  Filho um(portao, [&] { return SalvaELe(alvo, primeira, segunda, 1000); });
  Filho dois(portao, [&] { return SalvaELe(alvo, segunda, primeira, 1000); });
  portao.Abre();
  ASSERT_TRUE(um.lancado() && dois.lancado());
  EXPECT_EQ(um.Resposta(), "");
  EXPECT_EQ(dois.Resposta(), "");

  const std::string final = Conteudo(alvo);
  EXPECT_TRUE(final == primeira || final == segunda) << final.size() << " bytes";
  EXPECT_EQ(Nomes(), std::set<std::string>{"projeto.sld"});
}

// A save in another process holding its temporary, as a save does while it
// writes one: the child opens the file and locks it, and lets go when the
// parent says so.
class SaveAlheio {
 public:
  explicit SaveAlheio(const fs::path& temporario) {
    int pronto[2], fim[2];
    if (::pipe(pronto) != 0 || ::pipe(fim) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(pronto[0]);
      ::close(fim[1]);
      const int fd = ::open(temporario.c_str(), O_WRONLY | O_CLOEXEC);
      const char ok = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? '1' : '0';
      if (::write(pronto[1], &ok, 1) != 1) ::_exit(3);
      char c;
      while (::read(fim[0], &c, 1) < 0 && errno == EINTR) {
      }
      ::_exit(0);
    }
    ::close(pronto[1]);
    ::close(fim[0]);
    fim_ = fim[1];
    char ok = '0';
    segura_ = ::read(pronto[0], &ok, 1) == 1 && ok == '1';
    ::close(pronto[0]);
  }
  ~SaveAlheio() {
    if (pid_ <= 0) return;
    ::close(fim_);
    ::waitpid(pid_, nullptr, 0);
  }
  SaveAlheio(const SaveAlheio&) = delete;
  SaveAlheio& operator=(const SaveAlheio&) = delete;

  bool segura() const { return segura_; }

 private:
  pid_t pid_ = -1;
  int fim_ = -1;
  bool segura_ = false;
};

// Each kind of temporary, through each of the two ways the cleanup runs.
TEST_F(GravaArquivoAtomicoTest, TheCleanupTakesOnlyOldTemporariesThatNoSaveHolds) {
  const fs::path alvo = pasta_ / "projeto.sld";
  const auto antigo = fs::file_time_type::clock::now() - IdadeTemporarioAbandonado - std::chrono::minutes(1);
  struct Caso {
    const char* nome;
    bool velho;
    bool seguro;
    bool removido;
  };
  const Caso casos[] = {
      {"old and held by no one: left by a killed save", true, false, true},
      {"old but held: a long save still writing it", true, true, false},
      {"just written and not yet held: a save that has only created it", false, false, false},
      {"just written and held", false, true, false},
  };
  struct Via {
    const char* nome;
    std::function<void()> roda;
  };
  const Via vias[] = {
      {"a save", [&] { GravaArquivoAtomico(alvo.string(), "novo"); }},
      {"a read", [&] { LeArquivoLimitado(alvo.string(), TamanhoMaximoProjeto); }},
  };
  for (const Via& via : vias) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.nome) + ", through " + via.nome);
      Escreve(alvo, "anterior");
      const fs::path temporario = pasta_ / NomeTemporario("projeto.sld", 4242);
      Escreve(temporario, "meio");
      if (c.velho) fs::last_write_time(temporario, antigo);
      {
        std::unique_ptr<SaveAlheio> alheio;
        if (c.seguro) {
          alheio = std::make_unique<SaveAlheio>(temporario);
          ASSERT_TRUE(alheio->segura());
        }
        via.roda();
        EXPECT_EQ(fs::exists(temporario), !c.removido);
        if (!c.removido) {
          EXPECT_EQ(Conteudo(temporario), "meio");
        }
      }
      fs::remove(temporario);
    }
  }
}

}  // namespace
}  // namespace sopralis
