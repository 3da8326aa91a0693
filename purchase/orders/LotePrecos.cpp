// The price rows of the focused lot in the order detail window: their saving rules, the
// lot's head-count limit and price-change mode.
#include <memory>
#include <string>
#include <utility>

#include "framework/Modulo.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridView.h"
#include "purchase/orders/CF_OrdemCompra.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/LoginOrdemCompra.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/OrdemCompraDetalheJustificativa.h"
#include "purchase/orders/PrecoLote.h"
#include "purchase/orders/ReclassificacaoPesagens.h"

namespace {

// Columns the row writes: a row whose values all equal their old ones has no changes.
constexpr const char* kGravadas[] = {"QUANTIDADE", "DESCONTO EFETUADO", "PESO_LIQUIDO", "ID_ESPECIE_GADO_NOTA",
                                     "ESPECIE_PAUTA", "VALOR_UNITARIO", "QUANTIDADE_ACERTO", "PESO",
                                     "VALOR_DESCONTO_FUNRURAL", "PERCENTUAL_APROVEITAMENTO",
                                     "ID_CLASSIFICACAO_PESAGEM", "ID_TIPIFICACAO_GADO", "ID_QUALIDADE_CARCACA",
                                     "VALOR_UNITARIO_ORIGINAL", "JUSTIFICATIVA_ALTERACAO_VALOR"};

bool Mudou(db::DataSet& d, const char* campo) {
    const db::Field& f = d.FieldByName(campo);
    return f.Value() != f.OldValue();
}

bool TemMudancas(db::DataSet& d) {
    for (const char* c : kGravadas)
        if (Mudou(d, c)) return true;
    return false;
}

// The company's purchase switches the row's saving reads.
struct ChavesPreco {
    bool arroba = false;
    bool marca = false;  // price rows above their calculated price mark the order's items
};

ChavesPreco LeChaves(const core::Variant& empresa) {
    const auto q = AbreConsulta(
        "SELECT UNIDADE_COMPRA, NVL(VALIDAR_COTA_OC, 0) VALIDAR_COTA_OC, NVL(UTILIZA_LIBERACAO_PRECO, 0) ULP, "
        "VALIDAR_COTA_METODO FROM ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO WHERE CODIGO_EMPRESA = :E",
        {{"E", empresa}});
    ChavesPreco c;
    if (q->IsEmpty()) return c;
    c.arroba = q->FieldByName("UNIDADE_COMPRA").AsString() == "A";
    c.marca = q->FieldByName("VALIDAR_COTA_OC").AsInteger() == 1 &&
              (q->FieldByName("ULP").AsInteger() == 1 || q->FieldByName("VALIDAR_COTA_METODO").AsString() == "F");
    return c;
}

}  // namespace

TF_OrdemCompraDetalhe::TotaisLote TF_OrdemCompraDetalhe::LeTotaisLote() {
    const auto q = AbreConsulta(
        "SELECT NVL(SUM(NVL(QUANTIDADE_ACERTO, QUANTIDADE)), 0) QUANTIDADE, NVL(SUM(PESO), 0) PESO, "
        "NVL(SUM(QUANTIDADE), 0) QUANTIDADE_TOTAL FROM ORVEX_PEC.LOTE_ABATE_PRECO "
        "WHERE ID_LOTE_ABATE = :L AND NVL(PESO, 0) <> 0 AND TIPO_PESO = :T",
        {{"L", Q_LoteAbate->FieldByName("ID_LOTE_ABATE").Value()},
         {"T", core::Variant(std::string(Ordem().FieldByName("Peso Morto").AsInteger() == 1 ? "M" : "V"))}});
    return {q->FieldByName("QUANTIDADE").AsFloat(), q->FieldByName("PESO").AsFloat(),
            q->FieldByName("QUANTIDADE_TOTAL").AsFloat()};
}

void TF_OrdemCompraDetalhe::Q_LoteAbatePrecoBeforeInsert(db::DataSet&) { throw core::Abort(); }

