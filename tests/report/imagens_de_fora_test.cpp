// A report never opens what it names. An HTML or Markdown report may name
// a picture, a style sheet or a background anywhere: a FIFO (which blocks
// whoever opens it, for good), /dev/zero (which never ends), a 100 MB
// file, an http:// address, a picture of the user's. "Abrir" shows each as
// a placeholder with its name and says so once; laying the text out,
// painting it, pasting such HTML and saving the report in every format
// read none of them, and a report saved again holds the placeholder, never
// the outside picture. The embedded pictures (data: URLs) load.
//
// "Nothing read" is watched with inotify on the folder of the named files;
// a FIFO with no writer needs no watch: a test that opened it would never
// return. The message boxes and the status bar show names as plain text,
// or a name such as "<img src=&#47;…>" would itself be loaded.

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QTimer>

#include "apoio_relatorios.h"
#include "report/conversores.h"
#include "report/dialogos.h"
#include "report/documento_relatorio.h"
#include "report/relatorios.h"
#include "report/tabelas_aninhadas.h"
#include "support/dialogos_gravados.h"

namespace sopralis {

namespace {

// The names of the files of a folder opened or read while it lives.
class VigiaLeituras {
 public:
  explicit VigiaLeituras(const QString& pasta) {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0) inotify_add_watch(fd_, QFile::encodeName(pasta).constData(), IN_OPEN | IN_ACCESS);
  }
  ~VigiaLeituras() {
    if (fd_ >= 0) ::close(fd_);
  }
  VigiaLeituras(const VigiaLeituras&) = delete;
  VigiaLeituras& operator=(const VigiaLeituras&) = delete;

  bool Valido() const { return fd_ >= 0; }
  QStringList Lidos() {
    alignas(inotify_event) char buffer[8192];
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n <= 0) break;
      for (ssize_t i = 0; i < n;) {
        const auto* evento = reinterpret_cast<const inotify_event*>(buffer + i);
        if (evento->len > 0) {
          const QString nome = QFile::decodeName(evento->name);
          if (!lidos_.contains(nome)) lidos_ << nome;
        }
        i += static_cast<ssize_t>(sizeof(inotify_event) + evento->len);
      }
    }
    return lidos_;
  }

 private:
  int fd_ = -1;
  QStringList lidos_;
};

QString DataUrl(const QImage& imagem) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  imagem.save(&buffer, "PNG");
  return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

QImage Embutida() { return teste::FiguraDeTeste(20, 10, Qt::blue); }
QImage DoUsuario() { return teste::FiguraDeTeste(60, 40, Qt::red); }

void Grava(const QString& arquivo, const QByteArray& bytes) {
  QFile f(arquivo);
  QVERIFY(f.open(QIODevice::WriteOnly));
  QCOMPARE(f.write(bytes), bytes.size());
}

// Lays the whole text out and paints it, as the window on screen does.
void MostraEPinta(TReporte& reporte) {
  reporte.show();
  QVERIFY(QTest::qWaitForWindowExposed(&reporte));
  QTextEdit& editor = *reporte.RichEdit1();
  editor.document()->documentLayout()->documentSize();
  editor.viewport()->grab();
  reporte.resize(reporte.width() + 40, reporte.height());
  editor.viewport()->grab();
}

}  // namespace

class ImagensDeForaTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void AbrirNaoLeONomeado_data();
  void AbrirNaoLeONomeado();
  void ColarHtmlNaoAbreNada();
  void MensagemUmaVezComOsNomes();
  void TabelasFundasViramTexto();
  void NomesDeArquivoNaoSaoHtml();

 private:
  QString Caminho(const QString& nome) const { return pasta_->filePath(nome); }
  DialogosGravados dialogos_;
  std::unique_ptr<QTemporaryDir> pasta_;
};

void ImagensDeForaTest::init() {
  dialogos_ = DialogosGravados();
  pasta_ = std::make_unique<QTemporaryDir>();
  QVERIFY(pasta_->isValid());
  // Inside the watched folder: a FIFO nobody writes to, a sparse 100 MB
  // file that calls itself PNG, and a real picture of the user's.
  QVERIFY(::mkfifo(QFile::encodeName(Caminho("canal.png")).constData(), 0600) == 0);
  {
    QFile grande(Caminho("grande.png"));
    QVERIFY(grande.open(QIODevice::WriteOnly));
    grande.write("\x89PNG\r\n\x1a\n");
    QVERIFY(grande.resize(qint64{100} << 20));
  }
  QVERIFY(DoUsuario().save(Caminho("foto.png"), "PNG"));
}

