#include "purchase/billing/ItemFaturamentoDetalheNotasFiscais.h"

#include <iterator>
#include <vector>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/GridView.h"
#include "purchase/billing/AcertosOrdem.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/EditorDoAcerto.h"
#include "purchase/billing/ItemFaturamentoDetalheNotasFiscais.form.h"
#include "purchase/billing/ItemFaturamentoDetalheNotasFiscaisComplemento.h"
#include "purchase/billing/LinhaNotaAcerto.h"
#include "purchase/billing/NotasFiscaisAcerto.h"

TF_ItemFaturamentoDetalheNotasFiscais* F_ItemFaturamentoDetalheNotasFiscais = nullptr;
std::string TF_ItemFaturamentoDetalheNotasFiscais::chaveNotaProdutor;

namespace item_faturamento_detalhe_notas_fiscais {

core::Variant V(double d) { return core::Variant(d); }
double N(const core::Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }
bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}
void Foca(ui::WinControl* c) {
    if (c->CanFocus()) c->SetFocus();
}

}  // namespace

const ui::HandlerTable& TF_ItemFaturamentoDetalheNotasFiscais::Handlers() {
    return forms::ItemFaturamentoDetalheNotasFiscaisHandlers<TF_ItemFaturamentoDetalheNotasFiscais>(&TF_DetailGrid5::Handlers());
}

TF_ItemFaturamentoDetalheNotasFiscais::TF_ItemFaturamentoDetalheNotasFiscais(ui::Component* owner)
    : TF_DetailGrid5(owner) {
    forms::LoadItemFaturamentoDetalheNotasFiscais(*this, &Handlers());
    // a new species line belongs to the editor's current invoice row
    Q_AcertoEspecieComplemento->AfterInsert = [this](db::DataSet& d) {
        d.FieldByName("ID_ACERTO_ESPECIE_COMPLEMENTO")
            .SetValue(item_faturamento_detalhe_notas_fiscais::V(ProximaSequencia("ORVEX_PEC.SQ_ACERTO_ESPECIE_COMPLEMENTO")));
        d.FieldByName("ID_ACERTO").SetValue(MainTable->FieldByName("ID_ACERTO").Value());
        d.FieldByName("ID_ACERTO_NOTA_FISCAL")
            .SetValue(EditorAcertoAberto()->NotasDoAcerto().FieldByName("ID_ACERTO_NOTA_FISCAL").Value());
    };
    Q_AcertoEspecieComplemento->AfterOpen = [](db::DataSet& d) {
        for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL"}) d.FieldByName(c).SetDisplayFormat("##,###,##0.00");
    };
    F_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento =
        ui::Create<TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento>(this);
}

TF_ItemFaturamentoDetalheNotasFiscais::~TF_ItemFaturamentoDetalheNotasFiscais() {
    F_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento = nullptr;
    if (F_ItemFaturamentoDetalheNotasFiscais == this) F_ItemFaturamentoDetalheNotasFiscais = nullptr;
}

std::string TF_ItemFaturamentoDetalheNotasFiscais::qPesquisaCategoriaEntrada(int codigo) const {
    return faturamento::TextoPesquisaCategoria(false, codigo);
}

std::string TF_ItemFaturamentoDetalheNotasFiscais::qPesquisaCategoriaComplemento(int codigo) const {
    return faturamento::TextoPesquisaCategoria(true, codigo);
}

void TF_ItemFaturamentoDetalheNotasFiscais::FormShow(ui::Component* Sender) {
    DS_NotaFiscal->SetDataSet(MainTable);
    TF_DetailGrid5::FormShow(Sender);
    cancelado = false;
    db::Query& n = *MainTable;
    const bool alterando = n.State() == db::DataSetState::Edit;
    HabilitaControles(this, !alterando);
    if (alterando) B_Sair->SetEnabled(true);
    const AcertosOrdem& lista = *AcertosAbertos();
    const std::string categoria = core::text::Trim(lista.CategoriaEntrada());
    double codigo = 0;
    n.FieldByName("CATEGORIA_NOTA_PROPRIA")
        .SetValue(core::text::TryStrToFloat(categoria, codigo) ? item_faturamento_detalhe_notas_fiscais::V(codigo) : core::Variant());
    n.FieldByName("DESCRICAO_CATEGORIA").SetValue(core::Variant(lista.DescricaoCategoriaEntrada()));
    Q_Modelo->Close();
    Q_Modelo->Open();
    SelecionaTipo();
    AbreEspecies();
}