void TF_OrdemCompraDetalhe::Q_LoteAbatePrecoAfterOpen(db::DataSet& d) {
    static const std::pair<const char*, const char*> formatos[] = {
        {"QUANTIDADE", "##,###,##0.0"},
        {"VALOR_UNITARIO", "##,########,##0.00######"},
        {"TOTAL", "##,###,##0.0000"},
        {"PESO", "##,###,##0.00"},
        {"TOTAL_GERAL", "##,###,##0.00"},
        {"DESPESAS", "##,###,##0.00"},
        {"VALOR_TOTAL_GERAL", "##,###,##0.00"},
        {"Desconto", "##,###,##0.00"},
        {"DESCONTO_CLASSIFICACAO", "##,###,##0.00"},
        {"PERCENTUAL_APROVEITAMENTO", "##,###,##0.00"},
        {"PESO_LIQUIDO", "##,###,##0.00"},
        {"DESCONTO EFETUADO", "##,###,##0.00"},
        {"VALOR_DESCONTO_FUNRURAL", "##,###,##0.00"},
        {"VALOR_BONUS", "##,###,##0.00"},
        {"VALOR_UNITARIO_ORIGINAL", "##,###,##0.00"},
        {"UNITARIO_CALCULADO", "##,###,##0.00"},
        {"DESCONTO_PESO", "##,###,##0.00"}};
    for (const auto& [campo, formato] : formatos) d.FieldByName(campo).SetDisplayFormat(formato);
}

bool TF_OrdemCompraDetalhe::LancarLoteAbatePreco(double v_idOrdemCompraGado) {
    const ParametrosSql ordem{{"O", core::Variant(v_idOrdemCompraGado)}};
    std::string aviso;
    if (PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.ITEM_RECEBIMENTO_GADO I, ORVEX_PEC.RECEBIMENTO_GADO R "
                      "WHERE R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO AND R.ID_ORDEM_COMPRA_GADO = :O",
                      ordem)
            .AsInteger() > 0)
        aviso = "Esta Ordem de Compra já foi recebida.\rCaso deseje incluir um novo lote, faça através do programa "
                "\"Altera Escala do Abate\"";
    else if (PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = :O", ordem)
                 .AsInteger() > 0)
        aviso = "Já existe um Lote Abate lançado para esta Ordem de Compra\rCaso deseje incluir um novo lote, somente "
                "será possível após o Recebimento do Gado, através do programa \"Altera Escala do Abate\"";
    if (aviso.empty()) return true;
    ModuleApplication().MessageBox(aviso, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
    return false;
}

void TF_OrdemCompraDetalhe::Q_LoteAbatePrecoAfterScroll(db::DataSet& d) {
    quantidade_anterior = d.FieldByName("QUANTIDADE_ACERTO").AsFloat();
    if (login_alteracao_LoteAbatePreco) AplicaModoPreco(false);
}

namespace {

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// The price grid's column of each thing price-change mode may open.
ui::cxGridDBColumn& ColunaPreco(ui::cxGridDBBandedTableView& v, const char* campo) {
    ui::cxGridDBColumn* c = v.GetColumnByFieldName(campo);
    if (!c) throw core::Exception(std::string("price grid has no column ") + campo);
    return *c;
}

void Abre(ui::cxGridDBColumn& c, bool editavel) {
    c.SetEditable(editavel);
    c.SetFocusable(editavel);
}

int Chave(const db::Query& q, const char* campo) {
    return q.Active() && !q.IsEmpty() ? static_cast<int>(q.FieldByName(campo).AsInteger()) : 0;
}

std::string Texto(const db::Query& q, const char* campo) {
    return q.Active() && !q.IsEmpty() ? q.FieldByName(campo).AsString() : std::string();
}

}  // namespace

