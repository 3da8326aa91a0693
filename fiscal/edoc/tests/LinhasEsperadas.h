#pragma once
// The hand-written TX2 documents the tests compare with, one line per entry.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace edoc_teste {

inline std::vector<std::string> LinhasDoArquivo(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    std::vector<std::string> linhas;
    for (std::string l; std::getline(in, l);) linhas.push_back(l);
    EXPECT_FALSE(linhas.empty()) << caminho;
    return linhas;
}

}  // namespace edoc_teste
