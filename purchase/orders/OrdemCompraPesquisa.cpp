#include "purchase/orders/OrdemCompraPesquisa.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/orders/CF_OrdemCompraPesquisa.form.h"
#include "purchase/orders/ListaOrdens.h"
#include "purchase/orders/OrdemCompraPesquisa.form.h"

TCF_OrdemCompraPesquisa::TCF_OrdemCompraPesquisa(ui::Component* owner) : ui::Form(owner) {
    forms::LoadCF_OrdemCompraPesquisa(*this, nullptr);
    ui::CheckBox* const estados[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6};
    std::copy(std::begin(estados), std::end(estados), CheckBox);
}

const ui::HandlerTable& TF_OrdemCompraPesquisa::Handlers() {
    return forms::OrdemCompraPesquisaHandlers<TF_OrdemCompraPesquisa>(nullptr);
}

TF_OrdemCompraPesquisa::TF_OrdemCompraPesquisa(ui::Component* owner) : TCF_OrdemCompraPesquisa(owner) {
    forms::LoadOrdemCompraPesquisa(*this, &Handlers());
    Q_Tipo_Entidade->ParamByName("CODIGO_TIPO_ASSESSOR").SetAsFloat(6);
    Q_Tipo_Entidade->ParamByName("CODIGO_TIPO_PECUARISTA").SetAsFloat(5);
    Q_Tipo_Entidade->Open();
    Q_EspecieGado->Open();
}

namespace {

double Codigo(const ui::Edit* e) {
    const std::string t = core::text::Trim(e->Text());
    if (t.empty()) return 0;
    try {
        return core::Variant(t).AsFloat();
    } catch (const core::Exception&) {
        return 0;
    }
}

}  // namespace

void TF_OrdemCompraPesquisa::FormShow(ui::Component*) {
    const core::DateTime hoje = core::Clock::Today();
    AdrockDateTimeEdit1->SetDate(hoje);
    AdrockDateTimeEdit2->SetDate(hoje);
    DBLookupComboBox1->SetKeyValue(core::Variant(int64_t{0}));
    for (ui::Edit* e : {NumEdit4, NumEdit5, NumEdit1}) e->SetText("0");
    for (ui::Label* l : {Label6, Label7, Label8}) l->SetCaption("");
}

void TF_OrdemCompraPesquisa::CheckBox7Click(ui::Component*) {
    const bool ligado = CheckBox7->Checked();
    RadioGroup1->SetEnabled(ligado);
    AdrockDateTimeEdit1->SetEnabled(ligado);
    AdrockDateTimeEdit2->SetEnabled(ligado);
    if (ligado) {
        AdrockDateTimeEdit1->SetDate(core::Clock::Today());
        AdrockDateTimeEdit2->SetDate(core::Clock::Today());
    } else {
        AdrockDateTimeEdit1->SetText("");
        AdrockDateTimeEdit2->SetText("");
    }
}

