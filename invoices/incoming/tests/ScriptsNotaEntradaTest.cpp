// The acceptance script of the incoming-invoice list, run in the test process on the list as
// the host opens it: the same file orvex-host run --script reads.
#include "invoices/incoming/NotaEntrada.h"
#include "invoices/incoming/tests/AmbienteNFe.h"
#include "platform/ui/Script.h"
#include "platform/ui/testing/ScriptFile.h"

namespace {

class ScriptsNotaEntrada : public AmbienteLista {
protected:
    std::string Roda(const std::string& arquivo) {
        return ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, arquivo, [&](ui::ScriptInteraction& s) {
            F_NotaEntrada = ui::Create<TF_NotaEntrada>(&ModuleApplication());
            F_NotaEntrada->Show();
            s.Shown(*F_NotaEntrada);
        });
    }
};

TEST_F(ScriptsNotaEntrada, KindsOfInvoicesAndASettlementInvoiceCancelled) {
    // Company 1's cattle parameters carry an ICMS group: the list opens without a warning.
    EXPECT_EQ(Roda("CaminhoPrincipal.script"), "message: Confirm: Gerar uma nova nota para reimpressão? -> No\n");
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4102").AsString(), "C");
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101").AsString(), "F");
}

TEST_F(ScriptsNotaEntrada, ANewServiceInvoiceWithTwoItemsAndADueDate) {
    EXPECT_EQ(Roda("NovaNotaServico.script"), "");
    const std::string nota = "(SELECT SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 88200)";
    EXPECT_EQ(Valor("SELECT VALOR_TOTAL FROM ORVEX_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 88200").AsFloat(), 400);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_PEC.ITEM_DESCRICAO_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = " + nota).AsFloat(),
              2);
    EXPECT_EQ(Valor("SELECT SUM(IMPOSTO_CREDITADO) FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE CODIGO_TIPO_IMPOSTO = 1"
                    " AND SEQUENCIAL_NOTA_ENTRADA = " + nota)
                  .AsFloat(),
              48);
    EXPECT_EQ(Valor("SELECT SUM(VALOR) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = " + nota).AsFloat(), 400);
    // The codes picked in the first item's lookups.
    EXPECT_EQ(Valor("SELECT CODIGO_CLASSIFICACAO_FISCAL || '/' || SITUACAO_TRIBUTARIA_IPI FROM ORVEX_PEC.ITEM_DESCRICAO_NOTA"
                    " WHERE DESCRICAO = 'Troca de óleo do motor' AND SEQUENCIAL_NOTA_ENTRADA = " + nota)
                  .AsString(),
              "4102/3");
}

TEST_F(ScriptsNotaEntrada, ASpeciesItemAddedToASettlementInvoice) {
    EXPECT_EQ(Roda("NovoItemBovino.script"), "");
    auto rs = Sql("SELECT QUANTIDADE, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, CST_PIS, CODIGO_BASE_CREDITO_PISCOFINS"
                  "  FROM ORVEX_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = 4102 AND ID_ITEM_ESPECIE_NOTA > 4199");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].AsFloat(), 12);
    EXPECT_EQ(rs.rows[0][1].AsFloat(), 24000);
    EXPECT_EQ(rs.rows[0][2].AsString(), "CB");
    EXPECT_EQ(rs.rows[0][3].AsFloat(), 70);
    EXPECT_EQ(rs.rows[0][4].AsFloat(), 2);
    EXPECT_EQ(Valor("SELECT TOTAL_PRODUTOS FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4102").AsFloat(),
              80400 + 24000);
}

TEST_F(ScriptsNotaEntrada, PrintingTheAutomaticInvoiceWritesItsNFeRecordFile) {
    const std::string impressao =
        "message: Information: Arquivo NFe_2000000-2000000_FATURISTA_17122026140509.txt gerado com sucesso! Salvo em: " +
        pasta.string() + " -> Ok\nmessage: Error: Não foi possível executar a impressão da(s) nota(s)! -> Ok\n";
    EXPECT_EQ(Roda("ImprimeAutomatica.script"), impressao + impressao);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4102").AsInteger(), 1);
    std::string nome;
    EXPECT_NE(Arquivo(&nome).find("B|50|000004102|"), std::string::npos);
    EXPECT_EQ(nome, "NFe_2000000-2000000_FATURISTA_17122026140509.txt");
}

}  // namespace
