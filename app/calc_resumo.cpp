#include "app/calc_resumo.h"

#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/casos.h"
#include "engine/cpi_direcoes.h"
#include "engine/digitos.h"
#include "engine/erros.h"
#include "engine/forca_longitudinal.h"
#include "engine/formata_fixo.h"
#include "engine/porticos.h"
#include "engine/projeto.h"
#include "engine/unidades.h"
#include "engine/vedacoes.h"
#include "projectfile/erros_sld.h"

namespace sopralis {

namespace {

// Decimals as the memo's (engine/digitos.h): S 4, Cpi 3, Vk 2, q 4, loads 2.
QString N(double x, int decimais = 2) { return QString::fromStdString(FormataFixo(x, 18, decimais, '.')); }

// A message on one line, any control character in it escaped.
QString UmaLinha(const QString& texto) {
  return QString::fromStdString(MensagemParaTerminal(texto.toStdString(), {}, " ")).simplified();
}

// The names of the cases in the column of 15 before the loads: the short
// name and, under rules 1 to 8, its Cpi after it, the Cpi of every row
// under each other ("Vento 0°,  Cpi1", "Vento 90°, Cpi1").
QStringList NomesDosCasos(const Projeto& p) {
  QStringList nomes;
  QStringList cpis;
  qsizetype largura = 0;
  for (int caso = 0; caso < NumCasos; ++caso) {
    nomes << QString::fromStdString(NomeCurtoDoCaso(p, caso));
    cpis << QString::fromStdString(NomeDoCpiDoCaso(p, caso));
    largura = std::max(largura, nomes.back().size());
  }
  for (int caso = 0; caso < NumCasos; ++caso) {
    QString& nome = nomes[caso];
    if (!cpis[caso].isEmpty())
      nome = (nome + QLatin1Char(',')).leftJustified(largura + 1) + QLatin1Char(' ') + cpis[caso];
    nome = nome.leftJustified(15);
  }
  return nomes;
}

// Over every frame line, for each member the largest pressure and suction
// with the frame and the case: "pressão 0.32 (pórtico 2, vento 180°,
// Cpi2)"; "-" where no load has that sign.
QString LinhasDaEnvoltoria(const Projeto& p) {
  static constexpr const char* kMembro[NumElementos] = {"q1 água esq.  ", "q2 água dir.  ", "q3 parede esq.",
                                                        "q4 parede dir."};
  std::vector<LinhaPortico> porticos;
  try {
    porticos = CalculaPorticos(p);
  } catch (const ErroSopralis&) {
    return {};
  }
  if (porticos.empty()) return {};
  const Envoltoria env = CalculaEnvoltoria(porticos);
  const auto onde = [&](double carga, int portico, int caso) {
    if (portico == 0) return QStringLiteral("-");
    const CasoPortico& c =
        porticos[static_cast<std::size_t>(portico - 1)].casos[static_cast<std::size_t>(caso)];
    const QString cpi = c.cpiDaPagina == 0 ? QString() : QStringLiteral(", Cpi%1").arg(c.cpiDaPagina);
    return QStringLiteral("%1 (pórtico %2, vento %3%4)")
        .arg(N(carga))
        .arg(portico)
        .arg(QString::fromStdString(std::string(NomeDirecao(c.direcao))), cpi);
  };
  QString t = QStringLiteral("  Envoltória em todos os %1 pórticos (kN/m):\n").arg(porticos.size());
  for (int e = 0; e < NumElementos; ++e) {
    const ExtremoMembro& m = env[static_cast<std::size_t>(e)];
    t += QStringLiteral("    ") + QString::fromUtf8(kMembro[e]) + QStringLiteral("  pressão ") +
         onde(m.pressaoMax, m.porticoPressao, m.casoPressao) + QStringLiteral("   sucção ") +
         onde(m.succaoMax, m.porticoSuccao, m.casoSuccao) + QLatin1Char('\n');
  }
  return t;
}

// The cladding with the class-A q: each zone and strip's largest pressure
// and suction in kN/m² and in kgf/m², with the purlin or girt load when
// the spacing is given; the gables in each case, on lines that name them
// ("Oitões, vento 0°, Cpi1 = 0.200") so that only the load cases start
// with "Vento"; the longitudinal force. Nothing before the step has run,
// or when huge inputs overflow.
QString LinhasDasVedacoes(const Projeto& p) {
  if (p.qVedacao <= 0) return {};
  const int dp = Decimais(Grandeza::Pressao);
  const auto kgf = [](double kN) { return N(KNParaKgf(kN)); };
  QString t;
  try {
    t += QStringLiteral("  Vedações (classe A): S2 = %1   q = %2 kN/m² (%3 kgf/m²)\n")
             .arg(N(p.S2Vedacao, Decimais(Grandeza::FatorS)), N(p.qVedacao, dp), kgf(p.qVedacao));
    // Two lines of headings over the columns of the rows below.
    const auto colunas = [](const QString& nome, const QString& a, const QString& b, const QString& c,
                            const QString& d) {
      return QStringLiteral("    ") + nome.leftJustified(20) + a.rightJustified(10) + b.rightJustified(10) +
             c.rightJustified(12) + d.rightJustified(10) + QLatin1Char('\n');
    };
    t += colunas(QStringLiteral("zona ou faixa"), QStringLiteral("pressão"), QStringLiteral("sucção"),
                 QStringLiteral("pressão"), QStringLiteral("sucção"));
    t += colunas(QString(), QStringLiteral("(kN/m²)"), QStringLiteral("(kN/m²)"), QStringLiteral("(kgf/m²)"),
                 QStringLiteral("(kgf/m²)"));
    for (const PressaoVedacao& z : PressoesVedacao(p)) {
      t += QStringLiteral("    ") + QString::fromStdString(z.zona).leftJustified(20) +
           N(z.pressaoMax, dp).rightJustified(10) + N(z.succaoMax, dp).rightJustified(10) +
           kgf(z.pressaoMax).rightJustified(12) + kgf(z.succaoMax).rightJustified(10);
      const double s = EspacamentoDe(p, z.superficie);
      if (s > 0)
        t += QStringLiteral("   %1 %2 / %3 kN/m")
                 .arg(z.superficie == Superficie::Cobertura ? QStringLiteral("terça")
                                                            : QStringLiteral("longarina"),
                      N(CargaLinear(z.pressaoMax, s)), N(CargaLinear(z.succaoMax, s)));
      t += QLatin1Char('\n');
    }
    // "Oitões, vento 0°, Cpi1 = 0.200", or under rule 9 "Oitões, vento 270°
    // esp., Cpi = -0.512": the case's short name and its Cpi.
    QStringList nomes;
    qsizetype largura = 0;
    for (const OitaoDoCaso& o : Oitoes(p)) {
      const QString caso = QString::fromStdString(NomeCurtoDoCaso(p, o.caso));
      const QString cpi = QString::fromStdString(NomeDoCpiDoCaso(p, o.caso));
      nomes << QStringLiteral("Oitões, v") + caso.mid(1) + QStringLiteral(", ") +
                   (cpi.isEmpty() ? QStringLiteral("Cpi") : cpi) + QStringLiteral(" = ") +
                   N(o.cpi, Decimais(Grandeza::Coeficiente));
      largura = std::max(largura, nomes.back().size());
    }
    QString cabecalho = QStringLiteral("  Oitões C e D (kN/m²):").leftJustified(largura + 4);
    for (const char* zona : {"C1", "C2", "D1", "D2"})
      cabecalho += QString::fromLatin1(zona).rightJustified(10);
    t += cabecalho + QLatin1Char('\n');
    for (const OitaoDoCaso& o : Oitoes(p)) {
      t += QStringLiteral("    ") + nomes[o.caso].leftJustified(largura);
      for (double v : {o.C1, o.C2, o.D1, o.D2}) t += N(v, dp).rightJustified(10);
      t += QStringLiteral("   kgf/m²:");
      for (double v : {o.C1, o.C2, o.D1, o.D2}) t += QLatin1Char(' ') + kgf(v);
      if (p.espacamentoPilaresOitao > 0) {
        t += QStringLiteral("   pilar (kN/m):");
        for (double v : {o.C1, o.C2, o.D1, o.D2})
          t += QLatin1Char(' ') + N(CargaLinear(v, p.espacamentoPilaresOitao));
      }
      t += QLatin1Char('\n');
    }
    // 0° and 180° are equal by symmetry: one line.
    const ForcaLongitudinal f = ForcasLongitudinais(p)[0];
    const int dc = Decimais(Grandeza::Coeficiente);
    t += QStringLiteral("  Força longitudinal, vento 0° e 180° (kN): oitões %1 (Cf = %2)")
             .arg(N(f.oitoes), N(f.Cf, dc));
    if (f.comAtrito)
      t += QStringLiteral("   atrito cobertura %1   atrito paredes %2 (C'f = %3)")
               .arg(N(f.atritoCobertura), N(f.atritoParedes), N(p.coeficienteAtrito, dc));
    t += QStringLiteral("   total %1\n").arg(N(f.total));
  } catch (const ErroSopralis&) {
    return {};
  }
  return t;
}

}  // namespace

QString ResumoProjeto(const Projeto& p, const QString& arquivo, const QStringList& mensagens) {
  const QStringList casos = NomesDosCasos(p);
  // The name quoted and escaped when it holds a line break or another
  // control character: no name makes a line of its own.
  QString t = QString::fromStdString(NomeParaTerminal(arquivo.toStdString())) + QLatin1Char('\n');
  for (const QString& m : mensagens) t += QStringLiteral("  aviso: ") + UmaLinha(m) + QLatin1Char('\n');
  t += QStringLiteral("  S1 = %1   S2 = %2   S3 = %3   Cpi1 = %4   Cpi2 = %5\n")
           .arg(N(p.S1, 4), N(p.S2, 4), N(p.S3, 4), N(p.Cpi1, 3), N(p.Cpi2, 3));
  t += QStringLiteral("  Vk = %1 m/s   q = %2 kN/m²\n").arg(N(p.Vk), N(p.q, 4));
  // The gable's class, when it differs, for the cases of the wind along
  // the ridge.
  if (p.ClasseVento0 != p.Classe)
    t += QStringLiteral("  Vento 0° e 180° (empena, classe %1): S2 = %2   Vk = %3 m/s   q = %4 kN/m²\n")
             .arg(QString::fromStdString(p.ClasseVento0), N(p.S2Vento0, 4), N(p.VkVento0), N(p.qVento0, 4));
  t += QStringLiteral("  Cargas no pórtico (kN/m; + pressão, - sucção):\n");
  t += QStringLiteral("                     q1 água esq.  q2 água dir.  q3 parede esq.  q4 parede dir.\n");
  for (int caso = 0; caso < NumCasos; ++caso) {
    t += QStringLiteral("    ") + casos[caso];
    const auto& linha = p.EsforcoPortico[static_cast<std::size_t>(caso)];
    // Right-aligned under the heading, with a blank before every value
    // however long it is, so that columns never run together.
    for (std::size_t membro = 0; membro < linha.size(); ++membro)
      t += QLatin1Char(' ') + N(linha[membro]).rightJustified(membro < 2 ? 13 : 15);
    t += QLatin1Char('\n');
  }
  t += LinhasDaEnvoltoria(p);
  t += LinhasDasVedacoes(p);
  for (const std::string& achado : VerificacaoCpi(p, '.'))
    t += QStringLiteral("  verificação do Cpi: ") + UmaLinha(QString::fromStdString(achado)) +
         QLatin1Char('\n');
  return t;
}

}  // namespace sopralis
