// Closing, reopening and cancelling a manual outgoing invoice from its editor, and the server
// routines behind them: validation into divergences, the fiscal document, the freight spread
// and the cancellation of the document.
#include <string>
#include <vector>

#include "invoices/outgoing/tests/AmbienteDetalheNotaAvulsa.h"
#include "invoices/outgoing/tests/ServidorNotaSaida.h"
#include "platform/core/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Menus.h"

namespace fechamento_nota_avulsa_test {

std::string ItemSql(int id, int nota, double quantidade, double unitario) {
    return "INSERT INTO ORVEX_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO,"
           " QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA) VALUES (" +
           std::to_string(id) + ", " + std::to_string(nota) + ", 'Costela bovina', " + std::to_string(quantidade) + ", " +
           std::to_string(unitario) + ", " + std::to_string(quantidade * unitario) + ", 'UN')";
}

// A receivable title of the invoice: the title and its link.
std::vector<std::string> TituloSql(int id, int nota, double valor) {
    return {"INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR) VALUES (" +
                std::to_string(id) + ", 'T" + std::to_string(id) + "', " + std::to_string(valor) + ")",
            "INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES (" +
                std::to_string(id) + ", " + std::to_string(nota) + ")"};
}

class FechamentoNotaAvulsa : public DetalheNotaAvulsa {
protected:
    void Item(int id, int nota, double quantidade, double unitario) { Sql(ItemSql(id, nota, quantidade, unitario)); }
    void Titulo(int id, int nota, double valor) {
        for (const auto& sql : TituloSql(id, nota, valor)) Sql(sql);
    }
    void ForaDoSistema(int categoria) {
        Sql("UPDATE ORVEX_VEN.CATEGORIA_PEDIDO SET NFE_TRANSMITIDA_FORA_SISTEMA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = " +
            std::to_string(categoria));
    }
    std::string Situacao(int nota) {
        return Valor("SELECT SITUACAO FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = " + std::to_string(nota))
            .AsString();
    }
};

// Invoice 7201 with one item of 10 x 84.00 and its total.
struct CasoFechamento {
    const char* nome;
    bool foraDoSistema;
    const char* situacao;
    const char* situacaoDocumento;
};
class FechamentoSemDivergencia : public FechamentoNotaAvulsa, public ::testing::WithParamInterface<CasoFechamento> {};

TEST_P(FechamentoSemDivergencia, AValidInvoiceClosesWithItsFiscalDocument) {
    const CasoFechamento& c = GetParam();
    Item(97001, 7201, 10, 84);
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET TOTAL_PRODUTOS = 840, VALOR_TOTAL = 840 WHERE SEQUENCIAL_NOTA_SAIDA = 7201");
    if (c.foraDoSistema) ForaDoSistema(7201);
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) { ASSERT_TRUE(ui::Dispatch::Click(*e.b_conferir_nota)); });
    EXPECT_EQ(Situacao(7201), c.situacao);
    EXPECT_EQ(Valor("SELECT F.SITUACAO || '/' || F.ORIGEM || '/' || F.NUMERO_DOCUMENTO || '/' || F.SERIE || '/' || F.TIPO_DOCUMENTO"
                    "  FROM ORVEX_NFE.NOTA_FISCAL F, ORVEX_MAT.NOTA_SAIDA N"
                    " WHERE N.SEQUENCIAL_NOTA_SAIDA = 7201 AND F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
                    "   AND F.SEQUENCIAL_NOTA = 7201")
                  .AsString(),
              std::string(c.situacaoDocumento) + "/A/1501/1/1");
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_SAIDA = 7201"), 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, FechamentoSemDivergencia,
                         ::testing::Values(CasoFechamento{"NFeBySystemGoesToEmission", false, "G", "D"},
                                           CasoFechamento{"NFeOutsideIsIssuedAndAuthorised", true, "I", "A"}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(FechamentoNotaAvulsa, DivergencesKeepTheInvoiceOpenOnTheirTabAndTheFreightIsStillSpread) {
    Sql("DELETE FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 7201");  // the demo items of 1501
    Item(97001, 7201, 1, 100);
    Item(97002, 7201, 1, 300);
    Titulo(97001, 7201, 350);
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET TOTAL_PRODUTOS = 400, VALOR_TOTAL = 400, FRETE = 30 WHERE SEQUENCIAL_NOTA_SAIDA = 7201");
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        ASSERT_TRUE(ui::Dispatch::Click(*e.b_conferir_nota));
        EXPECT_EQ(e.PageControl1->ActivePage(), e.tsDivergencias);
        ASSERT_EQ(e.Q_Divergencias->RecordCount(), 1);
        EXPECT_EQ(e.Q_Divergencias->FieldByName("VALOR_A").AsFloat(), 350);
        EXPECT_EQ(e.Q_Divergencias->FieldByName("VALOR_B").AsFloat(), 400);
        EXPECT_EQ(Nota().FieldByName("SITUACAO_NOTA").AsString(), "D");
        EXPECT_EQ(Nota().State(), db::DataSetState::Edit);
        EXPECT_EQ(e.b_conferir_nota->Caption(), "Fec&har");
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Sair));
    });
    EXPECT_EQ(Situacao(7201), "");
    EXPECT_EQ(Numero("SELECT ID_NOTA_FISCAL FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7201"), -1);
    EXPECT_EQ(Numero("SELECT SUM(FRETE) FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 7201"), 30);
    EXPECT_EQ(Numero("SELECT FRETE FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 97001"), 7.5);
}

