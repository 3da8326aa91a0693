#include "transport/ManifestoCarga.h"

#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "transport/FretesCTRCComum.h"
#include "transport/ImpressaoFreteCTRC.h"
#include "transport/ManifestoCarga.form.h"
#include "transport/ManifestoCargaDetalhe.h"

TF_ManifestoCarga* F_ManifestoCarga = nullptr;

const ui::HandlerTable& TF_ManifestoCarga::Handlers() {
    return forms::ManifestoCargaHandlers<TF_ManifestoCarga>(&TF_EntryGrid2::Handlers());
}

TF_ManifestoCarga::TF_ManifestoCarga(ui::Component* owner) : TF_EntryGrid2(owner) {
    F_ManifestoCarga = this;
    forms::LoadManifestoCarga(*this, &Handlers());
}

TF_ManifestoCarga::~TF_ManifestoCarga() {
    if (F_ManifestoCarga == this) F_ManifestoCarga = nullptr;
}

void TF_ManifestoCarga::FormCreate(ui::Component* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = Q_ManifestoCarga;
    // Epson, LPT1, 51 lines of 170 columns at 20 cpi, six a inch, no preview
    fretes_ctrc::ConfiguraJobManifesto(RDprint);
    RDprint.SetTitulo("Manifesto de Carga");
}

void TF_ManifestoCarga::FormShow(ui::Component* Sender) {
    Q_Empresa->Close();
    Q_Empresa->Open();
    DBLookupComboBox1->SetKeyValue(RetornaEmpresa());
    Atualizar();
    // the base's show (rights) finds the list open with its parameters
    TF_EntryGrid2::FormShow(Sender);
    Q_ManifestoCargaAfterScroll(*Q_ManifestoCarga);
    frete = false;
}

double TF_ManifestoCarga::EmpresaEscolhida() const {
    const core::Variant& v = DBLookupComboBox1->KeyValue();
    return v.IsNull() ? 0 : v.AsFloat();
}

void TF_ManifestoCarga::Atualizar() {
    Q_ManifestoCarga->Close();
    auto estado = [this](const char* nome, ui::CheckBox* caixa, const char* codigo) {
        db::Param& p = Q_ManifestoCarga->ParamByName(nome);
        p.SetDataType(db::FieldType::String);
        if (caixa->Checked())
            p.SetAsString(codigo);
        else
            p.Clear();
    };
    estado("Geradas", cbGeradas, "G");
    estado("Impressos", cbImpressos, "I");
    estado("Cancelados", cbCancelados, "C");
    Q_ManifestoCarga->ParamByName("CODIGO_EMPRESA").SetAsFloat(EmpresaEscolhida());
    Q_ManifestoCarga->Open();
}

void TF_ManifestoCarga::DBLookupComboBox1CloseUp(ui::Component*) { Atualizar(); }
void TF_ManifestoCarga::cbGeradasClick(ui::Component*) { Atualizar(); }
void TF_ManifestoCarga::cbImpressosClick(ui::Component*) { Atualizar(); }
void TF_ManifestoCarga::cbCanceladosClick(ui::Component*) { Atualizar(); }

void TF_ManifestoCarga::Q_ManifestoCargaAfterOpen(db::DataSet& d) {
    if (db::Field* f = d.FindField("VALOR_TOTAL")) f->SetDisplayFormat(",0.00");
    Q_ManifestoCargaAfterScroll(d);
}

void TF_ManifestoCarga::Q_ManifestoCargaAfterScroll(db::DataSet& d) {
    const bool vazio = d.IsEmpty();
    const std::string s = vazio ? "" : fretes_ctrc::Texto(d, "SITUACAO");
    B_Altera->SetEnabled(s == "G");
    B_Exclui->SetEnabled(s == "G" && !NO_Delete);
    B_Print->SetEnabled(s == "G");
    B_Libera->SetEnabled(!vazio && s != "G");
    B_Cancela->SetEnabled(!vazio && s != "C");
}

void TF_ManifestoCarga::Q_ManifestoCargaAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_MANIFESTO_CARGA").SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_MANIFESTO_CARGA"));
    if (frete) d.FieldByName("NUMERO_CTRC").SetAsFloat(numeroCtrcFrete);
}

