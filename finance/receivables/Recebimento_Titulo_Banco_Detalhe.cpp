#include "finance/receivables/Recebimento_Titulo_Banco_Detalhe.h"

#include <fmt/format.h>

#include "finance/receivables/Recebimento_Titulo.h"
#include "finance/receivables/Recebimento_Titulo_Banco_Detalhe.form.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/FormLoader.h"

TF_Recebimento_Titulo_Banco_Detalhe* F_Recebimento_Titulo_Banco_Detalhe = nullptr;

// An addition or deduction: its amount and account edits, lookup, description, the switches
// that open them and the refusal of an amount without account.
struct TF_Recebimento_Titulo_Banco_Detalhe::Conta {
    const char *valor, *conta, *botao, *rotulo, *campoValor, *permiteConta, *permiteValor, *falta;
};

namespace {

using Detalhe = TF_Recebimento_Titulo_Banco_Detalhe;

constexpr Detalhe::Conta kContas[] = {
    {"DBEdit7", "DBEdit11", "b_ca1", "Label22", "ACRESCIMO1", "REC_ACRESCIMO1_PERMITE_CONTA",
     "REC_ACRESCIMO1_PERMITE_VALOR", "Falta Conta Acréscimo 1 !"},
    {"DBEdit8", "DBEdit12", "b_ca2", "Label1", "ACRESCIMO2", "REC_ACRESCIMO2_PERMITE_CONTA",
     "REC_ACRESCIMO2_PERMITE_VALOR", "Falta Conta Acréscimo 2 !"},
    {"DBEdit9", "DBEdit13", "b_cd1", "Label2", "DESCONTO1", "REC_DESCONTO1_PERMITE_CONTA", "REC_DESCONTO1_PERMITE_VALOR",
     "Falta Conta Desconto 1 !"},
    {"DBEdit10", "DBEdit14", "b_cd2", "Label3", "DESCONTO2", "REC_DESCONTO2_PERMITE_CONTA", "REC_DESCONTO2_PERMITE_VALOR",
     "Falta Conta Desconto 2 !"},
};

db::Query& Linha() { return *F_Recebimento_Titulo->Q_Recebimento_Titulo; }

double Empresa() { return F_Recebimento_Titulo->Q_Local->FieldByName("CODIGO_EMPRESA").AsFloat(); }

std::string CondicaoEmpresa() {
    return fmt::format(
        "codigo_empresa = {0:.0f} OR codigo_empresa IN (SELECT codigo_empresa FROM orvex_fis.filial "
        "WHERE codigo_empresa_filial = {0:.0f})",
        Empresa());
}

// The description of an account number of the company; Null when it names none.
core::Variant Descricao(const std::string& numero) {
    if (core::text::Trim(numero).empty()) return {};
    return RetornaCampo("ORVEX_FIS.Conta_Contabil", "Descricao", "Conta", CondicaoEmpresa(), core::Variant(numero));
}

void Libera(ui::WinControl* c, bool libera, ui::Color fechado = ui::clBtnFace) {
    c->SetEnabled(libera);
    c->SetColor(libera ? ui::clWindow : fechado);
}

}  // namespace

const ui::HandlerTable& TF_Recebimento_Titulo_Banco_Detalhe::Handlers() {
    return forms::Recebimento_Titulo_Banco_DetalheHandlers<TF_Recebimento_Titulo_Banco_Detalhe>(&TF_DetailGrid2::Handlers());
}

TF_Recebimento_Titulo_Banco_Detalhe::TF_Recebimento_Titulo_Banco_Detalhe(ui::Component* owner) : TF_DetailGrid2(owner) {
    forms::LoadRecebimento_Titulo_Banco_Detalhe(*this, &Handlers());
    // Every field is the settlement window's line.
    db::DataSource* linha = F_Recebimento_Titulo ? F_Recebimento_Titulo->DS_Recebimento_Titulo : nullptr;
    for (int i = 0; i < ComponentCount(); ++i) {
        ui::Component* c = Components(i);
        if (auto* e = dynamic_cast<ui::DBEdit*>(c)) e->SetDataSource(linha);
        else if (auto* t = dynamic_cast<ui::DBText*>(c)) t->SetDataSource(linha);
        else if (auto* m = dynamic_cast<ui::DBMemo*>(c)) m->SetDataSource(linha);
    }
    F_Recebimento_Titulo_Banco_Detalhe = this;
}

TF_Recebimento_Titulo_Banco_Detalhe::~TF_Recebimento_Titulo_Banco_Detalhe() {
    if (F_Recebimento_Titulo_Banco_Detalhe == this) F_Recebimento_Titulo_Banco_Detalhe = nullptr;
}

bool TF_Recebimento_Titulo_Banco_Detalhe::Devolucao() const { return F_Recebimento_Titulo && F_Recebimento_Titulo->devolucao; }