void TF_ItemFaturamentoDetalheNotasFiscais::AbreEspecies() {
    Q_AcertoEspecieComplemento->Close();
    Q_AcertoEspecieComplemento->ParamByName("ID_ACERTO").SetValue(MainTable->FieldByName("ID_ACERTO").Value());
    Q_AcertoEspecieComplemento->ParamByName("ID_ACERTO_NOTA_FISCAL")
        .SetValue(MainTable->FieldByName("ID_ACERTO_NOTA_FISCAL").Value());
    Q_AcertoEspecieComplemento->Open();
}

void TF_ItemFaturamentoDetalheNotasFiscais::cxDBRadioTipoNotaClick(ui::Component*) {
    db::Query& n = *MainTable;
    const std::string escolhido = cxDBRadioTipoNota->Value();
    if (item_faturamento_detalhe_notas_fiscais::EmEdicao(n) && !escolhido.empty() && n.FieldByName("TIPO_NOTA").AsString() != escolhido)
        n.FieldByName("TIPO_NOTA").SetValue(core::Variant(escolhido));
    SelecionaTipo();
}

void TF_ItemFaturamentoDetalheNotasFiscais::SelecionaTipo() {
    db::Query& n = *MainTable;
    const std::string tipo = n.FieldByName("TIPO_NOTA").AsString();
    const bool terceiro = tipo == "J";
    // an existing row keeps what it holds; only a row being typed is reset
    const bool limpa = n.State() == db::DataSetState::Insert;
    auto limpaValores = [&] {
        if (!limpa) return;
        for (const char* c : {"SERIE", "NUMERO_NOTA", "VALOR", "BASE_ICMS", "ALIQUOTA_ICMS"})
            n.FieldByName(c).SetValue(core::Variant());
    };
    for (ui::DBEdit* e : {DBEditNumero, DBEditSerie, DBEditBase, DBEditAliquota, DBEditValor}) e->SetReadOnly(terceiro);
    b_NumeroNota->SetVisible(terceiro);
    pnlEspecies->SetVisible(false);
    pnlCategoria->SetVisible(false);
    pnlCategoriaComplemento->SetVisible(false);
    lblDescricaoGrid->SetCaption(faturamento::LegendaLinhas("C"));
    pnlIcms->SetVisible(true);
    for (ui::DBEdit* e : {DBEditNumero, DBEditSerie, DBEditChave}) e->SetEnabled(true);
    if (tipo == "C" || tipo == "P") {
        const AcertosOrdem& lista = *AcertosAbertos();
        if (limpa) {
            n.FieldByName("DATA_EMISSAO").SetValue(core::Variant(lista.DataEmissaoNota()));
            n.FieldByName("DATA_ENTRADA").SetValue(core::Variant(lista.DataEntradaNota()));
            n.FieldByName("MODELO_DOCUMENTO_FISCAL").SetValue(item_faturamento_detalhe_notas_fiscais::V(4));
        }
        SelecionaModelo();
        if (tipo == "C") {
            DBEditEspecie->SetEnabled(true);
            pnlCategoriaComplemento->SetVisible(true);
            if (item_faturamento_detalhe_notas_fiscais::EmEdicao(n) && core::text::Trim(DBEditCategoriaComplemento->Text()).empty() &&
                n.FieldByName("CATEGORIA_COMPLEMENTO").IsNull()) {
                n.FieldByName("CATEGORIA_COMPLEMENTO")
                    .SetValue(faturamento::Valor("SELECT CATEGORIA_COMPLEMENTO FROM ORVEX_PEC.PARAMETROS WHERE "
                                                 "CODIGO_EMPRESA = :E",
                                                 {{"E", item_faturamento_detalhe_notas_fiscais::V(lista.Empresa())}}));
                try {
                    SaiCategoria(true);
                } catch (...) {
                    // the default category's description is only shown
                }
            }
        } else {
            DBEditEspecie->SetEnabled(false);
        }
        pnlDatas->SetVisible(true);
        limpaValores();
        pnlChave->SetVisible(true);
        DBEditChave->SetEnabled(false);
        cmbModelo->SetEnabled(true);
        pnlEspecies->SetVisible(true);
        if (tipo == "P") {
            if (limpa) {
                // the plant's own invoice takes the company's next number, read once
                const faturamento::NotaPropria p = faturamento::ProximaNotaPropria(lista.Empresa());
                n.FieldByName("SERIE").SetValue(core::Variant(p.serie));
                n.FieldByName("NUMERO_NOTA").SetValue(item_faturamento_detalhe_notas_fiscais::V(p.numero));
                n.FieldByName("MODELO_DOCUMENTO_FISCAL").SetValue(item_faturamento_detalhe_notas_fiscais::V(5));
                n.FieldByName("ESPECIE").SetValue(core::Variant(std::string("NFe")));
            }
            lblDescricaoGrid->SetCaption(faturamento::LegendaLinhas("P"));
            pnlCategoria->SetVisible(true);
            for (ui::DBEdit* e : {DBEditNumero, DBEditSerie, DBEditChave}) e->SetEnabled(false);
            pnlIcms->SetVisible(false);
        }
        if (DBEditCategoria->CanFocus())
            DBEditCategoria->SetFocus();
        else
            item_faturamento_detalhe_notas_fiscais::Foca(DBEditNumero);
        return;
    }
    DBEditEspecie->SetEnabled(false);
    pnlDatas->SetVisible(false);
    pnlChave->SetVisible(false);
    limpaValores();
    cmbModelo->SetEnabled(true);
}

