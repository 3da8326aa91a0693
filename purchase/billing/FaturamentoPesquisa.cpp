#include "purchase/billing/FaturamentoPesquisa.h"

#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/FaturamentoPesquisa.form.h"

TF_FaturamentoPesquisa* F_FaturamentoPesquisa = nullptr;

namespace {

// The entity of a typed code; 0 for an empty or unknown one.
double Entidade(const ui::Edit* e) {
    const std::string t = core::text::Trim(e->Text());
    if (t.empty() || t == "0") return 0;
    return faturamento::Numero("SELECT ID_ENTIDADE FROM ORVEX_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :C",
                               {{"C", core::Variant(t)}});
}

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
    using T = TF_FaturamentoPesquisa;
    static const ui::HandlerTable t{nullptr,
                                    {ui::On("FormShow", &T::FormShow), ui::On("SpeedButton1Click", &T::SpeedButton1Click),
                                     ui::On("CheckBox7Click", &T::CheckBox7Click),
                                     ui::On("TrazerTudo1Click", &T::TrazerTudo1Click)}};
    return t;
}

TF_FaturamentoPesquisa::TF_FaturamentoPesquisa(ui::Component* owner) : TCF_OrdemCompraPesquisa(owner) {
    ui::LoadForm(*this, forms::FaturamentoPesquisa, &Handlers());
    ui::Member(*this, TrazerTudo1, "TrazerTudo1");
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
    c.empresa = F_FaturamentoEntrada->Q_Empresa->FieldByName("CODIGO_EMPRESA").AsFloat();
    c.assessor = Entidade(NumEdit4);
    c.proprietario = Entidade(NumEdit5);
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

void TF_FaturamentoPesquisa::SpeedButton1Click(ui::Component*) { F_FaturamentoEntrada->Pesquisa(Criterios()); }

void TF_FaturamentoPesquisa::CheckBox7Click(ui::Component*) {
    const bool ligado = CheckBox7->Checked();
    RadioGroup1->SetEnabled(ligado);
    AdrockDateTimeEdit1->SetEnabled(ligado);
    AdrockDateTimeEdit2->SetEnabled(ligado);
    const core::DateTime d = ligado ? DataServidor().DateOf() : core::DateTime();
    AdrockDateTimeEdit1->SetDate(d);
    AdrockDateTimeEdit2->SetDate(d);
}

void TF_FaturamentoPesquisa::TrazerTudo1Click(ui::Component*) { F_FaturamentoEntrada->Atalhos1Click(this); }
