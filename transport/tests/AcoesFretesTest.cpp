// The list's actions on the marked bills: print with the server's note and titles, the refusals
// by state before anything runs, cancel, back to pending, delete and the CT-e release.
#include <gtest/gtest.h>

#include "framework/ProcedimentosImpressao.h"
#include "transport/tests/AmbienteFretes.h"

namespace acoes_fretes_test {

class AcoesFretes : public AmbienteFretes {
protected:
    double Nota(int id) {
        const core::Variant v = Valor("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = " +
                                      std::to_string(id));
        return v.IsNull() ? 0 : v.AsFloat();
    }
    void TituloG(int g) { Sql("UPDATE ORVEX.CONFIG_ORVEX SET GERAR_TITULO_FRETE_CTRC = " + std::to_string(g)); }
};

TEST_F(AcoesFretes, ImprimeFazNotaEImprimeUmaPagina) {
    TituloG(1);
    preencheTitulo = [](DadosTituloFrete& t) { t.especie_cobranca_receber = "3"; };
    Marca({101});
    ASSERT_TRUE(Clica(Lista().B_Print));
    ASSERT_EQ(dialogos.size(), 1u);
    EXPECT_FALSE(dialogos[0].coligada);
    EXPECT_FALSE(dialogos[0].terceiros);
    EXPECT_EQ(Situacao(7700), "I");
    EXPECT_GT(Nota(7700), 0);
    // G and not T: the payable title; T or A and G not: no receivable title
    EXPECT_FALSE(Valor("SELECT SEQUENCIAL_TITULO_PAGAR FROM ORVEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 7700").IsNull());
    EXPECT_TRUE(Valor("SELECT SEQUENCIAL_TITULO_RECEBER FROM ORVEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 7700").IsNull());
    ASSERT_EQ(porta.jobs.size(), 1u);
    EXPECT_EQ(porta.jobs[0].port, "LPT1");
    EXPECT_EQ(Lista().RDprint.PageCount(), 1);
    EXPECT_EQ(Lista().RDprint.TamanhoQteLinhas(), 48);
    EXPECT_EQ(Lista().RDprint.TamanhoQteColunas(), 100);
}

TEST_F(AcoesFretes, RecusasDoTituloNaoImprimem) {
    struct Caso {
        const char* nome;
        bool resposta, incluiPagar, coligada;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"cancelado", false, false, false, "Processo Cancelado!\nO frete não será impresso."},
        {"sem espécie", true, false, false, "Dados para o Titulo a Receber não informados!\nO frete não será impresso."},
        {"coligada sem objeto de custo", true, true, true,
         "Objeto de custo do Titulo a Pagar/Nota Entrada não informado!\nO frete não será impresso."},
    };
    TituloG(1);
    for (const Caso& c : casos) {
        // an affiliated payer: the sender pays and the title supplier is the plant itself
        Sql(std::string("UPDATE ORVEX_PEC.FRETE_CTRC SET QUEMPAGA = ") + (c.coligada ? "0" : "1") +
            " WHERE ID_FRETE_CTRC = 7700");
        Sql(std::string("UPDATE ORVEX_MAT.FORNECEDOR SET ID_ENTIDADE = ") + (c.coligada ? "7700" : "7704") +
            " WHERE CODIGO_FORNECEDOR = 7700");
        Lista().FiltrarTipo();
        respostaDialogo = c.resposta;
        incluiTituloPagar = c.incluiPagar;
        pessoa.ExpectMessage(c.mensagem);
        Marca({101});
        EXPECT_FALSE(Clica(Lista().B_Print)) << c.nome;
        pessoa.Verify();
        EXPECT_EQ(Situacao(7700), "P") << c.nome;
        EXPECT_EQ(Nota(7700), 0) << c.nome;
    }
    EXPECT_TRUE(porta.jobs.empty());
}

TEST_F(AcoesFretes, SemFornecedorDoTituloNaoImprime) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET FORNECEDOR_TITULO_FRETE = NULL WHERE CODIGO_EMPRESA = 2");
    TituloG(0);
    pessoa.ExpectMessage(
        "Fornecedor Nota/Título não Configurado!\nConfigure em Parâmetros Venda -> Aba Frete -> Entrada - CTRC");
    Marca({101});
    EXPECT_FALSE(Clica(Lista().B_Print));
    // no title condition: no dialog
    EXPECT_TRUE(dialogos.empty());
    EXPECT_EQ(Situacao(7700), "P");
}

TEST_F(AcoesFretes, ProcedimentoInexistenteDesfazANota) {
    TituloG(0);
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET IMPRIME_CTRC = '  CTRC_LASER '");
    pessoa.ExpectMessage("Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de Cargas!");
    Marca({101});
    EXPECT_FALSE(Clica(Lista().B_Print));
    // the run's bills back as "&Liberar" leaves them
    EXPECT_EQ(Situacao(7700), "P");
    EXPECT_EQ(Nota(7700), 0);
    EXPECT_TRUE(porta.jobs.empty());
}

TEST_F(AcoesFretes, ProcedimentoRegistradoImprime) {
    TituloG(0);
    int chamadas = 0;
    RegistraProcedimentoImpressao("CTRC_LASER", [&chamadas](ui::Form& janela, double) {
        EXPECT_EQ(&janela, F_Fretes_CTRC);
        ++chamadas;
    });
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET IMPRIME_CTRC = 'CTRC_LASER'");
    Marca({101});
    EXPECT_TRUE(Clica(Lista().B_Print));
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(Situacao(7700), "I");
    EXPECT_TRUE(porta.jobs.empty());
}