void TF_ManifestoCarga::Q_ManifestoCargaBeforePost(db::DataSet& d) {
    if (d.State() != db::DataSetState::Insert || d.FieldByName("ID_MANIFESTO_CARGA").IsNull()) return;
    d.FieldByName("SITUACAO").SetAsString("G");
    d.FieldByName("CODIGO_EMPRESA").SetAsFloat(EmpresaEscolhida());
    d.FieldByName("USUARIO_EMISSAO").SetAsString(RetornaUsuario());
}

void TF_ManifestoCarga::B_AlteraClick(ui::Component* Sender) {
    TF_EntryGrid2::B_AlteraClick(Sender);
    auto* editor = ui::Create<TF_ManifestoCargaDetalhe>(this);
    struct Libera {
        TF_ManifestoCargaDetalhe* e;
        ~Libera() { e->Free(); }
    } libera{editor};
    db::Query* q = Q_ManifestoCarga;
    if (Sender == B_Novo || Sender == Novo1)
        editor->NovoRegistro(q);
    else if (Sender == B_Exclui || Sender == Exclui1)
        editor->ExcluiRegistro(q);
    else
        editor->AlteraRegistro(q);
}

void TF_ManifestoCarga::DBGrid1DblClick(ui::Component*) {
    if (B_Altera->Enabled()) B_AlteraClick(B_Altera);
}

void TF_ManifestoCarga::DBGrid1DrawColumnCell(ui::Component*, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                                               ui::GridDrawState State) {
    ui::Font& fonte = DBGrid1->Canvas().Style.Font;
    const std::string s = fretes_ctrc::Texto(*Q_ManifestoCarga, "SITUACAO");
    if ((State & ui::gdSelected) && DBGrid1->Focused())
        fonte.FontColor = ui::clWhite;
    else
        fonte.FontColor = s == "G" ? ui::clBlue : s == "I" ? ui::clBlack : ui::clRed;
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void TF_ManifestoCarga::B_CancelaClick(ui::Component*) {
    if (fretes_ctrc::Confirma("Deseja Realmente Cancelar o MANIFESTO ??") && !Q_ManifestoCarga->IsEmpty())
        notas::Executa(
            "UPDATE ORVEX_PEC.MANIFESTO_CARGA SET SITUACAO = 'C', DATA_CANCELAMENTO = SYSDATE,"
            " USUARIO_CANCELAMENTO = USER WHERE ID_MANIFESTO_CARGA = :ID",
            {{"ID", Q_ManifestoCarga->FieldByName("ID_MANIFESTO_CARGA").Value()}});
    Atualizar();
}

void TF_ManifestoCarga::B_LiberaClick(ui::Component*) {
    if (fretes_ctrc::Confirma("Deseja Voltar o MANIFESTO para a Situação Gerada ??") && !Q_ManifestoCarga->IsEmpty())
        notas::Executa("UPDATE ORVEX_PEC.MANIFESTO_CARGA SET SITUACAO = 'G' WHERE ID_MANIFESTO_CARGA = :ID",
                       {{"ID", Q_ManifestoCarga->FieldByName("ID_MANIFESTO_CARGA").Value()}});
    Atualizar();
}

void TF_ManifestoCarga::B_PrintClick(ui::Component* Sender) {
    TF_EntryGrid2::B_PrintClick(Sender);
    if (Q_ManifestoCarga->IsEmpty()) return;
    const core::Variant manifesto = Q_ManifestoCarga->FieldByName("ID_MANIFESTO_CARGA").Value();
    const double frete = fretes_ctrc::Numero(*Q_ManifestoCarga, "ID_FRETE_CTRC");
    const std::string cidade = fretes_ctrc::Texto(*Q_Empresa, "CIDADE");
    auto linhas = fretes_ctrc::AbreRelatorioManifesto(frete);
    if (linhas->IsEmpty()) {
        Atualizar();
        return;
    }
    RDprint.Abrir();
    try {
        fretes_ctrc::ImprimeRelatorioManifesto(RDprint, *linhas, cidade, DataServidor());
    } catch (...) {
        RDprint.Fechar();
        Atualizar();
        throw;
    }
    RDprint.Fechar();
    // printed only when the job printed rows
    if (RDprint.Printed())
        notas::Executa("UPDATE ORVEX_PEC.MANIFESTO_CARGA SET SITUACAO = 'I' WHERE ID_MANIFESTO_CARGA = :ID",
                       {{"ID", manifesto}});
    Atualizar();
}
