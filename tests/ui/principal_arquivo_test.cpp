// The project's file as desktop programs keep it: Ctrl+S and the save
// dialog, the question before another file is replaced, the "*" of changes
// not saved, "Novo", and a project saved before its results, which reopens
// on the page it was saved on with every box as it was.
// Layer: the real main window, offscreen, the dialogs answered by the test.

#include <QApplication>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "carga_apoio.h"
#include "projectfile/calcula_sld.h"
#include "ui/arquivos_recentes.h"
#include "ui/dados_projeto.h"

using namespace sopralis;
using namespace sopralis::teste;

namespace {

// The keys pressed on the window, which takes them as the active one.
void Tecla(JanelaCarga& j, Qt::Key tecla, Qt::KeyboardModifiers modificadores) {
  j.janela().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&j.janela()));
  QTest::keyClick(&j.janela(), tecla, modificadores);
}

QStringList LinhasDoArquivo(const QString& arquivo) {
  QString texto = QString::fromLatin1(Conteudo(arquivo));
  if (!texto.endsWith(QLatin1String("\r\n"))) return {};
  texto.chop(2);
  return texto.split(QStringLiteral("\r\n"));
}

void Grava(const QString& arquivo, const QByteArray& conteudo) {
  QFile f(arquivo);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(conteudo);
}

}  // namespace

class ArquivoDoProjeto : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Sopralis"));
    QLocale::setDefault(QLocale::c());
  }
  void ctrlSGravaSemDialogo();
  void substituirOutroArquivoPergunta_data();
  void substituirOutroArquivoPergunta();
  void tituloMarcaAlteracoes();
  void salvarDaSaidaComecaNoArquivo();
  void novoComecaVazio();
  void novoPerguntaAntes();
  void lerOutroProjetoPerguntaAntes_data();
  void lerOutroProjetoPerguntaAntes();
  void lerSemAlteracoesNaoPergunta();
  void gravadoAntesDosResultados_data();
  void gravadoAntesDosResultados();
  void chaveDePaginaInvalidaReproduzTudo();
  void loteRecusaProjetoIncompleto();
  void atalhos();
  void arquivosRecentes();
};

