// The price grid of the focused lot: its weight tabs, the lookups of class, typification and
// quality, the net weight after each change, the row's total and Funrural, and its colours.
#include <string>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/GridView.h"
#include "purchase/orders/CF_OrdemCompra.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/PrecoLote.h"

namespace {

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// Columns the live-weight tab hides and the carcass tab shows (and "Desc(Kg)" the reverse).
constexpr const char* kSoCarcaca[] = {"CLASSIFICACAO", "DESCONTO_CLASSIFICACAO", "UNIDADE_DESCONTO", "QUALIDADE",
                                      "DESC_IDADE",    "RASTREADO",              "VALOR_BONUS",      "UNIDADE_BONUS"};

}  // namespace

bool TF_OrdemCompraDetalhe::AgruparPorIdade() {
    return PrimeiroValor("SELECT ACERTO_POR_IDADE_ANIMAL FROM ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO WHERE CODIGO_EMPRESA = :E",
                         {{"E", RetornaEmpresa()}})
               .AsInteger() == 1;
}

std::string TF_OrdemCompraDetalhe::TipoPesoAba() const {
    return PageControlPrecosLote->ActivePage() == TabSheetPesoMorto ? "M" : "V";
}

void TF_OrdemCompraDetalhe::PageControlPrecosLoteChange(ui::Component*) {
    LoteFocado();
    const bool vivo = PageControlPrecosLote->ActivePage() == TabSheetPesoVivo;
    ui::cxGridDBBandedTableView& v = *cxGrid1DBBandedTableView1;
    for (const char* campo : kSoCarcaca)
        if (ui::cxGridDBColumn* c = v.GetColumnByFieldName(campo)) c->SetVisible(!vivo);
    if (ui::cxGridDBColumn* c = v.GetColumnByFieldName("DESC_IDADE")) c->SetVisible(!vivo && AgruparPorIdade());
    if (ui::cxGridDBColumn* c = v.GetColumnByFieldName("DESCONTO_PESO")) c->SetVisible(vivo);
    v.Bands(0).Width = vivo ? 397 : 696;
}

void TF_OrdemCompraDetalhe::cxDBRadioGroupNegociacaoClick(ui::Component*) {
    TabSheetPesoVivo->SetTabVisible(cxDBRadioGroupNegociacao->Value() == "0");
}

