// The bills-and-taxes pages of the modality window: the collection barcode or the four blocks
// of its typeable line, their check digits, and the line, value and due date they give the row.
#include <algorithm>
#include <array>
#include <functional>
#include <iterator>

#include "finance/payables/CodigoBarras.h"
#include "finance/payables/TituloEmEdicao.h"
#include "finance/payables/TituloPagarModalidade.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

namespace titulo_pagar_modalidade_contas {

struct PaginaContas {
    int banco;
    const char* barra;
    std::array<const char*, 4> blocos;
    const char* vencimento;
    const char* valor;
    const char* modo;
    const char* limpaBarra;
    const char* limpaLinha;
    bool focoNaBarra;  // Banrisul and Sofisa send a refused block back to the barcode and block 1
};
constexpr PaginaContas kPaginas[] = {
    {33, "edtCodBarraSantanderCtaTriComCodigoBarra",
     {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
      "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"},
     "edtDataVencimentoSantanderCtaTriComCodigoBarra", "edtValorSantanderCtaTriComCodigoBarra",
     "rgTipoLayoutSantanderCtaTriComCodigoBarra", "SpeedButton24", "SpeedButton28", false},
    {41, "EdtCodBarraBanrisulCtaTriComCodigoBarra",
     {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra",
      "edtLinDig3BanrisulCtaTriComCodigoBarra", "edtLinDig4BanrisulCtaTriComCodigoBarra"},
     "edtDataVencimentoBanrisulCtaTriComCodigoBarra", "edtValorBanrisulCtaTriComCodigoBarra",
     "RdGTipoLayoutTributosBanrisul", "SpeedButton39", "btnBanrisulCodBrrasLimpaLinhaDigitavel", true},
    {237, "edtCodBarraBradescoCtaTriComCodigoBarra",
     {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
      "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"},
     "edtDataVencimentoCtaTriComCodigoBarra", "edtValorCtaTriComCodigoBarra", "rgTipoLayoutBradescoCtaTriComCodigoBarra",
     "SpeedButton27", "SpeedButton13", false},
    {637, "EdtCodBarraSofisaCtaTriComCodigoBarra",
     {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra",
      "EdtLinDig3SofisaCtaTriComCodigoBarra", "EdtLinDig4SofisaCtaTriComCodigoBarra"},
     "EdtDataVencimentoSofisaCtaTriComCodigoBarra", "edtValorSofisaCtaTriComCodigoBarra", "RdGTipoLayoutTributosSofisa",
     "btnCodBarraSofisaCtaTriComCodigoBarra", "btnSofisaCodBrrasLimpaLinhaDigitavel", true},
    {756, "EdtCodBarraSicoobCtaTriComCodigoBarra",
     {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
      "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra"},
     "EdtDataVencimentoSicoobCtaTriComCodigoBarra", "edtValorSicoobCtaTriComCodigoBarra", "RdGTipoLayoutTributosSicoob",
     "SpeedButton30", "SpeedButton32", false}};

const PaginaContas* DaPagina(const std::function<bool(const PaginaContas&)>& teste) {
    const auto p = std::find_if(std::begin(kPaginas), std::end(kPaginas), teste);
    return p == std::end(kPaginas) ? nullptr : p;
}

const PaginaContas* DoControle(const ui::Component* c) {
    if (!c) return nullptr;
    const std::string n = c->Name();
    return DaPagina([&n](const PaginaContas& p) {
        return n == p.barra || n == p.modo || n == p.limpaBarra || n == p.limpaLinha ||
               std::find(p.blocos.begin(), p.blocos.end(), n) != p.blocos.end();
    });
}

void Foca(ui::Control* c) {
    if (auto* w = dynamic_cast<ui::WinControl*>(c); w && w->CanFocus()) w->SetFocus();
}

bool Editavel(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraEntradaCodBarra(const std::string& modo) {
    if (!MainTable) return;
    const db::Field& banco = MainTable->FieldByName("CODIGO_BANCO_MODALIDADE");
    const int codigo = banco.IsNull() ? 0 : static_cast<int>(banco.AsFloat());
    const titulo_pagar_modalidade_contas::PaginaContas* p = titulo_pagar_modalidade_contas::DaPagina([codigo](const titulo_pagar_modalidade_contas::PaginaContas& x) { return x.banco == codigo; });
    if (!p) return;
    const bool barra = modo == "B";
    Find<ui::DBEdit>(p->barra)->SetReadOnly(!barra);
    for (const char* b : p->blocos) Find<ui::DBEdit>(b)->SetReadOnly(barra);
    const double emissao = Detalhe().TituloEditado()->FieldByName("DATA_EMISSAO").AsFloat();
    Find<ui::DBEdit>(p->vencimento)
        ->SetReadOnly(pagar::PossuiVencimentoCodBarra(MainTable->FieldByName("CODIGO_BARRA_BOLETO").AsString(), emissao));
    Find<ui::DBEdit>(p->valor)->SetReadOnly(true);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ModoContasClick(ui::Component* Sender) {
    auto* grupo = dynamic_cast<ui::RadioGroup*>(Sender);
    if (grupo && titulo_pagar_modalidade_contas::DoControle(grupo)) ConfiguraEntradaCodBarra(grupo->ItemIndex() == 0 ? "B" : "L");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarContasExit(ui::Component* Sender) {
    const titulo_pagar_modalidade_contas::PaginaContas* p = titulo_pagar_modalidade_contas::DoControle(Sender);
    auto* edit = dynamic_cast<ui::CustomEdit*>(Sender);
    if (!p || !edit || !MainTable || edit->Text().empty()) return;
    db::Query& m = *MainTable;
    const double emissao = Detalhe().TituloEditado()->FieldByName("DATA_EMISSAO").AsFloat();
    const pagar::ResultadoFEBRABAN r = pagar::DecompoeCodBarFEBRABAN(edit->Text(), emissao);
    if (!r.codigo) {
        ui::MessageDlg(r.erro, ui::MsgDlgType::mtError, ui::mbOK);
        core::SysAbort();
    }
    const pagar::CodBarFEBRABAN& c = *r.codigo;
    if (m.FieldByName("CODIGO_BARRA_BOLETO").AsString() != c.codigoBarra)
        m.FieldByName("CODIGO_BARRA_BOLETO").SetAsString(c.codigoBarra);
    if (c.DataVencimento > 0) m.FieldByName("DATA_VENCIMENTO_BOLETO").SetAsDateTime(core::DateTime(c.DataVencimento));
    std::string linha;
    for (size_t i = 0; i < c.blocos.size(); ++i) {
        m.FieldByName("LINHA_DIGITAVEL_BLOCO" + std::to_string(i + 1)).SetAsString(c.blocos[i]);
        linha += c.blocos[i];
    }
    m.FieldByName("LINHA_DIGITAVEL_BOLETO").SetAsString(linha);
    m.FieldByName("VALOR").SetAsFloat(c.Valor);
    if (p->banco == 33) m.FieldByName("VALOR_DOCUMENTO").SetAsFloat(c.Valor);
    Find<ui::DBEdit>(p->vencimento)->SetReadOnly(c.DataVencimento > 0);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BlocoContasExit(ui::Component* Sender) {
    const titulo_pagar_modalidade_contas::PaginaContas* p = titulo_pagar_modalidade_contas::DoControle(Sender);
    auto* edit = dynamic_cast<ui::CustomEdit*>(Sender);
    if (!p || !edit || !MainTable || Find<ui::RadioGroup>(p->modo)->ItemIndex() != 1) return;
    const auto n = std::find(p->blocos.begin(), p->blocos.end(), edit->Name()) - p->blocos.begin();
    auto texto = [this](const char* nome) { return Find<ui::CustomEdit>(nome)->Text(); };
    if (const auto erro = pagar::ConfereBlocoLinha(texto(p->blocos[0]), edit->Text(), static_cast<int>(n) + 1)) {
        const bool doBloco1 = erro->find("Bloco 1") != std::string::npos;
        const bool deDigito = erro->find("Bloco") == std::string::npos;
        ui::MessageDlg(*erro, deDigito ? ui::MsgDlgType::mtError : ui::MsgDlgType::mtWarning, ui::mbOK);
        ui::Control* foco = edit;
        if (p->focoNaBarra && doBloco1) foco = Find<ui::Control>(p->barra);
        if (p->focoNaBarra && deDigito) foco = Find<ui::Control>(p->blocos[0]);
        titulo_pagar_modalidade_contas::Foca(foco);
        core::SysAbort();
    }
    std::string barra;
    for (const char* b : p->blocos) barra += texto(b).substr(0, 11);
    if (barra.size() != 44) return;
    MainTable->FieldByName("CODIGO_BARRA_BOLETO").SetAsString(barra);
    CodBarContasExit(Find<ui::Control>(p->barra));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCodBarContasClick(ui::Component* Sender) {
    const titulo_pagar_modalidade_contas::PaginaContas* p = titulo_pagar_modalidade_contas::DoControle(Sender);
    if (!p || !MainTable) return;
    auto* barra = Find<ui::CustomEdit>(p->barra);
    barra->SetText("");
    titulo_pagar_modalidade_contas::Foca(barra);
    if (titulo_pagar_modalidade_contas::Editavel(*MainTable)) MainTable->FieldByName("CODIGO_BARRA_BOLETO").Clear();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaLinhaContasClick(ui::Component* Sender) {
    const titulo_pagar_modalidade_contas::PaginaContas* p = titulo_pagar_modalidade_contas::DoControle(Sender);
    if (!p || !MainTable) return;
    for (const char* b : p->blocos) Find<ui::CustomEdit>(b)->SetText("");
    if (titulo_pagar_modalidade_contas::Editavel(*MainTable)) MainTable->FieldByName("LINHA_DIGITAVEL_BOLETO").Clear();
}