// The first Ctrl+S is "Gravar Arquivo"; from then on it writes the same
// file without a dialog, and the title loses its "*".
void ArquivoDoProjeto::ctrlSGravaSemDialogo() {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("galpao.sld"));
  JanelaCarga j;
  QVERIFY(PercorreExemplo(j));
  j.dialogos.respostasSalvar << EscolhaArquivo{arquivo, 0};
  Tecla(j, Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(j.dialogos.pedidosSalvar.size(), 1);
  QCOMPARE(j.dialogos.pedidosSalvar.first().inicial, QString());
  QCOMPARE(j.janela().windowTitle(), QStringLiteral("Sopralis - galpao.sld"));
  j.vaiParaAba(2);
  j.digita("Vbasica", QStringLiteral("40"));
  QCOMPARE(j.janela().windowTitle(), QStringLiteral("Sopralis - galpao.sld *"));
  Tecla(j, Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(j.dialogos.pedidosSalvar.size(), 1);
  QCOMPARE(j.dialogos.perguntas, QStringList{});
  QCOMPARE(LinhasDoArquivo(arquivo).at(15), QStringLiteral(" 40.00"));
  QCOMPARE(j.janela().windowTitle(), QStringLiteral("Sopralis - galpao.sld"));
  // Ctrl+Shift+S is the dialog again, at the project's file.
  Tecla(j, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(j.dialogos.pedidosSalvar.size(), 2);
  QCOMPARE(j.dialogos.pedidosSalvar.last().inicial, arquivo);
}

// Another file of the chosen name is replaced only on "Substituir"; the
// project's own file is saved again without a question.
void ArquivoDoProjeto::substituirOutroArquivoPergunta_data() {
  QTest::addColumn<bool>("substituir");
  QTest::newRow("Substituir: written") << true;
  QTest::newRow("Cancelar: the other file intact") << false;
}

void ArquivoDoProjeto::substituirOutroArquivoPergunta() {
  QFETCH(bool, substituir);
  QTemporaryDir pasta;
  const QString outro = pasta.filePath(QStringLiteral("outro.sld"));
  Grava(outro, "conteudo anterior");
  JanelaCarga j;
  QVERIFY(PercorreExemplo(j));
  j.dialogos.respostasConfirma << substituir;
  j.grava(outro);
  QCOMPARE(j.dialogos.perguntas.size(), 1);
  QVERIFY2(j.dialogos.perguntas.first().contains(QStringLiteral("outro.sld\" já existe")),
           qPrintable(j.dialogos.perguntas.first()));
  QCOMPARE(Conteudo(outro).startsWith(" 12.00\r\n"), substituir);
  QCOMPARE(j.janela().ArquivoDoProjeto().isEmpty(), !substituir);
  QCOMPARE(j.janela().ProjetoAlterado(), !substituir);
  if (!substituir) return;
  j.grava(outro);
  QCOMPARE(j.dialogos.perguntas.size(), 1);
}

void ArquivoDoProjeto::tituloMarcaAlteracoes() {
  JanelaCarga j;
  QCOMPARE(j.janela().windowTitle(), QStringLiteral("Sopralis"));
  j.digita("largura", QStringLiteral("12"));
  QCOMPARE(j.janela().windowTitle(), QStringLiteral("Sopralis *"));
  j.dialogos.respostasSalvarAntes << RespostaSalvar::Descartar;
  j.carrega(Dados("exemplo.sld"));
  QCOMPARE(j.janela().windowTitle(), QStringLiteral("Sopralis - exemplo.sld"));
  // The identification counts as a box does.
  j.janela().DadosProjetoClick();
  auto* d = j.janela().findChild<TDadosProjeto*>();
  QVERIFY(d != nullptr);
  d->findChild<QLineEdit*>("obra")->setText(QStringLiteral("Galpão Norte"));
  QTest::mouseClick(d->findChild<QAbstractButton*>("OK"), Qt::LeftButton);
  QCOMPARE(j.janela().windowTitle(), QStringLiteral("Sopralis - exemplo.sld *"));
}

// "Salvar" on leaving opens the dialog at the project's file.
void ArquivoDoProjeto::salvarDaSaidaComecaNoArquivo() {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("exemplo.sld"));
  QVERIFY(QFile::copy(Dados("exemplo.sld"), arquivo));
  JanelaCarga j;
  j.carrega(arquivo);
  j.vaiParaAba(2);
  j.digita("Vbasica", QStringLiteral("41"));
  j.dialogos.respostasSalvarAntes << RespostaSalvar::Salvar;
  j.dialogos.respostasSalvar << EscolhaArquivo{arquivo, 0};
  QVERIFY(j.janela().close());
  QCOMPARE(j.dialogos.pedidosSalvar.size(), 1);
  QCOMPARE(j.dialogos.pedidosSalvar.first().inicial, arquivo);
  QCOMPARE(LinhasDoArquivo(arquivo).at(15), QStringLiteral(" 41.00"));
}

// "Novo" leaves nothing of the project before: not its boxes, options,
// results, pages, identification or file name.
void ArquivoDoProjeto::novoComecaVazio() {
  JanelaCarga j;
  j.carrega(Dados("identificado.sld"));
  QVERIFY(!j.projeto().identificacao.obra.empty());
  j.janela().SelecionaOpcaoS1(3);
  j.dialogos.respostasSalvarAntes << RespostaSalvar::Descartar;
  j.janela().findChild<QAction*>(QStringLiteral("Novo"))->trigger();
  const Projeto novo;
  ComparaProjetos(j.projeto(), novo);
  QVERIFY(j.projeto().identificacao == Identificacao{});
  QCOMPARE(j.janela().ArquivoDoProjeto(), QString());
  QCOMPARE(j.janela().windowTitle(), QStringLiteral("Sopralis"));
  QCOMPARE(j.paginaCorrente(), 1);
  for (int n = 2; n <= 11; ++n) QVERIFY2(!j.abaVisivel(n), qPrintable(QString::number(n)));
  for (const char* caixa : {"largura", "compri", "altura", "angulo", "Vbasica", "compri1"})
    QVERIFY2(j.texto(caixa).isEmpty(), caixa);
  QVERIFY(j.marcado("Check1_S1"));
  QVERIFY(!j.habilitado("SpeedButton1"));
  // Exactly one control of each name: the old pages are gone.
  QCOMPARE(j.janela().findChildren<QLineEdit*>(QStringLiteral("largura")).size(), 1);
  // And the new project is walked as the first one was.
  QVERIFY(PercorreExemplo(j));
  QCOMPARE(j.dialogos.mensagens, QStringList{});
  JanelaCarga outra;
  QVERIFY(PercorreExemplo(outra));
  ComparaProjetos(j.projeto(), outra.projeto());
}

// A project changed since it was saved asks first; "Cancelar" keeps it.
void ArquivoDoProjeto::novoPerguntaAntes() {
  JanelaCarga j;
  QVERIFY(AvancaExemploAte(j, 3));
  Tecla(j, Qt::Key_N, Qt::ControlModifier);
  QCOMPARE(j.dialogos.perguntas,
           QStringList{QStringLiteral("O projeto foi alterado e ainda não foi gravado.\r"
                                      "Deseja salvá-lo antes de começar um novo projeto?")});
  QCOMPARE(j.texto("largura"), QStringLiteral("12"));
  QVERIFY(j.abaVisivel(3));
  // Unchanged since it was loaded: no question.
  j.dialogos.respostasSalvarAntes << RespostaSalvar::Descartar;
  j.carrega(Dados("exemplo.sld"));
  j.dialogos.perguntas.clear();
  j.janela().NovoClick();
  QCOMPARE(j.dialogos.perguntas, QStringList{});
  QVERIFY(j.texto("largura").isEmpty());
}

// "Ler Arquivo" and a recent project replace the project, and a loading
// that fails half-way leaves a mix of the two: a project changed since it
// was saved asks first, before the open dialog, as "Novo" does.
void ArquivoDoProjeto::lerOutroProjetoPerguntaAntes_data() {
  QTest::addColumn<bool>("recente");  // the menu's entry, not the button
  QTest::addColumn<int>("resposta");  // RespostaSalvar
  for (const bool recente : {false, true}) {
    const char* via = recente ? "recent project" : "Ler Arquivo";
    QTest::addRow("%s, Cancelar: nothing read, the boxes as typed", via)
        << recente << int(RespostaSalvar::Cancelar);
    QTest::addRow("%s, Descartar: the file read", via) << recente << int(RespostaSalvar::Descartar);
    QTest::addRow("%s, Salvar: saved, then the file read", via) << recente << int(RespostaSalvar::Salvar);
  }
}

void ArquivoDoProjeto::lerOutroProjetoPerguntaAntes() {
  QFETCH(bool, recente);
  QFETCH(int, resposta);
  QTemporaryDir pasta;
  const QString gravado = pasta.filePath(QStringLiteral("meio.sld"));
  const QString lido = Dados("exemplo.sld");
  JanelaCarga j;
  QVERIFY(AvancaExemploAte(j, 3));
  j.digita("largura", QStringLiteral("14"));
  j.dialogos.respostasSalvarAntes << RespostaSalvar(resposta);
  j.dialogos.respostasSalvar << EscolhaArquivo{gravado, 0};
  if (recente) {
    j.janela().arquivosRecentes().Adiciona(lido);
    j.janela().arquivosRecentes().Entradas().first()->trigger();
    QTRY_COMPARE(j.dialogos.perguntas.size(), 1);
  } else {
    j.dialogos.respostasAbrir << EscolhaArquivo{lido, 0};
    QVERIFY(j.clica("SpeedButton33"));
  }
  QCOMPARE(j.dialogos.perguntas,
           QStringList{QStringLiteral("O projeto foi alterado e ainda não foi gravado.\r"
                                      "Deseja salvá-lo antes de ler outro projeto?")});
  const bool le = RespostaSalvar(resposta) != RespostaSalvar::Cancelar;
  // The open dialog comes after the answer, and only when it lets go.
  QCOMPARE(j.dialogos.pedidosAbrir.size(), !recente && le ? 1 : 0);
  QCOMPARE(j.dialogos.pedidosSalvar.size(), RespostaSalvar(resposta) == RespostaSalvar::Salvar ? 1 : 0);
  QCOMPARE(j.dialogos.mensagens, QStringList{});
  if (RespostaSalvar(resposta) == RespostaSalvar::Salvar) {
    const QByteArray conteudo = Conteudo(gravado);
    QVERIFY2(conteudo.startsWith(" 14.00\r\n 30.00\r\n"), conteudo.constData());
    QVERIFY(conteudo.contains("\r\npaginaAlcancada=3\r\n"));
  }
  if (!le) {
    QCOMPARE(j.texto("largura"), QStringLiteral("14"));
    QVERIFY(j.abaVisivel(3) && !j.abaVisivel(4));
    QVERIFY(j.janela().ProjetoAlterado());
    QCOMPARE(j.janela().ArquivoDoProjeto(), QString());
    QCOMPARE(j.janela().relatorios, 0);
    return;
  }
  QTRY_COMPARE(j.janela().relatorios, 1);
  QCOMPARE(j.janela().ArquivoDoProjeto(), lido);
  QCOMPARE(j.texto("largura"), QStringLiteral("12.00"));
  QVERIFY(!j.janela().ProjetoAlterado());
}

// Nothing to lose, nothing asked: a project unchanged since it was read,
// and a recent project whose file is gone, whose reading fails before the
// project is touched.
void ArquivoDoProjeto::lerSemAlteracoesNaoPergunta() {
  JanelaCarga j;
  j.carrega(Dados("exemplo.sld"));
  j.carrega(Dados("identificado.sld"));
  QCOMPARE(j.dialogos.perguntas, QStringList{});
  QCOMPARE(j.janela().ArquivoDoProjeto(), Dados("identificado.sld"));

  QTemporaryDir pasta;
  const QString sumiu = pasta.filePath(QStringLiteral("sumiu.sld"));
  QVERIFY(QFile::copy(Dados("exemplo.sld"), sumiu));
  j.janela().arquivosRecentes().Adiciona(sumiu);
  QVERIFY(QFile::remove(sumiu));
  j.vaiParaAba(2);
  j.digita("Vbasica", QStringLiteral("41"));
  j.janela().arquivosRecentes().Entradas().first()->trigger();
  QTRY_COMPARE(j.dialogos.mensagens.size(), 1);
  QVERIFY(j.dialogos.mensagens.first().startsWith(QStringLiteral("Erro na leitura do arquivo ")));
  QCOMPARE(j.dialogos.perguntas, QStringList{});
  QVERIFY(!j.janela().arquivosRecentes().Lista().contains(sumiu));
  QCOMPARE(j.texto("Vbasica"), QStringLiteral("41"));
  QVERIFY(j.janela().ProjetoAlterado());
}

// Saved on page n: the file holds the boxes as they read (the empty ones
// of page n and later as 0) and the page; reopened in a new window, the
// steps run up to that page and stop there, and the boxes and options of
// the later pages hold what was saved.
void ArquivoDoProjeto::gravadoAntesDosResultados_data() {
  QTest::addColumn<int>("pagina");
  QTest::addColumn<QString>("largura");  // as the reopened box shows it
  QTest::addColumn<QString>("vbasica");
  QTest::newRow("page 1, nothing typed") << 1 << "0.00"
                                         << "0.00";
  QTest::newRow("page 1, geometry typed, not confirmed") << 1 << "12.00"
                                                         << "0.00";
  QTest::newRow("page 2, V0 not typed") << 2 << "12.00"
                                        << "0.00";
  QTest::newRow("page 4, S2 not calculated") << 4 << "12.00"
                                             << "35.00";
  QTest::newRow("page 8, rule chosen") << 8 << "12.00"
                                       << "35.00";
}

void ArquivoDoProjeto::gravadoAntesDosResultados() {
  QFETCH(int, pagina);
  QFETCH(QString, largura);
  QFETCH(QString, vbasica);
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("meio.sld"));
  JanelaCarga j;
  if (largura != QLatin1String("0.00")) {
    if (pagina == 1)
      DigitaGeometriaExemplo(j);
    else
      QVERIFY(AvancaExemploAte(j, pagina));
  }
  if (pagina == 8) QVERIFY(j.clica("Cpi_2B"));
  // An option of a page not reached is saved as it stands.
  if (pagina < 5) {
    j.janela().SelecionaGrupo(4);
  }
  j.grava(arquivo);
  QCOMPARE(j.dialogos.mensagens, QStringList{});
  const QStringList linhas = LinhasDoArquivo(arquivo);
  QCOMPARE(linhas.size(), 25);
  QCOMPARE(linhas.at(24), QStringLiteral("paginaAlcancada=%1").arg(pagina));

  JanelaCarga outra;
  outra.carrega(arquivo);
  QCOMPARE(outra.dialogos.mensagens, QStringList{});
  QCOMPARE(outra.paginaCorrente(), pagina);
  for (int n = 1; n <= 11; ++n) QCOMPARE(outra.abaVisivel(n), n <= pagina);
  QCOMPARE(outra.janela().relatorios, 0);
  QCOMPARE(outra.texto("largura"), largura);
  QCOMPARE(outra.texto("Vbasica"), vbasica);
  QCOMPARE(outra.janela().GrupoSelecionado(), pagina < 5 ? 4 : 2);
  QCOMPARE(outra.janela().CpiSelecionada(), pagina == 8 ? 2 : 1);
  QCOMPARE(outra.projeto().EtapaAlcancada, j.projeto().EtapaAlcancada);
  // The steps before the page ran as they had: a page-4 project knows its
  // class, and a page-8 one its external coefficients.
  if (pagina >= 4) QCOMPARE(outra.projeto().Classe, j.projeto().Classe);
  if (pagina == 8) QCOMPARE(outra.projeto().CpeA1_0, j.projeto().CpeA1_0);
  // Saved again, it is the same file.
  const QString denovo = pasta.filePath(QStringLiteral("de_novo.sld"));
  outra.grava(denovo);
  QCOMPARE(Conteudo(denovo), Conteudo(arquivo));
  // And it goes on from there as the first one did.
  if (pagina == 8) {
    QVERIFY(outra.clica("SpeedButton14"));
    QVERIFY(j.clica("SpeedButton14"));
    QCOMPARE(outra.projeto().Cpi1, j.projeto().Cpi1);
  }
}

