// The table of the identification fields, which the dialog, the .sld file,
// the JSON object and the memo all walk: every member of Identificacao in it
// once, keys fit for a key line, one access key per label with none shared,
// and Vazia seeing every field.

#include "engine/identificacao.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <set>
#include <string>

namespace sopralis {
namespace {

TEST(CamposIdentificacao, EveryMemberOnceUnderAKeyOfItsOwn) {
  // A member added to the struct without a row would be neither saved nor
  // shown.
  EXPECT_EQ(sizeof(Identificacao), CamposIdentificacao.size() * sizeof(std::string));
  std::set<std::string> chaves;
  for (std::size_t i = 0; i < CamposIdentificacao.size(); ++i) {
    const CampoIdentificacao& c = CamposIdentificacao[i];
    SCOPED_TRACE(c.chave);
    EXPECT_TRUE(chaves.insert(c.chave).second) << "key given twice";
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_NE(c.campo, CamposIdentificacao[j].campo) << "member given twice";
    // The file's reader matches keys exactly, and only names of letters.
    const std::string chave = c.chave;
    ASSERT_FALSE(chave.empty());
    for (char letra : chave) EXPECT_TRUE(letra >= 'a' && letra <= 'z') << chave;
  }
}

TEST(CamposIdentificacao, LabelsHaveOneAccessKeyEachNoneShared) {
  std::set<char> atalhos;
  for (const CampoIdentificacao& c : CamposIdentificacao) {
    const std::string rotulo = c.rotulo;
    SCOPED_TRACE(rotulo);
    const std::size_t e = rotulo.find('&');
    ASSERT_NE(e, std::string::npos);
    EXPECT_EQ(rotulo.find('&', e + 1), std::string::npos);
    ASSERT_LT(e + 1, rotulo.size());
    const unsigned char letra = static_cast<unsigned char>(rotulo[e + 1]);
    ASSERT_TRUE(std::isalpha(letra));
    EXPECT_TRUE(atalhos.insert(static_cast<char>(std::tolower(letra))).second) << "access key shared";
  }
}

TEST(CamposIdentificacao, AnyFilledFieldMakesItNotEmpty) {
  EXPECT_TRUE(Identificacao{}.Vazia());
  for (const CampoIdentificacao& c : CamposIdentificacao) {
    SCOPED_TRACE(c.chave);
    Identificacao id;
    id.*c.campo = " ";
    EXPECT_FALSE(id.Vazia());
  }
}

}  // namespace
}  // namespace sopralis
