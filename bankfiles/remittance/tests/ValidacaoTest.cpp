// Reading a written file back: record length, header, trailer, counts and total.
#include "bankfiles/remittance/tests/AmbienteRemessa.h"

namespace {

std::string Registro(const std::string& inicio, int tamanho) { return Completa_Brancos(inicio, tamanho); }

// A CNAB 240 record of the bank with its type at position 8.
std::string Cnab240(int banco, char tipo, int tamanho = 240) {
    return Registro(Completa_Zeros(std::to_string(banco), 3) + "0000" + std::string(1, tipo), tamanho);
}

class Validacao : public AmbienteRemessa {
protected:
    void Grava(const std::vector<std::string>& linhas) {
        auto arquivo = pasta / "VALIDA.REM";
        ArquivoRemessa.AssignFile(arquivo.string());
        ArquivoRemessa.Rewrite();
        for (const auto& l : linhas) ArquivoRemessa.WriteLn(l);
        ArquivoRemessa.CloseFile();
    }
    void Contadores(double registros, double controle, double detalhes, double gerado = 10, double total = 10) {
        senha->QtdeRegistros = registros;
        senha->QtdeRegistrosControle = controle;
        QtdeDetalhes = detalhes;
        senha->ValorGerado = gerado;
        senha->ValorTotalRemessa = total;
    }
    // Validates and returns the messages shown.
    std::vector<std::string> Valida(const std::vector<std::string>& esperadas) {
        for (const auto& m : esperadas) pessoa.ExpectMessage(m);
        ErroRemessa = 0;
        Valida_Arquivo_Remessa(*senha, janela->Q_Pagamento);
        pessoa.Verify();
        return pessoa.Messages();
    }
    std::vector<std::string> Itau(char ultimo = '9') {
        return {Cnab240(341, '0'), Cnab240(341, '1'), Cnab240(341, '3'), Cnab240(341, '5'), Cnab240(341, ultimo)};
    }
};

const std::string kTrailerItau = "Problemas com o registro Trailler(linha 5)! Tente gerá-lo novamente!";
const std::string kQtde = "A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!";
const std::string kTotal = "O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!";
const std::string kFaltando = "Faltando linhas no arquivo, tente gerá-lo novamente!";

TEST_F(Validacao, VereditosCnab240) {
    ASSERT_TRUE(Abre(kRunItau));
    struct Caso {
        const char* nome;
        std::vector<std::string> linhas;
        double registros, controle, detalhes, gerado, total;
        std::vector<std::string> mensagens;
    };
    auto curta = Itau();
    curta[2] = Cnab240(341, '3', 239);
    auto duasCurtas = curta;
    duasCurtas[3] = Cnab240(341, '5', 241);
    const std::vector<Caso> casos = {
        {"bom", Itau(), 5, 4, 1, 10, 10, {}},
        {"centavos arredondados", Itau(), 5, 4, 1, 10.004, 10, {}},
        {"linha curta", curta, 5, 4, 1, 10, 10,
         {"Arquivo com erro na linha 3 (Tamanho inválido).\rTente gerá-lo novamente!"}},
        {"so a primeira linha errada", duasCurtas, 5, 4, 1, 10, 10.01,
         {"Arquivo com erro na linha 3 (Tamanho inválido).\rTente gerá-lo novamente!", kTotal}},
        {"sem trailer", Itau('5'), 5, 4, 1, 10, 10, {kTrailerItau}},
        {"contagem errada", Itau(), 5, 4, 2, 10, 10, {kQtde}},
        {"total errado", Itau(), 5, 4, 1, 10.01, 10, {kTotal}},
        // The writer's count of records must be the number of lines written.
        {"registros a mais", Itau(), 6, 5, 1, 10, 10, {kFaltando}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Grava(c.linhas);
        Contadores(c.registros, c.controle, c.detalhes, c.gerado, c.total);
        pessoa.Messages();
        auto antes = pessoa.Messages().size();
        Valida(c.mensagens);
        EXPECT_EQ(pessoa.Messages().size() - antes, c.mensagens.size());
        EXPECT_EQ(ErroRemessa, c.mensagens.empty() ? 0 : 1);
    }
}

TEST_F(Validacao, HeaderRuimDaUmaSoMensagem) {
    ASSERT_TRUE(Abre(kRunItau));
    auto linhas = Itau('5');
    linhas[0] = Cnab240(237, '0');
    Grava(linhas);
    Contadores(5, 4, 9, 1, 2);
    auto m = Valida({"Problemas com o Header do arquivo, tente gerá-lo novamente!"});
    EXPECT_EQ(m.size(), 1u);
    EXPECT_EQ(ErroRemessa, 1);

    linhas = Itau();
    linhas[1] = Cnab240(341, '3');
    Grava(linhas);
    Contadores(5, 4, 1);
    Valida({"Problemas com o Header do Lote, tente gerá-lo novamente!"});
}

TEST_F(Validacao, Unibanco320ContaLinhasPeloTrailer) {
    ASSERT_TRUE(Abre(kRunUnibanco));
    auto seq = [](int n) { return Completa_Zeros(std::to_string(n), 6); };
    std::vector<std::string> linhas = {Registro("0", 314) + seq(1)};
    for (int i = 2; i <= 5; ++i) linhas.push_back(Registro("1", 314) + seq(i));
    linhas.push_back(Registro("9", 314) + seq(5));  // says 5, the file has 6
    Grava(linhas);
    Contadores(0, 0, 0);
    Valida({kFaltando});
    EXPECT_EQ(ErroRemessa, 1);
}

TEST_F(Validacao, CitibankContaTrlMaisUm) {
    ASSERT_TRUE(Abre(kRunCitibank));
    std::vector<std::string> linhas = {Registro("PAY1", 600), Registro("PAY2", 600), Registro("PAY3", 600),
                                       Registro("TRL" + Completa_Zeros("3", 15), 100)};
    Grava(linhas);
    Contadores(0, 0, 0);
    Valida({});
    EXPECT_EQ(ErroRemessa, 0);
    linhas.back() = Registro("TRL" + Completa_Zeros("4", 15), 100);
    Grava(linhas);
    Valida({kFaltando});
}

TEST_F(Validacao, OutrosLeiautesPelaLarguraEPeloTotal) {
    ASSERT_TRUE(Abre(kRunSafra));  // bank 422, "CNAB 400": no header, trailer or count check
    Grava({Registro("0", 400), Registro("1", 400), Registro("1", 400)});
    Contadores(99, 0, 7);
    Valida({});
    EXPECT_EQ(ErroRemessa, 0);
    Grava({Registro("0", 400), Registro("1", 399)});
    Contadores(0, 0, 0, 5, 4);
    Valida({"Arquivo com erro na linha 2 (Tamanho inválido).\rTente gerá-lo novamente!", kTotal});
}

TEST_F(Validacao, Bradesco500PelaSequencia) {
    ASSERT_TRUE(Abre(kRunBradesco));
    auto seq = [](int n) { return Completa_Zeros(std::to_string(n), 6); };
    Grava({Registro("0", 494) + seq(1), Registro("1", 494) + seq(2), Registro("9", 494) + seq(3)});
    Contadores(0, 0, 1);
    Valida({});
    EXPECT_EQ(ErroRemessa, 0);
    Contadores(0, 0, 2);
    Valida({kQtde});
}

}  // namespace