void TF_OrdemCompraDetalhe::AplicaModoPreco(bool especies) {
    db::Query& linha = *Q_LoteAbatePreco;
    if (!linha.Active() || linha.IsEmpty()) return;
    const db::Query& compra = *lista.janela()->Q_Parametro_Compra;
    EntradaModoPreco e;
    e.pesoMorto = Ordem().FieldByName("Peso Morto").AsInteger() == 1;
    e.linhaViva = linha.FieldByName("TIPO_PESO").AsString() == "V";
    e.condenacao = !linha.FieldByName("ID_LOTE_ABATE_PRECO_CONDENACAO").IsNull();
    e.loteLiberado = !Q_LoteAbate->IsEmpty() && !Q_LoteAbate->FieldByName("DATA_LIBERACAO_FAT").IsNull();
    e.controleDesconto = Chave(compra, "CONTROLE_DESCONTO");
    e.validarCotaOc = Chave(compra, "VALIDAR_COTA_OC");
    e.utilizaLiberacaoPreco = Chave(compra, "UTILIZA_LIBERACAO_PRECO");
    e.segmentarVivo = Chave(compra, "SEGMENTAR_ACERTO_VIVO_DESTINO") == 1;
    e.pesagemItemRecebimento = Chave(*lista.janela()->Q_Empresa, "PESAGEM_ITEM_RECEBIMENTO");
    // The employee row is read at the login; a later row keeps what it said.
    e.funcionarioAlteraPrecos = especies ? Chave(*Q_Funcionario, "PERMITE_ALTERAR_PRECOS_LOTE") == 1
                                         : permite_alterar_precos_lote;
    const EstadoModoPreco s = RegrasModoPreco(e);
    if (especies) permite_alterar_precos_lote = s.permiteAlterarPrecos;
    ui::cxGridDBBandedTableView& v = *cxGrid1DBBandedTableView1;
    const std::pair<const char*, bool> colunas[] = {
        {"DESCONTO EFETUADO", s.descontoEfetuado}, {"QUANTIDADE_ACERTO", s.quantidadeAcerto},
        {"VALOR_DESCONTO_FUNRURAL", s.funrural},   {"VALOR_UNITARIO", s.unitarioAjustado},
        {"CLASSIFICACAO", s.classificacao},        {"TIPIFICACAO", s.tipificacao},
        {"QUALIDADE", s.qualidade},                {"QUANTIDADE", s.quantidade},
        {"PESO", s.pesoBruto}};
    for (const auto& [campo, editavel] : colunas) Abre(ColunaPreco(v, campo), editavel);
    // Entering the mode opens both species; a row scrolled to later gets the release rule.
    Abre(ColunaPreco(v, "ESPECIE_PAUTA"), especies || s.especiePauta);
    Abre(ColunaPreco(v, "ID_ESPECIE_GADO_NOTA"), especies || s.especieNota);
}

void TF_OrdemCompraDetalhe::EncerraModoPreco() {
    login_alteracao_LoteAbatePreco = false;
    permite_alterar_precos_lote = false;
    ui::cxGridDBBandedTableView& v = *cxGrid1DBBandedTableView1;
    for (int i = 0; i < v.ColumnCount(); ++i) Abre(*v.Columns(i), false);
}

void TF_OrdemCompraDetalhe::FocaGradePrecos(const char* campo) {
    ui::cxGridDBBandedTableView& v = *cxGrid1DBBandedTableView1;
    if (ui::cxGrid* grade = v.Grid(); grade && grade->CanFocus()) grade->SetFocus();
    v.SetFocusedColumn(v.GetColumnByFieldName(campo));
}

void TF_OrdemCompraDetalhe::SpeedButton1Click(ui::Component*) {
    if (!SpeedButton1->Enabled()) return;
    if (TabSheetPesoVivo->TabVisible()) PageControlPrecosLote->SetActivePage(TabSheetPesoVivo);
    GravaPendentesLote();
    PageControlPrecosLoteChange(PageControlPrecosLote);
    std::unique_ptr<TF_LoginOrdemCompra, ui::FreeDeleter> login(ui::Create<TF_LoginOrdemCompra>(this));
    login->ShowModal();
    login_alteracao_LoteAbatePreco = login->conectou;
    if (login_alteracao_LoteAbatePreco) {
        if (Q_LoteAbatePreco->Active() && !Q_LoteAbatePreco->IsEmpty()) Q_LoteAbatePreco->Edit();
        AplicaModoPreco(true);
        FocaGradePrecos("RASTREADO");
    }
    if (Ordem().FieldByName("Peso Morto").AsInteger() == 0 &&
        Chave(*lista.janela()->Q_Parametro_Compra, "SEGMENTAR_ACERTO_VIVO_DESTINO") == 1)
        for (const char* campo : {"TIPIFICACAO", "QUANTIDADE", "PESO"}) Abre(ColunaPreco(*cxGrid1DBBandedTableView1, campo), false);
}