void ImagensDeForaTest::cleanup() { QApplication::clipboard()->clear(); }

void ImagensDeForaTest::AbrirNaoLeONomeado_data() {
  QTest::addColumn<int>("filtro");      // HTML 1, Markdown 3
  QTest::addColumn<QString>("modelo");  // %1 the name, %2 an embedded picture
  QTest::addColumn<QString>("nome");    // "@" is the folder of the test
  QTest::addColumn<bool>("figura");     // shown as a picture (a placeholder)
  QTest::addColumn<bool>("avisa");      // "Abrir" says it was left out

  const QString html =
      QStringLiteral("<html><body><p>Antes <img src=\"%2\"> e <img src=\"%1\"> depois</p></body></html>");
  const QString markdown = QStringLiteral("Antes ![e](%2) e ![f](%1) depois\n");
  const struct {
    const char* caso;
    const char* nome;
  } nomes[] = {
      {"a FIFO", "@/canal.png"},
      {"/dev/zero", "/dev/zero"},
      {"a 100 MB file", "@/grande.png"},
      {"an http address", "http://exemplo.invalid/figura.png"},
      {"the user's picture", "@/foto.png"},
      {"the user's picture as file://", "file://@/foto.png"},
  };
  for (const auto& n : nomes) {
    QTest::addRow("HTML, %s", n.caso) << 1 << html << QString::fromLatin1(n.nome) << true << true;
    QTest::addRow("Markdown, %s", n.caso) << 3 << markdown << QString::fromLatin1(n.nome) << true << true;
  }
  QTest::newRow("HTML style sheet, a FIFO")
      << 1
      << QStringLiteral(
             "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"></head>"
             "<body><p>Antes <img src=\"%2\"> depois</p></body></html>")
      << "@/canal.png" << false << false;
  QTest::newRow("HTML background, a FIFO")
      << 1
      << QStringLiteral("<html><body background=\"%1\"><p>Antes <img src=\"%2\"> depois</p></body></html>")
      << "@/canal.png" << false << true;
  QTest::newRow("HTML background in a style, /dev/zero")
      << 1
      << QStringLiteral(
             "<html><body><p style=\"background-image: url(%1)\">Antes <img src=\"%2\"> "
             "depois</p></body></html>")
      << "/dev/zero" << false << true;
}

