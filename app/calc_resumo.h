#pragma once

// The readable summary of one computed project, in Portuguese, numbers with
// a point whatever the locale.

#include <QString>
#include <QStringList>

namespace sopralis {

struct Projeto;

// `mensagens`: what the replay showed without stopping ("Erro Dimensional").
QString ResumoProjeto(const Projeto& projeto, const QString& arquivo, const QStringList& mensagens);

}  // namespace sopralis
