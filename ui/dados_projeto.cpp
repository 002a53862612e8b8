#include "ui/dados_projeto.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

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

  obra_ = Caixa("obra");
  cliente_ = Caixa("cliente");
  local_ = Caixa("local");
  responsavel_ = Caixa("responsavel");
  registro_ = Caixa("registro");
  art_ = Caixa("art");
  data_ = Caixa("data");
  data_->setPlaceholderText(QStringLiteral("dd/mm/aaaa (vazia: o dia da impressão)"));
  revisao_ = Caixa("revisao");
  observacoes_ = new QPlainTextEdit(this);
  observacoes_->setObjectName(QStringLiteral("observacoes"));
  observacoes_->setTabChangesFocus(true);
  observacoes_->setFixedHeight(70);

  campos->addRow(QStringLiteral("&Obra:"), obra_);
  campos->addRow(QStringLiteral("&Cliente:"), cliente_);
  campos->addRow(QStringLiteral("&Local:"), local_);
  campos->addRow(QStringLiteral("&Responsável técnico:"), responsavel_);
  campos->addRow(QStringLiteral("Re&gistro profissional (CREA/CAU):"), registro_);
  campos->addRow(QStringLiteral("&ART:"), art_);
  campos->addRow(QStringLiteral("&Data:"), data_);
  campos->addRow(QStringLiteral("Re&visão:"), revisao_);
  campos->addRow(QStringLiteral("Ob&servações:"), observacoes_);

  obra_->setText(Q(destino.obra));
  cliente_->setText(Q(destino.cliente));
  local_->setText(Q(destino.local));
  responsavel_->setText(Q(destino.responsavel));
  registro_->setText(Q(destino.registro));
  art_->setText(Q(destino.art));
  data_->setText(Q(destino.data));
  revisao_->setText(Q(destino.revisao));
  observacoes_->setPlainText(Q(destino.observacoes));

  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  botoes->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK"));
  botoes->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancelar"));
  botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
  connect(botoes, &QDialogButtonBox::accepted, this, &TDadosProjeto::OkClick);
  connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
  coluna->addWidget(botoes);
  resize(460, sizeHint().height());
}

QLineEdit* TDadosProjeto::Caixa(const char* nome) {
  auto* caixa = new QLineEdit(this);
  caixa->setObjectName(QString::fromLatin1(nome));
  return caixa;
}

Identificacao TDadosProjeto::Campos() const {
  Identificacao id;
  id.obra = S(obra_->text());
  id.cliente = S(cliente_->text());
  id.local = S(local_->text());
  id.responsavel = S(responsavel_->text());
  id.registro = S(registro_->text());
  id.art = S(art_->text());
  id.data = S(data_->text());
  id.revisao = S(revisao_->text());
  id.observacoes = S(observacoes_->toPlainText());
  return id;
}

void TDadosProjeto::OkClick() {
  destino_ = Campos();
  accept();
}

}  // namespace sopralis
