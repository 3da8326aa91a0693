#include "fiscal/edoc/eDocContingenciaEPEC.h"

#include <algorithm>
#include <string>
#include <vector>

#include "fiscal/edoc/ResolucaoEPEC.h"
#include "fiscal/edoc/eDocContingenciaEPEC.form.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/StringList.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"

namespace edoc_epec {

constexpr int kChaveSelecao = 1;
constexpr int kChaveTitulos = 10;
// The invoices handled during the window's life.
constexpr int kChaveTratadas = 2;

int Inteiro(db::DataSet& d, const char* campo) {
    db::Field* f = d.FindField(campo);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

void Marca(db::DataSet& d, int valor) {
    d.Edit();
    d.FieldByName("SEL").SetAsInteger(valor);
    d.Post();
}

}  // namespace edoc_epec

const ui::HandlerTable& TF_eDocContingenciaEPEC::Handlers() {
    return forms::eDocContingenciaEPECHandlers<TF_eDocContingenciaEPEC>(nullptr);
}

TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadeDocContingenciaEPEC(*this, &Handlers());
}

void TF_eDocContingenciaEPEC::FormCreate(ui::Component* Sender) {
    TF_DetailGrid5::FormCreate(Sender);
    vEnviandoSefaz = false;
    qtdEnvio = 0;
    LimpaClausulaIn(edoc_epec::kChaveTratadas);
}

void TF_eDocContingenciaEPEC::FormShow(ui::Component*) { b_localizaClick(nullptr); }

void TF_eDocContingenciaEPEC::b_localizaClick(ui::Component*) {
    Q_Nota->Close();
    Q_Nota->Open();
}

void TF_eDocContingenciaEPEC::atualizaEnviados() {
    const int total = Q_Nota->Active() ? edoc_epec::Inteiro(*Q_Nota, "QTD_TOTAL") : 0;
    lblTransmQTD->SetCaption(std::to_string(qtdEnvio) + " / " + std::to_string(total));
}

void TF_eDocContingenciaEPEC::Q_NotaAfterOpen(db::DataSet& DataSet) {
    if (db::Field* f = DataSet.FindField("VALOR_TOTAL")) f->SetDisplayFormat("#,0.00");
    atualizaEnviados();
    lblAutorizadosQTD->SetCaption(std::to_string(edoc_epec::Inteiro(DataSet, "QTD_AUTORIZADOS")));
    lblErrosQTD->SetCaption(std::to_string(edoc_epec::Inteiro(DataSet, "QTD_ERROS")));
}

void TF_eDocContingenciaEPEC::Q_NotaAfterScroll(db::DataSet& DataSet) {
    if (!vEnviandoSefaz) return;
    qtdEnvio = std::min(qtdEnvio + 1, edoc_epec::Inteiro(DataSet, "QTD_TOTAL"));
    atualizaEnviados();
}

void TF_eDocContingenciaEPEC::marcarNotas(int modo) {
    if (!Q_Nota->Active()) Q_Nota->Open();
    Q_Nota->First();
    // the rows the grid shows, in its order, before the walk moves the dataset
    ui::cxGridDBColumn* id = cxGridNFeTB->GetColumnByFieldName("ID_NOTA_FISCAL");
    std::vector<core::Variant> linhas;
    for (int linha = 1; linha <= Q_Nota->RecordCount(); ++linha) linhas.push_back(cxGridNFeTB->Value(linha, *id));
    for (const core::Variant& nota : linhas) {
        if (!Q_Nota->Locate("ID_NOTA_FISCAL", nota)) continue;
        const int atual = edoc_epec::Inteiro(*Q_Nota, "SEL");
        edoc_epec::Marca(*Q_Nota, modo == 2 ? (atual == 1 ? 0 : 1) : modo);
    }
    Q_Nota->First();
}

void TF_eDocContingenciaEPEC::b_SelecionarTodosClick(ui::Component*) { marcarNotas(1); }
void TF_eDocContingenciaEPEC::b_DesmarcarTodosClick(ui::Component*) { marcarNotas(0); }
void TF_eDocContingenciaEPEC::b_InverterSelecaoClick(ui::Component*) { marcarNotas(2); }

