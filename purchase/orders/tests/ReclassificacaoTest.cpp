// The reclassification of a lot's weighings (all or none), the closing of its weighing behind
// the dead-animal count, and the count's refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "framework/Erro.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/GridView.h"
#include "purchase/orders/LoteAbateQuantidadeMortos.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/ReclassificacaoPesagens.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "purchase/orders/tests/DetalheNaLista.h"

namespace reclassificacao_test {

struct CasoMortos {
    const char* nome;
    EntradaMortos entrada;
    std::string recusa;
};

// A plant with both destinations, 1 dead in transit and 2 in sequestration as weighed, 20
// head received and 20 weighed.
EntradaMortos Confere() {
    EntradaMortos e;
    e.tipificacaoMortos = 7;
    e.tipificacaoSequestro = 8;
    e.qtdeViagem = e.pesadasViagem = 1;
    e.qtdeSequestro = e.pesadasSequestro = 2;
    e.qtdeRecebida = e.qtdePesadas = 20;
    return e;
}
template <class F>
EntradaMortos Com(F muda) {
    EntradaMortos e = Confere();
    muda(e);
    return e;
}

class Mortos : public ::testing::TestWithParam<CasoMortos> {};

TEST_P(Mortos, RefusalOfTheCount) { EXPECT_EQ(RecusaMortos(GetParam().entrada), GetParam().recusa); }

INSTANTIATE_TEST_SUITE_P(
    Lote, Mortos,
    ::testing::Values(
        CasoMortos{"CountAsWeighed", Confere(), ""},
        CasoMortos{"NoTransitDestination", Com([](auto& e) { e.tipificacaoMortos = 0; }),
                   "Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra "
                   "Gado! Verifique!"},
        CasoMortos{"NoSequestrationDestination", Com([](auto& e) { e.tipificacaoSequestro = 0; }),
                   "Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de "
                   "Compra Gado! Verifique!"},
        CasoMortos{"SequestrationDiffersFromItsWeighings", Com([](auto& e) { e.qtdeSequestro = 1; }),
                   "\"Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas "
                   "para este Lote! Verifique!"},
        CasoMortos{"TransitDiffersFromItsWeighings", Com([](auto& e) { e.qtdeViagem = 3; }),
                   "\"Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para "
                   "este Lote! Verifique!"},
        CasoMortos{"MoreWeighedThanReceived", Com([](auto& e) { e.qtdeRecebida = 19; }),
                   "\"Operação não permitida! Quantidade de animais Pesadas(20) ultrapassou a quantidade Recebida(19)!"},
        CasoMortos{"FewerWeighedThanReceivedPass", Com([](auto& e) { e.qtdePesadas = 12; }), ""}),
    [](const auto& i) { return std::string(i.param.nome); });

// 09:00 of the day the demo was built: its orders lie around it.
const core::DateTime kHoje(std::floor(core::Clock::Now().Value()) + 0.375);

// Order 1003's lot 2201: 18 weighings of 150 + 150 kg in class 2201, its weighing closed.
class Reclassificacao : public AmbienteOrdens {
protected:
    void NaReclassificacao(const std::function<void(TF_ReclassificacaoPesagens&)>& acoes) {
        ListaNaOrdem(1003);
        if (HasFatalFailure()) return;
        NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
            bool aberta = false;
            pessoa.OnModal("F_ReclassificacaoPesagens", [&](ui::Form& f) {
                aberta = true;
                auto& r = dynamic_cast<TF_ReclassificacaoPesagens&>(f);
                acoes(r);
                if (r.GetModalResult() == ui::mrNone) {
                    ui::Dispatch::Run(&r, [&] {
                        if (r.Q_Pesagens->State() != db::DataSetState::Browse) r.Q_Pesagens->Cancel();
                    });
                    ui::Dispatch::Click(*r.B_Sair);
                }
            });
            ui::Dispatch::Run(&d, [&] { d.PageControl2->SelectTab(d.TabSheet12); });
            ASSERT_TRUE(ui::Dispatch::Click(*d.SpeedButton4));
            EXPECT_TRUE(aberta);
        });
    }
    static void Digita(TF_ReclassificacaoPesagens& r, int linha, const char* campo, const core::Variant& valor) {
        ui::cxGridDBTableView& v = *r.CXG_PesagensDBTV;
        ui::Dispatch::Run(&r, [&] { ASSERT_TRUE(v.EditValue(linha, *v.GetColumnByFieldName(campo), valor)) << campo; });
    }
    void LoteAberto() {
        Sql("UPDATE ORVEX_PEC.LOTE_ABATE SET DATA_ENCERRAMENTO = NULL, USUARIO_ENCERRAMENTO = NULL "
            "WHERE ID_LOTE_ABATE = 2201");
        Sql("COMMIT");
    }
    bool Encerrado() {
        return !Valor("SELECT DATA_ENCERRAMENTO FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2201").IsNull();
    }
    double Pesagem(const char* coluna, int id) {
        return Numero(std::string("SELECT ") + coluna + " FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = " +
                      std::to_string(id));
    }

    core::ScopedClock relogio{kHoje};
};

