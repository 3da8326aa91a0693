// The parameters list and its tabbed editor: opening, new rows and their defaults, saving,
// locking by mode, closing, the company field and the general, advance and invoice tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Erro.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Menus.h"
#include "purchase/parameters/tests/AmbienteParametros.h"

namespace {

constexpr ui::Word VK_F3 = 114;

class EditorParametros : public AmbienteParametros {
protected:
    // A third company, without parameters, that the clerk may use.
    void NovaEmpresa() {
        Sql("INSERT INTO ORVEX_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Frigorífico Serra Dourada - "
            "Filial Goiás')");
        Sql("INSERT INTO ORVEX.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('FATURISTA', 3)");
    }
    int64_t Linhas(const std::string& tabela) { return Valor("SELECT COUNT(*) FROM " + tabela).AsInteger(); }
};

TEST_F(EditorParametros, ListShowsOneRowPerCompanyWithoutPrinting) {
    TF_ParametrosCompraGado& l = Lista();
    EXPECT_EQ(l.Caption(), "Parâmetros");
    ASSERT_EQ(MainTable().RecordCount(), 2);
    MainTable().First();
    EXPECT_EQ(MainTable().FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(MainTable().FieldByName("RAZAO_SOCIAL").AsString(), "Frigorífico Serra Dourada Ltda");
    // Descriptions come from the joined tables.
    EXPECT_EQ(MainTable().FieldByName("DESCRICAO_CATEGORIA_PRAZO").AsString(), "Compra de gado a prazo");
    EXPECT_EQ(MainTable().FieldByName("DESCRICAO_FORMA_IMPRESSAO_ETQ").AsString(), "Traseiro/Dianteiro");
    EXPECT_EQ(MainTable().FieldByName("FUNDESA_DESCRICAO_INDICE").AsString(), "Dólar americano - 5,25");
    EXPECT_EQ(MainTable().FieldByName("FUNDESA_DESCRICAO_INDICE_GRID").AsString(), "Valor US$");
    EXPECT_EQ(MainTable().FieldByName("FUNRURAL_PF_TOTAL").AsFloat(), 1.5);
    ASSERT_EQ(l.DBGrid1->ColumnCount(), 2);
    EXPECT_EQ(l.DBGrid1->Columns(0)->Title().Caption, "Código");
    EXPECT_EQ(l.DBGrid1->Columns(1)->Title().Caption, "Empresa");
    EXPECT_FALSE(l.B_Print->Visible());
    EXPECT_FALSE(l.Imprime1->Visible());
    EXPECT_TRUE(l.B_Altera->Enabled());
    EXPECT_TRUE(l.B_Exclui->Enabled());
}

TEST_F(EditorParametros, NewRowStartsWithTheDefaults) {
    MainTable().Insert();
    struct Padrao {
        const char* coluna;
        const char* valor;
    };
    const Padrao padroes[] = {
        {"DIGITA_FUNRURAL_ORDEM_COMPRA", "0"},
        {"IDENTIFICACAO_EMPRESA_ESCALA", "0"},
        {"DESCONTAR_FUNDEPEC", "0"},
        {"IMPRIME_IMPOSTO_LIVROS", "1"},
        {"IMPRIME_VALOR_FUNRURAL_NOTA", "1"},
        {"FINALIDADE_EMISSAO", "1"},
        {"TIPO_FORMULARIO_RELATORIO_SIF", "P"},
        {"FUNRURAL_PESSOA_FISICA", "2,3"},
        {"DESCRICAO_FUNRURAL", "Desconto"},
        {"FORMA_IMPRESSAO_ETIQUETA", "UN"},
        {"DESCRICAO_FORMA_IMPRESSAO_ETQ", "Única"},
        {"UNIDADE_MEDIDA_NOTA_ENTRADA", "CB"},
        {"LOCAL_RECEBIMENTO_ANIMAIS", "Local"},
        {"PERCENT_REBAIXAMENTO_LOTE", "50"},
        {"PONTO_DESCLASS_CRONOLOGIA", "CAL"},
        {"MODO_NOTA_PRODUTOR_OBS", "R"},
        {"CODIGO_EMPRESA", ""},
        {"SERIE", ""},
        {"DIAS_LIMITE_ABATE", ""},
        {"FUNRURAL_PF_GILRAL", ""},
    };
    for (const auto& p : padroes) EXPECT_EQ(MainTable().FieldByName(p.coluna).AsString(), p.valor) << p.coluna;
    MainTable().Cancel();
}

// A new company's row: the default rate differs from its empty composition until the rate is
// set; then the row is stored with the defaults the update writes and its DANFE texts.
TEST_F(EditorParametros, NewCompanyRowIsValidatedAndStored) {
    NovaEmpresa();
    Novo([&](TF_ParametrosCompraGadoDetalhe& f) {
        EXPECT_FALSE(f.ModoAlteracao());
        ui::Dispatch::Type(*f.DBEdit1, "3");
        ui::Dispatch::Focus(*f.DBEdit12);
        EXPECT_EQ(MainTable().FieldByName("RAZAO_SOCIAL").AsString(), "Frigorífico Serra Dourada - Filial Goiás");
        MainTable().FieldByName("OBSERVACAO_FUNRURAL_FOLHA").SetAsString("Funrural sobre a folha");
        pessoa.ExpectMessageContaining("O Percetual do Funrural Pessoa Física esta diferente");
        ui::Dispatch::Click(*f.B_Grava);
        pessoa.Verify();
        EXPECT_EQ(f.GetModalResult(), ui::mrNone);
        EXPECT_TRUE(Coluna(3, "CODIGO_EMPRESA").IsNull());
        MainTable().FieldByName("FUNRURAL_PESSOA_FISICA").SetAsFloat(0);
        ui::Dispatch::Click(*f.B_Grava);
        EXPECT_NE(f.GetModalResult(), ui::mrNone);
    });
    EXPECT_EQ(Coluna(3, "DIAS_LIMITE_ABATE").AsInteger(), 30);
    EXPECT_EQ(Coluna(3, "FUNRURAL_PJ_SENAR").AsFloat(), 0);
    EXPECT_EQ(Coluna(3, "LOCAL_RECEBIMENTO_ANIMAIS").AsString(), "Local");
    EXPECT_EQ(Coluna(3, "TIPO_SEQUENCIA_ABATE").AsString(), "U");
    EXPECT_EQ(Coluna(3, "OBSERVACAO_FUNRURAL_FOLHA").AsString(), "Funrural sobre a folha");
    EXPECT_EQ(MainTable().RecordCount(), 3);
}

// What the update leaves as it was, and what it writes though no control changed it.
TEST_F(EditorParametros, AlterWritesTheRowButNotTheColumnsFixedAtCreation) {
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET DIAS_LIMITE_ABATE = NULL, UTILIZA_PISTOLA_CLASSIFICADORA = 0 WHERE "
        "CODIGO_EMPRESA = 2");
    Altera(2, [&](TF_ParametrosCompraGadoDetalhe& f) {
        EXPECT_TRUE(f.ModoAlteracao());
        MainTable().FieldByName("MODELO_NPR").SetAsInteger(1);
        MainTable().FieldByName("OBSERVACAO_NPR").SetAsString("Outra observação");
        MainTable().FieldByName("UTILIZA_PISTOLA_CLASSIFICADORA").SetAsInteger(1);
        MainTable().FieldByName("FUNCAO").SetAsString("Ctrl+F11");
        ui::Dispatch::Click(*f.B_Grava);
    });
    EXPECT_EQ(Coluna(2, "FUNCAO").AsString(), "Ctrl+F11");
    EXPECT_EQ(Coluna(2, "DIAS_LIMITE_ABATE").AsInteger(), 30);
    EXPECT_EQ(Coluna(2, "UTILIZA_PISTOLA_CLASSIFICADORA").AsInteger(), 1);
    EXPECT_EQ(Coluna(2, "MODELO_NPR").AsInteger(), 0);
    EXPECT_TRUE(Coluna(2, "OBSERVACAO_NPR").IsNull());
}

TEST_F(EditorParametros, FailedSaveKeepsTheEditsForTheNextSave) {
    Altera(2, [&](TF_ParametrosCompraGadoDetalhe& f) {
        MainTable().FieldByName("BALANCA").SetAsString("Balança nova");
        MainTable().FieldByName("SERIE").SetAsString("SERIE LONGA");
        std::string erro;
        pessoa.OnModal("F_Erro", [&](ui::Form& janela) {
            erro = dynamic_cast<TF_Erro&>(janela).Memo1->Text();
            janela.SetModalResult(ui::mrOk);
        });
        ui::Dispatch::Click(*f.B_Grava);
        pessoa.Verify();
        EXPECT_NE(erro.find("Texto maior que o tamanho do campo."), std::string::npos) << erro;
        EXPECT_EQ(f.GetModalResult(), ui::mrNone);
        EXPECT_EQ(Coluna(2, "BALANCA").AsString(), "Balança Araguaína");
        MainTable().FieldByName("SERIE").SetAsString("3");
        ui::Dispatch::Click(*f.B_Grava);
        EXPECT_NE(f.GetModalResult(), ui::mrNone);
    });
    EXPECT_EQ(Coluna(2, "BALANCA").AsString(), "Balança nova");
    EXPECT_EQ(Coluna(2, "SERIE").AsString(), "3");
}

TEST_F(EditorParametros, DeletingTheOnlyRowEmptiesTheList) {
    Sql("DELETE FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = 1");
    TF_ParametrosCompraGado& l = Lista();
    ASSERT_EQ(MainTable().RecordCount(), 1);
    pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
    ui::Dispatch::Click(*l.B_Exclui);
    pessoa.Verify();
    EXPECT_EQ(Linhas("ORVEX_PEC.PARAMETROS"), 0);
    EXPECT_TRUE(MainTable().IsEmpty());
    EXPECT_FALSE(l.B_Altera->Enabled());
    EXPECT_FALSE(l.B_Exclui->Enabled());
    EXPECT_EQ(F_ParametrosCompraGadoDetalhe, nullptr);
}

// Settings fixed when the company's row is created are locked in alter mode; the taxes,
// funds and their grids stay editable.
TEST_F(EditorParametros, LockingFollowsTheMode) {
    NovaEmpresa();
    struct Estado {
        bool companhiaSoLeitura, transferenciaSoLeitura, caixaHabilitada, gradesHabilitadas, funruralSoLeitura;
    };
    auto estado = [](TF_ParametrosCompraGadoDetalhe& f) {
        return Estado{f.DBEdit1->ReadOnly(), f.DBEdit12->ReadOnly(), f.chkItensCompraAutomatico->Enabled(),
                      f.grdLinhaProducao->Enabled() && f.grdImprimeGta->Enabled(),
                      f.edtFunruralPessoaFisica->ReadOnly()};
    };
    Estado alteracao{}, insercao{};
    Altera(1, [&](TF_ParametrosCompraGadoDetalhe& f) {
        alteracao = estado(f);
        EXPECT_EQ(f.PageControl1->ActivePage(), f.tsGeral);
        ui::Dispatch::Click(*f.B_Sair);
    });
    Novo([&](TF_ParametrosCompraGadoDetalhe& f) {
        insercao = estado(f);
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        ui::Dispatch::Click(*f.B_Sair);
    });
    EXPECT_TRUE(alteracao.companhiaSoLeitura);
    EXPECT_TRUE(alteracao.transferenciaSoLeitura);
    EXPECT_FALSE(alteracao.caixaHabilitada);
    EXPECT_FALSE(alteracao.gradesHabilitadas);
    EXPECT_FALSE(alteracao.funruralSoLeitura);
    EXPECT_FALSE(insercao.companhiaSoLeitura);
    EXPECT_FALSE(insercao.transferenciaSoLeitura);
    EXPECT_TRUE(insercao.caixaHabilitada);
    EXPECT_TRUE(insercao.gradesHabilitadas);
    EXPECT_FALSE(insercao.funruralSoLeitura);
}

TEST_F(EditorParametros, AccountLabelsFollowTheUnifiedChart) {
    struct Caso {
        const char* config;  // SQL value of PLANO_CONTAS_UNIFICADO; nullptr: no configuration row
        bool unificado;
    };
    for (const Caso& c : {Caso{"1", true}, Caso{"0", false}, Caso{"NULL", false}, Caso{nullptr, false}}) {
        SCOPED_TRACE(c.config ? c.config : "sem linha");
        if (c.config)
            Sql(std::string("UPDATE ORVEX.CONFIG_ORVEX SET PLANO_CONTAS_UNIFICADO = ") + c.config);
        else
            Sql("DELETE FROM ORVEX.CONFIG_ORVEX");
        Altera(2, [&](TF_ParametrosCompraGadoDetalhe& f) {
            EXPECT_EQ(f.PlanoContasUnificado, c.unificado ? 1 : 0);
            EXPECT_EQ(f.lblEmpenhoTransferencia->Caption(), c.unificado ? "Conta Contábil" : "Empenho");
            EXPECT_EQ(f.lblEmpenhoAdiantamento->Caption(), c.unificado ? "Conta Contábil Compra" : "Empenho Compra ");
            EXPECT_EQ(f.lblEmpenhoAdiantamentoIcms->Caption(),
                      c.unificado ? "C. Contábil Adiantamento ICMS" : "Empenho Adiantamento ICMS");
            ui::Dispatch::Click(*f.B_Sair);
        });
    }
}

// Closing with "No" drops the pending row of the other-operations grid with the row's changes.
TEST_F(EditorParametros, ClosingWithNoDiscardsThePendingNatureRow) {
    NovaEmpresa();
    const int64_t antes = Linhas("ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO");
    Novo([&](TF_ParametrosCompraGadoDetalhe& f) {
        MainTable().FieldByName("CODIGO_EMPRESA").SetAsInteger(3);
        MainTable().FieldByName("FUNRURAL_PESSOA_FISICA").SetAsFloat(0);
        MainTable().FieldByName("FUNCAO").SetAsString("Ctrl+Shift+F12");
        // Adding a child row stores the new company's row first.
        f.SpeedButton17Click(f.SpeedButton17);
        ASSERT_FALSE(Coluna(3, "CODIGO_EMPRESA").IsNull());
        ASSERT_EQ(f.Q_Paramentros_Natureza_Operacao->State(), db::DataSetState::Insert);
        f.Q_Paramentros_Natureza_Operacao->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(14);
        f.Q_Paramentros_Natureza_Operacao->FieldByName("NATUREZA_DENTRO_ESTADO").SetAsInteger(1101);
        f.Q_Paramentros_Natureza_Operacao->FieldByName("NATUREZA_FORA_ESTADO").SetAsInteger(2101);
        MainTable().FieldByName("FUNCAO").SetAsString("Ctrl+F9");
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        ui::Dispatch::Click(*f.B_Sair);
    });
    EXPECT_EQ(Linhas("ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO"), antes);
    EXPECT_EQ(Coluna(3, "FUNCAO").AsString(), "Ctrl+Shift+F12");
}

TEST_F(EditorParametros, CompanySearchOpensOnF3AndAnEmptyCodeKeepsTheName) {
    NovaEmpresa();
    Novo([&](TF_ParametrosCompraGadoDetalhe& f) {
        pessoa.OnModal("F_PesquisaGlobal5", [](ui::Form& pesquisa) {
            auto& p = dynamic_cast<TF_PesquisaGlobal5&>(pesquisa);
            ASSERT_TRUE(p.Query->Locate("Código", core::Variant(int64_t{3})));
            pesquisa.SetModalResult(ui::mrOk);
        });
        ui::Dispatch::Focus(*f.DBEdit1);
        ui::Dispatch::Key(f, VK_F3);
        EXPECT_EQ(MainTable().FieldByName("CODIGO_EMPRESA").AsInteger(), 3);
        EXPECT_EQ(MainTable().FieldByName("RAZAO_SOCIAL").AsString(), "Frigorífico Serra Dourada - Filial Goiás");
        MainTable().FieldByName("CODIGO_EMPRESA").Clear();
        f.DBEdit1Exit(f.DBEdit1);
        EXPECT_EQ(MainTable().FieldByName("RAZAO_SOCIAL").AsString(), "Frigorífico Serra Dourada - Filial Goiás");
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        ui::Dispatch::Click(*f.B_Sair);
    });
}

// The title kind and the accounting history are stored by their keys, found from the codes typed.
TEST_F(EditorParametros, CodesTypedInTheGeneralAndAdvanceTabsStoreTheirKeys) {
    NovaEmpresa();
    struct Caso {
        const char* codigo;
        const char* chave;  // nullptr: Null
        const char* descricao;
    };
    Novo([&](TF_ParametrosCompraGadoDetalhe& f) {
        for (const Caso& c : {Caso{"GR", "2", "Guia de recolhimento"}, Caso{"ZZ", nullptr, ""}}) {
            MainTable().FieldByName("CODIGO_ESPECIE_TRANSF").SetAsString(c.codigo);
            f.DBEdit13Exit(f.DBEdit13);
            EXPECT_EQ(MainTable().FieldByName("ESPECIE_TRANSFERENCIA").AsString(), c.chave ? c.chave : "") << c.codigo;
            EXPECT_EQ(MainTable().FieldByName("ESPECIE_TRANSFERENCIA").IsNull(), c.chave == nullptr);
            EXPECT_EQ(MainTable().FieldByName("DESCRICAO_ESPECIE_TRANSF").AsString(), c.descricao);
        }
        for (const Caso& c : {Caso{"16", "502", "Adiantamento a pecuarista"}, Caso{"99", nullptr, ""}}) {
            MainTable().FieldByName("CODIGO_HISTORICO").SetAsString(c.codigo);
            f.DBEdit35Exit(f.DBEdit35);
            EXPECT_EQ(MainTable().FieldByName("ID_HISTORICO").AsString(), c.chave ? c.chave : "") << c.codigo;
            EXPECT_EQ(MainTable().FieldByName("ID_HISTORICO").IsNull(), c.chave == nullptr);
            EXPECT_EQ(MainTable().FieldByName("DESCRICAO_HISTORICO").AsString(), c.descricao);
        }
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        ui::Dispatch::Click(*f.B_Sair);
    });
}

TEST_F(EditorParametros, PanelsShownByTheirSettings) {
    struct Caso {
        const char* valorHistorico;
        const char* recebimento;
        bool historico, recebimentoVisivel;
    };
    for (const Caso& c :
         {Caso{"1", "1", true, true}, Caso{"0", "0", false, false}, Caso{"NULL", "NULL", false, false}}) {
        SCOPED_TRACE(c.valorHistorico);
        Sql(std::string("UPDATE ORVEX_FIS.PARAMETRO_CONTABIL SET VALOR_N = ") + c.valorHistorico);
        Sql(std::string("UPDATE ORVEX.CONFIG_ORVEX SET UTILIZA_ORDEM_RECEBIMENTO = ") + c.recebimento);
        Altera(1, [&](TF_ParametrosCompraGadoDetalhe& f) {
            EXPECT_EQ(f.pnlHistorico->Visible(), c.historico);
            EXPECT_EQ(f.pnlRecebimento->Visible(), c.recebimentoVisivel);
            ui::Dispatch::Click(*f.B_Sair);
        });
    }
    EXPECT_EQ(Coluna(1, "ID_HISTORICO").AsInteger(), 501);
}

// GTA printing belongs to the state and the weighing at reception to the production line:
// both are written as soon as their grid row is posted.
TEST_F(EditorParametros, GtaAndProductionLineFlagsAreWrittenAtOnce) {
    NovaEmpresa();
    Sql("INSERT INTO ORVEX_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA, PESAGEM_ITEM_RECEBIMENTO) "
        "VALUES (9, 'Abate Goiás', 3, 0)");
    Novo([&](TF_ParametrosCompraGadoDetalhe& f) {
        ASSERT_TRUE(f.Q_Imprime_GTA->Locate("UF", core::Variant("GO")));
        f.Q_Imprime_GTA->Edit();
        f.Q_Imprime_GTA->FieldByName("IMPRIME_GTA_NOTA").SetAsInteger(1);
        f.Q_Imprime_GTA->Post();
        EXPECT_EQ(Valor("SELECT IMPRIME_GTA_NOTA FROM ORVEX_MAT.ESTADO WHERE UF = 'GO'").AsInteger(), 1);
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        ui::Dispatch::Click(*f.B_Sair);
    });
    // The company's lines are read for the company of the row.
    Altera(1, [&](TF_ParametrosCompraGadoDetalhe& f) {
        EXPECT_EQ(f.Q_LinhaProducao->RecordCount(), 2);
        ui::Dispatch::Click(*f.B_Sair);
    });
}

TEST_F(EditorParametros, ReservedLotsBoxFollowsConfigurationAndLotType) {
    struct Caso {
        const char* config;
        const char* tipoLote;
        bool visivel;
    };
    const Caso casos[] = {{"1", "M", true}, {"1", "A", false}, {"0", "M", false}, {"NULL", "M", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.config) + "/" + c.tipoLote);
        Sql(std::string("UPDATE ORVEX.CONFIG_ORVEX SET LOTES_ABATE_MANUAL_RESERVADOS = ") + c.config);
        Altera(2, [&](TF_ParametrosCompraGadoDetalhe& f) {
            MainTable().FieldByName("TIPO_LOTE_ABATE").SetAsString(c.tipoLote);
            Lista().HabilitaDesabilitaCheckLote();
            EXPECT_EQ(f.chkLoteReservaPecuarista->Visible(), c.visivel);
            MainTable().Cancel();
            ui::Dispatch::Click(*f.B_Sair);
        });
    }
}

