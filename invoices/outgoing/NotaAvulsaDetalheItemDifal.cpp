// The item's DIFAL: the ICMS an interstate sale shares with the destination state, and the
// destination's poverty fund.
#include <string>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/CalculoItemNotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsaDetalheItem.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

namespace nota_avulsa_impostos {
void AbreEntidade(TF_Nota_Avulsa_Detalhe_Item& item);
}

namespace nota_avulsa_difal {

double Numero(const core::Variant& v) {
    if (v.IsNull()) return 0;
    try {
        return v.AsFloat();
    } catch (const core::Exception&) {
        return 0;
    }
}

struct Coluna {
    const char* nome;
    double notas_saida::ValoresItem::*membro;
};

const Coluna kColunasDifal[] = {
    {"ICMS", &notas_saida::ValoresItem::icms},
    {"BASE_CALCULO_ICMS", &notas_saida::ValoresItem::baseCalculoIcms},
    {"VALOR_ICMS_NFE", &notas_saida::ValoresItem::valorIcmsNfe},
    {"VALOR_TOTAL", &notas_saida::ValoresItem::valorTotal},
    {"BASE_CALCULO_ICMS_UF_DESTINO", &notas_saida::ValoresItem::baseUfDestino},
    {"ALIQ_ICMS_INTERNA_UF_DESTINO", &notas_saida::ValoresItem::aliqInternaDestino},
    {"ALIQ_INT_REDUCAO_DEST_DIFAL", &notas_saida::ValoresItem::aliqReducaoDestino},
    {"ALIQUOTA_ICMS_INTER", &notas_saida::ValoresItem::aliquotaInter},
    {"PERCENTUAL_ICMS_INTER_PART", &notas_saida::ValoresItem::percentualPartilha},
    {"VALOR_ICMS_INTER_UF_DESTINO", &notas_saida::ValoresItem::valorDestino},
    {"VALOR_ICMS_INTER_UF_REM", &notas_saida::ValoresItem::valorRemetente},
    {"PERCENTUAL_COMBATE_POBREZA", &notas_saida::ValoresItem::percentualCombatePobreza},
    {"VALOR_COMBATE_POBREZA", &notas_saida::ValoresItem::valorCombatePobreza},
};

}  // namespace nota_avulsa_difal

using nota_avulsa_difal::Numero;

std::string TF_Nota_Avulsa_Detalhe_Item::formaDifalConsumidorFinal() {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT NVL(G.FORMA_DIFAL_CONSUMIDOR_FINAL, 'N') FORMA"
        "  FROM ORVEX_VEN.ITEM_GRUPO_ICMS G, ORVEX_VEN.PRODUTO P, ORVEX_MAT.ESTADO E"
        " WHERE P.CODIGO_PRODUTO = :PRODUTO AND G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS"
        "   AND G.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA AND E.UF = :UF AND G.DESTINO = E.CODIGO_REGIAO_UF");
    q.ParamByName("PRODUTO").SetAsString(MainTable->FieldByName("CODIGO_PRODUTO").AsString());
    q.ParamByName("CATEGORIA").SetValue(CampoNota("SEQUENCIAL_CATEGORIA_PEDIDO"));
    q.ParamByName("UF").SetAsString(UfNota());
    q.Open();
    return q.IsEmpty() ? "N" : q.FieldByName("FORMA").AsString();
}

void TF_Nota_Avulsa_Detalhe_Item::calculaDifal() {
    if (!Editando()) return;
    nota_avulsa_impostos::AbreEntidade(*this);
    notas_saida::ParteDifal parte;
    parte.formaGrupo = formaDifalConsumidorFinal();
    if (!Q_Entidade->IsEmpty()) {
        parte.naoContribuinte = Numero(Q_Entidade->FieldByName("NAO_CONTRIBUINTE_ICMS").Value()) == 1;
        parte.contribuinteConsumidorFinal = Numero(Q_Entidade->FieldByName("INDICADOR").Value()) == 1 &&
                                            Numero(Q_Entidade->FieldByName("CONSUMIDOR_FINAL").Value()) == 1;
    }
    notas_saida::ValoresItem v;
    for (const auto& c : nota_avulsa_difal::kColunasDifal) v.*c.membro = Numero(MainTable->FieldByName(c.nome).Value());
    v.percentualPartilhaNulo = MainTable->FieldByName("PERCENTUAL_ICMS_INTER_PART").IsNull();
    const notas_saida::ValoresItem antes = v;
    const bool avisa = notas_saida::CalculaDifal(v, parte);
    for (const auto& c : nota_avulsa_difal::kColunasDifal)
        if (antes.*c.membro != v.*c.membro || (c.membro == &notas_saida::ValoresItem::percentualPartilha && antes.percentualPartilhaNulo))
            MainTable->FieldByName(c.nome).SetAsFloat(v.*c.membro);
    MainTable->FieldByName("FORMA_CALCULO_DIFAL").SetAsString(v.formaCalculoDifal);
    if (avisa)
        ui::MessageDlg("Não é possível realizar esta operação porque o Grupo de ICMS está configurado para não calcular "
                       "DIFAL para cliente Consumidor Final Contribuinte de ICMS!",
                       ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
}

void TF_Nota_Avulsa_Detalhe_Item::habilitaAbaDifal() {
    ui::TabSheet* aba = nullptr;
    if (PageControl1->ActivePage() == tsImpostos) aba = TabDIFAL;
    else if (PageControl1->ActivePage() == TabSheetComplemento) aba = TabSheetDifal;
    if (!aba) return;
    const bool difal = notas_saida::CfopComDifal(MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").AsString());
    aba->SetTabVisible(difal);
    aba->SetEnabled(difal);
}

void TF_Nota_Avulsa_Detalhe_Item::TabDIFALShow(ui::Component*) {
    if (DBEditBaseDifal->CanFocus()) DBEditBaseDifal->SetFocus();
}

void TF_Nota_Avulsa_Detalhe_Item::btnCalculoDifalClick(ui::Component*) {
    const bool temValores = Numero(MainTable->FieldByName("VALOR_ICMS_INTER_UF_REM").Value()) > 0 ||
                            Numero(MainTable->FieldByName("VALOR_ICMS_INTER_UF_DESTINO").Value()) > 0 ||
                            Numero(MainTable->FieldByName("VALOR_COMBATE_POBREZA").Value()) > 0;
    if (temValores && ModuleApplication().MessageBox("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.",
                                                     "", ui::MB_ICONQUESTION | ui::MB_YESNO) != ui::IDYES)
        return;
    calculaDifal();
}