double TF_OrdemCompraDetalhe::CalculaDescontoFunruralLote() {
    db::Query& linha = *Q_LoteAbatePreco;
    const double taxa = v_aliquota_funrural > 0 ? v_aliquota_funrural / 100 : 0.023;
    const double atual = linha.FieldByName("VALOR_DESCONTO_FUNRURAL").AsFloat();
    db::Query& o = Ordem();
    if (PrimeiroValor("SELECT NVL(DIGITA_FUNRURAL_ORDEM_COMPRA, 0) FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                      {{"E", o.FieldByName("Empresa").Value()}})
            .AsInteger() != 1)
        return atual;
    if (o.FieldByName("Funrural").AsInteger() != 0) return atual;
    return linha.FieldByName("TOTAL").AsFloat() * taxa;
}

void TF_OrdemCompraDetalhe::AtualizaPesoLiquido() {
    db::Query& d = *Q_LoteAbatePreco;
    // Only a row in editing takes a new weight; a browsed row keeps what was saved.
    if (!Editando(d)) return;
    EntradaPesoLiquido e;
    e.pesoMorto = Ordem().FieldByName("Peso Morto").AsInteger() == 1;
    e.peso = d.FieldByName("PESO").AsFloat();
    e.descontoEfetuado = d.FieldByName("DESCONTO EFETUADO").AsFloat();
    e.descontoTipificacao = d.FieldByName("Desconto").AsFloat();
    e.descontoPeso = d.FieldByName("DESCONTO_PESO").AsFloat();
    if (e.pesoMorto) {
        Q_BuscaPeso->Close();
        Q_BuscaPeso->ParamByName("ID_LOTE_ABATE").SetValue(d.FieldByName("ID_LOTE_ABATE").Value());
        for (const char* campo : {"ID_CLASSIFICACAO_PESAGEM", "ID_TIPIFICACAO_GADO", "ID_ESPECIE_GADO",
                                  "ID_QUALIDADE_CARCACA", "QUANTIDADE_ACERTO"})
            Q_BuscaPeso->ParamByName(campo).SetValue(d.FieldByName(campo).Value());
        Q_BuscaPeso->Open();
        e.pesoPesagens = Q_BuscaPeso->IsEmpty() ? 0 : Q_BuscaPeso->FieldByName("PESO").AsFloat();
        Q_BuscaPeso->Close();
    }
    db::Field& liquido = d.FieldByName("PESO_LIQUIDO");
    const bool soLeitura = liquido.ReadOnly();
    liquido.SetReadOnly(false);
    liquido.SetAsFloat(PesoLiquidoLinha(e));
    liquido.SetReadOnly(soLeitura);
}

void TF_OrdemCompraDetalhe::AtualizaTotalFunrural() {
    db::Query& d = *Q_LoteAbatePreco;
    const db::Query& compra = *lista.janela()->Q_Parametro_Compra;
    const bool arroba = compra.Active() && !compra.IsEmpty() && compra.FieldByName("UNIDADE_COMPRA").AsString() == "@";
    d.FieldByName("TOTAL").SetAsFloat(
        TotalLinhaPreco(d.FieldByName("PESO_LIQUIDO").AsFloat(), d.FieldByName("VALOR_UNITARIO").AsFloat(), arroba));
    d.FieldByName("VALOR_DESCONTO_FUNRURAL").SetAsFloat(CalculaDescontoFunruralLote());
}

void TF_OrdemCompraDetalhe::LimiteCabecasLote() { quantidade_inicial = LeTotaisLote().quantidadeTotal; }

// The typed value goes into the row, the net weight follows; while the row is being edited
// its total and Funrural follow the value too.
void TF_OrdemCompraDetalhe::ValidaColunaPreco(const char* campo, const core::Variant& valor) {
    db::Query& d = *Q_LoteAbatePreco;
    if (Editando(d) && d.FieldByName(campo).Value() != valor) {
        d.FieldByName(campo).SetValue(valor);
        LimiteCabecasLote();
        d.FieldByName("QUANTIDADE_ACERTO").SetValue(d.FieldByName("QUANTIDADE").Value());
        AtualizaPesoLiquido();
    }
    if (d.State() != db::DataSetState::Edit) return;
    d.FieldByName(campo).SetValue(valor);
    AtualizaTotalFunrural();
}

void TF_OrdemCompraDetalhe::cxGrid1DBBandedTableView1QUANTIDADEPropertiesValidate(ui::Component*,
                                                                                 core::Variant& DisplayValue,
                                                                                 std::string&, bool&) {
    db::Query& d = *Q_LoteAbatePreco;
    if (!Editando(d)) return;
    d.FieldByName("QUANTIDADE").SetValue(DisplayValue);
    LimiteCabecasLote();
    d.FieldByName("QUANTIDADE_ACERTO").SetValue(DisplayValue);
    AtualizaPesoLiquido();
}

void TF_OrdemCompraDetalhe::cxGrid1DBBandedTableView1PESOPropertiesValidate(ui::Component*, core::Variant& DisplayValue,
                                                                           std::string&, bool&) {
    ValidaColunaPreco("PESO", DisplayValue);
}

void TF_OrdemCompraDetalhe::cxGrid1DBBandedTableView1DESCONTOEFETUADOPropertiesValidate(ui::Component*,
                                                                                       core::Variant& DisplayValue,
                                                                                       std::string&, bool&) {
    ValidaColunaPreco("DESCONTO EFETUADO", DisplayValue);
}

void TF_OrdemCompraDetalhe::cxGrid1DBBandedTableView1QUANTIDADE_ACERTOPropertiesValidate(ui::Component*,
                                                                                        core::Variant& DisplayValue,
                                                                                        std::string&, bool&) {
    db::Query& d = *Q_LoteAbatePreco;
    // The settlement head reaches the row even when it is not being edited.
    if (!Editando(d)) d.Edit();
    d.FieldByName("QUANTIDADE_ACERTO").SetValue(DisplayValue);
    AtualizaPesoLiquido();
    if (d.State() == db::DataSetState::Edit) AtualizaTotalFunrural();
}

void TF_OrdemCompraDetalhe::cxGrid1DBBandedTableView1VALOR_UNITARIOPropertiesValidate(ui::Component*,
                                                                                     core::Variant& DisplayValue,
                                                                                     std::string&, bool&) {
    db::Query& d = *Q_LoteAbatePreco;
    if (d.State() != db::DataSetState::Edit) return;
    d.FieldByName("VALOR_UNITARIO").SetValue(DisplayValue);
    AtualizaTotalFunrural();
}

void TF_OrdemCompraDetalhe::cxGrid1DBBandedTableView1ClassePropertiesValidate(ui::Component*, core::Variant&,
                                                                             std::string&, bool&) {
    AtualizaPesoLiquido();
}

bool TF_OrdemCompraDetalhe::EscolheNaGrade(const std::string& sql, core::Variant& escolha) {
    if (Ordem().FieldByName("Peso Morto").AsInteger() != 0) return false;
    escolha = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgSingle, "");
    if (escolha.IsNull()) return false;
    if (!Editando(*Q_LoteAbatePreco)) Q_LoteAbatePreco->Edit();
    return true;
}

