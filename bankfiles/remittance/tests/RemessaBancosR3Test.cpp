// Whole runs of the Citibank, Unibanco, Bradesco PAGFOR and Safra writers on the demo server.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bankfiles/remittance/GeraPagamentoEletronicoBradesco.h"
#include "bankfiles/remittance/GeraPagamentoEletronicoCitiBank.h"
#include "bankfiles/remittance/GeraPagamentoEletronicoReal.h"
#include "bankfiles/remittance/GeraPagamentoEletronicoSafra.h"
#include "bankfiles/remittance/GeraPagamentoEletronicoUnibanco.h"
#include "bankfiles/remittance/tests/AmbienteRemessa.h"
#include "platform/core/Errors.h"

namespace remessa_bancos_r3_test {

using Escritor = std::function<void(TF_Enviar_Pagamento_Banco&, TF_Enviar_Pagamento_Banco_Senha&)>;

struct Banco {
    const char* nome;
    int run;
    Escritor escritor;
    size_t largura;  // 0: PAY 600 and TRL 100
    const char* golden;
};

const Banco kBancos[] = {
    {"citibank", kRunCitibank, GeraPagamentoEletronicoCitiBank, 0, "citibank.rem"},
    {"unibanco", kRunUnibanco, GeraPagamentoEletronicoUnibanco, 320, "unibanco.rem"},
    {"bradesco", kRunBradesco, GeraPagamentoEletronicoBradesco, 500, "bradesco.rem"},
    {"safra", kRunSafra, GeraPagamentoEletronicoSafra, 400, "safra.rem"},
    {"real", kRunReal, GeraPagamentoEletronicoReal, 240, "real.rem"},
};

class BancosRun : public AmbienteRemessa {
protected:
    // The demo runs carry the same modality codes for every bank; these writers read codes of
    // their own (Citibank's three-digit ones, Safra's payment forms) and check the rest.
    void SetUp() override {
        AmbienteRemessa::SetUp();
        const char* ajustes[] = {
            "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '083' WHERE SEQUENCIAL_MODALIDADE = 1012",
            "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '071' WHERE SEQUENCIAL_MODALIDADE = 1013",
            "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '081' WHERE SEQUENCIAL_MODALIDADE = 1014",
            "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = 'CC' WHERE SEQUENCIAL_MODALIDADE = 1005",
            "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = 'DOC' WHERE SEQUENCIAL_MODALIDADE = 1006",
            "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = 'COB' WHERE SEQUENCIAL_MODALIDADE = 1007",
            "UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = 409 WHERE SEQUENCIAL_MODALIDADE = 1031",
            "UPDATE ORVEX_FIN.TITULO_PAGAR SET NUMERO_TITULO = '1019-1' WHERE SEQUENCIAL_TITULO_PAGAR = 1019",
        };
        for (const char* sql : ajustes) Sql(sql);
    }
};

TEST_F(BancosRun, EachBankWritesItsGoldenFileAndMarksTheRunSent) {
    // every demo run pays on 17/12, so each file takes the next number of that date
    int numero = 0;
    for (const auto& b : kBancos) {
        SCOPED_TRACE(b.nome);
        for (const auto& a : Arquivos()) std::filesystem::remove(a);
        ASSERT_TRUE(Abre(b.run));
        const std::string nome = "PG17120" + std::to_string(numero++);
        pessoa.ExpectMessage("Arquivo " + Pasta() + nome + ".REM gerado !");
        b.escritor(*janela, *senha);
        EXPECT_TRUE(Log().empty());
        const auto arquivos = Arquivos();
        ASSERT_EQ(arquivos.size(), 1u);
        ConfereGolden(arquivos[0], b.golden);
        for (const auto& linha : Linhas(arquivos[0])) {
            const size_t largura = b.largura ? b.largura : (linha.rfind("TRL", 0) == 0 ? 100 : 600);
            EXPECT_EQ(core::text::Length(linha), largura) << linha;
        }
        EXPECT_EQ(ErroRemessa, 0);
        EXPECT_EQ(Situacao(b.run), "E");
        EXPECT_EQ(Valor("SELECT NOME_ARQUIVO FROM ORVEX_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " +
                        std::to_string(b.run))
                      .AsString(),
                  nome);
        EXPECT_EQ(senha->ValorGerado, senha->ValorTotalRemessa);
    }
}

TEST_F(BancosRun, CountersAsTheValidationReadsThem) {
    // Unibanco: header and trailer are the control records, QtdeDetalhes the lines
    ASSERT_TRUE(Abre(kRunUnibanco));
    pessoa.ExpectMessageContaining(" gerado !");
    GeraPagamentoEletronicoUnibanco(*janela, *senha);
    EXPECT_DOUBLE_EQ(senha->QtdeRegistros, 3);
    EXPECT_DOUBLE_EQ(senha->QtdeRegistrosControle, 2);
    EXPECT_DOUBLE_EQ(QtdeDetalhes, 5);
    // Citibank: PAY records, the TRL, and both in QtdeDetalhes
    ASSERT_TRUE(Abre(kRunCitibank));
    pessoa.ExpectMessageContaining(" gerado !");
    GeraPagamentoEletronicoCitiBank(*janela, *senha);
    EXPECT_DOUBLE_EQ(senha->QtdeRegistros, 3);
    EXPECT_DOUBLE_EQ(senha->QtdeRegistrosControle, 1);
    EXPECT_DOUBLE_EQ(QtdeDetalhes, 4);
}

TEST_F(BancosRun, RealCountsItsLotsAndSegments) {
    ASSERT_TRUE(Abre(kRunReal));
    pessoa.ExpectMessageContaining(" gerado !");
    GeraPagamentoEletronicoReal(*janela, *senha);
    // file header and trailer, four lots of header and trailer; A+B, A+B, J, N
    EXPECT_DOUBLE_EQ(senha->QtdeRegistrosControle, 10);
    EXPECT_DOUBLE_EQ(QtdeDetalhes, 6);
    EXPECT_DOUBLE_EQ(senha->QtdeRegistros, 16);
}

TEST_F(BancosRun, RealRunWithoutItemsIsRejectedAndNothingIsMarked) {
    Sql("DELETE FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " + std::to_string(kRunReal));
    ASSERT_TRUE(Abre(kRunReal));
    pessoa.ExpectMessageContaining("Problemas com o Header do arquivo");
    GeraPagamentoEletronicoReal(*janela, *senha);
    EXPECT_TRUE(Arquivos().empty());  // the refused file is removed
    const auto linhas = pessoa.arquivoVisto;
    ASSERT_EQ(linhas.size(), 1u);  // the file trailer alone
    EXPECT_EQ(linhas[0].substr(0, 8), "35699999");
    EXPECT_EQ(ErroRemessa, 1);
    EXPECT_EQ(Situacao(kRunReal), "A");
}

TEST_F(BancosRun, ARunWithoutItemsWritesNothing) {
    for (const auto& b : kBancos) {
        if (b.run == kRunReal) continue;  // a CNAB 240 run writes its file all the same
        SCOPED_TRACE(b.nome);
        Sql("DELETE FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " + std::to_string(b.run));
        ASSERT_TRUE(Abre(b.run));
        b.escritor(*janela, *senha);
        EXPECT_TRUE(Arquivos().empty());
        EXPECT_EQ(Situacao(b.run), "A");
    }
}

TEST_F(BancosRun, UnibancoZeroGrossRevenueIsAnInconsistency) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '05', VALOR_RECEITA_BRUTA_ACUMULADA = 0 "
        "WHERE SEQUENCIAL_MODALIDADE = 1030");
    ASSERT_TRUE(Abre(kRunUnibanco));
    pessoa.ExpectMessage("Envio do arquivo cancelado !");
    EXPECT_THROW(GeraPagamentoEletronicoUnibanco(*janela, *senha), core::Abort);
    EXPECT_EQ(relatoriosMostrados, 1);
    EXPECT_EQ(Log(), std::vector<std::string>{
                         "É necessário informar a \"Receita Bruta Acumulada\" (diferente de zero) na modalidade de pagamento!"});
    EXPECT_TRUE(Arquivos().empty());
    EXPECT_EQ(Situacao(kRunUnibanco), "A");
}

TEST_F(BancosRun, CitibankChequeWithoutBranchCancelsTheRun) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '073' WHERE SEQUENCIAL_MODALIDADE = 1012");
    Sql("UPDATE ORVEX_MAT.FORNECEDOR SET CODIGO_FILIAL = NULL");
    ASSERT_TRUE(Abre(kRunCitibank));
    pessoa.ExpectMessage("Envio do arquivo cancelado !");
    EXPECT_THROW(GeraPagamentoEletronicoCitiBank(*janela, *senha), core::Abort);
    EXPECT_EQ(Log(), std::vector<std::string>{"Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!"});
    EXPECT_TRUE(Arquivos().empty());
}

}  // namespace
