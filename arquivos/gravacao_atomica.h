#pragma once

// Writing a whole file so that it is never left half-written: the contents go
// to a named temporary file in the target's folder, are flushed to the disk,
// and the temporary then replaces the target in one rename. Every file the
// program writes (projects, reports, exports) goes through here.

#include <string>
#include <string_view>
#include <system_error>

namespace sopralis {

// Throws ErroArquivo, with the reason in Portuguese, when the file cannot be
// written. On a failure the target keeps its earlier contents (or stays
// absent) and the temporary file is removed. Refused before anything is
// written: a target that is a folder or not a regular file, and one that is
// read-only (no write permission bit, or not writable by the user), and a
// symbolic link of another user or to a file of another user. A symbolic
// link of the user's to a file of the user's (or to a name not yet taken) is
// written through. Leftover temporaries of earlier saves of the same file
// that were killed half-way are removed; those of saves still at work, by
// this or another process, are not. `caminho` is UTF-8 text, as
// QString::toStdString() gives it.
void GravaArquivoAtomico(const std::string& caminho, std::string_view conteudo);

// The steps of a save at which a test can make it fail.
enum class EtapaGravacao {
  CriacaoTemporario,  // the temporary cannot be created
  Escrita,            // the write stops after half the bytes (a full disk)
  Descarga,           // the flush to the disk fails
  Substituicao,       // the rename over the target fails
};

// The seam for tests: while an instance lives, every save fails at `etapa`
// as if the system had answered `erro` there, and goes through the same
// clean-up as a real failure. One at a time.
class FalhaSimulada {
 public:
  FalhaSimulada(EtapaGravacao etapa, std::errc erro);
  ~FalhaSimulada();
  FalhaSimulada(const FalhaSimulada&) = delete;
  FalhaSimulada& operator=(const FalhaSimulada&) = delete;

  EtapaGravacao etapa() const { return etapa_; }
  std::error_code erro() const { return std::make_error_code(erro_); }

 private:
  EtapaGravacao etapa_;
  std::errc erro_;
};

}  // namespace sopralis
