// The register of return reasons over the demo reasons 7600 (active), 7601 (weight loss) and
// 7602 (inactive).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "invoices/outgoing/MotivoDevolucao.h"
#include "invoices/outgoing/MotivoDevolucaoDetalhe.h"
#include "invoices/outgoing/tests/AmbienteJanelasNotaAvulsa.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace motivo_devolucao_test {

// The list shown modally; `passos` drives it and leaves it open, then it closes.
void NaLista(AmbienteJanelasNotaAvulsa& t, const std::function<void(TF_MotivoDevolucao&)>& passos) {
    auto* lista = ui::Create<TF_MotivoDevolucao>(&ModuleApplication());
    ui::Owned<TF_MotivoDevolucao> dono(lista);
    t.pessoa.OnModal("TF_MotivoDevolucao", [&](ui::Form& f) {
        passos(static_cast<TF_MotivoDevolucao&>(f));
        ui::Dispatch::CloseWindow(f);
    });
    lista->ShowModal();
    t.pessoa.Verify();
}

std::vector<int> Codigos(db::Query& q) {
    std::vector<int> codigos;
    for (q.First(); !q.Eof(); q.Next())
        if (int c = q.FieldByName("CODIGO_MOTIVO_DEVOLUCAO_VENDA").AsInteger(); c >= 7600 && c < 7700) codigos.push_back(c);
    return codigos;
}

TEST(MotivoDevolucao, TheRadioGroupListsTheActiveOrTheInactiveReasons) {
    AmbienteJanelasNotaAvulsa t;
    std::vector<int> ativos, inativos;
    std::string quebra;
    std::vector<std::string> faltas{"not shown"};
    NaLista(t, [&](TF_MotivoDevolucao& l) {
        ativos = Codigos(*l.Q_MotivoDevolucao);
        l.Q_MotivoDevolucao->Locate("CODIGO_MOTIVO_DEVOLUCAO_VENDA", core::Variant(7601));
        quebra = l.Q_MotivoDevolucao->FieldByName("DESCRICAO_QUEBRA_PESO").AsString();
        ui::LayOut(l);
        faltas = ui::LintLayout(l);
        ui::Dispatch::Act(*l.rdgAtivos, [&] { l.rdgAtivos->SetItemIndex(1); });
        inativos = Codigos(*l.Q_MotivoDevolucao);
    });
    EXPECT_EQ(ativos, (std::vector<int>{7600, 7601}));
    EXPECT_EQ(inativos, (std::vector<int>{7602}));
    EXPECT_EQ(quebra, "Sim");
    EXPECT_TRUE(faltas.empty()) << ::testing::PrintToString(faltas);
}

// A saved weight-loss mark cannot be taken off; a reason without it and a new one can be marked.
TEST(MotivoDevolucao, TheWeightLossMarkIsReadOnlyOnlyOnceSaved) {
    struct Caso {
        const char* nome;
        int codigo;  // 0: a new reason
        bool somenteLeitura;
    };
    for (const Caso& c : {Caso{"saved weight loss", 7601, true}, Caso{"plain reason", 7600, false}, Caso{"new", 0, false}}) {
        SCOPED_TRACE(c.nome);
        AmbienteJanelasNotaAvulsa t;
        bool somenteLeitura = !c.somenteLeitura;
        std::string confirmar, ativo;
        NaLista(t, [&](TF_MotivoDevolucao& l) {
            t.pessoa.OnModal("TF_MotivoDevolucaoDetalhe", [&](ui::Form& f) {
                auto& e = static_cast<TF_MotivoDevolucaoDetalhe&>(f);
                somenteLeitura = e.ckbQuebraPeso->ReadOnly();
                confirmar = l.Q_MotivoDevolucao->FieldByName("CONFIRMAR_MOTIVO").AsString();
                ativo = l.Q_MotivoDevolucao->FieldByName("DESCRICAO_CONFIRMAR").AsString();
                ui::Dispatch::CloseWindow(f);
            });
            // a new row left unsaved: the editor asks, and nothing is kept
            if (!c.codigo) t.pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
            if (c.codigo) {
                l.Q_MotivoDevolucao->Locate("CODIGO_MOTIVO_DEVOLUCAO_VENDA", core::Variant(c.codigo));
                ui::Dispatch::Click(*l.B_Altera);
            } else {
                ui::Dispatch::Click(*l.B_Novo);
            }
        });
        EXPECT_EQ(somenteLeitura, c.somenteLeitura);
        if (!c.codigo) {
            // a new reason asks for confirmation at the reception until told otherwise
            EXPECT_EQ(confirmar, "1");
            EXPECT_EQ(ativo, "Sim");
        }
    }
}

}  // namespace motivo_devolucao_test
