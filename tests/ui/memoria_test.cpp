// The calculation memo from the main window: the "Dados do projeto" dialog
// (created when opened, OK stores, Cancelar does not), the identification
// through "Gravar Arquivo" and "Ler Arquivo" and in the batch tool's JSON,
// the results table of page 11 against the engine's numbers, its copy to the
// clipboard, and the report with the identification and the table. Layer:
// main window with the real engine, report window and project file,
// offscreen.

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLabel>
#include <QJsonArray>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QTextLayout>
#include <QtTest>

#include "carga_apoio.h"
#include "diagrams/separador_decimal.h"
#include "engine/cpi_caso.h"
#include "engine/fontes.h"
#include "engine/formata_fixo.h"
#include "engine/unidades.h"
#include "report/impressao.h"
#include "report/paginacao.h"
#include "report/rtf/formato_bloco.h"
#include "report/rtf/rtf_escrita.h"
#include "report/rtf/rtf_leitura.h"
#include "ui/dados_projeto.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

const char* const kCampos[] = {"obra", "cliente", "local", "responsavel", "registro", "art", "revisao"};

TDadosProjeto* DialogoAberto(JanelaCarga& j) { return j.janela().findChild<TDadosProjeto*>(); }

double Numero(const QString& texto) { return texto.toDouble(); }

QList<QTextTable*> Tabelas(const QTextDocument& documento) {
  QList<QTextTable*> tabelas;
  for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
    QTextTable* t = QTextCursor(b).currentTable();
    if (t != nullptr && !tabelas.contains(t)) tabelas << t;
  }
  return tabelas;
}

QString Celula(QTextTable* t, int linha, int coluna) {
  QTextCursor c = t->cellAt(linha, coluna).firstCursorPosition();
  c.setPosition(t->cellAt(linha, coluna).lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return c.selectedText();
}

QTextBlock Bloco(const QTextDocument& documento, const QString& texto) {
  for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
    if (b.text() == texto) return b;
  return {};
}

bool Negrito(const QTextBlock& bloco) {
  for (auto it = bloco.begin(); !it.atEnd(); ++it)
    if (it.fragment().charFormat().fontWeight() < QFont::Bold) return false;
  return bloco.begin() != bloco.end();
}

}  // namespace

