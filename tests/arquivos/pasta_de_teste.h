#pragma once

// A fresh folder in the system's temporary folder for each test of the
// files layer, and the helpers that look into it.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "arquivos/caminho_utf8.h"
#include "arquivos/erro_arquivo.h"
#include "arquivos/leitura_limitada.h"

namespace sopralis::teste {

namespace fs = std::filesystem;

class GravaArquivoAtomicoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = fs::temp_directory_path() /
             ("sld_atomico_" + std::to_string(std::random_device()()) + "_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
  }
  // Read-only files, which Windows does not let go, are made writable first.
  void TearDown() override {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(pasta_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      std::error_code ignorado;
      fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add | fs::perm_options::nofollow,
                      ignorado);
    }
    fs::remove_all(pasta_, ec);
  }

  static std::string Conteudo(const fs::path& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  static void Escreve(const fs::path& caminho, const std::string& conteudo) {
    std::ofstream(caminho, std::ios::binary) << conteudo;
  }
  std::set<std::string> Nomes() const {
    std::set<std::string> nomes;
    for (const auto& entrada : fs::directory_iterator(pasta_))
      nomes.insert(Utf8DeCaminho(entrada.path().filename()));
    return nomes;
  }

  fs::path pasta_;
};

class LeArquivoLimitadoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = fs::temp_directory_path() /
             ("leitura_limitada_" + std::to_string(std::random_device()()) + "_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
  }
  void TearDown() override { fs::remove_all(pasta_); }

  // The reason given for refusing `caminho`, read on a thread of its own so
  // that a read that would block fails the test instead of hanging it.
  static std::string Recusa(const fs::path& caminho, std::size_t limite) {
    auto promessa = std::make_shared<std::promise<std::string>>();
    std::future<std::string> resposta = promessa->get_future();
    std::thread([promessa, caminho, limite] {
      try {
        LeArquivoLimitado(Utf8DeCaminho(caminho), limite);
        promessa->set_value("(lido)");
      } catch (const ErroArquivo& erro) {
        promessa->set_value(erro.Explicacao());
      }
    }).detach();
    // Generous: under Wine on a busy machine a plain read can take seconds.
    if (resposta.wait_for(std::chrono::seconds(30)) != std::future_status::ready) return "(bloqueado)";
    return resposta.get();
  }

  fs::path pasta_;
};

}  // namespace sopralis::teste
