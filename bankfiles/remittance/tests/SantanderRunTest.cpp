// Whole Santander runs on the demo server: the ".TXT" file and its closing message.
#include <filesystem>
#include <string>
#include <vector>

#include "bankfiles/remittance/GeraPagamentoEletronicoSantander.h"
#include "bankfiles/remittance/tests/AmbienteRemessa.h"
#include "platform/core/Errors.h"

namespace {

class SantanderRun : public AmbienteRemessa {
protected:
    // The demo run with a service type on each item and only modalities the bank takes.
    void Prepara() {
        Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = 20 WHERE SEQUENCIAL_MODALIDADE IN (1015, 1016, 1017)");
        Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = 22 WHERE SEQUENCIAL_MODALIDADE = 1018");
        Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '03' WHERE SEQUENCIAL_MODALIDADE = 1016");
    }
    std::string Situacao() { return AmbienteRemessa::Situacao(kRunSantander); }
};

TEST_F(SantanderRun, WritesTheGoldenFileWithItsOwnExtensionAndMessage) {
    Prepara();
    ASSERT_TRUE(Abre(kRunSantander));
    pessoa.ExpectMessage("Arquivo " + Pasta() + "PG171200.TXT gerado!");
    GeraPagamentoEletronicoSantander(*janela, *senha);

    const auto arquivos = Arquivos();
    ASSERT_EQ(arquivos.size(), 1u);
    ConfereGolden(arquivos[0], "santander.txt");
    for (const auto& linha : Linhas(arquivos[0])) EXPECT_EQ(core::text::Length(linha), 240u) << linha;
    EXPECT_EQ(ErroRemessa, 0);
    EXPECT_EQ(Situacao(), "E");
    // file header, 4 lots of header and trailer, file trailer; A B, A B, J J-52, N B
    EXPECT_DOUBLE_EQ(senha->QtdeRegistrosControle, 10);
    EXPECT_DOUBLE_EQ(senha->QtdeRegistros, 18);
    EXPECT_DOUBLE_EQ(QtdeDetalhes, 8);
    EXPECT_DOUBLE_EQ(senha->ValorGerado, senha->ValorTotalRemessa);
}

TEST_F(SantanderRun, ModalityTheBankDoesNotTakeCancelsTheRun) {
    Prepara();
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '41' WHERE SEQUENCIAL_MODALIDADE = 1016");
    ASSERT_TRUE(Abre(kRunSantander));
    pessoa.ExpectMessage("Envio do arquivo cancelado !");
    EXPECT_THROW(GeraPagamentoEletronicoSantander(*janela, *senha), core::Abort);
    EXPECT_TRUE(Arquivos().empty());
    EXPECT_EQ(Valor("SELECT OBSERVACAO FROM ORVEX_FIN.LOG_REMESSA_PAGFOR").AsString(),
              "Modalidade de pagamento 41 não é aceita pelo Santander!");
    EXPECT_EQ(Situacao(), "A");
}

}  // namespace
