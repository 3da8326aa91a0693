#include "purchase/orders/OrdemCompraFecharPrevisaoEscala.h"

#include <string>

#include "framework/Modulo.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/OrdemCompraFecharPrevisaoEscala.form.h"

TF_OrdemCompraFecharPrevisaoEscala* F_OrdemCompraFecharPrevisaoEscala = nullptr;

namespace {

const char* const kFechar = "&Fechar Previsão Abate";

void Aviso(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
}

[[noreturn]] void Recusa(const std::string& texto) {
    Aviso(texto);
    throw core::Abort();
}

bool Confirma(const std::string& texto) {
    return ui::MessageDlg(texto, ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo, &ModuleApplication()) ==
           ui::mrYes;
}

}  // namespace

const ui::HandlerTable& TF_OrdemCompraFecharPrevisaoEscala::Handlers() {
    return forms::OrdemCompraFecharPrevisaoEscalaHandlers<TF_OrdemCompraFecharPrevisaoEscala>(&TF_Single_Form5::Handlers());
}

TF_OrdemCompraFecharPrevisaoEscala::TF_OrdemCompraFecharPrevisaoEscala(ui::Component* owner) : TF_Single_Form5(owner) {
    forms::LoadOrdemCompraFecharPrevisaoEscala(*this, &Handlers());
}

void TF_OrdemCompraFecharPrevisaoEscala::FormShow(ui::Component* Sender) {
    TF_Single_Form5::FormShow(Sender);
    edtDataAbate->SetDate(vDataAbate);
}

void TF_OrdemCompraFecharPrevisaoEscala::btnFecharClick(ui::Component*) {
    if (edtDataAbate->IsEmpty()) Recusa("É Necessário informar a Data do Abate!");
    const core::DateTime data = core::DateTime(static_cast<double>(static_cast<long long>(edtDataAbate->Date().Value())));
    const ParametrosSql dia = {{"L", vIdLinhaProducao}, {"D", core::Variant(data)}};
    const bool fechando = btnFechar->Caption() == kFechar;
    if (fechando) {
        if (!Confirma("Deseja Fechar a Previsão da Escala de Abate?")) return;
        auto o = AbreConsulta("SELECT SITUACAO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_LINHA_PRODUCAO = :L "
                              "AND TRUNC(DATA_ABATE) = :D",
                              dia);
        if (o->IsEmpty()) Recusa("Não possui ordem de compra para esta data informada!");
        for (; !o->Eof(); o->Next()) {
            const std::string s = o->FieldByName("SITUACAO").AsString();
            if (s != "AP" && s != "FE" && s != "RE" && s != "CA")
                Recusa("É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas ou recebidas! ");
        }
    } else {
        if (!Confirma("Deseja Reabrir a Previsão da Escala de Abate?")) return;
        const ParametrosSql& d = dia;
        if (PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O "
                          "WHERE O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO AND O.ID_LINHA_PRODUCAO = :L "
                          "AND TRUNC(O.DATA_ABATE) = :D AND L.DATA_FECHAMENTO IS NOT NULL",
                          d)
                .AsFloat() > 0)
            Recusa("Não é permitido reabrir a previsão de abate, pois a escala já está fechada! ");
        if (PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_LINHA_PRODUCAO = :L "
                          "AND TRUNC(DATA_ABATE) = :D",
                          d)
                .AsFloat() == 0)
            Recusa("Não possui ordem de compra para esta data informada!");
    }
    try {
        ExecutaSql({"BEGIN",
                    std::string("  ORVEX_PEC.PKG_ESCALA_ORDEM_COMPRA.") +
                        (fechando ? "FECHAR_PREVISAO_ESCALA" : "REABRIR_PREVISAO_ESCALA") + "(:L, :D);",
                    "  COMMIT;", "END;"},
                   dia);
    } catch (const core::Exception& e) {
        Aviso("Erro ao Fechar Escala: " + std::string(e.what()));
        return;
    }
    Close();
}
