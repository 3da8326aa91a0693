// The forecast closing window and the rescheduling window of the order list, on the demo
// orders of company 1's line 1.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/orders/OrdemCompraFecharPrevisaoEscala.h"
#include "purchase/orders/OrdemCompraReprogramar.h"
#include "purchase/orders/tests/AmbienteOrdens.h"

namespace {

core::DateTime Hoje(int dias = 0) { return core::DateTime(core::Clock::Today().Value() + dias); }

class PrevisaoEscala : public AmbienteOrdens {
protected:
    // The window on line 1 and the day, with the list button's caption.
    ui::Owned<TF_OrdemCompraFecharPrevisaoEscala> Janela(int dias, bool fechando) {
        ui::Owned<TF_OrdemCompraFecharPrevisaoEscala> j(ui::Create<TF_OrdemCompraFecharPrevisaoEscala>(&ModuleApplication()));
        j->vDataAbate = Hoje(dias);
        j->vIdLinhaProducao = 1;
        j->btnFechar->SetCaption(fechando ? "&Fechar Previsão Abate" : "&Reabrir Previsão Abate");
        j->FormShow(j.get());
        return j;
    }
    std::string Situacao(int dias) {
        return Valor("SELECT ORVEX_PEC.PKG_ESCALA_ORDEM_COMPRA.SITUACAO_PREVISAO_EMPRESA(1, TRUNC(SYSDATE) + " +
                     std::to_string(dias) + ") FROM DUAL")
            .AsString();
    }
};

TEST_F(PrevisaoEscala, ADayOfClosedOrdersIsClosedAndReopened) {
    // order 1002 (closed) is the line's only order four days ago; its lot is not closed
    auto j = Janela(-4, true);
    pessoa.ExpectMessage("Deseja Fechar a Previsão da Escala de Abate?", ui::mrYes);
    ui::Dispatch::Run(j.get(), [&] { j->btnFecharClick(j->btnFechar); });
    pessoa.Verify();
    EXPECT_EQ(Situacao(-4), "F");
    j.reset();
    auto r = Janela(-4, false);
    pessoa.ExpectMessage("Deseja Reabrir a Previsão da Escala de Abate?", ui::mrYes);
    ui::Dispatch::Run(r.get(), [&] { r->btnFecharClick(r->btnFechar); });
    pessoa.Verify();
    EXPECT_EQ(Situacao(-4), "P");
}

struct CasoRecusa {
    const char* nome;
    int dias;
    bool fechando;
    const char* pergunta;  // nullptr: refused before asking
    const char* mensagem;
};

class RecusaPrevisao : public PrevisaoEscala, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaPrevisao, SaysWhyAndChangesNothing) {
    const CasoRecusa& c = GetParam();
    auto j = Janela(c.dias, c.fechando);
    if (c.dias == 99) j->edtDataAbate->SetText("");
    if (c.pergunta) pessoa.ExpectMessage(c.pergunta, ui::mrYes);
    pessoa.ExpectMessage(c.mensagem);
    ui::Dispatch::Run(j.get(), [&] { j->btnFecharClick(j->btnFechar); });
    pessoa.Verify();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_PEC.PREVISAO_ESCALA_ABATE").AsInteger(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaPrevisao,
    ::testing::Values(
        CasoRecusa{"PendingOrderOfTheDay", 1, true, "Deseja Fechar a Previsão da Escala de Abate?",
                   "É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas ou recebidas! "},
        CasoRecusa{"NoOrderThatDay", 20, true, "Deseja Fechar a Previsão da Escala de Abate?",
                   "Não possui ordem de compra para esta data informada!"},
        CasoRecusa{"ScheduleAlreadyClosed", -13, false, "Deseja Reabrir a Previsão da Escala de Abate?",
                   "Não é permitido reabrir a previsão de abate, pois a escala já está fechada! "},
        CasoRecusa{"NoOrderToReopen", 20, false, "Deseja Reabrir a Previsão da Escala de Abate?",
                   "Não possui ordem de compra para esta data informada!"},
        CasoRecusa{"NoDate", 99, true, nullptr, "É Necessário informar a Data do Abate!"}),
    [](const ::testing::TestParamInfo<CasoRecusa>& i) { return std::string(i.param.nome); });

class Reprogramar : public AmbienteOrdens {
protected:
    ui::Owned<TF_OrdemCompraReprogramar> Janela(double ordem, int abate, int embarque) {
        ui::Owned<TF_OrdemCompraReprogramar> j(ui::Create<TF_OrdemCompraReprogramar>(&ModuleApplication(), ordem));
        j->edtDataAbate->SetDate(Hoje(abate));
        j->edtDataEmbarque->SetDate(Hoje(embarque));
        return j;
    }
    double Dias(const char* coluna, double ordem) {
        return Valor(std::string("SELECT ") + coluna + " - TRUNC(SYSDATE) FROM ORVEX_PEC.ORDEM_COMPRA_GADO "
                     "WHERE ID_ORDEM_COMPRA_GADO = " + std::to_string(static_cast<int>(ordem)))
            .AsFloat();
    }
};

TEST_F(Reprogramar, TodayIsAcceptedForBothDates) {
    auto j = Janela(1001, 0, 0);
    pessoa.ExpectMessage("Deseja mover a ordem de compra para nova data informada?", ui::mrYes);
    ui::Dispatch::Run(j.get(), [&] { j->btnReprogramarClick(j->btnReprogramar); });
    pessoa.Verify();
    EXPECT_EQ(Dias("DATA_ABATE", 1001), 0);
    EXPECT_EQ(Dias("DATA_EMBARQUE", 1001), 0);
    EXPECT_EQ(j->GetModalResult(), ui::mrOk);
}

struct CasoReprograma {
    const char* nome;
    double ordem;
    int abate, embarque;
    bool futuro;
    const char* mensagem;
};

class RecusaReprograma : public Reprogramar, public ::testing::WithParamInterface<CasoReprograma> {};

TEST_P(RecusaReprograma, LeavesTheOrderWhereItWas) {
    const CasoReprograma& c = GetParam();
    if (c.futuro) {
        Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET ACEITE_NEGOCIACAO_FUTURA = 1 WHERE CODIGO_EMPRESA = 1");
        Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET NEGOCIACAO_MERCADO_FUTURO = 1, SITUACAO_NEGOCIACAO_M_FUTURO = 'A' "
            "WHERE ID_ORDEM_COMPRA_GADO = 1001");
    }
    const double antes = Dias("DATA_ABATE", c.ordem);
    auto j = Janela(c.ordem, c.abate, c.embarque);
    pessoa.ExpectMessage(c.mensagem);
    ui::Dispatch::Run(j.get(), [&] { j->btnReprogramarClick(j->btnReprogramar); });
    pessoa.Verify();
    EXPECT_EQ(Dias("DATA_ABATE", c.ordem), antes);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaReprograma,
    ::testing::Values(
        CasoReprograma{"SlaughterYesterday", 1001, -1, 0, false, "A Nova Data de Abate não pode ser menor que HOJE!"},
        CasoReprograma{"EmbarkationYesterday", 1001, 0, -1, false, "A Data Embarque não pode ser menor que HOJE!"},
        CasoReprograma{"SlaughterStarted", 1002, 2, 1, false,
                       "Operação não permitida! O Abate da Ordem de Compra já foi iniciado!"},
        CasoReprograma{"FuturesAccepted", 1001, 2, 1, true,
                       "Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo produtor!"}),
    [](const ::testing::TestParamInfo<CasoReprograma>& i) { return std::string(i.param.nome); });

}  // namespace