class MemoriaDeCalculo : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Sopralis")); }

  void dialogoCriadoQuandoAbertoOkGuardaCancelarNao() {
    JanelaCarga j;
    QVERIFY(DialogoAberto(j) == nullptr);  // not one of the windows created at start
    QVERIFY(j.clica("DadosProjeto"));
    TDadosProjeto* d = DialogoAberto(j);
    QVERIFY(d != nullptr);
    QCOMPARE(j.dialogos.modais.size(), 1);
    QCOMPARE(j.dialogos.modais.first(), d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Dados do projeto"));
    for (const char* campo : kCampos) QVERIFY2(d->findChild<QLineEdit*>(campo) != nullptr, campo);
    QVERIFY(d->findChild<QDateEdit*>("data") != nullptr);
    d->findChild<QLineEdit*>("obra")->setText(QStringLiteral("Galpão Norte"));
    QTest::keyClicks(d->findChild<QLineEdit*>("art"), QStringLiteral("ART-77"));
    d->findChild<QPlainTextEdit*>("observacoes")->setPlainText(QStringLiteral("linha 1\nlinha 2"));
    QTest::mouseClick(d->findChild<QAbstractButton*>("OK"), Qt::LeftButton);
    QCOMPARE(j.projeto().identificacao.obra, std::string("Galpão Norte"));
    QCOMPARE(j.projeto().identificacao.art, std::string("ART-77"));
    QCOMPARE(j.projeto().identificacao.observacoes, std::string("linha 1\nlinha 2"));
    QTRY_VERIFY(DialogoAberto(j) == nullptr);  // gone once closed

    // Opened again, from page 11 this time, it shows what was stored;
    // Cancelar leaves the project as it was.
    QVERIFY(AvancaExemploAte(j, 11));
    QVERIFY(j.clica("DadosProjetoResultados"));
    d = DialogoAberto(j);
    QVERIFY(d != nullptr);
    QCOMPARE(d->findChild<QLineEdit*>("obra")->text(), QStringLiteral("Galpão Norte"));
    d->findChild<QLineEdit*>("obra")->setText(QStringLiteral("outra"));
    QTest::mouseClick(d->findChild<QAbstractButton*>("Cancelar"), Qt::LeftButton);
    QCOMPARE(j.projeto().identificacao.obra, std::string("Galpão Norte"));
  }

  // The dialog alone: each box starts with its field, and OK stores each
  // box in its field, the breaks of the observations included.
  void cadaCaixaMostraEGuardaOSeuCampo() {
    const struct {
      const char* caixa;
      std::string Identificacao::*campo;
    } campos[] = {
        {"obra", &Identificacao::obra},
        {"cliente", &Identificacao::cliente},
        {"local", &Identificacao::local},
        {"responsavel", &Identificacao::responsavel},
        {"registro", &Identificacao::registro},
        {"art", &Identificacao::art},
        {"revisao", &Identificacao::revisao},
        {"observacoes", &Identificacao::observacoes},
    };
    // A text of its own in every field, so that a box tied to the wrong
    // field shows.
    Identificacao inicial, editada;
    for (const auto& c : campos) {
      inicial.*c.campo = std::string("Ação ") + c.caixa;
      editada.*c.campo = std::string(c.caixa) + " editado";
    }
    editada.observacoes += "\nsegunda linha";
    Identificacao destino = inicial;
    TDadosProjeto d(destino, nullptr);
    for (const auto& c : campos) {
      auto* linha = d.findChild<QLineEdit*>(c.caixa);
      auto* texto = d.findChild<QPlainTextEdit*>(c.caixa);
      QVERIFY2((linha == nullptr) != (texto == nullptr), c.caixa);
      QCOMPARE(linha ? linha->text() : texto->toPlainText(), QString::fromStdString(inicial.*c.campo));
      const QString novo = QString::fromStdString(editada.*c.campo);
      if (linha)
        linha->setText(novo);
      else
        texto->setPlainText(novo);
    }
    // The observations are the box of several lines.
    QVERIFY(d.findChild<QPlainTextEdit*>("observacoes") != nullptr);
    QVERIFY(d.Campos() == editada);
    QVERIFY(destino == inicial);  // nothing stored before OK
    d.OkClick();
    QVERIFY(destino == editada);
  }

  // The date is a date field: a day the calendar lacks cannot be entered,
  // an empty one stays empty, and a stored text that is no dd/mm/aaaa date
  // is kept as it was, and flagged, until a date is chosen.
  void dataDaIdentificacao_data() {
    QTest::addColumn<QString>("guardada");
    QTest::addColumn<bool>("avisada");
    QTest::addColumn<QString>("mostrada");  // the field's text
    QTest::newRow("a date") << "05/03/2026" << false << "05/03/2026";
    QTest::newRow("no date") << "" << false << "sem data (o dia da impressão)";
    QTest::newRow("31 February") << "31/02/2026" << true << "sem data (o dia da impressão)";
    QTest::newRow("text of an older file") << "março de 2026" << true << "sem data (o dia da impressão)";
  }

  void dataDaIdentificacao() {
    QFETCH(QString, guardada);
    QFETCH(bool, avisada);
    QFETCH(QString, mostrada);
    Identificacao destino;
    destino.data = guardada.toStdString();
    destino.obra = "Galpão";
    TDadosProjeto d(destino, nullptr);
    d.show();
    auto* data = d.findChild<QDateEdit*>("data");
    auto* aviso = d.findChild<QLabel*>("avisoData");
    QVERIFY(data != nullptr && aviso != nullptr);
    QVERIFY(!data->toolTip().isEmpty());
    QCOMPARE(data->text(), mostrada);
    QCOMPARE(aviso->isVisible(), avisada);
    if (avisada) QVERIFY(aviso->text().contains(QStringLiteral("«") + guardada + QStringLiteral("»")));
    // Untouched, the field gives back what was stored.
    QCOMPARE(d.Campos().data, guardada.toStdString());

    // 31/02/2026 typed key by key does not come out as that day.
    data->setDate(QDate(2026, 1, 10));
    data->setFocus();
    data->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(data, QStringLiteral("31"));
    data->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(data, QStringLiteral("02"));
    const QString digitada = QString::fromStdString(d.Campos().data);
    QVERIFY2(QDate::fromString(digitada, QStringLiteral("dd/MM/yyyy")).isValid(), qPrintable(digitada));
    QVERIFY2(digitada != QStringLiteral("31/02/2026"), qPrintable(digitada));
    QVERIFY(!aviso->isVisible());

    // "Sem data" empties it; OK stores the empty date.
    QTest::mouseClick(d.findChild<QAbstractButton*>("semData"), Qt::LeftButton);
    QCOMPARE(d.Campos().data, std::string());
    d.OkClick();
    QCOMPARE(destino.data, std::string());
    QCOMPARE(destino.obra, std::string("Galpão"));
  }

  // Every field says what goes in it.
  void cadaCampoTemDica() {
    Identificacao destino;
    TDadosProjeto d(destino, nullptr);
    for (const CampoIdentificacao& c : CamposIdentificacao) {
      auto* caixa = d.findChild<QWidget*>(QString::fromLatin1(c.chave));
      QVERIFY2(caixa != nullptr && !caixa->toolTip().isEmpty(), c.chave);
    }
  }

  void identificacaoVaiEVoltaPeloArquivo() {
    QTemporaryDir pasta;
    const QString gravado = pasta.filePath(QStringLiteral("gravado.sld"));
    {
      JanelaCarga j;
      j.carrega(Dados("identificado.sld"));
      QCOMPARE(j.projeto().identificacao.obra, std::string("Galpão de estocagem — Bloco C"));
      QCOMPARE(j.projeto().identificacao.responsavel, std::string("Eng.ª Conceição Araújo"));
      QCOMPARE(j.projeto().identificacao.observacoes,
               std::string("Telhas e terças conforme planta 2.\nPórticos a cada 5 m."));
      // The report was composed with the loaded identification.
      QVERIFY(j.reporte.RichEdit1()->document()->toPlainText().contains(
          QStringLiteral("Responsável técnico: Eng.ª Conceição Araújo")));
      j.grava(gravado);
    }
    // Written back byte for byte: the numbered lines, then the keys.
    QCOMPARE(Conteudo(gravado), Conteudo(Dados("identificado.sld")));

    // A file without identification leaves none of the previous project's.
    JanelaCarga j;
    j.carrega(Dados("identificado.sld"));
    j.carrega(Dados("exemplo.sld"));
    QVERIFY(j.projeto().identificacao.Vazia());
  }

  void jsonDaFerramentaTemAIdentificacao() {
    QProcess p;
    p.start(QStringLiteral(SOPRALIS_CALC), {QStringLiteral("--json"), Dados("identificado.sld")});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), 0);
    const QJsonArray lista = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    QCOMPARE(lista.size(), 1);
    const QJsonObject id = lista.at(0).toObject().value(QStringLiteral("Identificacao")).toObject();
    QCOMPARE(id.value(QStringLiteral("obra")).toString(), QStringLiteral("Galpão de estocagem — Bloco C"));
    QCOMPARE(id.value(QStringLiteral("cliente")).toString(), QStringLiteral("Cooperativa Agrícola São José"));
    QCOMPARE(id.value(QStringLiteral("art")).toString(), QStringLiteral("RS20260012345"));
    QCOMPARE(id.value(QStringLiteral("observacoes")).toString(),
             QStringLiteral("Telhas e terças conforme planta 2.\nPórticos a cada 5 m."));
    QCOMPARE(id.keys().size(), 9);
  }

  // The pages' results carry their sources as tooltips, the memo's text.
  void fontesNasDicasDasPaginas() {
    JanelaCarga j;
    QVERIFY(AvancaExemploAte(j, 11));
    const Projeto& p = j.projeto();
    const char separador = SeparadorDecimal();
    // The example's gable is of class A: its row follows the long wall's.
    QCOMPARE(j.controle<QWidget>("valorS2")->toolTip(),
             QString::fromStdString(FonteDe(p, "S2", separador) +
                                    "\nVento 0° e 180°: " + FonteDe(p, "S2Vento0", separador)));
    QVERIFY(j.controle<QWidget>("valorS2")->toolTip().contains(
        QStringLiteral("Tabela 1: categoria III, classe B")));
    QVERIFY(j.controle<QWidget>("valorS3")->toolTip().startsWith(QStringLiteral("NBR 6123, 5.4 e Tabela 3")));
    const QString paredes0 = j.controle<QWidget>("Cpe_P_0")->toolTip();
    QVERIFY2(paredes0.contains(QStringLiteral("CpeA1_0: ") +
                               QString::fromStdString(FonteDe(p, "CpeA1_0", separador))),
             qPrintable(paredes0));
    QVERIFY(!paredes0.contains(QStringLiteral("CpeA_90")));
    QVERIFY(paredes0.contains(QStringLiteral("CpeMedio: ")));
    const QString telhado90 = j.controle<QWidget>("Cpe_T_90")->toolTip();
    QVERIFY2(
        telhado90.contains(QStringLiteral("CpeE_90: NBR 6123, Tabela 5")) && !telhado90.contains("CpeFaixa"),
        qPrintable(telhado90));
    QVERIFY(j.controle<QWidget>("Cpe_T_Esp")->toolTip().contains(QStringLiteral("CpeFaixaCumeeira: ")));
  }

  void tabelaDaPaginaIgualAoMotor() {
    JanelaCarga j;
    QVERIFY(AvancaExemploAte(j, 11));
    const Projeto& p = j.projeto();
    auto* cargas = j.controle<QTableWidget>("TabelaCargas");
    QCOMPARE(cargas->rowCount(), NumCasos * NumElementos);
    QCOMPARE(cargas->columnCount(), 6);
    const char* const membros[] = {"q1", "q2", "q3", "q4"};
    for (int caso = 0; caso < NumCasos; ++caso) {
      for (int membro = 0; membro < NumElementos; ++membro) {
        const int l = caso * NumElementos + membro;
        const auto texto = [&](int c) { return cargas->item(l, c)->text(); };
        const double carga = p.EsforcoPortico[caso][membro];
        QVERIFY(texto(0).startsWith(caso < 2 ? QStringLiteral("Vento 0°") : QStringLiteral("Vento 90°")));
        QVERIFY(texto(2).startsWith(QLatin1String(membros[membro])));
        QCOMPARE(Numero(texto(1)), CpiDoCaso(p, static_cast<Caso>(caso)));
        QVERIFY(qAbs(Numero(texto(3)) - p.CoefComb[caso][membro]) <= 0.0005 + 1e-12);
        QVERIFY(qAbs(Numero(texto(4)) - carga) <= 0.005 + 1e-12);
        QVERIFY(qAbs(Numero(texto(5)) - carga * 1000 / 9.80665) <= 0.005 + 1e-9);
      }
    }
    // The example's gable is of class A, its long wall of class B: each
    // wind has its S2, Vk and q.
    auto* fatores = j.controle<QTableWidget>("TabelaFatores");
    QCOMPARE(fatores->item(1, 0)->text(), QStringLiteral("S2 (vento 90°)"));
    QCOMPARE(Numero(fatores->item(1, 1)->text()), 0.8881);
    QCOMPARE(fatores->item(2, 0)->text(), QStringLiteral("S2 (vento 0°)"));
    QCOMPARE(Numero(fatores->item(2, 1)->text()), 0.9078);
    QCOMPARE(fatores->item(6, 2)->text(), QStringLiteral("kN/m²"));
    QVERIFY(qAbs(Numero(fatores->item(6, 1)->text()) - p.q) <= 0.00005);
    QCOMPARE(fatores->item(7, 2)->text(), QStringLiteral("kgf/m²"));
    QVERIFY(qAbs(Numero(fatores->item(7, 1)->text()) - KNParaKgf(p.q)) <= 0.005);
    QCOMPARE(fatores->item(8, 0)->text(), QStringLiteral("q (vento 0°)"));
    QVERIFY(qAbs(Numero(fatores->item(8, 1)->text()) - p.qVento0) <= 0.00005);
  }

  void copiarTabelaPoeTextoComTabulacoesEHtml() {
    JanelaCarga j;
    QVERIFY(AvancaExemploAte(j, 11));
    QApplication::clipboard()->setText(QStringLiteral("antes"));
    QVERIFY(j.clica("CopiarTabela"));
    const QMimeData* dados = QApplication::clipboard()->mimeData();
    const QStringList linhas = dados->text().split(QLatin1Char('\n'));
    QStringList cargas;
    for (const QString& l : linhas)
      if (l.startsWith(QLatin1String("Vento"))) cargas << l;
    QCOMPARE(cargas.size(), 16);
    for (const QString& l : cargas) QCOMPARE(l.split(QLatin1Char('\t')).size(), 6);
    QVERIFY(linhas.contains(QStringLiteral("Caso\tCpi\tElemento\tCpe − Cpi\tCarga (kN/m)\tCarga (kgf/m)")));
    // The factors, the first-strip frame, the envelope and every frame line.
    QCOMPARE(dados->html().count(QStringLiteral("<table")), 4);
    QVERIFY(dados->html().contains(QStringLiteral("<td>q4 parede direita</td>")));
  }

  void relatorioTemIdentificacaoTitulosETabela() {
    JanelaCarga j;
    j.carrega(Dados("identificado.sld"));
    const QTextDocument& documento = *j.reporte.RichEdit1()->document();
    // Right after the seven header lines, a blank line and the identification.
    QCOMPARE(documento.findBlockByNumber(6).text(),
             QStringLiteral("Distribuído livremente, sem garantia de qualquer tipo"));
    QCOMPARE(documento.findBlockByNumber(7).text(), QString());
    QCOMPARE(documento.findBlockByNumber(8).text(), QStringLiteral("Obra: Galpão de estocagem — Bloco C"));
    QCOMPARE(documento.findBlockByNumber(16).text(),
             QStringLiteral("Observações: Telhas e terças conforme planta 2.") + QChar(QChar::LineSeparator) +
                 QStringLiteral("Pórticos a cada 5 m."));
    QCOMPARE(documento.findBlockByNumber(17).text(), QString());
    QCOMPARE(documento.findBlockByNumber(18).text(), QStringLiteral("Dados Geométricos"));

    // The tables in the editor, and the same after our RTF writer and reader.
    QTextDocument relido;
    LeRtf(EscreveRtf(documento), relido);
    for (const QTextDocument* d : {&documento, static_cast<const QTextDocument*>(&relido)}) {
      const QList<QTextTable*> tabelas = Tabelas(*d);
      QCOMPARE(tabelas.size(), 4);
      QCOMPARE(tabelas[1]->rows(), 17);
      QCOMPARE(tabelas[1]->columns(), 6);
      QCOMPARE(Celula(tabelas[1], 0, 4), QStringLiteral("Carga (kN/m)"));
      QCOMPARE(Celula(tabelas[1], 16, 2), QStringLiteral("q4 parede direita"));
      QVERIFY(qAbs(Numero(Celula(tabelas[1], 16, 4)) -
                   j.projeto().EsforcoPortico[Vento90Cpi2][ParedeDireita]) <= 0.005);
      QCOMPARE(Celula(tabelas[0], 8, 2), QStringLiteral("kgf/m²"));
      QCOMPARE(Celula(tabelas[0], 10, 2), QStringLiteral("kgf/m²"));
      QVERIFY(tabelas[1]->format().border() > 0);
      for (const char* titulo : {"Dados Geométricos", "Fator de Rugosidade (S2)", "Esforços Resultantes",
                                 "Tabela de resultados"}) {
        const QTextBlock b = Bloco(*d, QString::fromUtf8(titulo));
        QVERIFY2(b.isValid() && Negrito(b), titulo);
      }
      QVERIFY(!Negrito(Bloco(*d, QStringLiteral("Paredes"))));
    }
  }

  void nenhumTituloSozinhoNoPeDaPagina() {
    JanelaCarga j;
    j.carrega(Dados("identificado.sld"));
    // The pages as printing lays them out: the printer's paint area at
    // 96 dpi, less the header and footer bands.
    const QRectF area = j.reporte.Impressora().pageLayout().paintRect(QPageLayout::Point);
    const QSizeF pagina(area.width() * 96 / 72, area.height() * 96 / 72 - FaixaCabecalho - FaixaRodape);
    const auto copia = CopiaParaImpressao(*j.reporte.RichEdit1()->document(), pagina);
    QVERIFY(copia->pageCount() >= 4);
    const auto linha = [&](const QTextBlock& b, bool fim) {
      const QTextLine l = b.layout()->lineAt(0);
      return copia->documentLayout()->blockBoundingRect(b).top() + (fim ? l.rect().bottom() - 0.5 : l.rect().top() + 0.5);
    };
    int mantidos = 0;
    for (QTextBlock b = copia->begin(); b.isValid(); b = b.next()) {
      if (!MantidoComOSeguinte(b.blockFormat())) continue;
      ++mantidos;
      const int pagina1 = static_cast<int>(linha(b, false) / pagina.height());
      const int pagina2 = static_cast<int>(linha(b.next(), true) / pagina.height());
      QVERIFY2(pagina1 == pagina2, qPrintable(QStringLiteral("%1: %2 %3 (%4, %5; página %6)")
                                                  .arg(b.text())
                                                  .arg(linha(b, false))
                                                  .arg(linha(b.next(), true))
                                                  .arg(b.next().text())
                                                  .arg(b.blockFormat().pageBreakPolicy())
                                                  .arg(pagina.height())));
    }
    QVERIFY(mantidos >= 20);
  }
};

QTEST_MAIN(MemoriaDeCalculo)
#include "memoria_test.moc"