void TF_ItemFaturamentoDetalheNotasFiscais::cmbModeloCloseUp(ui::Component*) { SelecionaModelo(); }

void TF_ItemFaturamentoDetalheNotasFiscais::SelecionaModelo() {
    db::Query& n = *MainTable;
    const std::string tipo = n.FieldByName("TIPO_NOTA").AsString();
    if (tipo != "J" && tipo != "C") return;
    const db::Field& m = n.FieldByName("MODELO_DOCUMENTO_FISCAL");
    const int modelo = m.IsNull() ? 4 : static_cast<int>(m.AsFloat());
    const bool edita = item_faturamento_detalhe_notas_fiscais::EmEdicao(n);
    if (modelo != 5) {
        if (edita) n.FieldByName("CHAVE_ACESSO").SetValue(core::Variant());
        DBEditChave->SetEnabled(false);
        pnlChave->SetVisible(false);
        if (edita) n.FieldByName("ESPECIE").SetValue(core::Variant(faturamento::EspecieDoModelo(modelo)));
        return;
    }
    pnlChave->SetVisible(true);
    DBEditChave->SetEnabled(true);
    if (edita) {
        if (tipo == "J") n.FieldByName("CHAVE_ACESSO").SetValue(core::Variant(chaveNotaProdutor));
        n.FieldByName("ESPECIE").SetValue(core::Variant(std::string("NFe")));
    }
    item_faturamento_detalhe_notas_fiscais::Foca(DBEditChave);
}

void TF_ItemFaturamentoDetalheNotasFiscais::DBEditNumeroKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && b_NumeroNota->Visible()) b_NumeroNotaClick(b_NumeroNota);
}

void TF_ItemFaturamentoDetalheNotasFiscais::b_NumeroNotaClick(ui::Component*) {
    db::Query& n = *MainTable;
    const core::Variant id = F_PesquisaGlobal5->Open(
        faturamento::TextoPesquisaNotaProdutor(AcertosAbertos()->QueryAcerto().FieldByName("ID_ORDEM_COMPRA_GADO").AsFloat()),
        8, 1, 1, pgWordSearch, "");
    const auto p = id.IsNull() ? std::vector<faturamento::Linha>{}
                               : faturamento::Le("SELECT NUMERO_NOTA, SERIE, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, "
                                                 "VALOR_TOTAL, ESPECIE, NVL(MODELO_DOCUMENTO_FISCAL, 4), DATA_EMISSAO, "
                                                 "DATA_ENTRADA, CHAVE_ACESSO FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE "
                                                 "ID_NOTA_FISCAL_PRODUTOR = :I",
                                                 {{"I", id}});
    if (p.empty()) {
        for (const char* c : {"NUMERO_NOTA", "ESPECIE", "SERIE"}) n.FieldByName(c).SetValue(core::Variant());
        for (const char* c : {"BASE_ICMS", "ALIQUOTA_ICMS", "VALOR"}) n.FieldByName(c).SetValue(item_faturamento_detalhe_notas_fiscais::V(0));
        return;
    }
    n.FieldByName("ID_NOTA_FISCAL_PRODUTOR").SetValue(id);
    const char* campos[] = {"NUMERO_NOTA", "SERIE", "BASE_ICMS", "ALIQUOTA_ICMS", "VALOR",
                            "ESPECIE",     "MODELO_DOCUMENTO_FISCAL", "DATA_EMISSAO", "DATA_ENTRADA"};
    for (size_t i = 0; i < std::size(campos); ++i) n.FieldByName(campos[i]).SetValue(p[0][i]);
    chaveNotaProdutor = p[0][9].IsNull() ? std::string() : p[0][9].AsString();
    cmbModelo->SetEnabled(true);
    SelecionaModelo();
}

