/*
 * Builds the page that picks the terrain category and shows the roughness factor, reading and
 * changing the project through the page context. A category click runs its slot, then
 * EscolheCategoria, which passes the number to the engine and drops the S2 on show. The calculate
 * button runs the S2 step, and MostraS2 then copies the result from the project into the boxes and
 * opens the way to the next page. The building class travels the other way: MostraClasse reads it
 * from the project and selects the matching option. The class text below shows one or two lines,
 * depending on whether both winds share a class.
 */
#include "ui/pagina_fator_s2.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/campos.h"
#include "engine/fator_s2.h"
#include "engine/projeto.h"
#include "ui/botao_opcao.h"
#include "ui/formato.h"
#include "ui/montagem.h"
#include "ui/protecao.h"

namespace sopralis {

namespace {

// NBR 6123, 5.3.1: the five terrain categories.
const char* const kDescricaoCategoria[5] = {
    "Superfícies lisas de grandes dimensões, com mais de 5km de extensão, medida na direção e sentido do "
    "vento incidente.\n"
    "Exemplos: mar calmo; lagos e rios; pântanos sem vegetação.",
    "Terrenos abertos em nível ou aproximadamente em nível, com poucos obstáculos isolados, tais como "
    "árvores "
    "e \n"
    "edificações baixas. A cota média do topo dos obstáculos é considerada inferior ou igual a 1m.\n"
    "Exemplos: zonas costeiras planas; pântanos com vegetação rala; campos de aviação; pradarias e "
    "charnecas;\n"
    "               fazendas sem sebes ou muros.",
    "Terrenos planos ou ondulados com obstáculos, tais como sebes e muros, poucos quebra-ventos de árvores, "
    "\n"
    "edificações baixas e esparsas. A cota média do topo dos obstáculos é considerada igual a 3m.\n"
    "Exemplos: granjas e casas de campo, com exceção das partes com matos, fazendas com sebes e/ou muros,\n"
    "               subúrbios a considerável distância do centro, com casas baixas e esparsas.",
    "Terrenos cobertos por obstáculos numerosos e pouco espaçados em zona florestal, industrial ou "
    "urbanizada. A cota\n"
    "média do topo dos obstáculos é considerada igual a 10m.\n"
    "Exemplos: zonas de parques e bosques com muitas árvores; cidades pequenas e seus arredores; subúrbios \n"
    "               densamente construídos de grandes cidades; áreas industriais plena ou parcialmente "
    "desenvolvidas.",
    "Terrenos cobertos po obstáculos numerosos, grandes, altos e pouco espaçados. A cota madeia do topo dos "
    "obstáculos\n"
    "é considerada igual ou superior a 25m.\n"
    "Exemplos: florestas com árvores altas de copas isoladas; centros de grandes cidade; complexo "
    "industriais bem \n"
    "                desenvolvidos. ",
};

// Index n holds the caption of category n + 1, so index 3, "IV", is category 4. The order must
// match kDescricaoCategoria, as one loop reads both arrays with the same index.
constexpr const char* kRomano[5] = {"I", "II", "III", "IV", "V"};

}  // namespace

// Both option groups are created before the body runs because MontaCategorias and MontaClasses add
// their buttons to them. The result boxes and the two page buttons get their values in the body,
// so no method that writes to them may run earlier.
PaginaFatorS2::PaginaFatorS2(ContextoPagina contexto, QWidget* pai)
    : QWidget(pai),
      ctx_(contexto),
      categorias_(new GrupoOpcoes(contexto.dialogos, this)),
      classes_(new GrupoOpcoes(contexto.dialogos, this)) {
  setObjectName(QStringLiteral("TabSheet4"));
  auto* quadro = QuadroDaPagina(this, QStringLiteral("Fator de Rugosidade"));
  auto* coluna = new QVBoxLayout(quadro);
  coluna->setContentsMargins(8, 0, 6, 6);
  coluna->addWidget(MontaCategorias(quadro), 1);

  // Below: the class and S2, under them the class of each wind's frontal
  // surface; on the right "Voltar" above "Continuar".
  auto* fila = new QHBoxLayout;
  coluna->addLayout(fila);
  auto* esquerda = new QVBoxLayout;
  fila->addLayout(esquerda);
  auto* grupos = new QHBoxLayout;
  grupos->setSpacing(8);
  esquerda->addLayout(grupos);
  grupos->addWidget(MontaClasses(quadro));
  auto* grupoS2 = Grupo(quadro, QStringLiteral("Fator S2"));
  grupoS2->setFixedSize(170, 96);
  auto* gradeS2 = new QGridLayout(grupoS2);
  gradeS2->setContentsMargins(14, 6, 8, 6);
  gradeS2->addWidget(Rotulo(grupoS2, QStringLiteral("S2"), 10), 0, 0);
  valorS2_ = CaixaResultado(grupoS2, "valorS2", 70);
  gradeS2->addWidget(valorS2_, 0, 1);
  auto* calcular = Botao(grupoS2, "Button2", QStringLiteral("Calc&ular"), QSize(85, 27));
  gradeS2->addWidget(calcular, 1, 1);
  gradeS2->setColumnStretch(2, 1);
  LigaClique(calcular, ctx_.dialogos, [this] { Button2Click(); });
  grupos->addWidget(grupoS2);
  grupos->addStretch(1);
  // The empty text also serves as a state: EscolheCategoria leaves the label alone until
  // MostraClasse or MostraS2 has written something into it.
  classesDirecoes_ = Rotulo(quadro, QString(), 8);
  classesDirecoes_->setObjectName(QStringLiteral("classesPorDirecao"));
  // The two groups above take 470 + 8 + 170 = 648 pixels, so a minimum of 650 lets the text run
  // about as wide as they do.
  classesDirecoes_->setMinimumWidth(650);
  esquerda->addWidget(classesDirecoes_);

  voltar_ = BotaoVoltar(quadro, "SpeedButton7");
  vaiS3_ = BotaoContinuar(quadro, "VaiS3");
  // There is no S2 yet. MostraS2 enables the button and a change of category disables it again.
  vaiS3_->setEnabled(false);
  auto* botoes = new QVBoxLayout;
  botoes->setContentsMargins(0, 28, 0, 0);
  botoes->addWidget(voltar_);
  botoes->addStretch(1);
  botoes->addWidget(vaiS3_);
  fila->addStretch(1);
  fila->addLayout(botoes);
}

QWidget* PaginaFatorS2::MontaCategorias(QWidget* quadro) {
  auto* grupo = Grupo(quadro, QStringLiteral("Categoria do terreno"));
  grupo->setMinimumHeight(352);
  auto* grade = new QGridLayout(grupo);
  grade->setContentsMargins(8, 2, 8, 8);
  grade->setHorizontalSpacing(6);
  grade->setVerticalSpacing(8);
  grade->setColumnMinimumWidth(0, 66);
  grade->addWidget(Rotulo(grupo, QStringLiteral("Categoria")), 0, 0);
  grade->addWidget(Rotulo(grupo, QStringLiteral("Descrição do ambiente")), 0, 1);
  for (int n = 0; n < 5; ++n) {
    auto* opcao = Opcao(grupo, NomeBotao(Campo::Categoria, n + 1), QString::fromLatin1(kRomano[n]));
    grade->addWidget(opcao, n + 1, 0, Qt::AlignLeft | Qt::AlignTop);
    grade->addWidget(Rotulo(grupo, QString::fromUtf8(kDescricaoCategoria[n]), 8), n + 1, 1, Qt::AlignTop);
    // Category III starts checked. This happens before Adiciona attaches the click action, because
    // that action ends in EscolheCategoria, which clears valorS2_, and the constructor creates
    // that box only after this method has returned.
    if (n == 2) opcao->setChecked(true);
    // Entry n is the slot of category n + 1: for n = 3 the button "IV" calls categoria4Click,
    // which passes 4 on. The table is static, so the lambda can use it without capturing it, while
    // n is captured by value because the loop has ended long before a click.
    static constexpr void (PaginaFatorS2::*kClique[5])() = {
        &PaginaFatorS2::categoria1Click, &PaginaFatorS2::categoria2Click, &PaginaFatorS2::categoria3Click,
        &PaginaFatorS2::categoria4Click, &PaginaFatorS2::categoria5Click};
    categorias_->Adiciona(opcao, [this, n] { (this->*kClique[n])(); });
  }
  grade->setColumnStretch(1, 1);
  // The categories fill rows 1 to 5, so the empty row 6 takes the spare height and keeps them
  // together at the top.
  grade->setRowStretch(6, 1);
  return grupo;
}

// Builds the three class options and the box of the largest dimension. The whole group ends up
// disabled, which in Qt disables its children too, so the selection changes from code, through
// MostraClasse, and not by the mouse.
QWidget* PaginaFatorS2::MontaClasses(QWidget* quadro) {
  auto* grupo = Grupo(quadro, QStringLiteral("Classe de edificação"));
  grupo->setFixedSize(470, 96);
  auto* grade = new QGridLayout(grupo);
  grade->setContentsMargins(8, 0, 8, 6);
  grade->setHorizontalSpacing(6);
  grade->setVerticalSpacing(1);
  grade->setColumnMinimumWidth(0, 56);
  grade->addWidget(Rotulo(grupo, QStringLiteral("Classe")), 0, 0);
  grade->addWidget(Rotulo(grupo, QStringLiteral("Descrição")), 0, 1);
  static constexpr const char* kNome[3] = {"classeA", "classeB", "classeC"};
  static constexpr const char* kLetra[3] = {"A", "B", "C"};
  static const char* const kDescricao[3] = {"Maior dimensão menor ou igual a 20m",
                                            "Maior dimensão entre 20 e 50m",
                                            "Maior dimensão maior ou igual 50m"};
  for (int i = 0; i < 3; ++i) {
    auto* opcao = Opcao(grupo, kNome[i], QString::fromLatin1(kLetra[i]));
    grade->addWidget(opcao, i + 1, 0, Qt::AlignLeft);
    grade->addWidget(Rotulo(grupo, QString::fromUtf8(kDescricao[i])), i + 1, 1);
    // A is checked before its action is attached, for the same reason as in MontaCategorias:
    // EscolheClasse would clear valorS2_, which does not exist yet.
    if (i == 0) opcao->setChecked(true);
    static constexpr void (PaginaFatorS2::*kClique[3])() = {
        &PaginaFatorS2::classeAClick, &PaginaFatorS2::classeBClick, &PaginaFatorS2::classeCClick};
    classes_->Adiciona(opcao, [this, i] { (this->*kClique[i])(); });
  }
  grade->addWidget(Rotulo(grupo, QStringLiteral("Maior dimensão")), 1, 2, 1, 2);
  valorMaiorDi_ = CaixaResultado(grupo, "valorMaiorDi", 80);
  grade->addWidget(valorMaiorDi_, 2, 2);
  grade->addWidget(Rotulo(grupo, QStringLiteral("m")), 2, 3);
  grade->setColumnStretch(4, 1);
  // The class follows from the building's size: the user cannot choose it.
  grupo->setEnabled(false);
  return grupo;
}

void PaginaFatorS2::MostraClasse() {
  const std::string classe = ctx_.projeto.Classe;
  valorMaiorDi_->setText(Formata(ctx_.projeto.MaiorDimensao, 6, 2));
  // The options were added in the order A, B, C, hence 1, 2, 3. Whatever is neither "A" nor "B"
  // ends up as 3.
  classes_->Seleciona(classe == "A" ? 1 : classe == "B" ? 2 : 3);
  EscreveClasses(false);
}

// NBR 6123, 5.3.2: "Vento 0°: superfície frontal b × (h + h1), maior
// dimensão 20,00 m: classe A"; one line when both winds have one class.
void PaginaFatorS2::EscreveClasses(bool comS2) {
  const Projeto& p = ctx_.projeto;
  // S2 is passed in on each call but reaches the text only with comS2, so a value left in the
  // project from an earlier calculation is not shown beside a new category.
  const auto linha = [&](const QString& vento, const QString& superficie, double maior,
                         const std::string& classe, double S2) {
    QString texto = vento + QStringLiteral(": superfície frontal ") + superficie +
                    QStringLiteral(", maior dimensão ") + Formata(maior, 6, 2) +
                    QStringLiteral(" m: classe ") + QString::fromStdString(classe);
    if (comS2) texto += QStringLiteral(", S2 = ") + Formata(S2, 3, 2);
    return texto;
  };
  // Classe, MaiorDimensao and S2 belong to the 90° wind. With both classes "B" this single line is
  // headed "Vento 0° e 90°"; with ClasseVento0 "A" and Classe "B" it is headed "Vento 90°" and a
  // line for 0° with its own dimension, class and S2 goes above it.
  const QString atravessado =
      linha(p.ClasseVento0 == p.Classe ? QStringLiteral("Vento 0° e 90°") : QStringLiteral("Vento 90°"),
            QStringLiteral("a × (h + h1)"), p.MaiorDimensao, p.Classe, p.S2);
  QString texto = atravessado;
  if (p.ClasseVento0 != p.Classe)
    texto = linha(QStringLiteral("Vento 0°"), QStringLiteral("b × (h + h1)"), p.MaiorDimensaoVento0,
                  p.ClasseVento0, p.S2Vento0) +
            QLatin1Char('\n') + atravessado;
  classesDirecoes_->setText(texto);
}

void PaginaFatorS2::EscolheCategoria(int n) {
  // The qualifier is needed: inside the class the plain name finds this member, which hides the
  // engine's function of the same name.
  sopralis::EscolheCategoria(ctx_.projeto, n);
  valorS2_->clear();
  if (!classesDirecoes_->text().isEmpty()) EscreveClasses(false);
  // The S2 in the project belongs to the former category, so the user has to calculate again
  // before going on.
  vaiS3_->setEnabled(false);
}

// Takes the letter itself, not the option's number. MostraClasse writes the class text after the
// selection, so it is not rewritten here.
void PaginaFatorS2::EscolheClasse(const char* classe) {
  sopralis::EscolheClasse(ctx_.projeto, classe);
  valorS2_->clear();
}

// Runs the step and writes no box itself; showing the result is left to MostraS2.
void PaginaFatorS2::Button2Click() { ctx_.executa(Etapa::S2); }

// Reads what the S2 step stored in the project, so that step must have succeeded first. The class
// text is written again to add the S2 of each wind.
void PaginaFatorS2::MostraS2() {
  valorS2_->setText(Formata(ctx_.projeto.S2, 3, 2));
  EscreveClasses(true);
  vaiS3_->setEnabled(true);
}

void PaginaFatorS2::categoria1Click() { EscolheCategoria(1); }
void PaginaFatorS2::categoria2Click() { EscolheCategoria(2); }
void PaginaFatorS2::categoria3Click() { EscolheCategoria(3); }
void PaginaFatorS2::categoria4Click() { EscolheCategoria(4); }
void PaginaFatorS2::categoria5Click() { EscolheCategoria(5); }
void PaginaFatorS2::classeAClick() { EscolheClasse("A"); }
void PaginaFatorS2::classeBClick() { EscolheClasse("B"); }
void PaginaFatorS2::classeCClick() { EscolheClasse("C"); }

void PaginaFatorS2::SelecionaCategoria(int n) { categorias_->Seleciona(n); }
int PaginaFatorS2::CategoriaSelecionada() const { return categorias_->Selecionado(); }

}  // namespace sopralis