TEST_F(EditorParametros, ExtraFreightPermissionNeedsAUserName) {
    auto permissao = [&](const char* usuario) {
        return Valor(std::string("SELECT PERMITE_VALOR_ADICIONAL_FRETE FROM ORVEX_RH.FUNCIONARIO WHERE USERNAME = '") +
                     usuario + "'")
            .AsInteger();
    };
    Lista().AtualizaPermissaoUsuarioValorAdicionalFrete("CONSULTA", puIncluir);
    EXPECT_EQ(permissao("CONSULTA"), 1);
    Lista().AtualizaPermissaoUsuarioValorAdicionalFrete("CONSULTA", puExcluir);
    EXPECT_EQ(permissao("CONSULTA"), 0);
    EXPECT_EQ(permissao("FATURISTA"), 1);
    EXPECT_THROW(Lista().AtualizaPermissaoUsuarioValorAdicionalFrete("", puExcluir), core::Exception);
    EXPECT_EQ(permissao("FATURISTA"), 1);
}

// A child row needs the company's row stored first: a row that fails its checks stops the add.
TEST_F(EditorParametros, ChildRowWaitsForAValidParametersRow) {
    NovaEmpresa();
    Novo([&](TF_ParametrosCompraGadoDetalhe& f) {
        MainTable().FieldByName("CODIGO_EMPRESA").SetAsInteger(3);
        pessoa.ExpectMessageContaining("O Percetual do Funrural Pessoa Física esta diferente");
        ui::Dispatch::Run(&f, [&] { f.SpeedButton17Click(f.SpeedButton17); });
        pessoa.Verify();
        EXPECT_NE(f.Q_Paramentros_Natureza_Operacao->State(), db::DataSetState::Insert);
        EXPECT_TRUE(Coluna(3, "CODIGO_EMPRESA").IsNull());
        MainTable().FieldByName("FUNRURAL_PESSOA_FISICA").SetAsFloat(0);
        f.SpeedButton17Click(f.SpeedButton17);
        EXPECT_EQ(f.Q_Paramentros_Natureza_Operacao->State(), db::DataSetState::Insert);
        EXPECT_EQ(MainTable().State(), db::DataSetState::Edit);
        EXPECT_EQ(Coluna(3, "CODIGO_EMPRESA").AsInteger(), 3);
        f.Q_Paramentros_Natureza_Operacao->Cancel();
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        ui::Dispatch::Click(*f.B_Sair);
    });
}