TEST_F(Reclassificacao, NewSpeciesMovesTheWeighingToTheClassOfItsWeight) {
    NaReclassificacao([&](TF_ReclassificacaoPesagens& r) {
        ASSERT_EQ(r.Q_Pesagens->RecordCount(), 18);
        EXPECT_FALSE(r.btnEncerrarLote->Enabled());
        EXPECT_FALSE(r.CXG_PesagensDBTV->GetColumnByFieldName("TIPIFICACAO_B")->Visible());
        Digita(r, 1, "ESPECIE_A", 2);
        ui::Dispatch::Click(*r.B_Confirma);
    });
    const double classe = Pesagem("ID_CLASSIFICACAO_PESAGEM", 2204);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_PEC.CLASSIFICACAO_PESAGEM WHERE ID_CLASSIFICACAO_PESAGEM = " +
                    std::to_string(static_cast<long long>(classe)) +
                    " AND ID_ESPECIE_GADO = 2 AND NVL(ATIVO, 1) = 1 AND 300 BETWEEN PESO_INICIAL AND PESO_FINAL")
                  .AsInteger(),
              1)
        << classe;
    EXPECT_EQ(Pesagem("ID_ESPECIE_GADO", 2204), 2);
    EXPECT_EQ(Pesagem("MODIFICADO", 2204), 1);
    EXPECT_EQ(Numero("SELECT ID_ESPECIE FROM ORVEX_PEC.REGISTRO_ABATE WHERE ID_CARCACA_PESAGEM = 2204"), 2);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 2201 "
                     "AND ID_CLASSIFICACAO_PESAGEM = 2201 AND ID_ESPECIE_GADO = 1"),
              17);
}

TEST_F(Reclassificacao, WeighingsShowTheNamesOfTheirKeysAndTakeANamePicked) {
    // A class of another company is not offered to this lot's weighings.
    NaReclassificacao([&](TF_ReclassificacaoPesagens& r) {
        ui::cxGridDBTableView& v = *r.CXG_PesagensDBTV;
        auto coluna = [&](const char* campo) -> ui::cxGridDBColumn& { return *v.GetColumnByFieldName(campo); };
        const std::pair<const char*, const char*> mostrados[] = {{"ESPECIE_A", "Boi"},
                                                                 {"TIPIFICACAO_A", "Padrão frigorífico"},
                                                                 {"QUALIDADE_A", "Padrão"},
                                                                 {"CLASSIFICACAO", "Boi padrão"}};
        for (const auto& [campo, texto] : mostrados) EXPECT_EQ(v.DisplayText(1, coluna(campo)), texto) << campo;
        const std::vector<std::string> classes = coluna("CLASSIFICACAO").ListItems();
        EXPECT_EQ(std::count(classes.begin(), classes.end(), "Boi padrão"), 1) << "only company 1's";
        EXPECT_EQ(std::count(classes.begin(), classes.end(), "Vaca padrão"), 1);
        ui::Dispatch::Run(&r, [&] { ASSERT_TRUE(v.EditText(1, coluna("QUALIDADE_A"), "Condenada")); });
        EXPECT_EQ(r.Q_Pesagens->FieldByName("QUALIDADE_A").AsInteger(), 2);
        ui::Dispatch::Click(*r.B_Confirma);
    });
    EXPECT_EQ(Pesagem("ID_QUALIDADE_CARCACA", 2204), 2);
    EXPECT_EQ(Pesagem("ID_QUALIDADE_CARCACA", 2205), 1);
}

