// The read-only demo login looks at a payable title and at an order's settlements: the windows
// open, nothing is written, and the buttons that would write are disabled.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "modules/tests/DadosHost.h"

namespace {

namespace fs = std::filesystem;

class ConsultaHost : public DadosHost<ConsultaHost> {
public:
    static constexpr const char* kRascunho = "orvex_consulta_host_";

protected:
    host::testing::HostRun Roda(const std::vector<std::string>& entrada, const char* script) {
        std::vector<std::string> args{"run", dados_, "cattlebill"};
        args.insert(args.end(), entrada.begin(), entrada.end());
        for (const char* a : {"--user", "CONSULTA", "--password", "consulta", "--script"}) args.emplace_back(a);
        args.push_back((fs::path(ORVEX_SCRIPTS_DIR) / script).string());
        return Host(args, raiz_);
    }
    std::string Sql(const std::string& consulta) { return Host({"sql", dados_, consulta}, raiz_).out; }
};

// The outline line of a speed button, as the host prints it.
std::string LinhaDoBotao(const std::string& saida, const std::string& botao) {
    std::istringstream in(saida);
    const std::string marca = "TSpeedButton " + botao + " ";
    for (std::string linha; std::getline(in, linha);)
        if (linha.find(marca) != std::string::npos) return linha;
    return "";
}

bool Desabilitado(const std::string& linha) { return linha.find("(disabled)") != std::string::npos; }

TEST_F(ConsultaHost, OpensAPayableTitleToViewWithoutWritingIt) {
    const std::string antes = Sql("SELECT * FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2911");
    const std::string modalidades = Sql("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR_MODALIDADE");
    auto r = Roda({"--window", "TF_Titulo_Pagar"}, "ConsultaTitulo3001.script");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_EQ(r.out.find("insufficient privileges"), std::string::npos) << r.out;
    for (const char* botao : {"B_Grava", "B_Novo"}) {
        const std::string linha = LinhaDoBotao(r.out, botao);
        ASSERT_FALSE(linha.empty()) << botao << "\n" << r.out;
        EXPECT_TRUE(Desabilitado(linha)) << linha;
    }
    EXPECT_FALSE(Desabilitado(LinhaDoBotao(r.out, "B_Sair")));
    EXPECT_EQ(Sql("SELECT * FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2911"), antes);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR_MODALIDADE"), modalidades);
}

TEST_F(ConsultaHost, SettlementsOfAnOrderOpenWithTheirWriteButtonsDisabled) {
    auto r = Roda({"Ex_F_Faturamento", "--modal"}, "ConsultaAcertos2404.script");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    const auto detalhe = r.out.find("[F_FaturamentoDetalhe: TF_FaturamentoDetalhe]");
    ASSERT_NE(detalhe, std::string::npos) << r.out;
    const std::string janela = r.out.substr(detalhe);
    struct Caso {
        const char* botao;
        bool habilitado;
    };
    // Novo, Altera and Exclui Acerto and Encerrar write; Detalhes and Sair only look.
    for (const Caso& c : {Caso{"SpeedButton4", false}, Caso{"SpeedButton5", false}, Caso{"SpeedButton6", false},
                          Caso{"B_Encerrar", false}, Caso{"B_Grava", true}, Caso{"B_Sair", true}}) {
        const std::string linha = LinhaDoBotao(janela, c.botao);
        ASSERT_FALSE(linha.empty()) << c.botao << "\n" << janela;
        EXPECT_EQ(!Desabilitado(linha), c.habilitado) << linha;
    }
}

}  // namespace