// A page that is no page (a later version's, or a slip) replays the whole
// project, as every earlier version does.
void ArquivoDoProjeto::chaveDePaginaInvalidaReproduzTudo() {
  QTemporaryDir pasta;
  for (const char* valor : {"0", "12", "abc", ""}) {
    const QString arquivo = pasta.filePath(QStringLiteral("p.sld"));
    QFile::remove(arquivo);
    Grava(arquivo, Conteudo(Dados("exemplo.sld")) + "paginaAlcancada=" + valor + "\r\n");
    JanelaCarga j;
    j.carrega(arquivo);
    QCOMPARE(j.dialogos.mensagens, QStringList{});
    QCOMPARE(j.paginaCorrente(), 11);
    QCOMPARE(j.janela().relatorios, 1);
  }
}

// sopralis-calc has no page to stop on: a project saved before its results
// is refused, not computed from numbers nobody confirmed.
void ArquivoDoProjeto::loteRecusaProjetoIncompleto() {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("meio.sld"));
  Grava(arquivo, Conteudo(Dados("exemplo.sld")) + "paginaAlcancada=3\r\n");
  const CalculoSld calculo = CalculaArquivoSld(arquivo.toStdString(), '.');
  QVERIFY(!calculo.concluido);
  QVERIFY2(QString::fromStdString(calculo.causa).contains(QStringLiteral("gravado na página 3")),
           calculo.causa.c_str());
}