void TF_eDocContingenciaEPEC::btnExportaRomaneioExcelClick(ui::Component*) {
    if (Q_Nota->Active() && !Q_Nota->IsEmpty()) ExportaGrid(*cxGridNFe);
}

void TF_eDocContingenciaEPEC::B_SairClick(ui::Component*) { Close(); }

void TF_eDocContingenciaEPEC::habilitarControles(bool habilita) {
    B_Grava->SetEnabled(habilita);
    SpeedButton1->SetEnabled(habilita);
    b_Resolver->SetEnabled(habilita);
    // only the tick column is ever editable
    for (int i = 0; i < cxGridNFeTB->ColumnCount(); ++i)
        cxGridNFeTB->Columns(i)->SetEditable(habilita && cxGridNFeTB->Columns(i) == cxGridNFeTBSel);
}

void TF_eDocContingenciaEPEC::exibirProgresso(const std::string& texto, ui::Color cor) {
    ui::TextAttributes atributos;
    atributos.color = cor;
    atributos.bold = cor != ui::clBlack;
    RichProgresso->AddLine(texto, atributos);
}

void TF_eDocContingenciaEPEC::copiarProgressoManager() {
    RichProgresso->SetText("");
    ui::RichEdit& log = Manager->progresso();
    const core::StringList linhas = log.Lines();
    for (int i = 0; i < linhas.Count(); ++i)
        RichProgresso->AddLine(linhas[i], log.LineAttributes(static_cast<size_t>(i)));
    if (RichProgresso->CanFocus()) RichProgresso->SetFocus();
}

void TF_eDocContingenciaEPEC::regerarNFe(double id_nota_fiscal) {
    try {
        Q_RegerarNFe->ParamByName("ID_NOTA_FISCAL").SetAsFloat(id_nota_fiscal);
        Q_RegerarNFe->ExecSQL();
    } catch (const std::exception& e) {
        throw core::Exception(e.what());
    }
}

// Only the ticked invoices go to the manager, and only they are counted as sent.
void TF_eDocContingenciaEPEC::processarNotas(bool resolver) {
    if (!Manager) throw core::Exception("A lista de contingência EPEC foi aberta sem o gerenciador de documentos.");
    habilitarControles(false);
    vEnviandoSefaz = true;
    struct AoFinal {
        TF_eDocContingenciaEPEC& j;
        ~AoFinal() {
            j.habilitarControles(true);
            j.vEnviandoSefaz = false;
            if (j.RichProgresso->CanFocus()) j.RichProgresso->SetFocus();
        }
    } aoFinal{*this};
    if (!Q_Nota->Active()) Q_Nota->Open();
    Q_Nota->First();
    LimpaClausulaIn(edoc_epec::kChaveSelecao);
    LimpaClausulaIn(edoc_epec::kChaveTitulos);
    int marcadas = 0;
    for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next()) {
        if (edoc_epec::Inteiro(*Q_Nota, "SEL") != 1) continue;
        const double id = Q_Nota->FieldByName("ID_NOTA_FISCAL").AsFloat();
        if (resolver) regerarNFe(id);
        InsereClausulaIn(edoc_epec::kChaveSelecao, core::Variant(id));
        InsereClausulaIn(edoc_epec::kChaveTratadas, core::Variant(id));
        ++marcadas;
    }
    qtdEnvio = 0;
    RichProgresso->SetText("");
    exibirProgresso("Aguarde o processamento em vermelho", ui::clRed);
    db::DataSet& selecionadas = Manager->reabrirSelecao();
    if (marcadas > 0) {
        vEnviandoSefaz = false;
        Manager->resolver(selecionadas);
        vEnviandoSefaz = true;
    }
    qtdEnvio = marcadas;
    atualizaEnviados();
    copiarProgressoManager();
    exibirProgresso("Processo Concluído", ui::clBlack);
}

void TF_eDocContingenciaEPEC::B_GravaClick(ui::Component*) { processarNotas(false); }
void TF_eDocContingenciaEPEC::b_ResolverClick(ui::Component*) { processarNotas(true); }