void ImagensDeForaTest::AbrirNaoLeONomeado() {
  QFETCH(int, filtro);
  QFETCH(QString, modelo);
  QFETCH(QString, nome);
  QFETCH(bool, figura);
  QFETCH(bool, avisa);
  nome.replace(QLatin1Char('@'), pasta_->path());
  const QString arquivo = Caminho(filtro == 1 ? "relatorio.html" : "relatorio.md");
  Grava(arquivo, modelo.arg(nome, DataUrl(Embutida())).toUtf8());
  VigiaLeituras vigia(pasta_->path());
  QVERIFY(vigia.Valido());

  TReporte reporte(dialogos_);
  dialogos_.respostasAbrir << EscolhaArquivo{arquivo, filtro};
  reporte.SpeedButton1Click();
  MostraEPinta(reporte);
  QCOMPARE(reporte.TextoStatus(), QStringLiteral("Importação de arquivo sucedida: ") + arquivo);
  const QTextDocument& documento = *reporte.RichEdit1()->document();
  QVERIFY2(documento.toPlainText().contains(QStringLiteral("depois")), qPrintable(documento.toPlainText()));

  // Once, naming the picture; a style sheet is no picture.
  const QStringList esperadas = avisa ? QStringList{MensagemImagensDeFora({nome})} : QStringList();
  QCOMPARE(dialogos_.mensagens, esperadas);
  const QList<QImage> imagens = teste::Imagens(documento);
  QCOMPARE(imagens.size(), figura ? 2 : 1);
  QVERIFY(teste::MesmaImagem(imagens[0], Embutida()));
  if (figura) QVERIFY(teste::MesmaImagem(imagens[1], ImagemSubstituta(nome)));

  // Every format saved, and read back where it can be: the placeholder,
  // not the picture it stands for.
  for (int i = 0; i < static_cast<int>(ConversoresExportacao().size()); ++i) {
    const Conversor& c = *ConversoresExportacao()[i];
    const QString salvo = Caminho(QStringLiteral("salvo.") + c.extensoes.first());
    dialogos_.respostasSalvar << EscolhaArquivo{salvo, i};
    reporte.SpeedButton2Click();
    QCOMPARE(dialogos_.mensagens, esperadas);
    if (!c.Le() || c.extensoes.first() == QLatin1String("txt")) continue;
    QFile f(salvo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    DocumentoRelatorio relido;
    c.importa(f.readAll(), relido);
    QVERIFY2(relido.ImagensDeFora().isEmpty(), qPrintable(c.nome + ": " + relido.ImagensDeFora().join(' ')));
    const QList<QImage> relidas = teste::Imagens(relido);
    QVERIFY2(relidas.size() == imagens.size(), qPrintable(c.nome + ": " + QString::number(relidas.size())));
    for (int k = 0; k < relidas.size(); ++k) {
      QVERIFY2(teste::MesmaImagem(relidas[k], imagens[k]), qPrintable(c.nome));
      QVERIFY2(!teste::MesmaImagem(relidas[k], DoUsuario()), qPrintable(c.nome));
    }
  }

  // Only the report itself and what was saved were opened.
  for (const QString& lido : vigia.Lidos())
    QVERIFY2(lido.startsWith(QLatin1String("relatorio.")) || lido.startsWith(QLatin1String("salvo.")) ||
                 lido.startsWith(QLatin1String(".salvo.")),
             qPrintable(lido));
}

void ImagensDeForaTest::ColarHtmlNaoAbreNada() {
  VigiaLeituras vigia(pasta_->path());
  TReporte reporte(dialogos_);
  reporte.RichEdit1()->setPlainText(QStringLiteral("Relatório"));
  auto* dados = new QMimeData;
  dados->setHtml(QStringLiteral("<p>colado <img src=\"%1\"> <img src=\"%2\"></p>")
                     .arg(Caminho("canal.png"), Caminho("grande.png")));
  dados->setText(QStringLiteral("colado"));
  QApplication::clipboard()->setMimeData(dados);
  reporte.RichEdit1()->moveCursor(QTextCursor::End);
  reporte.SpeedButton4Click();
  MostraEPinta(reporte);
  QVERIFY(reporte.RichEdit1()->toPlainText().contains(QStringLiteral("colado")));
  const QList<QImage> imagens = teste::Imagens(*reporte.RichEdit1()->document());
  QCOMPARE(imagens.size(), 2);
  QVERIFY(teste::MesmaImagem(imagens[0], ImagemSubstituta(Caminho("canal.png"))));
  QVERIFY(teste::MesmaImagem(imagens[1], ImagemSubstituta(Caminho("grande.png"))));
  QCOMPARE(vigia.Lidos(), QStringList());
}

void ImagensDeForaTest::MensagemUmaVezComOsNomes() {
  // Twelve outside pictures, one of them twice, and an embedded one.
  QString html = QStringLiteral("<p><img src=\"%1\">").arg(DataUrl(Embutida()));
  QStringList nomes;
  for (int i = 1; i <= 12; ++i) nomes << QStringLiteral("http://exemplo.invalid/f%1.png").arg(i);
  for (const QString& n : nomes) html += QStringLiteral("<img src=\"%1\">").arg(n);
  html += QStringLiteral("<img src=\"%1\"></p>").arg(nomes.first());
  const QString arquivo = Caminho("doze.html");
  Grava(arquivo, html.toUtf8());
  TReporte reporte(dialogos_);
  dialogos_.respostasAbrir << EscolhaArquivo{arquivo, 1};
  reporte.SpeedButton1Click();
  MostraEPinta(reporte);
  QCOMPARE(dialogos_.mensagens.size(), 1);
  const QString mensagem = dialogos_.mensagens.first();
  QCOMPARE(mensagem.count(QLatin1Char('\r')), 11);  // ten names and the rest counted
  QVERIFY(mensagem.contains(QStringLiteral("\rhttp://exemplo.invalid/f10.png\re mais 2.")));
  QVERIFY(!mensagem.contains(QStringLiteral("f11.png")));

  // Only embedded pictures: nothing to say.
  dialogos_.mensagens.clear();
  Grava(arquivo, QStringLiteral("<p>só <img src=\"%1\"></p>").arg(DataUrl(Embutida())).toUtf8());
  dialogos_.respostasAbrir << EscolhaArquivo{arquivo, 1};
  reporte.SpeedButton1Click();
  MostraEPinta(reporte);
  QCOMPARE(dialogos_.mensagens, QStringList());
  QVERIFY(teste::MesmaImagem(teste::Imagens(*reporte.RichEdit1()->document()).value(0), Embutida()));
}

// Twenty tables each in a cell of the one before, every cell with an
// outside background: laid out as it stands, this keeps the window busy
// for seconds. The tables past the limit become their text, the words all
// stay, and "Abrir" says so once; a shallow nesting is left as it is.
void ImagensDeForaTest::TabelasFundasViramTexto() {
  struct Caso {
    int niveis;
    int restam;
    bool avisa;
  };
  constexpr int Max = ProfundidadeMaximaTabelas;
  for (const Caso caso : {Caso{20, Max, true}, Caso{Max, Max, false}, Caso{3, 3, false}}) {
    QString html;
    for (int i = 0; i < caso.niveis; ++i)
      html += QStringLiteral("<table><tr><td background=\"fundo.png\">n%1</td><td>").arg(i);
    const QString arquivo = Caminho("aninhadas.html");
    Grava(arquivo, html.toUtf8());
    dialogos_.mensagens.clear();
    TReporte reporte(dialogos_);
    dialogos_.respostasAbrir << EscolhaArquivo{arquivo, 1};
    reporte.SpeedButton1Click();
    MostraEPinta(reporte);
    const QTextDocument& documento = *reporte.RichEdit1()->document();
    QCOMPARE(ProfundidadeTabelas(documento), caso.restam);
    const QStringList linhas = documento.toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 0; i < caso.niveis; ++i)
      QVERIFY2(linhas.contains(QStringLiteral("n%1").arg(i)), qPrintable(QString::number(i)));
    QCOMPARE(dialogos_.mensagens.contains(MensagemTabelasAchatadas()), caso.avisa);
    QCOMPARE(dialogos_.mensagens.count(MensagemTabelasAchatadas()), caso.avisa ? 1 : 0);
  }
}

