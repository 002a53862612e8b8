#pragma once

// Small builders for the pages' fixed layouts: every control is placed at
// its pixel position inside its parent, as the wizard's pages are drawn for
// a window of fixed size.

#include <QColor>
#include <QString>

#include "engine/campos.h"

class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace sopralis {

// Font of the captions and labels inside the pages.
QFont FontePagina(int pontos = 8, bool negrito = false);

// The application's own face, set in full (family, size, weight), for the
// few controls that show it inside the pages: set in part, a control takes
// the rest from its group's bold page face.
QFont FonteAplicacao(int pontos = -1);

// Background of a box: the window colour (typable), the button face
// (read-only results) or the menu colour (the Cpi page).
enum class CorCaixa { Janela, Botao, Menu };
void PintaCaixa(QLineEdit* caixa, CorCaixa cor);

QGroupBox* Grupo(QWidget* pai, const QString& titulo, int x, int y, int largura, int altura,
                 const char* nome = nullptr);
QLabel* Rotulo(QWidget* pai, const QString& texto, int x, int y, int pontos = 8);
QLineEdit* Caixa(QWidget* pai, const char* nome, int x, int y, int largura, const QString& texto = {});
// The input box of a field of the project, named and explained as the
// table of inputs has it.
QLineEdit* CaixaDoCampo(QWidget* pai, Campo campo, int x, int y, int largura, const QString& texto = {});
QLineEdit* CaixaResultado(QWidget* pai, const char* nome, int x, int y, int largura,
                          CorCaixa cor = CorCaixa::Botao, const QString& texto = {});
QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura = 75,
                   int altura = 25);
QRadioButton* Opcao(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura = -1);

// A label of many lines inside a frame of fixed size that scrolls when the
// text is longer, so that no line is lost; showing or hiding the label
// shows or hides its frame.
QLabel* RotuloRolavel(QWidget* pai, const char* nome, int x, int y, int largura, int altura);

// "Voltar" with its glyph on the left, "Continuar" with its glyph on the right;
// Alt+V and Alt+C press them on the page in view.
QPushButton* BotaoVoltar(QWidget* pai, const char* nome, int x, int y);
QPushButton* BotaoContinuar(QWidget* pai, const char* nome, int x, int y);

// "Copiar" under a picture, with its tooltip.
QPushButton* BotaoCopiar(QWidget* pai, const char* nome, int x, int y);

}  // namespace sopralis
