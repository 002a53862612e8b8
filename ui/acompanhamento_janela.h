#pragma once

// The one observer of the engine's steps in the main window: what a step
// forms goes onto the page that shows it, its messages into the message
// box, the page it leads to comes into view, and how it ended marks the
// pages out of date. The pages' own controls (the Cpi rules, rule 9's check
// box) report through it too.

#include <functional>

#include "engine/procedimento.h"

namespace sopralis {

class Dialogos;
class PaginaGeometria;
class PaginaFatorS1;
class PaginaFatorS2;
class PaginaFatorS3;
class PaginaCpeParedes;
class PaginaCpeTelhado;
class PaginaCpi;
class PaginaCombinacoes;
class PaginaEsforcos;
class PaginaResultados;
class PaginaVedacoes;
class PaginasDesatualizadas;

struct PaginasDaJanela {
  PaginaGeometria* geometria = nullptr;
  PaginaFatorS1* fatorS1 = nullptr;
  PaginaFatorS2* fatorS2 = nullptr;
  PaginaFatorS3* fatorS3 = nullptr;
  PaginaCpeParedes* cpeParedes = nullptr;
  PaginaCpeTelhado* cpeTelhado = nullptr;
  PaginaCpi* cpi = nullptr;
  PaginaCombinacoes* combinacoes = nullptr;
  PaginaEsforcos* esforcos = nullptr;
  PaginaResultados* resultados = nullptr;
  PaginaVedacoes* vedacoes = nullptr;
  PaginasDesatualizadas* desatualizadas = nullptr;
  // Makes page n visible and current.
  std::function<void(int)> mostraPagina;
};

class AcompanhamentoJanela final : public Acompanhamento {
 public:
  AcompanhamentoJanela(const Projeto& projeto, Dialogos& dialogos) : projeto_(projeto), dialogos_(dialogos) {}
  // The pages, once built (pages 2 to 11 may come after the first).
  PaginasDaJanela paginas;

  void Mensagem(const std::string& texto) override;
  void Iniciou(Etapa etapa) override;
  void Terminou(Etapa etapa, bool sucesso) override;
  void MostraPagina(int pagina) override;
  void Formou(Resultado resultado) override;
  void GeometriaRejeitada() override;
  void CpiDaRegra(int regra, const ParCpi& valores) override;
  void CpiBalanco(Direcao vento, double cpi) override;
  void CpiIndisponivel(int regra) override;
  void CpiPorDirecao(const CpiDirecoes& direcoes, const std::string& motivo) override;

 private:
  const Projeto& projeto_;
  Dialogos& dialogos_;
};

}  // namespace sopralis