// Marked bills in a state the action does not take are refused by number before anything runs.
TEST_F(AcoesFretes, RecusaPorSituacaoAntesDeTudo) {
    struct Caso {
        const char* nome;
        ui::SpeedButton* TF_Fretes_CTRC::*botao;
        std::vector<int> marcados;  // the last one under the cursor
        const char* confirmacao;    // asked before the refusal, or nullptr
        const char* numeros;
    };
    const Caso casos[] = {
        {"cancelar", &TF_Fretes_CTRC::B_Cancela, {101, 103, 102}, "Deseja Realmente Cancelar o CTRC ???", "101, 103"},
        {"liberar", &TF_Fretes_CTRC::B_Libera, {101, 102}, nullptr, "101"},
        {"excluir", &TF_Fretes_CTRC::B_Exclui, {102, 101}, nullptr, "102"},
    };
    for (const Caso& c : casos) {
        if (c.confirmacao) pessoa.ExpectMessage(c.confirmacao, ui::mrYes);
        pessoa.ExpectMessage(std::string("Os CTRC(s) ") + c.numeros +
                             " não estão na situação que permite esta operação!");
        Marca(c.marcados);
        EXPECT_FALSE(Clica(Lista().*c.botao)) << c.nome;
        pessoa.Verify();
        EXPECT_EQ(Situacao(7700), "P") << c.nome;
        EXPECT_EQ(Situacao(7701), "I") << c.nome;
        EXPECT_EQ(Situacao(7702), "C") << c.nome;
    }
}

TEST_F(AcoesFretes, CancelaVoltaPendenteEExclui) {
    pessoa.ExpectMessage("Deseja Realmente Cancelar o CTRC ???", ui::mrYes);
    Marca({102});
    ASSERT_TRUE(Clica(Lista().B_Cancela));
    EXPECT_EQ(Situacao(7701), "C");

    pessoa.ExpectMessage("Deseja Voltar o Frete para a Situação Pendente ???", ui::mrYes);
    Marca({102, 103});
    ASSERT_TRUE(Clica(Lista().B_Libera));
    EXPECT_EQ(Situacao(7701), "P");
    EXPECT_EQ(Situacao(7702), "P");
    EXPECT_EQ(Valor("SELECT ALTERADO FROM ORVEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 7702").AsFloat(), 1);

    pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
    Marca({101, 103});
    ASSERT_TRUE(Clica(Lista().B_Exclui));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC IN (7700, 7702)").AsFloat(), 0);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 7701").AsFloat(), 1);
}

TEST_F(AcoesFretes, LiberaParaEmissaoEVolta) {
    TituloG(0);
    Lista(1);
    // without transported invoices the release is refused, titles needed or not
    pessoa.ExpectMessage(
        "Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!");
    ASSERT_TRUE(Fretes().Locate("NUMERO_CTRC", core::Variant(int64_t{201})));
    EXPECT_EQ(Lista().b_liberar_emissao->Caption(), "Libera&r p/ Emissão");
    EXPECT_FALSE(Clica(Lista().b_liberar_emissao));
    pessoa.Verify();

    Sql("INSERT INTO ORVEX_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, NUMERO_DOCUMENTO, SERIE)"
        " VALUES (7700, 7703, 5501, '1')");
    ASSERT_TRUE(Fretes().Locate("NUMERO_CTRC", core::Variant(int64_t{201})));
    ASSERT_TRUE(Clica(Lista().b_liberar_emissao));
    // no title condition: the note still made, then released
    EXPECT_TRUE(dialogos.empty());
    EXPECT_GT(Nota(7703), 0);
    auto rs = Sql("SELECT LIBERADO, SITUACAO_CTE, SITUACAO, NOTAS_MANIFESTO FROM ORVEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 7703");
    EXPECT_EQ(rs.rows[0][0].AsFloat(), 1);
    EXPECT_EQ(rs.rows[0][1].AsString(), "D");
    EXPECT_EQ(rs.rows[0][2].AsString(), "P");
    EXPECT_EQ(rs.rows[0][3].AsString(), "5501");

    // back to alteration: an authorised CT-e is refused, one in typing goes back to pending
    Sql("UPDATE ORVEX_PEC.FRETE_CTRC SET SITUACAO_CTE = 'A' WHERE ID_FRETE_CTRC = 7704");
    Lista().FiltrarTipo();
    pessoa.ExpectMessage("Deseja Liberar o Frete para alteração ???", ui::mrYes);
    pessoa.ExpectMessage("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!");
    Marca({202});
    EXPECT_EQ(Lista().b_liberar_emissao->Caption(), "Libera&r p/ Alteração");
    EXPECT_FALSE(Clica(Lista().b_liberar_emissao));
    pessoa.Verify();
    EXPECT_EQ(Situacao(7704), "I");

    pessoa.ExpectMessage("Deseja Liberar o Frete para alteração ???", ui::mrYes);
    Marca({201});
    ASSERT_TRUE(Clica(Lista().b_liberar_emissao));
    rs = Sql("SELECT LIBERADO, SITUACAO, ALTERADO FROM ORVEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 7703");
    EXPECT_EQ(rs.rows[0][0].AsFloat(), 0);
    EXPECT_EQ(rs.rows[0][1].AsString(), "P");
    EXPECT_EQ(rs.rows[0][2].AsFloat(), 1);
    EXPECT_EQ(Nota(7703), 0);
}

}  // namespace acoes_fretes_test
