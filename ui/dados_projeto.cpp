#include "ui/dados_projeto.h"

#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstddef>
#include <string>

namespace sopralis {

namespace {

QString Q(const std::string& texto) { return QString::fromStdString(texto); }
std::string S(const QString& texto) { return texto.toStdString(); }

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

// The lowest date of the field stands for "no date": the footer then takes
// the day of printing.
const QDate kSemData(1900, 1, 1);

}  // namespace

TDadosProjeto::TDadosProjeto(Identificacao& destino, QWidget* pai) : QDialog(pai), destino_(destino) {
  setObjectName(QStringLiteral("DadosProjeto"));
  setWindowTitle(QStringLiteral("Dados do projeto"));
  auto* coluna = new QVBoxLayout(this);
  auto* campos = new QFormLayout;
  coluna->addLayout(campos);

  for (std::size_t i = 0; i < CamposIdentificacao.size(); ++i) {
    const CampoIdentificacao& campo = CamposIdentificacao[i];
    const QString valor = Q(destino.*campo.campo);
    QWidget* caixa;
    if (campo.data) {
      caixa = CampoData(valor);
    } else if (campo.variasLinhas) {
      auto* texto = new QPlainTextEdit(this);
      texto->setTabChangesFocus(true);
      texto->setFixedHeight(70);
      texto->setPlaceholderText(QString::fromUtf8(campo.dica));
      texto->setPlainText(valor);
      caixa = texto;
    } else {
      auto* linha = new QLineEdit(this);
      linha->setPlaceholderText(QString::fromUtf8(campo.dica));
      linha->setText(valor);
      caixa = linha;
    }
    QWidget* editavel = campo.data ? data_ : caixa;
    editavel->setObjectName(QString::fromLatin1(campo.chave));
    editavel->setToolTip(QString::fromUtf8(campo.explicacao));
    campos->addRow(QString::fromUtf8(campo.rotulo) + QLatin1Char(':'), caixa);
    if (campo.data) campos->addRow(QString(), avisoData_);
    caixas_[i] = editavel;
  }

  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  botoes->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK"));
  botoes->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancelar"));
  botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
  connect(botoes, &QDialogButtonBox::accepted, this, &TDadosProjeto::OkClick);
  connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
  coluna->addWidget(botoes);
  resize(460, sizeHint().height());
}

// The date field, a button that empties it and, under them, the flag of a
// stored date that is not one.
QWidget* TDadosProjeto::CampoData(const QString& valor) {
  auto* linha = new QWidget(this);
  auto* fila = new QHBoxLayout(linha);
  fila->setContentsMargins(0, 0, 0, 0);
  data_ = new QDateEdit(linha);
  data_->setDisplayFormat(kFormatoData);
  data_->setCalendarPopup(true);
  data_->setMinimumDate(kSemData);
  data_->setSpecialValueText(QStringLiteral("sem data (o dia da impressão)"));
  auto* semData = new QPushButton(QStringLiteral("Sem data"), linha);
  semData->setObjectName(QStringLiteral("semData"));
  semData->setToolTip(QStringLiteral("Deixa a data vazia: o rodapé traz o dia da impressão"));
  semData->setAutoDefault(false);
  fila->addWidget(data_, 1);
  fila->addWidget(semData);
  linha->setFocusProxy(data_);  // the label's access key reaches the date

  avisoData_ = new QLabel(this);
  avisoData_->setObjectName(QStringLiteral("avisoData"));
  avisoData_->setTextFormat(Qt::PlainText);
  avisoData_->setWordWrap(true);
  avisoData_->setForegroundRole(QPalette::Link);

  const QDate lida = QDate::fromString(valor, kFormatoData);
  if (valor.isEmpty()) {
    data_->setDate(kSemData);
  } else if (lida.isValid() && lida > kSemData) {
    data_->setDate(lida);
  } else {
    data_->setDate(kSemData);
    dataGuardada_ = valor;
    guardaData_ = true;
    avisoData_->setText(
        QStringLiteral("A data gravada «%1» não é uma data dd/mm/aaaa: fica como está até que "
                       "outra seja escolhida.")
            .arg(valor));
  }
  avisoData_->setVisible(guardaData_);
  // Choosing a date, or no date, replaces the stored text.
  connect(data_, &QDateEdit::dateChanged, this, [this] {
    guardaData_ = false;
    avisoData_->hide();
  });
  connect(semData, &QPushButton::clicked, this, [this] {
    data_->setDate(kSemData);
    guardaData_ = false;
    avisoData_->hide();
  });
  return linha;
}

QString TDadosProjeto::TextoData() const {
  if (guardaData_) return dataGuardada_;
  return data_->date() == kSemData ? QString() : data_->date().toString(kFormatoData);
}

Identificacao TDadosProjeto::Campos() const {
  Identificacao id;
  for (std::size_t i = 0; i < CamposIdentificacao.size(); ++i) {
    const CampoIdentificacao& campo = CamposIdentificacao[i];
    if (campo.data) {
      id.*campo.campo = S(TextoData());
      continue;
    }
    id.*campo.campo = S(campo.variasLinhas ? static_cast<const QPlainTextEdit*>(caixas_[i])->toPlainText()
                                           : static_cast<const QLineEdit*>(caixas_[i])->text());
  }
  return id;
}

void TDadosProjeto::OkClick() {
  destino_ = Campos();
  accept();
}

}  // namespace sopralis