TEST_F(EditorParametros, BillingTabOpensOnFunruralGeneral) {
    Altera(1, [&](TF_ParametrosCompraGadoDetalhe& f) {
        f.PageControl3->SetActivePage(f.tsFundesa);
        f.PgCFunrural->SetActivePage(f.tsComposicaoAliquota);
        ASSERT_TRUE(f.PageControl1->SelectTab(f.tsFaturamento));
        EXPECT_EQ(f.PageControl3->ActivePage(), f.tsFunrural);
        EXPECT_EQ(f.PgCFunrural->ActivePage(), f.tsFunruralGeral);
        ui::Dispatch::Click(*f.B_Sair);
    });
}

// "Novo" stores the row being edited and starts a new one in the same editor, unlocked.
TEST_F(EditorParametros, NewButtonSavesAndStartsAnotherRow) {
    Altera(2, [&](TF_ParametrosCompraGadoDetalhe& f) {
        MainTable().FieldByName("BALANCA").SetAsString("Balança anterior");
        ui::Dispatch::Click(*f.B_Novo);
        EXPECT_EQ(Coluna(2, "BALANCA").AsString(), "Balança anterior");
        EXPECT_EQ(MainTable().State(), db::DataSetState::Insert);
        EXPECT_FALSE(f.ModoAlteracao());
        EXPECT_FALSE(f.DBEdit1->ReadOnly());
        EXPECT_EQ(MainTable().FieldByName("LOCAL_RECEBIMENTO_ANIMAIS").AsString(), "Local");
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        ui::Dispatch::Click(*f.B_Sair);
    });
    EXPECT_EQ(MainTable().RecordCount(), 2);
}

}  // namespace
