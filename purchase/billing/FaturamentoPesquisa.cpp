#include "purchase/billing/FaturamentoPesquisa.h"

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/AtalhosSupervisor.h"
#include "purchase/billing/FaturamentoPesquisa.form.h"

TF_FaturamentoPesquisa* F_FaturamentoPesquisa = nullptr;

namespace {

double Numero(const ui::Edit* e) {
    const std::string t = core::text::Trim(e->Text());
    try {
        return t.empty() ? 0 : core::Variant(t).AsFloat();
    } catch (const core::Exception&) {
        return 0;
    }
}

}  // namespace

const ui::HandlerTable& TF_FaturamentoPesquisa::Handlers() {
    return forms::FaturamentoPesquisaHandlers<TF_FaturamentoPesquisa>(nullptr);
}

TF_FaturamentoPesquisa::TF_FaturamentoPesquisa(ui::Component* owner) : TCF_OrdemCompraPesquisa(owner) {
    forms::LoadFaturamentoPesquisa(*this, &Handlers());
    Q_Tipo_Entidade->ParamByName("CODIGO_TIPO_ASSESSOR").SetAsFloat(6);
    Q_Tipo_Entidade->ParamByName("CODIGO_TIPO_PECUARISTA").SetAsFloat(5);
    Q_Tipo_Entidade->Open();
    Q_EspecieGado->Open();
    CheckBox7->SetChecked(true);
    RadioGroup1->SetItemIndex(1);
    const core::DateTime hoje = DataServidor().DateOf();
    AdrockDateTimeEdit1->SetDate(hoje);
    AdrockDateTimeEdit2->SetDate(hoje);
    for (int i = 0; i < 6; ++i) {
        CheckBox[i]->SetChecked(i == 2);
        CheckBox[i]->SetEnabled(i == 2);
    }
}

CriteriosFaturamento TF_FaturamentoPesquisa::Criterios() const {
    CriteriosFaturamento c;
    c.empresa = ListaFaturamentoAberta()->EmpresaEscolhida().FieldByName("CODIGO_EMPRESA").AsFloat();
    c.assessor = Numero(NumEdit4) != 0 ? assessor : 0;
    c.proprietario = Numero(NumEdit5) != 0 ? proprietario : 0;
    c.ordem = Numero(NumEdit6);
    c.especie = DBLookupComboBox1->KeyValue().IsNull() ? 0 : DBLookupComboBox1->KeyValue().AsFloat();
    c.data = CheckBox7->Checked() ? RadioGroup1->ItemIndex() : -1;
    c.inicio = AdrockDateTimeEdit1->Date();
    c.fim = AdrockDateTimeEdit2->Date();
    const char* situacoes[] = {"PE", "FE", "RE", "AC", "AP", "CA"};
    for (int i = 0; i < 6; ++i) c.situacoes[i] = CheckBox[i]->Checked() ? situacoes[i] : "";
    return c;
}

void TF_FaturamentoPesquisa::FormShow(ui::Component*) {
    DBLookupComboBox1->SetKeyValue(core::Variant(0.0));
    NumEdit4->SetText("0");
    NumEdit5->SetText("0");
    Label6->SetCaption("");
    Label7->SetCaption("");
}

double TF_FaturamentoPesquisa::SaiEntidade(ui::Edit* caixa, ui::Label* nome, const char* tipo, const char* recusa) {
    if (Numero(caixa) == 0) {
        nome->SetCaption("<Todos>");
        return 0;
    }
    const std::string codigo = core::text::Trim(caixa->Text());
    nome->SetCaption(RetornaCampo("ORVEX_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", "", codigo).AsString());
    Q_Entidade->Close();
    Q_Entidade->ParamByName("ENTIDADE").SetAsString(codigo);
    Q_Entidade->Open();
    const double id = Q_Entidade->IsEmpty() ? 0 : Q_Entidade->FieldByName("ID_ENTIDADE").AsFloat();
    if (faturamento::Numero("SELECT COUNT(*) FROM ORVEX_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = :E "
                            "AND ID_TIPO_ENTIDADE = :T",
                            {{"E", core::Variant(id)}, {"T", Q_Tipo_Entidade->FieldByName(tipo).Value()}}) == 0) {
        ui::MessageDlg(recusa, ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
        caixa->SetText("");
        nome->SetCaption("");
        if (caixa->CanFocus()) caixa->SetFocus();
    }
    return id;
}

void TF_FaturamentoPesquisa::NumEdit4Exit(ui::Component*) {
    assessor = SaiEntidade(NumEdit4, Label6, "Assessor", "O Código selecionado não é um assessor válido! ");
}

void TF_FaturamentoPesquisa::NumEdit5Exit(ui::Component*) {
    proprietario = SaiEntidade(NumEdit5, Label7, "Pecuarista", "O Código selecionado não é um pecuarista válido! ");
}

void TF_FaturamentoPesquisa::PesquisaEntidade(ui::Edit* caixa, const char* tipo) {
    if (caixa->CanFocus()) caixa->SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT DISTINCT E.CODIGO_ENTIDADE \"Entidade\", E.NOME \"Nome\", E.CPF_CNPJ FROM ORVEX_VEN.ENTIDADE E, "
        "ORVEX_VEN.RELACIONAMENTO_ENTIDADE R WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND R.ID_TIPO_ENTIDADE = " +
            core::text::FormatFloat("0", Q_Tipo_Entidade->FieldByName(tipo).AsFloat()),
        1, 2, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    caixa->SetText(v.AsString());
    if (caixa == NumEdit4)
        NumEdit4Exit(caixa);
    else
        NumEdit5Exit(caixa);
}

void TF_FaturamentoPesquisa::SpeedButton2Click(ui::Component*) { PesquisaEntidade(NumEdit4, "Assessor"); }
void TF_FaturamentoPesquisa::SpeedButton3Click(ui::Component*) { PesquisaEntidade(NumEdit5, "Pecuarista"); }

void TF_FaturamentoPesquisa::NumEdit4KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SpeedButton2Click(SpeedButton2);
}
void TF_FaturamentoPesquisa::NumEdit5KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SpeedButton3Click(SpeedButton3);
}

void TF_FaturamentoPesquisa::SpeedButton1Click(ui::Component*) { ListaFaturamentoAberta()->Pesquisa(Criterios()); }

void TF_FaturamentoPesquisa::CheckBox7Click(ui::Component*) {
    const bool ligado = CheckBox7->Checked();
    RadioGroup1->SetEnabled(ligado);
    AdrockDateTimeEdit1->SetEnabled(ligado);
    AdrockDateTimeEdit2->SetEnabled(ligado);
    const core::DateTime d = ligado ? DataServidor().DateOf() : core::DateTime();
    AdrockDateTimeEdit1->SetDate(d);
    AdrockDateTimeEdit2->SetDate(d);
}

// The shortcuts hold nothing a supervisor must guard: no login here.
void TF_FaturamentoPesquisa::TrazerTudo1Click(ui::Component*) {
    AtalhosSupervisor& atalhos = *AtalhosAbertos();
    atalhos.EstadoInicial();
    atalhos.MostraAtalhos();
}
