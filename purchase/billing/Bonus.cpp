#include "purchase/billing/Bonus.h"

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
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/Bonus.form.h"
#include "purchase/billing/BonusDetalhe.form.h"
#include "purchase/billing/ListaOrdensFaturamento.h"

TF_Bonus* F_Bonus = nullptr;
TF_BonusDetalhe* F_BonusDetalhe = nullptr;

namespace faturamento {

std::optional<std::string> RecusaJustificativaBonus(const std::string& justificativa) {
    if (core::text::Trim(justificativa).empty()) return std::string("É necessário informar a justificativa! ");
    return std::nullopt;
}

std::optional<std::string> RecusaLoteBonus(bool novo, const std::string& justificativa) {
    if (novo) return std::nullopt;
    return RecusaJustificativaBonus(justificativa);
}

std::string JustificativaCurta(const std::string& texto) {
    size_t i = 0;
    for (int n = 0; i < texto.size() && n < 100; ++n) {
        ++i;
        while (i < texto.size() && (static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) ++i;
    }
    return texto.substr(0, i);
}

std::string TextoPesquisaLoteBonus(double ordem) {
    return "SELECT /*PRG# 8411*/ ID_LOTE_ABATE \"Número\", ID_ORDEM_COMPRA_GADO \"Ordem Compra\", NUMERO_LOTE \"Lote\", "
           "SEQUENCIA \"Sequencia\" FROM ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = " +
           core::text::FormatFloat("0", ordem);
}

}  // namespace faturamento

namespace {

void Erro(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
    core::SysAbort();
}

bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

}  // namespace

// ---- the list ----

const ui::HandlerTable& TF_Bonus::Handlers() {
    return forms::BonusHandlers<TF_Bonus>(&TF_EntryGrid5::Handlers());
}

TF_Bonus::TF_Bonus(ui::Component* owner) : TF_EntryGrid5(owner) {
    F_Bonus = this;
    forms::LoadBonus(*this, &Handlers());
}

double TF_Bonus::Ordem() const {
    ListaOrdensFaturamento* lista = ListaFaturamentoAberta();
    if (!lista || !lista->Ordens().Active() || lista->Ordens().IsEmpty())
        return 0;
    return lista->Ordens().FieldByName("Número Ordem Compra").AsFloat();
}

void TF_Bonus::FormCreate(ui::Component* Sender) {
    TF_EntryGrid5::FormCreate(Sender);
    F_BonusDetalhe = ui::Create<TF_BonusDetalhe>(this);
}

void TF_Bonus::FormDestroy(ui::Component* Sender) {
    TF_EntryGrid5::FormDestroy(Sender);
    if (F_BonusDetalhe) F_BonusDetalhe->Free();
    F_BonusDetalhe = nullptr;
    if (F_Bonus == this) F_Bonus = nullptr;
}

void TF_Bonus::FormShow(ui::Component* Sender) {
    const double empresa = RetornaEmpresa().AsFloat();
    MainTable->Close();
    MainTable->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    MainTable->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(Ordem());
    TF_EntryGrid5::FormShow(Sender);
    Q_Empresa->Close();
    Q_Empresa->Open();
    cbEmpresa->Items().Clear();
    int atual = -1;
    for (Q_Empresa->First(); !Q_Empresa->Eof(); Q_Empresa->Next()) {
        if (Q_Empresa->FieldByName("CODIGO_EMPRESA").AsFloat() == empresa) atual = cbEmpresa->Items().Count();
        cbEmpresa->Items().Add(Q_Empresa->FieldByName("DESCRICAO").AsString());
    }
    cbEmpresa->SetItemIndex(atual);
    if (!MainTable->Active()) MainTable->Open();
}

void TF_Bonus::B_NovoClick(ui::Component*) { F_BonusDetalhe->NovoRegistro(MainTable); }

void TF_Bonus::B_AlteraClick(ui::Component* Sender) {
    TF_EntryGrid5::B_AlteraClick(Sender);
    if (MainTable->IsEmpty()) return;
    F_BonusDetalhe->AlteraRegistro(MainTable);
}

void TF_Bonus::B_ExcluiClick(ui::Component* Sender) {
    TF_EntryGrid5::B_ExcluiClick(Sender);
    if (MainTable->IsEmpty()) return;
    int retorno = 0;
    F_BonusDetalhe->ExcluiRegistro(MainTable, true, retorno);
}

void TF_Bonus::DBGrid1DblClick(ui::Component*) { B_Altera->Click(); }

void TF_Bonus::MainTableAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_BONUS_PECUARISTA").SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_BONUS_PECUARISTA"));
    d.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(Ordem());
}

