// The memo of 50 generated projects re-checked as a reviewer would, with a
// calculator: every "=" whose left side is made of numbers alone is worked
// out from the numbers written on it and must give the number written after
// it to within one unit of that number's last digit. Half the projects are
// written with a comma, half with a point. Layer: projectfile, engine and the
// report composed without a window (offscreen).

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <random>
#include <vector>

#include "engine/zonas_abertura.h"
#include "projectfile/calcula_sld.h"
#include "report/gera_relatorio.h"

using namespace sopralis;

namespace {

// A computable project: sizes within the tables, openings on some walls, every
// terrain option, category, group and Cpi rule.
QByteArray ProjetoGerado(std::mt19937& sorte) {
  std::uniform_real_distribution<double> u(0, 1);
  const auto entre = [&](double a, double b) { return a + (b - a) * u(sorte); };
  const auto inteiro = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(sorte); };
  const auto num = [](double x, int largura = 8) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%*.3f", largura, x);
    return QByteArray(texto);
  };
  const double b = entre(4, 30);
  QByteArray t;
  for (double x : {b, b * entre(1, 4), entre(1, 15), entre(0, 45), entre(2, 10)}) t += num(x, 6) + "\r\n";
  for (int zona = 0; zona < NumZonasAbertura; ++zona)
    t += num(u(sorte) < 0.3 ? 0 : entre(0.5, 20)) + num(u(sorte) < 0.5 ? 0 : entre(0, 10)) + "\r\n";
  t += num(entre(30, 50), 6) + "\r\n" + QByteArray::number(inteiro(1, 3)) + "\r\n";
  t += num(entre(0, 60), 6) + "\r\n" + num(entre(0, 50), 6) + "\r\n" + num(entre(5, 200), 6) + "\r\n";
  t += QByteArray::number(inteiro(1, 5)) + "\r\n" + QByteArray::number(inteiro(1, 5)) + "\r\n";
  t += QByteArray::number(inteiro(1, 9)) + "\r\n" + QByteArray::number(inteiro(0, 1)) + "\r\n";
  return t;
}

// Arithmetic as the memo writes it: numbers with the memo's separator,
// + − - · * / ^ ², parentheses, tg(x°) and min(x; y).
class Conta {
 public:
  Conta(const QString& texto, QChar separador) : s_(texto), sep_(separador) {}

  std::optional<double> Valor() {
    const double v = Soma();
    Brancos();
    if (falhou_ || i_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  void Brancos() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == QChar(0x00B0))) ++i_;  // blanks and degree signs
  }
  bool Le(QChar c) {
    Brancos();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  bool LePalavra(const QString& p) {
    Brancos();
    if (s_.mid(i_, p.size()) != p) return false;
    i_ += p.size();
    return true;
  }
  double Soma() {
    double v = Produto();
    for (;;) {
      if (Le('+'))
        v += Produto();
      else if (Le('-') || Le(QChar(0x2212)))
        v -= Produto();
      else
        return v;
    }
  }
  double Produto() {
    double v = Potencia();
    for (;;) {
      if (Le(QChar(0x00B7)) || Le('*'))
        v *= Potencia();
      else if (Le('/'))
        v /= Potencia();
      else
        return v;
    }
  }
  double Potencia() {
    double v = Unario();
    if (Le(QChar(0x00B2))) v *= v;
    if (Le('^')) v = std::pow(v, Unario());
    return v;
  }
  double Unario() {
    if (Le('-') || Le(QChar(0x2212))) return -Unario();
    return Primario();
  }
  double Primario() {
    if (LePalavra(QStringLiteral("tg("))) {
      const double graus = Soma();
      if (!Le(')')) falhou_ = true;
      return std::tan(graus * std::numbers::pi / 180);
    }
    if (LePalavra(QStringLiteral("min("))) {
      const double x = Soma();
      if (!Le(';')) falhou_ = true;
      const double y = Soma();
      if (!Le(')')) falhou_ = true;
      return std::min(x, y);
    }
    if (Le('(')) {
      const double v = Soma();
      if (!Le(')')) falhou_ = true;
      return v;
    }
    Brancos();
    const qsizetype inicio = i_;
    while (i_ < s_.size() && (s_[i_].isDigit() || s_[i_] == sep_)) ++i_;
    bool ok = false;
    const double v = s_.mid(inicio, i_ - inicio).replace(sep_, QLatin1Char('.')).toDouble(&ok);
    if (!ok) falhou_ = true;
    return v;
  }

  QString s_;
  QChar sep_;
  qsizetype i_ = 0;
  bool falhou_ = false;
};