void TF_OrdemCompraDetalhe::GravaPendentesLote() {
    if (Editando(*Q_LoteAbate)) Q_LoteAbate->Post();
    if (Q_LoteAbate->CachedUpdates() && Q_LoteAbate->UpdatesPending()) Q_LoteAbate->ApplyUpdates();
    if (Editando(*Q_LoteAbatePreco)) Q_LoteAbatePreco->Post();
}

void TF_OrdemCompraDetalhe::SpeedButton4Click(ui::Component*) {
    if (!SpeedButton4->Enabled() || Q_LoteAbate->IsEmpty()) return;
    GravaPendentesLote();
    const core::Variant lote = Q_LoteAbate->FieldByName("ID_LOTE_ABATE").Value();
    {
        std::unique_ptr<TF_ReclassificacaoPesagens, ui::FreeDeleter> r(ui::Create<TF_ReclassificacaoPesagens>(this));
        r->ShowModal();
    }
    // The lot may have been closed: its row and its price rows are read again.
    ReabreLotes();
    if (!Q_LoteAbate->IsEmpty() && Q_LoteAbate->FieldByName("ID_LOTE_ABATE").Value() != lote)
        Q_LoteAbate->Locate("ID_LOTE_ABATE", lote);
}

void TF_OrdemCompraDetalhe::PageControl2Change(ui::Component*) {
    // prices typed on the page left are kept before anything is reopened
    if (Editando(*Q_LoteAbatePreco)) Q_LoteAbatePreco->Post();
    if (PageControl2->ActivePage() == TabSheet2) AtivaQuery();
    if (PageControl2->ActivePage() == TabSheet12) {
        // the lots read the order as stored
        db::Query& o = Ordem();
        if (Editando(o)) {
            Grava();
            o.Edit();
        }
        ReabreLotes();
        DigitaValorComissao();
        EncerraModoPreco();
    }
    if (PageControl2->ActivePage() == TabSheet9) ReabreRecebimentos();
    if (PageControl2->ActivePage() == TabSheet5) Ativa_Adiantamento();
    pnlTipoAbate->SetEnabled(!lista.existeAbate());
}

void TF_OrdemCompraDetalhe::Q_LoteAbatePrecoAfterPost(db::DataSet&) {
    Q_LoteAbatePreco->ApplyUpdates();
    Q_LoteAbatePreco->CommitUpdates();
    quantidade_anterior = Q_LoteAbatePreco->FieldByName("QUANTIDADE_ACERTO").AsFloat();
    AbreResumoLote();
}

// A new invoice or list-price species brings that species' negotiated price of the order.
void TF_OrdemCompraDetalhe::PrecoDaEspecie(db::DataSet& d) {
    const bool nota = Mudou(d, "ID_ESPECIE_GADO_NOTA");
    if (!nota && !Mudou(d, "ESPECIE_PAUTA")) return;
    const db::Field& especieNota = d.FieldByName("ID_ESPECIE_GADO_NOTA");
    const core::Variant arroba = PrimeiroValor(
        "SELECT VALOR_ARROBA FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :O "
        "AND ID_ESPECIE_GADO = :E ORDER BY ID_ITEM_ORDEM_COMPRA_GADO",
        {{"O", Ordem().FieldByName("Número Ordem Compra").Value()},
         {"E", especieNota.IsNull() ? d.FieldByName("ESPECIE_PAUTA").Value() : especieNota.Value()}});
    if (arroba.IsNull()) return;
    d.FieldByName("VALOR_UNITARIO_ORIGINAL").SetValue(arroba);
    d.FieldByName("UNITARIO_CALCULADO")
        .SetAsFloat(UnitarioCalculado(arroba.AsFloat(), d.FieldByName("Desconto").AsFloat(),
                                      d.FieldByName("TIPO_BONUS").AsString(), d.FieldByName("VALOR_BONUS").AsFloat()));
    if (nota && d.FieldByName("VALOR_UNITARIO").AsFloat() == 0)
        d.FieldByName("VALOR_UNITARIO").SetValue(d.FieldByName("UNITARIO_CALCULADO").Value());
}

