#include "ui/dados_projeto.h"

#include <QDialogButtonBox>
#include <QFormLayout>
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
    if (campo.variasLinhas) {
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
    caixa->setObjectName(QString::fromLatin1(campo.chave));
    campos->addRow(QString::fromUtf8(campo.rotulo) + QLatin1Char(':'), caixa);
    caixas_[i] = caixa;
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

Identificacao TDadosProjeto::Campos() const {
  Identificacao id;
  for (std::size_t i = 0; i < CamposIdentificacao.size(); ++i) {
    const CampoIdentificacao& campo = CamposIdentificacao[i];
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