void TF_OrdemCompraDetalhe::cxGrid1DBBandedTableView1CLASSIFICACAOPropertiesButtonClick(ui::Component*, int) {
    db::Query& d = *Q_LoteAbatePreco;
    core::Variant id;
    if (!EscolheNaGrade("SELECT /*PRG# 3362*/ C.ID_CLASSIFICACAO_PESAGEM \"Código\", C.DESCRICAO \"Descrição\" "
                        "FROM ORVEX_PEC.CLASSIFICACAO_PESAGEM C WHERE C.ID_ESPECIE_GADO = " +
                            Numero(d.FieldByName("ID_ESPECIE_GADO").Value()) +
                            " AND C.CODIGO_EMPRESA = " + Numero(Ordem().FieldByName("Empresa").Value()),
                        id))
        return;
    const core::Variant especie =
        RetornaCampo("ORVEX_PEC.CLASSIFICACAO_PESAGEM", "ID_ESPECIE_GADO", "ID_CLASSIFICACAO_PESAGEM", "", id);
    d.FieldByName("ID_CLASSIFICACAO_PESAGEM").SetValue(id);
    d.FieldByName("CLASSIFICACAO")
        .SetValue(RetornaCampo("ORVEX_PEC.CLASSIFICACAO_PESAGEM", "DESCRICAO", "ID_CLASSIFICACAO_PESAGEM", "", id));
    d.FieldByName("ID_ESPECIE_GADO").SetValue(especie);
    d.FieldByName("ESPECIE").SetValue(RetornaCampo("ORVEX_PEC.ESPECIE_GADO", "DESCRICAO", "ID_ESPECIE_GADO", "", especie));
}

void TF_OrdemCompraDetalhe::cxGrid1DBBandedTableView1TIPIFICACAOPropertiesButtonClick(ui::Component*, int) {
    db::Query& d = *Q_LoteAbatePreco;
    core::Variant id;
    if (EscolheNaGrade("SELECT /*PRG# 3362*/ T.ID_TIPIFICACAO_GADO \"Código\", T.DESCRICAO \"Descrição\" "
                       "FROM ORVEX_PEC.TIPIFICACAO_GADO T",
                       id)) {
        d.FieldByName("ID_TIPIFICACAO_GADO").SetValue(id);
        d.FieldByName("TIPIFICACAO")
            .SetAsString(core::text::Copy(
                RetornaCampo("ORVEX_PEC.TIPIFICACAO_GADO", "DESCRICAO", "ID_TIPIFICACAO_GADO", "", id).AsString(), 1, 3));
        d.FieldByName("Desconto")
            .SetAsFloat(RetornaCampo("ORVEX_PEC.TIPIFICACAO_GADO", "NVL(DESCONTO, 0)", "ID_TIPIFICACAO_GADO", "", id)
                            .AsFloat());
    }
    AtualizaPesoLiquido();
}

void TF_OrdemCompraDetalhe::cxGrid1DBBandedTableView1DESCRICAOPropertiesButtonClick(ui::Component*, int) {
    db::Query& d = *Q_LoteAbatePreco;
    core::Variant id;
    if (!EscolheNaGrade("SELECT /*PRG# 3362*/ T.ID_QUALIDADE_CARCACA \"Código\", T.DESCRICAO \"Descrição\" "
                        "FROM ORVEX_PEC.QUALIDADE_CARCACA T",
                        id))
        return;
    d.FieldByName("ID_QUALIDADE_CARCACA").SetValue(id);
    d.FieldByName("QUALIDADE")
        .SetValue(RetornaCampo("ORVEX_PEC.QUALIDADE_CARCACA", "DESCRICAO", "ID_QUALIDADE_CARCACA", "", id));
}

void TF_OrdemCompraDetalhe::cxGrid1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key != ui::VK_F3) return;
    ui::cxGridDBBandedTableView& v = *cxGrid1DBBandedTableView1;
    ui::cxGridDBColumn* c = v.FocusedColumn();
    if (c && c->OnButtonClick && v.FocusedRecordIndex() >= 0) v.ClickButton(v.FocusedRecordIndex() + 1, *c);
}

void TF_OrdemCompraDetalhe::cxGrid1DBBandedTableView1CustomDrawCell(ui::Component*, ui::cxGridDBColumn*,
                                                                   const ui::GridRecord& Record, ui::CellStyle& Style,
                                                                   bool&) {
    const bool selecionada = Q_LoteAbatePreco->Active() && Record.RecNo == Q_LoteAbatePreco->RecNo();
    const CorLinhaPreco cor = CorDaLinhaPreco(Record.ValueOf("SITUACAO_APROVACAO").AsString(), selecionada);
    Style.Font.FontColor = static_cast<ui::Color>(cor.fonte);
    if (cor.fundoProprio) Style.BrushColor = static_cast<ui::Color>(cor.fundo);
}