// Ctrl+O opens, Ctrl+P composes the report once its page is reached, F1
// shows the help.
void ArquivoDoProjeto::atalhos() {
  JanelaCarga j;
  QWidget ajuda;
  j.janela().DefineJanelas(nullptr, nullptr, &ajuda, &j.reporte);
  Tecla(j, Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(j.janela().relatorios, 0);
  j.dialogos.respostasAbrir << EscolhaArquivo{Dados("exemplo.sld"), 0};
  Tecla(j, Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(j.dialogos.pedidosAbrir.size(), 1);
  QCOMPARE(j.janela().relatorios, 1);
  j.vaiParaAba(3);
  Tecla(j, Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(j.janela().relatorios, 2);
  QCOMPARE(j.paginaCorrente(), 11);
  Tecla(j, Qt::Key_F1, Qt::NoModifier);
  QVERIFY(ajuda.isVisible());
}

// The five projects last saved or opened, newest first, on the menu of
// "Ler Arquivo"; an entry opens its file, one that is gone leaves the list.
void ArquivoDoProjeto::arquivosRecentes() {
  QTemporaryDir pasta;
  JanelaCarga j;
  QSettings configuracao(QSettings::UserScope, QCoreApplication::organizationName(),
                         QStringLiteral("Sopralis"));
  configuracao.remove(QStringLiteral("arquivosRecentes"));
  QVERIFY2(configuracao.fileName().contains(QStringLiteral("qttest")), qPrintable(configuracao.fileName()));
  ArquivosRecentes& recentes = j.janela().arquivosRecentes();
  QCOMPARE(recentes.Lista(), QStringList{});
  QVERIFY(j.controle<QToolButton>("SpeedButton33")->menu() == recentes.menu());
  j.carrega(Dados("exemplo.sld"));
  QStringList nomes;
  for (int i = 1; i <= 6; ++i) {
    nomes.prepend(pasta.filePath(QStringLiteral("p%1.sld").arg(i)));
    j.grava(nomes.first());
  }
  QCOMPARE(recentes.Lista(), nomes.mid(0, 5));
  // "Novo" first, then the files.
  QCOMPARE(recentes.menu()->actions().first()->objectName(), QStringLiteral("Novo"));
  const QList<QAction*> acoes = recentes.Entradas();
  QCOMPARE(acoes.size(), 5);
  QCOMPARE(acoes.first()->text(), QStringLiteral("&1 p6.sld"));
  QCOMPARE(acoes.last()->text(), QStringLiteral("&5 p2.sld"));
  // An entry opens its file, which goes to the top, once.
  const int antes = j.janela().relatorios;
  acoes.at(2)->trigger();
  QTRY_COMPARE_WITH_TIMEOUT(j.janela().relatorios, antes + 1, 30000);
  QCOMPARE(j.janela().ArquivoDoProjeto(), nomes.at(2));
  QCOMPARE(recentes.Lista().first(), nomes.at(2));
  QCOMPARE(recentes.Lista().size(), 5);
  QCOMPARE(recentes.Lista().count(nomes.at(2)), 1);
  // Kept for the next run.
  JanelaCarga outra;
  QCOMPARE(outra.janela().arquivosRecentes().Lista(), recentes.Lista());
  // A file that is gone: the loading's message, and out of the list.
  QVERIFY(QFile::remove(nomes.at(4)));
  const qsizetype mensagens = j.dialogos.mensagens.size();
  recentes.Entradas().last()->trigger();
  // The entry's loading is queued behind whatever the window still has to
  // do after the report it composed, which on a loaded machine can take
  // more than QTRY's default five seconds.
  QTRY_COMPARE_WITH_TIMEOUT(j.dialogos.mensagens.size(), mensagens + 1, 30000);
  QVERIFY(j.dialogos.mensagens.last().startsWith(QStringLiteral("Erro na leitura do arquivo ")));
  QVERIFY(!recentes.Lista().contains(nomes.at(4)));
}

QTEST_MAIN(ArquivoDoProjeto)
#include "principal_arquivo_test.moc"