// The number a piece of a line starts with, and the unit of its last digit.
std::optional<std::pair<double, double>> NumeroInicial(const QString& texto, QChar separador) {
  const QRegularExpression numero(QStringLiteral("^\\s*(-?\\d+)(?:") + QRegularExpression::escape(separador) +
                                  QStringLiteral("(\\d+))?"));
  const QRegularExpressionMatch m = numero.match(texto);
  if (!m.hasMatch()) return std::nullopt;
  const QString decimais = m.captured(2);
  const double valor =
      (m.captured(1) + QLatin1Char('.') + (decimais.isEmpty() ? QStringLiteral("0") : decimais)).toDouble();
  return std::pair{valor, std::pow(10.0, -decimais.size())};
}

// Whether a piece holds nothing but arithmetic (no symbol, no word).
bool SoNumeros(const QString& texto) {
  QString resto = texto;
  resto.remove(QStringLiteral("tg(")).remove(QStringLiteral("min("));
  for (const QChar c : resto)
    if (!c.isDigit() && !QStringLiteral(" ,.+-*/^();").contains(c) && !QString::fromUtf8("−·²°").contains(c))
      return false;
  return resto.contains(QRegularExpression(QStringLiteral("\\d")));
}

}  // namespace

class ContasDoRelatorio : public QObject {
  Q_OBJECT
 private slots:
  void cadaIgualConfere();
};

void ContasDoRelatorio::cadaIgualConfere() {
  QTemporaryDir pasta;
  QVERIFY(pasta.isValid());
  std::mt19937 sorte(24);
  int memorias = 0;
  for (int n = 0; memorias < 50 && n < 400; ++n) {
    const QString arquivo = pasta.filePath(QStringLiteral("m%1.sld").arg(n));
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(ProjetoGerado(sorte));
    f.close();
    const char separador = memorias % 2 == 0 ? ',' : '.';
    const CalculoSld calculo = CalculaArquivoSld(arquivo.toStdString(), separador);
    if (!calculo.concluido) continue;
    ++memorias;
    QTextDocument documento;
    ComporRelatorio(calculo.projeto, documento, separador);
    QStringList conferidas;
    for (const QString& linha : documento.toPlainText().split(QLatin1Char('\n'))) {
      const QStringList partes = linha.split(QStringLiteral(" = "));
      for (qsizetype k = 1; k + 1 < partes.size(); ++k) {
        if (!SoNumeros(partes[k])) continue;
        const std::optional<double> conta = Conta(partes[k], QLatin1Char(separador)).Valor();
        const auto escrito = NumeroInicial(partes[k + 1], QLatin1Char(separador));
        QVERIFY2(conta && escrito, qPrintable(QStringLiteral("projeto %1: %2").arg(n).arg(linha)));
        QVERIFY2(
            std::fabs(*conta - escrito->first) <= escrito->second * (1 + 1e-9),
            qPrintable(QStringLiteral("projeto %1: %2 dá %3").arg(n).arg(linha).arg(*conta, 0, 'g', 12)));
        conferidas << partes[0];
      }
    }
    // Vk, q and S2 are worked on every memo, and the zone widths, the
    // gable's area and force; on a long shed the friction's every line.
    std::vector<const char*> nomes = {"Vk", "q", "S2", "b1", "a1", "a2", "A oitão", "F oitões"};
    if (documento.toPlainText().contains(QStringLiteral("Atrito total")))
      for (const char* nome : {"Atrito na cobertura", "Atrito nas paredes", "Atrito total", "Total"})
        nomes.push_back(nome);
    for (const char* nome : nomes)
      QVERIFY2(conferidas.contains(QString::fromUtf8(nome)),
               qPrintable(QStringLiteral("projeto %1: %2").arg(n).arg(QString::fromUtf8(nome))));
  }
  QCOMPARE(memorias, 50);
}

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  ContasDoRelatorio t;
  return QTest::qExec(&t, argc, argv);
}

#include "contas_do_relatorio_test.moc"