void TF_OrdemCompraDetalhe::Q_LoteAbatePrecoBeforePost(db::DataSet& d) {
    db::Query& o = Ordem();
    if (!Q_LoteAbate->FieldByName("DATA_LIBERACAO_FAT").IsNull()) {
        ui::MessageDlg("Atenção! Não é possivel alterar as informações pois o lote ja foi liberado para o Faturamento. "
                       "Por favor, verifique.",
                       ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        d.Cancel();
        throw core::Abort();
    }
    if (o.FieldByName("Peso Morto").AsInteger() == 0)
        d.FieldByName("PESO_LIQUIDO")
            .SetAsFloat(PesoLiquidoVivo(d.FieldByName("PESO").AsFloat(), d.FieldByName("DESCONTO EFETUADO").AsFloat(),
                                        d.FieldByName("PERCENTUAL_APROVEITAMENTO").AsFloat(),
                                        d.FieldByName("DESCONTO_PESO").AsFloat()));
    const ChavesPreco chaves = LeChaves(o.FieldByName("Empresa").Value());
    d.FieldByName("TOTAL").SetAsFloat(TotalLinhaPreco(d.FieldByName("PESO_LIQUIDO").AsFloat(),
                                                      d.FieldByName("VALOR_UNITARIO").AsFloat(), chaves.arroba));
    const TotaisLote totais = LeTotaisLote();
    if (!TemMudancas(d)) return;
    PrecoDaEspecie(d);
    if (chaves.marca &&
        d.FieldByName("VALOR_UNITARIO").AsFloat() > d.FieldByName("UNITARIO_CALCULADO").AsFloat() &&
        PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE_PRECO_LIBERADO WHERE ID_LOTE_ABATE_PRECO = :P",
                      {{"P", d.FieldByName("ID_LOTE_ABATE_PRECO").Value()}})
                .AsInteger() == 0)
        ExecutaSql({"BEGIN",
                    "  UPDATE ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO SET SITUACAO = 'A' WHERE ID_ORDEM_COMPRA_GADO = :O;",
                    "END;"},
                   {{"O", o.FieldByName("Número Ordem Compra").Value()}});
    if (totais.quantidade - quantidade_anterior + d.FieldByName("QUANTIDADE_ACERTO").AsFloat() > quantidade_inicial) {
        ui::MessageDlg("Quantidade maior que a permitida! ", ui::MsgDlgType::mtWarning, ui::mbOK,
                       &ModuleApplication());
        FocaGradePrecos("QUANTIDADE_ACERTO");
        throw core::Abort();
    }
    if (o.FieldByName("Peso Morto").AsInteger() == 1 && Mudou(d, "VALOR_UNITARIO") &&
        PrimeiroValor("SELECT NVL(UTILIZA_MOTIVO_RECLASSIFICACAO, 0) FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                      {{"E", o.FieldByName("Empresa").Value()}})
                .AsInteger() == 1) {
        std::unique_ptr<TF_OrdemCompraDetalheJustificativa, ui::FreeDeleter> j(
            ui::Create<TF_OrdemCompraDetalheJustificativa>(this));
        j->idLoteAbatePreco = d.FieldByName("ID_LOTE_ABATE_PRECO").AsFloat();
        if (j->ShowModal() != ui::mrOk) {
            ui::MessageDlg("Para alterar o Valor unitário, é necessário informar a Justificativa! ",
                           ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
            throw core::Abort();
        }
    }
}

void TF_OrdemCompraDetalhe::AbreResumoLote() {
    ui::Label* const valores[] = {lblTotalGeral, lblTotalCabecas, lblValorFunrural, lblBonusFidelidade,
                                  lblBonusUe, lblBonusQualidade, lblValorLiquido};
    if (Q_LoteAbate->IsEmpty()) {
        for (ui::Label* l : valores) l->SetCaption("");
        return;
    }
    db::Query& o = Ordem();
    const db::Query& compra = *lista.janela()->Q_Parametro_Compra;
    const core::Variant lote = Q_LoteAbate->FieldByName("ID_LOTE_ABATE").Value();
    const core::Variant ordem = o.FieldByName("Número Ordem Compra").Value();
    EntradaResumoLote e;
    const auto linhas = AbreConsulta(
        "SELECT NVL(PESO_LIQUIDO, 0) PESO_LIQUIDO, NVL(VALOR_UNITARIO, 0) VALOR_UNITARIO, "
        "NVL(QUANTIDADE_ACERTO, QUANTIDADE) QUANTIDADE_ACERTO FROM ORVEX_PEC.LOTE_ABATE_PRECO "
        "WHERE ID_LOTE_ABATE = :L AND TIPO_PESO = :T",
        {{"L", lote}, {"T", core::Variant(std::string(o.FieldByName("Peso Morto").AsInteger() == 1 ? "M" : "V"))}});
    for (linhas->First(); !linhas->Eof(); linhas->Next())
        e.linhas.push_back({linhas->FieldByName("PESO_LIQUIDO").AsFloat(), linhas->FieldByName("VALOR_UNITARIO").AsFloat(),
                            linhas->FieldByName("QUANTIDADE_ACERTO").AsFloat()});
    e.arroba = Texto(compra, "UNIDADE_COMPRA") == "@";
    e.aliquotaFunrural = v_aliquota_funrural;
    if (Chave(*Q_Parametros, "IMPRIME_INSS") == 1 && o.FieldByName("Funrural").AsInteger() == 0)
        e.funruralAcertos =
            PrimeiroValor("SELECT NVL(SUM(A.VALOR_FUNRURAL / (SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_LOTE X "
                          "WHERE X.ID_ACERTO = A.ID_ACERTO)), 0) FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_LOTE AL "
                          "WHERE AL.ID_ACERTO = A.ID_ACERTO AND AL.ID_LOTE_ABATE = :L AND NVL(A.CANCELADO, 0) = 0",
                          {{"L", lote}})
                .AsFloat();
    e.bonusFidelidade = PrimeiroValor("SELECT NVL(MAX(BONUS_FIDELIDADE), 0) FROM ORVEX_PEC.BONUS_PECUARISTA "
                                      "WHERE ID_ORDEM_COMPRA_GADO = :O",
                                      {{"O", ordem}})
                            .AsFloat();
    const auto bonus = AbreConsulta(
        "SELECT NVL(SUM(BONUS_UE), 0) UE, NVL(SUM(NVL(BONUS_PESO, 0) + NVL(BONUS_ACABAMENTO, 0) + NVL(BONUS_IDADE, 0)), 0) "
        "QUALIDADE FROM ORVEX_PEC.BONUS_PECUARISTA_LOTE WHERE ID_LOTE_ABATE = :L",
        {{"L", lote}});
    e.bonusUe = bonus->FieldByName("UE").AsFloat();
    e.bonusQualidade = bonus->FieldByName("QUALIDADE").AsFloat();
    e.programaBonus = Chave(compra, "PROGRAMA_BONUS") == 1;
    e.participaProgramaBonus = o.FieldByName("PARTICIPA_PROGRAMA_BONUS").AsInteger() == 1;
    e.propriedadeHabilitadoUe = Q_LoteAbate->FieldByName("HABILITADO_UE").AsInteger() == 1;
    const ResumoLote r = CalculaResumoLote(e);
    const double numeros[] = {r.totalGeral, r.totalCabecas,   r.valorFunrural, r.bonusFidelidade,
                              r.bonusUe,    r.bonusQualidade, r.valorLiquido};
    for (std::size_t i = 0; i < std::size(numeros); ++i)
        valores[i]->SetCaption(core::text::FormatFloat("##,###,##0.00", numeros[i]));
    lblFunrural->SetCaption(core::text::FormatFloat("0.00", v_aliquota_funrural) + "%");
}