TEST_F(FechamentoNotaAvulsa, ReopeningAClosedInvoiceClearsItsStateAndOpensItsFields) {
    Abre(7205, [&](TF_Nota_Avulsa_Detalhe& e) {
        ASSERT_EQ(e.b_conferir_nota->Caption(), "&Reabrir");
        ASSERT_TRUE(e.DBEdit22->ReadOnly());
        ASSERT_TRUE(ui::Dispatch::Click(*e.b_conferir_nota));
        EXPECT_EQ(e.b_conferir_nota->Caption(), "Fec&har");
        EXPECT_EQ(e.b_conferir_nota->Hint(), "Efetua o Fechamento da Nota Fiscal");
        EXPECT_EQ(e.Fechar1->Caption(), "Fecha&r");
        EXPECT_FALSE(e.DBEdit22->ReadOnly());
        EXPECT_EQ(Situacao(7205), "");
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Sair));
    });
}

// Invoice 7205 already has its document (typed); reopened and closed again under a category
// transmitted outside, that same document is authorised.
TEST_F(FechamentoNotaAvulsa, AReopenedInvoiceClosedAgainAuthorisesTheDocumentItHas) {
    ForaDoSistema(7205);
    Item(97001, 7205, 1, 1500);
    Abre(7205, [&](TF_Nota_Avulsa_Detalhe& e) {
        ASSERT_TRUE(ui::Dispatch::Click(*e.b_conferir_nota));
        ASSERT_EQ(e.b_conferir_nota->Caption(), "Fec&har");
        ASSERT_TRUE(ui::Dispatch::Click(*e.b_conferir_nota));
    });
    EXPECT_EQ(Situacao(7205), "I");
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7205").AsString(), "A");
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA_SAIDA = 7205"), 1);
}

TEST_F(FechamentoNotaAvulsa, AnIssuedInvoiceTransmittedOutsideIsCancelledWithItsDocument) {
    ForaDoSistema(7203);
    Abre(7203, [&](TF_Nota_Avulsa_Detalhe& e) {
        ASSERT_TRUE(e.B_Cancela->Visible());
        // what the row held when shown is not offered for saving over the cancellation
        Nota().FieldByName("OBSERVACOES_CORPO").SetAsString("Cancelar");
        pessoa.ExpectMessage("Deseja Cancelar a Nota Fiscal?", ui::mrYes);
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Cancela));
    });
    EXPECT_EQ(Situacao(7203), "C");
    EXPECT_EQ(Valor("SELECT SITUACAO || '/' || JUSTIFICATIVA_CANCELAMENTO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7203")
                  .AsString(),
              "C/Erro na Digitação da Nota Fiscal");
}

TEST_F(FechamentoNotaAvulsa, CancellingIsHiddenForOtherCategoriesAndStates) {
    Abre(7203, [&](TF_Nota_Avulsa_Detalhe& e) {
        EXPECT_FALSE(e.B_Cancela->Visible());
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Sair));
    });
    ForaDoSistema(7201);
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        EXPECT_FALSE(e.B_Cancela->Visible());
        Sai(e);
    });
}

// Reopened, the invoice is cancelled only after a closing without divergences: here it has
// no items, so it stays open on the divergences and its document authorised.
TEST_F(FechamentoNotaAvulsa, ACancellingWhoseClosingFindsDivergencesStopsThere) {
    ForaDoSistema(7203);
    Abre(7203, [&](TF_Nota_Avulsa_Detalhe& e) {
        ASSERT_TRUE(ui::Dispatch::Click(*e.b_conferir_nota));
        pessoa.ExpectMessage("Deseja Cancelar a Nota Fiscal?", ui::mrYes);
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Cancela));
        EXPECT_EQ(e.PageControl1->ActivePage(), e.tsDivergencias);
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Sair));
    });
    EXPECT_EQ(Situacao(7203), "");
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7203").AsString(), "A");
}

TEST_F(FechamentoNotaAvulsa, NoAnswerNoCancellation) {
    ForaDoSistema(7203);
    Abre(7203, [&](TF_Nota_Avulsa_Detalhe& e) {
        pessoa.ExpectMessage("Deseja Cancelar a Nota Fiscal?", ui::mrNo);
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Cancela));
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Sair));
    });
    EXPECT_EQ(Situacao(7203), "I");
}

TEST_F(FechamentoNotaAvulsa, LeavingWithAConditionButNoTitlesOffersToGenerateThem) {
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET CODIGO_CONDICAO_PAGAMENTO = 1, ID_ESPECIE_COBRANCA = 1 WHERE SEQUENCIAL_NOTA_SAIDA = 7201");
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        Nota().Cancel();
        pessoa.ExpectMessage("Não existe título gerado para esta nota! Deseja gerar um título neste momento?", ui::mrNo);
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_Sair));
    });
    EXPECT_FALSE(pessoa.Pending());
    // a category that takes no titles does not ask
    Sql("UPDATE ORVEX_VEN.CATEGORIA_PEDIDO SET OBRIGATORIO_TITULO_RECEBER = 2 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 7201");
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) { Sai(e); });
}