TEST_F(Reclassificacao, AWeighingWithoutAClassLeavesEveryWeighingAsItWas) {
    std::string erro;
    NaReclassificacao([&](TF_ReclassificacaoPesagens& r) {
        Digita(r, 1, "ESPECIE_A", 2);
        // No class of this species in any company.
        Digita(r, 2, "ESPECIE_A", 2298);
        pessoa.OnModal("F_Erro", [&](ui::Form& f) {
            erro = F_Erro->Memo1->Text();
            ui::Dispatch::Key(f, ui::VK_RETURN);
        });
        ui::Dispatch::Click(*r.B_Confirma);
        // The weighings are read again as the server keeps them.
        EXPECT_EQ(r.Q_Pesagens->FieldByName("ESPECIE_A").AsInteger(), 1);
    });
    EXPECT_NE(erro.find("Atenção! Classificação Pesagem não localizada! Espécie: "), std::string::npos) << erro;
    EXPECT_NE(erro.find(" Empresa: 1"), std::string::npos) << erro;
    EXPECT_EQ(Pesagem("ID_ESPECIE_GADO", 2204), 1);
    EXPECT_EQ(Pesagem("MODIFICADO", 2204), 0);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 2201 AND MODIFICADO = 1"), 0);
}

TEST_F(Reclassificacao, EmptyValuesAreRefusedWithTheColumnsText) {
    NaReclassificacao([&](TF_ReclassificacaoPesagens& r) {
        const std::pair<const char*, const char*> casos[] = {
            {"ESPECIE_A", "Espécie é um campo obrigatório. Por favor, verifique!"},
            {"TIPIFICACAO_A", "Tipificação é um campo obrigatório. Por favor, verifique!"},
            {"QUALIDADE_A", "Qualidade é um campo obrigatório. Por favor, verifique!"},
            {"CLASSIFICACAO", "Classificação da Pesagem é um campo obrigatório. Por favor, verifique!"}};
        ui::cxGridDBTableView& v = *r.CXG_PesagensDBTV;
        for (const auto& [campo, texto] : casos) {
            ui::cxGridDBColumn& c = *v.GetColumnByFieldName(campo);
            try {
                v.EditValue(1, c, core::Variant());
                ADD_FAILURE() << campo << " took an empty value";
            } catch (const core::Exception& e) {
                EXPECT_EQ(std::string(e.what()), texto);
            }
            EXPECT_EQ(v.FocusedColumn(), &c);
            EXPECT_FALSE(r.Q_Pesagens->FieldByName(campo).IsNull()) << campo;
        }
    });
}

TEST_F(Reclassificacao, HalfBIsWrittenOnlyWhereThePlantKeepsIt) {
    Sql("UPDATE ORVEX_PEC.CARCACA_PESAGEM SET ID_TIPIFICACAO_GADO_B = 2, ID_QUALIDADE_CARCACA_B = 2 "
        "WHERE ID_LOTE_ABATE = 2201");
    Sql("COMMIT");
    // Kept apart: the B typification typed reaches the weighing.
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET UTILIZA_DESCLASSIFICACAO_BANDA = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("COMMIT");
    NaReclassificacao([&](TF_ReclassificacaoPesagens& r) {
        EXPECT_TRUE(r.CXG_PesagensDBTV->GetColumnByFieldName("TIPIFICACAO_B")->Visible());
        Digita(r, 1, "TIPIFICACAO_B", 2201);
        ui::Dispatch::Click(*r.B_Confirma);
    });
    EXPECT_EQ(Pesagem("ID_TIPIFICACAO_GADO_B", 2204), 2201);
    EXPECT_EQ(Numero("SELECT ID_TIPIFICACAO_B FROM ORVEX_PEC.REGISTRO_ABATE WHERE ID_CARCACA_PESAGEM = 2204"), 2201);
    // Not kept: the statements leave B as it was and A as typed.
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET UTILIZA_DESCLASSIFICACAO_BANDA = 0 WHERE CODIGO_EMPRESA = 1");
    Sql("COMMIT");
    NaReclassificacao([&](TF_ReclassificacaoPesagens& r) {
        Digita(r, 2, "TIPIFICACAO_A", 2);
        ui::Dispatch::Click(*r.B_Confirma);
    });
    EXPECT_EQ(Pesagem("ID_TIPIFICACAO_GADO", 2205), 2);
    EXPECT_EQ(Pesagem("ID_TIPIFICACAO_GADO_B", 2205), 2);
    EXPECT_EQ(Pesagem("ID_QUALIDADE_CARCACA_B", 2205), 2);
}