double TF_OrdemCompraPesquisa::Entidade(const std::string& codigo, ui::Label* nome, const char* tipo,
                                        const char* recusa, ui::Edit* caixa) {
    nome->SetCaption(RetornaCampo("ORVEX_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", "", codigo).AsString());
    Q_Entidade->Close();
    Q_Entidade->ParamByName("ENTIDADE").SetAsString(codigo);
    Q_Entidade->Open();
    const double id = Q_Entidade->IsEmpty() ? 0 : Q_Entidade->FieldByName("ID_ENTIDADE").AsFloat();
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT 1 FROM ORVEX_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = :E AND ID_TIPO_ENTIDADE = :T");
    q.ParamByName("E").SetAsFloat(id);
    q.ParamByName("T").SetAsFloat(Q_Tipo_Entidade->FieldByName(tipo).AsFloat());
    q.Open();
    if (q.IsEmpty()) {
        ui::MessageDlg(recusa, ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
        caixa->SetText("");
        nome->SetCaption("");
        if (caixa->CanFocus()) caixa->SetFocus();
    }
    return id;
}

void TF_OrdemCompraPesquisa::NumEdit4Exit(ui::Component*) {
    if (Codigo(NumEdit4) == 0) {
        Label6->SetCaption("<Todos>");
        return;
    }
    assessor = Entidade(core::text::Trim(NumEdit4->Text()), Label6, "Assessor",
                        "O Código selecionado não é um assessor válido! ", NumEdit4);
}

void TF_OrdemCompraPesquisa::SaiPecuarista(ui::Edit* caixa, ui::Label* nome, ui::Edit* outra,
                                           ui::SpeedButton* outroBotao) {
    const bool todos = Codigo(caixa) == 0;
    outra->SetEnabled(todos);
    outroBotao->SetEnabled(todos);
    outra->SetColor(todos ? ui::clWindow : ui::clMenu);
    if (todos) {
        nome->SetCaption("<Todos>");
        return;
    }
    proprietario = Entidade(core::text::Trim(caixa->Text()), nome, "Pecuarista",
                            "O Código selecionado não é um pecuarista válido! ", caixa);
}

void TF_OrdemCompraPesquisa::NumEdit5Exit(ui::Component*) { SaiPecuarista(NumEdit5, Label7, NumEdit1, SpeedButton4); }
void TF_OrdemCompraPesquisa::NumEdit1Exit(ui::Component*) { SaiPecuarista(NumEdit1, Label8, NumEdit5, SpeedButton3); }

void TF_OrdemCompraPesquisa::SpeedButton1Click(ui::Component*) {
    ListaOrdens& lista = *ListaOrdensAberta();
    db::Query* alvos[] = {&lista.Ordens(), &lista.TotaisOrdens()};
    for (db::Query* q : alvos) q->Close();
    if (!lista.Ordens().Prepared()) lista.Ordens().Prepare();
    const bool periodo = CheckBox7->Checked();
    const int data = RadioGroup1->ItemIndex();
    const bool datas = AdrockDateTimeEdit1->Text() != "" && AdrockDateTimeEdit2->Text() != "";
    const core::DateTime servidor = DataServidor().DateOf();
    const char* situacoes[] = {"PE", "FE", "RE", "AC", "AP", "CA"};
    for (db::Query* q : alvos) {
        if (q->SQL().Count() == 0) continue;
        auto p = [q](const char* n) -> db::Param& { return q->ParamByName(n); };
        p("EMPRESA").SetValue(lista.EmpresaEscolhida().FieldByName("CODIGO_EMPRESA").Value());
        p("ID_LINHA_PRODUCAO").SetValue(lista.EmpresaEscolhida().FieldByName("ID_LINHA_PRODUCAO").Value());
        p("ASSESSOR").SetAsFloat(Codigo(NumEdit4) != 0 ? assessor : 0);
        p("PROPRIETARIO").SetAsFloat(Codigo(NumEdit5) != 0 || Codigo(NumEdit1) != 0 ? proprietario : 0);
        p("PROPRIETARIO_NOTA").SetAsFloat(Codigo(NumEdit1) != 0 ? 1 : 0);
        p("ID_ESPECIE_GADO").SetAsFloat(DBLookupComboBox1->Text().empty() ? 0 : DBLookupComboBox1->KeyValue().AsFloat());
        p("ID_ORDEM_COMPRA_GADO").SetAsFloat(Codigo(NumEdit6));
        p("DATA_INICIO").SetAsDateTime(datas ? AdrockDateTimeEdit1->Date() : servidor);
        p("DATA_FIM").SetAsDateTime(datas ? AdrockDateTimeEdit2->Date() : servidor);
        const char* chaves[] = {"ORDEM_COMPRA", "ABATE", "FECHAMENTO", "EMISSAO"};
        for (int i = 0; i < 4; ++i) p(chaves[i]).SetAsFloat(periodo && data == i ? 1 : 0);
        for (int i = 0; i < 6; ++i)
            p(fmt::format("SITUACAO{}", i + 1).c_str()).SetAsString(CheckBox[i]->Checked() ? situacoes[i] : "");
        q->Open();
    }
}

void TF_OrdemCompraPesquisa::PesquisaEntidade(ui::Edit* caixa, const char* tipo,
                                              void (TF_OrdemCompraPesquisa::*sai)(ui::Component*)) {
    if (caixa->CanFocus()) caixa->SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(
        "select distinct e.codigo_entidade \"Entidade\", e.nome \"Nome\", e.CPF_CNPJ from orvex_ven.entidade e, "
        "orvex_ven.relacionamento_entidade r where r.id_entidade = e.id_entidade and r.id_tipo_entidade = " +
            core::text::FormatFloat("0", Q_Tipo_Entidade->FieldByName(tipo).AsFloat()),
        1, 2, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    caixa->SetText(v.AsString());
    (this->*sai)(caixa);
}

void TF_OrdemCompraPesquisa::SpeedButton2Click(ui::Component*) {
    PesquisaEntidade(NumEdit4, "Assessor", &TF_OrdemCompraPesquisa::NumEdit4Exit);
}
void TF_OrdemCompraPesquisa::SpeedButton3Click(ui::Component*) {
    PesquisaEntidade(NumEdit5, "Pecuarista", &TF_OrdemCompraPesquisa::NumEdit5Exit);
}
void TF_OrdemCompraPesquisa::SpeedButton4Click(ui::Component*) {
    PesquisaEntidade(NumEdit1, "Pecuarista", &TF_OrdemCompraPesquisa::NumEdit1Exit);
}

void TF_OrdemCompraPesquisa::NumEdit4KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == 114) SpeedButton2->Click();
}
void TF_OrdemCompraPesquisa::NumEdit5KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == 114) SpeedButton3->Click();
}
void TF_OrdemCompraPesquisa::NumEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == 114) SpeedButton4->Click();
}