// ---- the server routines, on both engines

std::string Divergencias(int nota) {
    return "SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_SAIDA = " + std::to_string(nota);
}

struct CasoValidacao {
    const char* nome;
    int itens;
    double titulos;  // 0: none
    const char* divergencia;  // empty: none
};

// Invoice 7201 valued 840.00; each case validated twice, as closing again does.
TEST_F(NotaSaidaServidor, TheValidationWritesWhatIsWrong) {
    const CasoValidacao casos[] = {
        {"NoItems", 0, 0, "Nota fiscal sem itens."},
        {"ItemsWithoutTitles", 2, 0, ""},
        {"TitlesMakingTheTotal", 1, 840, ""},
        {"TitlesOffTheTotal", 1, 839.99, "A soma dos títulos a receber difere do valor total da nota."},
    };
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET VALOR_TOTAL = 840 WHERE SEQUENCIAL_NOTA_SAIDA = 7201");
    for (const CasoValidacao& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 7201");
        Sql("DELETE FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 7201");
        for (int i = 0; i < c.itens; ++i) Sql(ItemSql(97001 + i, 7201, 1, 840.0 / c.itens));
        if (c.titulos > 0)
            for (const auto& sql : TituloSql(97001 + static_cast<int>(c.titulos * 100), 7201, c.titulos)) Sql(sql);
        for (int vez = 0; vez < 2; ++vez) Bloco("ORVEX_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA(7201)");
        EXPECT_EQ(NumeroDe(Divergencias(7201)), *c.divergencia ? 1 : 0);
        if (*c.divergencia) {
            EXPECT_EQ(Valor("SELECT DESCRICAO FROM ORVEX_MAT.NOTA_SAIDA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_SAIDA = 7201")
                          .AsString(),
                      c.divergencia);
        }
    }
}

TEST_F(NotaSaidaServidor, ValidatingAgainReplacesTheOldDivergences) {
    ASSERT_EQ(NumeroDe(Divergencias(7202)), 1);
    Sql(ItemSql(97001, 7202, 2, 420));
    Bloco("ORVEX_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA(7202)");
    EXPECT_EQ(NumeroDe(Divergencias(7202)), 0);
}

TEST_F(NotaSaidaServidor, TheFreightIsSpreadByValueToTheCent) {
    Sql("DELETE FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 7201");  // the demo items of 1501
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET FRETE = 100 WHERE SEQUENCIAL_NOTA_SAIDA = 7201");
    Sql(ItemSql(97001, 7201, 1, 10));
    Sql(ItemSql(97002, 7201, 1, 20));
    Sql(ItemSql(97003, 7201, 1, 30));
    Bloco("ORVEX_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_FRETE(7201)");
    auto frete = [&](int item) {
        return NumeroDe("SELECT FRETE FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = " +
                      std::to_string(item));
    };
    EXPECT_EQ(frete(97001), 16.67);
    EXPECT_EQ(frete(97002), 33.33);
    EXPECT_EQ(frete(97003), 50);
}

TEST_F(NotaSaidaServidor, AnInvoiceGetsOneFiscalDocumentHoweverOftenAsked) {
    Bloco("ORVEX_MAT.PKG_NOTA_SAIDA.GERAR_NOTA_FISCAL_AVULSA(7201)");
    const double id = NumeroDe("SELECT ID_NOTA_FISCAL FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7201");
    ASSERT_GT(id, 0);
    Bloco("ORVEX_MAT.PKG_NOTA_SAIDA.GERAR_NOTA_FISCAL_AVULSA(7201)");
    EXPECT_EQ(NumeroDe("SELECT COUNT(*) FROM ORVEX_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA = 7201"), 1);
    EXPECT_EQ(NumeroDe("SELECT ID_NOTA_FISCAL FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7201"), id);
    // the issued invoice keeps the document it has
    Bloco("ORVEX_MAT.PKG_NOTA_SAIDA.GERAR_NOTA_FISCAL_AVULSA(7203)");
    EXPECT_EQ(NumeroDe("SELECT ID_NOTA_FISCAL FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7203"), 7203);
}

TEST_F(NotaSaidaServidor, CancellingAnUnknownDocumentIsRefused) {
    try {
        Bloco("ORVEX_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(ID_NOTA_FISCAL => 0, REIMPRIME_NOTA => 0, JUSTIFICATIVA => 'x',"
              " DATA_CANCELAMENTO => SYSDATE, MOTIVO_CANCELAMENTO => NULL, ID_RECEPCAO_FISICA => NULL,"
              " SEQUENCIA_PEDIDO_DESTINO => NULL)");
        ADD_FAILURE() << "cancelled a document that does not exist";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("ORA-20302"), std::string::npos) << e.what();
    }
}

}  // namespace fechamento_nota_avulsa_test