void TF_Bonus::MainTableBeforePost(db::DataSet& d) {
    if (auto m = faturamento::RecusaJustificativaBonus(d.FieldByName("JUSTIFICATIVA").AsString())) Erro(*m);
}

// ---- the editor ----

const ui::HandlerTable& TF_BonusDetalhe::Handlers() {
    return forms::BonusDetalheHandlers<TF_BonusDetalhe>(&TF_DetailGrid5::Handlers());
}

TF_BonusDetalhe::TF_BonusDetalhe(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadBonusDetalhe(*this, &Handlers());
}

void TF_BonusDetalhe::AbreLotes() {
    Q_BonusLote->Close();
    Q_BonusLote->ParamByName("ID_BONUS_PECUARISTA").SetAsFloat(MainTable->FieldByName("ID_BONUS_PECUARISTA").AsFloat());
    Q_BonusLote->Open();
}

void TF_BonusDetalhe::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    AbreLotes();
}

void TF_BonusDetalhe::GravaBonusEmEdicao() {
    if (MainTable->State() != db::DataSetState::Edit) return;
    Grava();
    MainTable->Edit();
}

void TF_BonusDetalhe::DBGrid1Enter(ui::Component*) {
    GravaBonusEmEdicao();
    if (Q_BonusLote->IsEmpty())
        Q_BonusLote->Append();
    else if (!EmEdicao(*Q_BonusLote))
        Q_BonusLote->Edit();
}

void TF_BonusDetalhe::SpeedButton1Click(ui::Component*) {
    GravaBonusEmEdicao();
    if (EmEdicao(*Q_BonusLote)) Q_BonusLote->Post();
    Q_BonusLote->Append();
}

void TF_BonusDetalhe::SpeedButton2Click(ui::Component*) {
    if (Q_BonusLote->IsEmpty()) return;
    if (ui::MessageDlg("Deseja excluir registro?", ui::MsgDlgType::mtConfirmation, ui::mbYesNo, &ModuleApplication()) !=
        ui::mrYes)
        return;
    Q_BonusLote->Delete();
}

void TF_BonusDetalhe::SpeedButton3Click(ui::Component*) {
    const double ordem = F_Bonus ? F_Bonus->Ordem() : 0;
    const core::Variant v =
        F_PesquisaGlobal5->Open(faturamento::TextoPesquisaLoteBonus(ordem), 1, 2, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    if (!EmEdicao(*Q_BonusLote)) {
        if (Q_BonusLote->IsEmpty())
            Q_BonusLote->Append();
        else
            Q_BonusLote->Edit();
    }
    Q_BonusLote->FieldByName("ID_LOTE_ABATE").SetValue(v);
}

void TF_BonusDetalhe::DBGrid1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == 114) SpeedButton3Click(SpeedButton3);
}

void TF_BonusDetalhe::Q_BonusLoteAfterOpen(db::DataSet& d) {
    for (const char* c : {"BONUS_PESO", "BONUS_IDADE", "BONUS_UE"}) d.FieldByName(c).SetDisplayFormat("##,###,##0.00");
    // The grid shows the start of the text; editing reads and writes it whole.
    d.FieldByName("JUSTIFICATIVA").OnGetText = [](db::Field& f, std::string& texto, bool exibicao) {
        texto = exibicao ? faturamento::JustificativaCurta(f.AsString()) : f.AsString();
    };
}

void TF_BonusDetalhe::Q_BonusLoteAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_BONUS_PECUARISTA_LOTE").SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_BONUS_PECUARISTA_LOTE"));
    d.FieldByName("ID_BONUS_PECUARISTA").SetAsFloat(MainTable->FieldByName("ID_BONUS_PECUARISTA").AsFloat());
}

void TF_BonusDetalhe::Q_BonusLoteBeforePost(db::DataSet& d) {
    if (auto m = faturamento::RecusaLoteBonus(d.State() == db::DataSetState::Insert,
                                              d.FieldByName("JUSTIFICATIVA").AsString()))
        Erro(*m);
}

void TF_BonusDetalhe::Q_BonusLoteAfterPost(db::DataSet&) {
    // Each lot row is stored as soon as it is posted or deleted.
    Q_BonusLote->ApplyUpdates();
    Q_BonusLote->CommitUpdates();
}

void TF_BonusDetalhe::FormClose(ui::Component* Sender, ui::CloseAction& Action) {
    if (Q_BonusLote->Active() && EmEdicao(*Q_BonusLote)) Q_BonusLote->Post();
    TF_DetailGrid5::FormClose(Sender, Action);
}