void TF_ItemFaturamentoDetalheNotasFiscais::DBEditChaveExit(ui::Component*) {
    db::Query& n = *MainTable;
    const std::string chave = core::text::Trim(n.FieldByName("CHAVE_ACESSO").AsString());
    if (chave.empty()) return;
    const std::string recusa = faturamento::RecusaChaveAcesso(chave);
    if (!recusa.empty()) {
        ui::MessageDlg(recusa, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        item_faturamento_detalhe_notas_fiscais::Foca(DBEditChave);
        core::SysAbort();
    }
    const faturamento::DadosChave d = faturamento::LeChaveAcesso(chave);
    n.FieldByName("MODELO_DOCUMENTO_FISCAL").SetValue(item_faturamento_detalhe_notas_fiscais::V(5));
    n.FieldByName("SERIE").SetValue(core::Variant(d.serie));
    n.FieldByName("NUMERO_NOTA").SetValue(item_faturamento_detalhe_notas_fiscais::V(static_cast<double>(d.numero)));
    n.FieldByName("ESPECIE").SetValue(core::Variant(std::string("NFe")));
}

void TF_ItemFaturamentoDetalheNotasFiscais::PesquisaCategoria(bool complemento) {
    ui::SpeedButton* botao = complemento ? btnCategoriaComplemento : b_CategoriaEntrada;
    if (!botao->Enabled()) return;
    const core::Variant v = F_PesquisaGlobal5->Open(
        complemento ? qPesquisaCategoriaComplemento(0) : qPesquisaCategoriaEntrada(0), 1, 2, 3, pgWordSearch, "");
    item_faturamento_detalhe_notas_fiscais::Foca(complemento ? DBEditCategoriaComplemento : DBEditCategoria);
    if (v.IsNull()) return;
    MainTable->FieldByName(complemento ? "CATEGORIA_COMPLEMENTO" : "CATEGORIA_NOTA_PROPRIA").SetValue(v);
    SaiCategoria(complemento);
}

void TF_ItemFaturamentoDetalheNotasFiscais::SaiCategoria(bool complemento) {
    db::Query& n = *MainTable;
    const double codigo = item_faturamento_detalhe_notas_fiscais::N(n.FieldByName(complemento ? "CATEGORIA_COMPLEMENTO" : "CATEGORIA_NOTA_PROPRIA").Value());
    if (codigo == 0) return;
    const auto d = faturamento::Le(complemento ? qPesquisaCategoriaComplemento(static_cast<int>(codigo))
                                               : qPesquisaCategoriaEntrada(static_cast<int>(codigo)));
    n.FieldByName(complemento ? "DESC_CATEGORIA_COMPLEMENTO" : "DESCRICAO_CATEGORIA")
        .SetValue(core::Variant(d.empty() || d[0][1].IsNull() ? std::string() : d[0][1].AsString()));
}

void TF_ItemFaturamentoDetalheNotasFiscais::b_CategoriaEntradaClick(ui::Component*) { PesquisaCategoria(false); }
void TF_ItemFaturamentoDetalheNotasFiscais::DBEditCategoriaExit(ui::Component*) { SaiCategoria(false); }
void TF_ItemFaturamentoDetalheNotasFiscais::btnCategoriaComplementoClick(ui::Component*) { PesquisaCategoria(true); }
void TF_ItemFaturamentoDetalheNotasFiscais::DBEditCategoriaComplementoExit(ui::Component*) { SaiCategoria(true); }

void TF_ItemFaturamentoDetalheNotasFiscais::CategoriaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != ui::VK_RETURN) return;
    PesquisaCategoria(Sender == DBEditCategoriaComplemento);
}

void TF_ItemFaturamentoDetalheNotasFiscais::Sugere(const char* campo) {
    db::Query& n = *MainTable;
    if (n.FieldByName("TIPO_NOTA").AsString() == "J" || item_faturamento_detalhe_notas_fiscais::N(n.FieldByName(campo).Value()) != 0 || !item_faturamento_detalhe_notas_fiscais::EmEdicao(n)) return;
    n.FieldByName(campo).SetValue(item_faturamento_detalhe_notas_fiscais::V(faturamento::ValorSugeridoNFComplemento(
        n.FieldByName("ID_ACERTO").AsFloat(), AcertosAbertos()->Empresa())));
}

void TF_ItemFaturamentoDetalheNotasFiscais::DBEditBaseEnter(ui::Component*) { Sugere("BASE_ICMS"); }
void TF_ItemFaturamentoDetalheNotasFiscais::DBEditValorEnter(ui::Component*) { Sugere("VALOR"); }