const TF_Recebimento_Titulo_Banco_Detalhe::Conta* TF_Recebimento_Titulo_Banco_Detalhe::ContaDe(const ui::Component* c) const {
    for (const Conta& k : kContas)
        if (c && (c->Name() == k.conta || c->Name() == k.botao)) return &k;
    return nullptr;
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormShow(ui::Component* Sender) {
    DBEdit6->SetEnabled(true);
    FirstTabField = AdrockDBDateTimeEdit1->Enabled() ? static_cast<ui::WinControl*>(AdrockDBDateTimeEdit1)
                    : Radio_Bruto->Checked()         ? static_cast<ui::WinControl*>(DBEdit1)
                                                     : static_cast<ui::WinControl*>(DBEdit6);
    TF_DetailGrid2::FormShow(Sender);
    B_Novo->SetEnabled(false);
    Libera(DBEdit1, Radio_Bruto->Checked());
    Libera(DBEdit6, !Radio_Bruto->Checked());
    db::Query p;
    p.SetDatabaseName("Data_Base");
    p.SQL().SetText("SELECT * FROM ORVEX_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
    p.ParamByName("EMPRESA").SetAsFloat(Empresa());
    p.Open();
    for (const Conta& k : kContas) {
        const bool conta = !p.IsEmpty() && p.FieldByName(k.permiteConta).AsFloat() == 1;
        Libera(Find<ui::WinControl>(k.conta), conta);
        Find<ui::Control>(k.botao)->SetEnabled(conta);
        Libera(Find<ui::WinControl>(k.valor), !p.IsEmpty() && p.FieldByName(k.permiteValor).AsFloat() == 1);
    }
    for (const Conta& k : kContas) ContaExit(Find<ui::Component>(k.conta));
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormClose(ui::Component* Sender, ui::CloseAction& Action) {
    if (!Devolucao()) TF_DetailGrid2::FormClose(Sender, Action);
}

void TF_Recebimento_Titulo_Banco_Detalhe::Verifica_Opcao(ui::Component*) {
    const bool bruto = Radio_Bruto->Checked();
    Libera(DBEdit1, bruto, ui::clMenu);
    Libera(DBEdit6, !bruto, ui::clMenu);
}

void TF_Recebimento_Titulo_Banco_Detalhe::Atualiza_Valor(ui::Component*) {
    db::Query& l = Linha();
    const auto v = [&l](const char* c) { return l.FieldByName(c).IsNull() ? 0.0 : l.FieldByName(c).AsFloat(); };
    if (l.State() != db::DataSetState::Edit && l.State() != db::DataSetState::Insert) l.Edit();
    if (Radio_Bruto->Checked())
        l.FieldByName("VALOR_LIQUIDO")
            .SetAsFloat((((v("VALOR_BRUTO") + v("ACRESCIMO1")) + v("ACRESCIMO2")) - v("DESCONTO1")) - v("DESCONTO2"));
    else
        l.FieldByName("VALOR_BRUTO")
            .SetAsFloat((((v("VALOR_LIQUIDO") - v("ACRESCIMO1")) - v("ACRESCIMO2")) + v("DESCONTO1")) + v("DESCONTO2"));
}

void TF_Recebimento_Titulo_Banco_Detalhe::ContaExit(ui::Component* Sender) {
    const Conta* k = ContaDe(Sender);
    if (!k) return;
    Find<ui::Label>(k->rotulo)->SetCaption(Descricao(Find<ui::DBEdit>(k->conta)->Text()).AsString());
}

void TF_Recebimento_Titulo_Banco_Detalhe::ContaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    const Conta* k = ContaDe(Sender);
    if (k && Key == 114) ContaClick(Find<ui::Component>(k->botao));
}

void TF_Recebimento_Titulo_Banco_Detalhe::ContaClick(ui::Component* Sender) {
    const Conta* k = ContaDe(Sender);
    if (!k) return;
    auto* edit = Find<ui::DBEdit>(k->conta);
    if (edit->CanFocus()) edit->SetFocus();
    db::Query& q = *F_PesquisaGlobal->Query;
    q.Close();
    q.SQL().SetText("SELECT Descricao \"Descrição\", Conta \"Conta Contábil\" FROM ORVEX_FIS.CONTA_CONTABIL "
                    "WHERE descricao LIKE :wordsearch AND (" +
                    CondicaoEmpresa() + ")");
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const core::Variant v = F_PesquisaGlobal->Open();
    if (v.IsNull()) return;
    db::Query& l = Linha();
    if (l.State() != db::DataSetState::Edit && l.State() != db::DataSetState::Insert) l.Edit();
    l.FieldByName(edit->DataField()).SetValue(v);
    ContaExit(edit);
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_GravaClick(ui::Component*) {
    ExecutaOnExit();
    Atualiza_Valor(nullptr);
    db::Query& l = Linha();
    const auto v = [&l](const char* c) { return l.FieldByName(c).IsNull() ? 0.0 : l.FieldByName(c).AsFloat(); };
    l.FieldByName("ACRESCIMOS").SetAsFloat(v("ACRESCIMO1") + v("ACRESCIMO2"));
    l.FieldByName("DESCONTOS").SetAsFloat(v("DESCONTO1") + v("DESCONTO2"));
    // An amount needs an account of the company; a number naming none would be stored without.
    for (const Conta& k : kContas) {
        if (v(k.campoValor) <= 0) continue;
        if (!Descricao(l.FieldByName(Find<ui::DBEdit>(k.conta)->DataField()).AsString()).IsNull()) continue;
        ui::MessageDlg(k.falta, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        throw core::Abort();
    }
    if (!Devolucao()) {
        Grava();
        Close();
    }
    SetTag(1);
    if (Devolucao()) Close();
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_SairClick(ui::Component*) {
    ExecutaOnExit();
    Atualiza_Valor(nullptr);
    if (!Devolucao()) Close();
    SetTag(0);
    if (Devolucao()) Close();
}
