#include "purchase/orders/TabelaDescontoDetalhe.h"

#include <string>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/DetalheOrdem.h"
#include "purchase/orders/OrdemCompraDetalheInsereTabelaDesconto.h"
#include "purchase/orders/TabelaDescontoDetalhe.form.h"

TF_TabelaDescontoDetalhe* F_TabelaDescontoDetalhe = nullptr;

namespace {

bool Inserindo(const db::Query& q) { return q.State() == db::DataSetState::Insert; }

}  // namespace

const ui::HandlerTable& TF_TabelaDescontoDetalhe::Handlers() {
    return forms::TabelaDescontoDetalheHandlers<TF_TabelaDescontoDetalhe>(nullptr);
}

TF_TabelaDescontoDetalhe::TF_TabelaDescontoDetalhe(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadTabelaDescontoDetalhe(*this, &Handlers());
    chaves_ = {Chave{edtEspecie, btnEspecie, "ORVEX_PEC.ESPECIE_GADO", "ID_ESPECIE_GADO", "DESC_ESPECIE_GADO"},
               Chave{edtClassificacao, btnClassificacao, "ORVEX_PEC.CLASSIFICACAO_PESAGEM",
                     "ID_CLASSIFICACAO_PESAGEM", "DESC_CLASSIFICACAO_PESAGEM"},
               Chave{edtTipificacao, btnTipificacao, "ORVEX_PEC.TIPIFICACAO_GADO", "ID_TIPIFICACAO_GADO",
                     "DESC_TIPIFICACAO_GADO"},
               Chave{edtQualidade, btnQualidade, "ORVEX_PEC.QUALIDADE_CARCACA", "ID_QUALIDADE_CARCACA",
                     "DESC_QUALIDADE_CARCACA"}};
    FirstTabField = edtDesconto;
    // the controls show the row of the detail window's list the editor is opened on
    DetalheOrdem* detalhe = DetalheOrdemAberto();
    db::DataSource* fonte = detalhe ? &detalhe->FonteTabelasDesconto() : nullptr;
    for (int i = 0; i < ComponentCount(); ++i) {
        if (auto* e = dynamic_cast<ui::DBEdit*>(Components(i))) e->SetDataSource(fonte);
        else if (auto* t = dynamic_cast<ui::DBText*>(Components(i))) t->SetDataSource(fonte);
    }
}

TF_TabelaDescontoDetalhe::~TF_TabelaDescontoDetalhe() {
    if (F_TabelaDescontoDetalhe == this) F_TabelaDescontoDetalhe = nullptr;
}

const TF_TabelaDescontoDetalhe::Chave* TF_TabelaDescontoDetalhe::ChaveDe(ui::Component* c) const {
    for (const Chave& k : chaves_)
        if (c == k.edit || c == k.botao) return &k;
    return nullptr;
}

void TF_TabelaDescontoDetalhe::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    vCodigoEmpresa = static_cast<int>(MainTable->FieldByName("CODIGO_EMPRESA").AsInteger());
    HabilitaChaves(Inserindo(*MainTable));
}

void TF_TabelaDescontoDetalhe::HabilitaChaves(bool habilita) {
    for (const Chave& k : chaves_) {
        k.edit->SetEnabled(habilita);
        k.botao->SetEnabled(habilita);
    }
    ui::WinControl* foco = habilita ? static_cast<ui::WinControl*>(edtEspecie) : edtDesconto;
    if (foco->CanFocus()) foco->SetFocus();
}

void TF_TabelaDescontoDetalhe::B_NovoClick(ui::Component* Sender) {
    TF_DetailGrid5::B_NovoClick(Sender);
    HabilitaChaves(Inserindo(*MainTable));
}

void TF_TabelaDescontoDetalhe::ChaveExit(ui::Component* Sender) {
    const Chave* k = ChaveDe(Sender);
    if (!k || !Inserindo(*MainTable)) return;
    db::Field& id = MainTable->FieldByName(k->campo);
    db::Field& descricao = MainTable->FieldByName(k->descricao);
    const bool classificacao = k->edit == edtClassificacao;
    if (k->edit == edtQualidade && id.AsString() == "0") {
        descricao.SetAsString("< Todas >");
        return;
    }
    bool achou = false;
    if (classificacao) {
        const auto c = AbreConsulta("SELECT DESCRICAO, PESO_INICIAL, PESO_FINAL FROM ORVEX_PEC.CLASSIFICACAO_PESAGEM "
                                    "WHERE ID_CLASSIFICACAO_PESAGEM = :ID",
                                    {{"ID", id.Value()}});
        achou = !c->IsEmpty();
        if (achou)
            for (const char* campo : {"PESO_INICIAL", "PESO_FINAL"})
                MainTable->FieldByName(campo).SetValue(c->FieldByName(campo).Value());
        if (achou) descricao.SetValue(c->FieldByName("DESCRICAO").Value());
    } else {
        const core::Variant d = RetornaCampo(k->tabela, "DESCRICAO", k->campo, "", id.Value());
        achou = !d.IsNull();
        if (achou) descricao.SetValue(d);
    }
    if (achou) return;
    id.Clear();
    descricao.Clear();
    if (classificacao) {
        MainTable->FieldByName("PESO_INICIAL").Clear();
        MainTable->FieldByName("PESO_FINAL").Clear();
    }
    if (k->edit->CanFocus()) k->edit->SetFocus();
}

void TF_TabelaDescontoDetalhe::ChaveKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    const Chave* k = ChaveDe(Sender);
    if (k && Key == 114 && k->botao->Enabled()) k->botao->Click();
}

void TF_TabelaDescontoDetalhe::Pesquisa(const Chave& k) {
    if (!k.botao->Enabled()) return;
    if (k.edit->CanFocus()) k.edit->SetFocus();
    const db::Field& especie = MainTable->FieldByName("ID_ESPECIE_GADO");
    if (k.edit == edtClassificacao && core::text::Trim(especie.AsString()).empty()) {
        ui::MessageDlg("É necessário informar a Espécie Gado!", ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
        if (edtEspecie->CanFocus()) edtEspecie->SetFocus();
        return;
    }
    const core::Variant v = F_PesquisaGlobal5->Open(
        SqlPesquisaDesconto(k.tabela, k.campo, "/*PRG# 8970*/", vCodigoEmpresa,
                            static_cast<long long>(especie.AsFloat()), true),
        1, 2, 3, pgWordSearch, "");
    if (v.IsNull()) return;
    MainTable->FieldByName(k.campo).SetValue(v);
    ChaveExit(k.edit);
}

void TF_TabelaDescontoDetalhe::btnEspecieClick(ui::Component* s) { Pesquisa(*ChaveDe(s)); }
void TF_TabelaDescontoDetalhe::btnClassificacaoClick(ui::Component* s) { Pesquisa(*ChaveDe(s)); }
void TF_TabelaDescontoDetalhe::btnTipificacaoClick(ui::Component* s) { Pesquisa(*ChaveDe(s)); }
void TF_TabelaDescontoDetalhe::btnQualidadeClick(ui::Component* s) { Pesquisa(*ChaveDe(s)); }