TEST_F(Reclassificacao, ClosingTheLotAfterItsDeadCountCheckedAgainstTheWeighings) {
    LoteAberto();
    NaReclassificacao([&](TF_ReclassificacaoPesagens& r) {
        ASSERT_TRUE(r.btnEncerrarLote->Enabled());
        pessoa.ExpectMessage("Deseja Encerrar o Lote?", ui::mrYes);
        pessoa.OnModal("F_LoteAbateQuantidadeMortos", [&](ui::Form& f) {
            auto& m = dynamic_cast<TF_LoteAbateQuantidadeMortos&>(f);
            EXPECT_TRUE(m.DBEdit8->ReadOnly());
            EXPECT_EQ(m.Q_MainTable->FieldByName("QTDE_PESADAS").AsInteger(), 18);
            EXPECT_EQ(m.Q_MainTable->FieldByName("QTDE_MORTOS_SEQUESTRO").AsInteger(), 0);
            ui::Dispatch::Click(*m.B_Grava);
        });
        ui::Dispatch::Click(*r.btnEncerrarLote);
        EXPECT_NE(r.GetModalResult(), ui::mrNone);
    });
    EXPECT_TRUE(Encerrado());
    EXPECT_EQ(Numero("SELECT QTDE_MORTOS_SEQUESTRO FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2201"), 0);
    EXPECT_FALSE(Valor("SELECT USUARIO_ENCERRAMENTO FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2201").IsNull());
}

TEST_F(Reclassificacao, RefusedOrCancelledDeadCountLeavesTheLotOpen) {
    LoteAberto();
    // One carcass went to sequestration: the count must say 1.
    Sql("UPDATE ORVEX_PEC.CARCACA_PESAGEM SET ID_TIPIFICACAO_GADO = 2 WHERE ID_CARCACA_PESAGEM = 2210");
    Sql("COMMIT");
    NaReclassificacao([&](TF_ReclassificacaoPesagens& r) {
        pessoa.ExpectMessage("Deseja Encerrar o Lote?", ui::mrYes);
        pessoa.OnModal("F_LoteAbateQuantidadeMortos", [&](ui::Form& f) {
            auto& m = dynamic_cast<TF_LoteAbateQuantidadeMortos&>(f);
            EXPECT_EQ(m.Q_MainTable->FieldByName("QTDE_MORTOS_SEQUESTRO").AsInteger(), 1);
            ui::Dispatch::Focus(*m.DBEdit9);
            ui::Dispatch::Type(*m.DBEdit9, "0");
            pessoa.ExpectMessage("\"Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens "
                                 "cadastradas para este Lote! Verifique!");
            ui::Dispatch::Click(*m.B_Grava);
            EXPECT_EQ(m.GetModalResult(), ui::mrNone);
            EXPECT_FALSE(m.vConfirmado);
            EXPECT_EQ(m.Q_MainTable->FieldByName("QTDE_MORTOS_SEQUESTRO").AsString(), "0");
            pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
            ui::Dispatch::Click(*m.B_Sair);
        });
        ui::Dispatch::Click(*r.btnEncerrarLote);
        EXPECT_EQ(r.GetModalResult(), ui::mrNone);
        // Answering No asks nothing more.
        pessoa.ExpectMessage("Deseja Encerrar o Lote?", ui::mrNo);
        ui::Dispatch::Click(*r.btnEncerrarLote);
    });
    EXPECT_FALSE(Encerrado());
    EXPECT_TRUE(Valor("SELECT QTDE_MORTOS_SEQUESTRO FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2201").IsNull());
}

TEST_F(Reclassificacao, AClosedLotIsNotClosedAgain) {
    NaReclassificacao([&](TF_ReclassificacaoPesagens& r) {
        pessoa.ExpectMessage("Deseja Encerrar o Lote?", ui::mrYes);
        pessoa.ExpectMessage("Atenção!\rEste Lote já foi encerrado.");
        ui::Dispatch::Run(&r, [&] { r.btnEncerrarLoteClick(r.btnEncerrarLote); });
    });
}

TEST_F(Reclassificacao, LeavingWithUnsavedEditsAsksFirst) {
    NaReclassificacao([&](TF_ReclassificacaoPesagens& r) {
        Digita(r, 1, "QUALIDADE_A", 2);
        pessoa.ExpectMessage("As alterações realizadas não serão salvas. Deseja realmente sair?", ui::mrNo);
        ui::Dispatch::Click(*r.B_Sair);
        EXPECT_EQ(r.GetModalResult(), ui::mrNone);
        pessoa.ExpectMessage("As alterações realizadas não serão salvas. Deseja realmente sair?", ui::mrYes);
        ui::Dispatch::Click(*r.B_Sair);
        EXPECT_NE(r.GetModalResult(), ui::mrNone);
    });
    EXPECT_EQ(Pesagem("ID_QUALIDADE_CARCACA", 2204), 1);
}

}  // namespace