bool TF_ItemFaturamentoDetalheNotasFiscais::ValorConfere() {
    db::Query& n = *MainTable;
    const ui::cxGridDBColumn* total = cxGrdEspeciesComplementoDBTV->GetColumnByFieldName("VALOR_TOTAL");
    const bool temLinhas = Q_AcertoEspecieComplemento->Active() && !Q_AcertoEspecieComplemento->IsEmpty();
    const auto recusa = faturamento::RecusaValorNota(
        n.FieldByName("TIPO_NOTA").AsString(), item_faturamento_detalhe_notas_fiscais::N(n.FieldByName("VALOR").Value()), temLinhas,
        temLinhas ? item_faturamento_detalhe_notas_fiscais::N(cxGrdEspeciesComplementoDBTV->FooterSummary(*total)) : 0, lblDescricaoGrid->Caption());
    if (!recusa) return true;
    ModuleApplication().MessageBox(*recusa, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
    return false;
}

void TF_ItemFaturamentoDetalheNotasFiscais::B_GravaClick(ui::Component*) {
    ExecutaOnExit();
    if (!ValorConfere()) return;
    db::Query& n = *MainTable;
    if (n.FieldByName("TIPO_NOTA").AsString() == "C" && !n.FieldByName("DATA_ENTRADA").IsNull() &&
        !n.FieldByName("DATA_EMISSAO").IsNull() &&
        n.FieldByName("DATA_ENTRADA").AsDateTime() < n.FieldByName("DATA_EMISSAO").AsDateTime()) {
        ui::MessageDlg("Data da Emissão é maior do que a data de Entrada! ", ui::MsgDlgType::mtError, ui::mbOK,
                       &ModuleApplication());
        core::SysAbort();
    }
    // the producer invoice's model, key and species go with the row's save
    faturamento::IniciaTransacao();
    try {
        faturamento::AtualizaNotaFiscalProdutor(
            pnlChave->Visible() ? n.FieldByName("CHAVE_ACESSO").AsString() : std::string(),
            n.FieldByName("ESPECIE").AsString(),
            static_cast<int>(n.FieldByName("MODELO_DOCUMENTO_FISCAL").IsNull()
                                 ? 4
                                 : n.FieldByName("MODELO_DOCUMENTO_FISCAL").AsFloat()),
            n.FieldByName("ID_NOTA_FISCAL_PRODUTOR").Value());
    } catch (...) {
        faturamento::Desfaz();
        throw;
    }
    Grava();
    Close();
}

void TF_ItemFaturamentoDetalheNotasFiscais::B_SairClick(ui::Component*) {
    if (item_faturamento_detalhe_notas_fiscais::EmEdicao(*MainTable)) MainTable->Cancel();
    cancelado = true;
    Close();
}

void TF_ItemFaturamentoDetalheNotasFiscais::FormCloseQuery(ui::Component*, bool& CanClose) {
    // Sair leaves the row as it was: nothing unchecked is stored
    if (cancelado) return;
    if (!ValorConfere()) CanClose = false;
    db::Query& q = EditorAcertoAberto()->NotasDoAcerto();
    if (q.IsEmpty() || q.FieldByName("TIPO_NOTA").AsString() == "J") return;
    try {
        EditorAcertoAberto()->GravaLinhaNota();
    } catch (...) {
        CanClose = false;
        throw;
    }
}

void TF_ItemFaturamentoDetalheNotasFiscais::B_NovoClick(ui::Component* Sender) {
    TF_DetailGrid5::B_NovoClick(Sender);
    SelecionaTipo();
}

void TF_ItemFaturamentoDetalheNotasFiscais::b_adicionaEspecieClick(ui::Component*) {
    if (!b_adicionaEspecie->Enabled()) return;
    // the line needs its invoice row stored first
    if (item_faturamento_detalhe_notas_fiscais::EmEdicao(*MainTable)) {
        EditorAcertoAberto()->GravaLinhaNota();
        MainTable->Edit();
    }
    F_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento->NovoRegistro(Q_AcertoEspecieComplemento);
}

void TF_ItemFaturamentoDetalheNotasFiscais::b_alteraEspecieClick(ui::Component*) {
    if (!b_alteraEspecie->Enabled() || Q_AcertoEspecieComplemento->IsEmpty()) return;
    F_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento->AlteraRegistro(Q_AcertoEspecieComplemento);
}

void TF_ItemFaturamentoDetalheNotasFiscais::b_excluiEspecieClick(ui::Component*) {
    if (!b_excluiEspecie->Enabled() || Q_AcertoEspecieComplemento->IsEmpty()) return;
    int retorno = ui::mrYes;
    F_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento->ExcluiRegistro(Q_AcertoEspecieComplemento, true, retorno);
}
