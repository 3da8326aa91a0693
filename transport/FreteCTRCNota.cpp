#include "transport/FreteCTRCNota.h"

#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "transport/FreteCTRCNota.form.h"
#include "transport/FretesCTRCDetalhe.h"

TF_Frete_CTRC_Nota* F_Frete_CTRC_Nota = nullptr;

const ui::HandlerTable& TF_Frete_CTRC_Nota::Handlers() {
    return forms::FreteCTRCNotaHandlers<TF_Frete_CTRC_Nota>(&TF_DetailGrid2::Handlers());
}

TF_Frete_CTRC_Nota::TF_Frete_CTRC_Nota(ui::Component* owner, TF_Fretes_CTRC_Detalhe& editor)
    : TF_DetailGrid2(owner), editor_(editor) {
    forms::LoadFreteCTRCNota(*this, &Handlers());
    db::DataSource* fonte = editor_.DS_Notas;
    for (ui::Component* c : OwnedComponents()) {
        if (auto* e = dynamic_cast<ui::DBEdit*>(c)) e->SetDataSource(fonte);
        else if (auto* t = dynamic_cast<ui::DBText*>(c)) t->SetDataSource(fonte);
        else if (auto* r = dynamic_cast<ui::DBRadioGroup*>(c)) r->SetDataSource(fonte);
        else if (auto* k = dynamic_cast<ui::DBCheckBox*>(c)) k->SetDataSource(fonte);
    }
    F_Frete_CTRC_Nota = this;
}

TF_Frete_CTRC_Nota::~TF_Frete_CTRC_Nota() {
    if (F_Frete_CTRC_Nota == this) F_Frete_CTRC_Nota = nullptr;
}

void TF_Frete_CTRC_Nota::MostraPaineis() {
    // As the controls show it: a choice is in the row only once the control is left.
    const bool modelo1A = rgEspecie->Value() == "1A";
    const bool propria = cbNotaPropria->Checked();
    pnl1A->SetVisible(modelo1A);
    pnlNFe->SetVisible(!modelo1A);
    pnlPropria->SetVisible(!modelo1A && propria);
    pnlTerceiros->SetVisible(!modelo1A && !propria);
}

void TF_Frete_CTRC_Nota::FormShow(ui::Component* Sender) {
    FirstTabField = rgEspecie;
    TF_DetailGrid2::FormShow(Sender);
    MostraPaineis();
}

void TF_Frete_CTRC_Nota::LimparCampos() {
    db::Query& q = *editor_.Q_Notas;
    if (!notas::EmEdicao(q)) return;
    for (const char* c : {"DATA_EMISSAO", "CODIGO_NATUREZA_OPERACAO", "NUMERO_DOCUMENTO", "CHAVE_ACESSO_NFE", "SERIE",
                          "BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_PRODUTOS",
                          "VALOR_TOTAL_NF"})
        q.FieldByName(c).Clear();
}

void TF_Frete_CTRC_Nota::rgEspecieClick(ui::Component*) {
    db::Query& q = *editor_.Q_Notas;
    if (notas::EmEdicao(q) && q.FieldByName("MODELO_NF").AsString() != rgEspecie->Value())
        q.FieldByName("MODELO_NF").SetAsString(rgEspecie->Value());
    MostraPaineis();
    LimparCampos();
}

void TF_Frete_CTRC_Nota::cbNotaPropriaClick(ui::Component*) { MostraPaineis(); }

void TF_Frete_CTRC_Nota::edNotaSaidaKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && b_nota_saida->Enabled()) b_nota_saidaClick(b_nota_saida);
}

void TF_Frete_CTRC_Nota::b_nota_saidaClick(ui::Component*) {
    const core::Variant sequencial = notas::Pesquisa(
        this,
        "SELECT NF.NUMERO_DOCUMENTO \"Nota Saida\", NF.SERIE \"Série\", NF.DATA_EMISSAO \"Data Emissão\","
        "       NF.CHAVE_ACESSO \"Chave de Acesso\", NS.SEQUENCIAL_NOTA_SAIDA \"Sequencial\""
        "  FROM ORVEX_NFE.NOTA_FISCAL NF, ORVEX_MAT.NOTA_SAIDA NS"
        " WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND (NF.SITUACAO = 'A' OR NF.FORMA_EMISSAO = 2)",
        5, true);
    if (sequencial.IsNull()) return;
    db::Query& q = *editor_.Q_Notas;
    if (!notas::EmEdicao(q)) q.Edit();
    q.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(sequencial);
    q.FieldByName("NUMERO_DOCUMENTO")
        .SetValue(notas::Consulta("SELECT NOTA_SAIDA FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                                  {{"S", sequencial}}));
    edNotaSaidaExit(edNotaSaida);
}

// The key of the electronic invoice of that number; a number that is not whole raises the
// conversion error and the key is not looked up.
void TF_Frete_CTRC_Nota::edNotaSaidaExit(ui::Component*) {
    db::Query& q = *editor_.Q_Notas;
    const double numero = static_cast<double>(core::text::StrToInt(edNotaSaida->Text()));
    const core::Variant chave = notas::Consulta(
        "SELECT CHAVE_ACESSO FROM ORVEX_NFE.NOTA_FISCAL WHERE NUMERO_DOCUMENTO = :N ORDER BY ID_NOTA_FISCAL",
        {{"N", core::Variant(numero)}});
    if (notas::EmEdicao(q)) q.FieldByName("CHAVE_ACESSO_NFE").SetValue(chave);
}

// ---- the bill editor's invoice query

void TF_Fretes_CTRC_Detalhe::Q_NotasNewRecord(db::DataSet& d) {
    d.FieldByName("MODELO_NF").SetAsString("55");
    d.FieldByName("NOTA_FISCAL_PROPRIA").SetAsFloat(1);
    d.FieldByName("ID_FRETE_CTRC_NOTA").SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_FRETE_CTRC_NOTA"));
    d.FieldByName("ID_FRETE_CTRC").SetValue(Frete().FieldByName("ID_FRETE_CTRC").Value());
}

void TF_Fretes_CTRC_Detalhe::Q_NotasAfterOpen(db::DataSet& d) {
    for (const char* c : {"BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_PRODUTOS",
                          "VALOR_TOTAL_NF"})
        if (db::Field* f = d.FindField(c)) f->SetDisplayFormat(",0.00");
}

// One species per bill: the first stored invoice of the bill decides it.
void TF_Fretes_CTRC_Detalhe::Q_NotasBeforePost(db::DataSet& d) {
    const std::string especie = d.FieldByName("MODELO_NF").AsString();
    if (especie == "1A") d.FieldByName("NOTA_FISCAL_PROPRIA").SetAsFloat(0);
    const core::Variant armazenada = notas::Consulta(
        "SELECT /*PRG#5129*/ MODELO_NF FROM ORVEX_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC = :F"
        " ORDER BY ID_FRETE_CTRC_NOTA",
        {{"F", d.FieldByName("ID_FRETE_CTRC").Value()}});
    if (armazenada.IsNull() || armazenada.AsString() == especie) return;
    const std::string nome = armazenada.AsString() == "55" ? "NFe" : "NF Modelo 1A";
    ui::MessageDlg("Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a "
                   "espécie " + nome + "!\rSomente é possível inserir notas com a mesma espécie.",
                   ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
    throw core::Abort();
}
