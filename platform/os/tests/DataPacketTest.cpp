// Packets cut out of what a serial line sends, however the bytes are split up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/os/DataPacket.h"

namespace {

struct CasoPacote {
    const char* nome;
    std::string inicio, fim;
    std::vector<std::string> pedacos;
    std::vector<std::string> pacotes;
};
class Pacotes : public ::testing::TestWithParam<CasoPacote> {};

TEST_P(Pacotes, ComeOutWholeAndInOrder) {
    const CasoPacote& c = GetParam();
    os::DataPacket p;
    p.SetStartString(c.inicio);
    p.SetStopString(c.fim);
    std::vector<std::string> vistos;
    p.OnPacket = [&](os::DataPacket& quem, const std::string& texto) {
        EXPECT_EQ(&quem, &p);
        vistos.push_back(texto);
    };
    for (const std::string& s : c.pedacos) p.Feed(s);
    EXPECT_EQ(vistos, c.pacotes);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Pacotes,
    ::testing::Values(
        CasoPacote{"UmaLinha", "", "\r\n", {"34191790010104351004791020150008291070026000\r\n"},
                   {"34191790010104351004791020150008291070026000"}},
        CasoPacote{"EmPedacos", "", "\r\n", {"8262", "0000001", "\r", "\n"}, {"82620000001"}},
        CasoPacote{"DuasDeUmaVez", "", "\r\n", {" 123 \r\n456\r\n78"}, {" 123 ", "456"}},
        CasoPacote{"SemFimNadaSai", "", "\r\n", {"123\n", "456\r"}, {}},
        CasoPacote{"LinhaVazia", "", "\r\n", {"\r\n"}, {""}},
        CasoPacote{"RuidoAntesDoInicio", "\x02", "\x03", {"lixo\x02", "AB", "C\x03resto\x02" "D\x03"}, {"ABC", "D"}},
        CasoPacote{"InicioEmPedacos", "<<", ">>", {"xx<", "<1>", ">"}, {"1"}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(Pacote, ResetDropsTheUnfinishedPacket) {
    os::DataPacket p;
    std::vector<std::string> vistos;
    p.OnPacket = [&](os::DataPacket&, const std::string& t) { vistos.push_back(t); };
    p.Feed("meio");
    p.Reset();
    p.Feed("novo\r\n");
    EXPECT_EQ(vistos, std::vector<std::string>{"novo"});
}

}  // namespace
