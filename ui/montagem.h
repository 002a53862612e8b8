#pragma once

// Small builders for the pages. Each page is a frame inside a scroll area:
// the frame's layout places the controls, and where the window is smaller
// than the frame needs, the page scrolls. The builders without a position
// make a control for a layout; those with one place it at its pixel
// position inside its parent, for the few rows of text whose boxes stand in
// the gaps of the text.

#include <QColor>
#include <QSize>
#include <QString>

#include "engine/campos.h"

class QBoxLayout;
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

// The framing group of a page, with its caption, inside a scroll area that
// fills the page; the frame takes the page's size, and scrolls when the page
// is smaller than the frame's layout needs. The frame is named QuadroPagina.
QGroupBox* QuadroDaPagina(QWidget* pagina, const QString& titulo);
// "Voltar" (or nothing) and "Continuar" (or nothing) at the right of a row
// at the bottom of `coluna`; the row is returned, for what stands on its left.
QBoxLayout* LinhaDosBotoes(QBoxLayout* coluna, QPushButton* voltar, QPushButton* continuar);

QGroupBox* Grupo(QWidget* pai, const QString& titulo, const char* nome = nullptr);
// Lays out a picture's group: the picture, and its "Copiar" below on the
// left. Returns the group.
QGroupBox* ComFiguraECopiar(QGroupBox* grupo, QWidget* figura, QPushButton* copiar);
QLabel* Rotulo(QWidget* pai, const QString& texto, int pontos = 8);
QLineEdit* Caixa(QWidget* pai, const char* nome, int largura, const QString& texto = {});
QLineEdit* CaixaDoCampo(QWidget* pai, Campo campo, int largura, const QString& texto = {});
QLineEdit* CaixaResultado(QWidget* pai, const char* nome, int largura, CorCaixa cor = CorCaixa::Botao,
                          const QString& texto = {});
QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto, QSize tamanho = QSize(75, 25));
QRadioButton* Opcao(QWidget* pai, const char* nome, const QString& texto);
QLabel* RotuloRolavel(QWidget* pai, const char* nome, int altura);
QPushButton* BotaoVoltar(QWidget* pai, const char* nome);
QPushButton* BotaoContinuar(QWidget* pai, const char* nome);
QPushButton* BotaoCopiar(QWidget* pai, const char* nome);

// At a pixel position inside the parent.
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