// A name with "<img src=&#47;…>" in it, shown as rich text, would be
// loaded; these point at the FIFO, so a label that took them for HTML
// would never return.
void ImagensDeForaTest::NomesDeArquivoNaoSaoHtml() {
  QString caminhoDoCanal = Caminho("canal.png");
  caminhoDoCanal.replace(QLatin1Char('/'), QStringLiteral("&#47;"));
  const QString nome = QStringLiteral("<img src=%1>.html").arg(caminhoDoCanal);
  const QString arquivo = Caminho(nome);
  Grava(arquivo, QByteArrayLiteral("<p>relatório</p>"));
  TReporte reporte(dialogos_);
  dialogos_.respostasAbrir << EscolhaArquivo{arquivo, 1};
  reporte.SpeedButton1Click();
  MostraEPinta(reporte);
  reporte.statusBar()->grab();
  QCOMPARE(reporte.TextoStatus(), QStringLiteral("Importação de arquivo sucedida: ") + arquivo);

  // The program's message box, answered as soon as it shows.
  Qt::TextFormat formato = Qt::AutoText;
  QTimer::singleShot(0, [&formato] {
    if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      caixa->grab();
      formato = caixa->textFormat();
      caixa->accept();
    }
  });
  DialogosQt().Mensagem(QStringLiteral("Erro na leitura do arquivo ") + arquivo);
  QCOMPARE(formato, Qt::PlainText);
}

}  // namespace sopralis

int ExecutaImagensDeForaTest(int argc, char** argv) {
  sopralis::ImagensDeForaTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "imagens_de_fora_test.moc"
