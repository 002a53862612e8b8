#pragma once

// The messages of the engine's steps, shown in the window's message box.

#include <QString>

#include "engine/procedimento.h"
#include "report/dialogos.h"

namespace sopralis {

class AvisosJanela : public Acompanhamento {
 public:
  explicit AvisosJanela(Dialogos& dialogos) : dialogos_(dialogos) {}
  void Mensagem(const std::string& texto) override { dialogos_.Mensagem(QString::fromStdString(texto)); }

 private:
  Dialogos& dialogos_;
};

}  // namespace sopralis
