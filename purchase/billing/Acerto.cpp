#include "purchase/billing/Acerto.h"

#include <optional>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/billing/Acerto.form.h"
#include "purchase/billing/AcertoDetalhe.form.h"
#include "purchase/billing/AcertoDetalheItem.form.h"
#include "purchase/billing/AcertoReal.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/LinhaPagamentoAcerto.h"

TF_Acerto* F_Acerto = nullptr;
TF_AcertoDetalhe* F_AcertoDetalhe = nullptr;
TF_AcertoDetalheItem* F_AcertoDetalheItem = nullptr;

namespace {
core::Variant V(double d) { return core::Variant(d); }
double N(const core::Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }
db::Query& Lista() { return *F_Acerto->MainTable; }
double EmpresaDaLista() { return N(Lista().FieldByName("Empresa").Value()); }
}  // namespace

const ui::HandlerTable& TF_Acerto::Handlers() {
    return forms::AcertoHandlers<TF_Acerto>(&TF_EntryGrid5::Handlers());
}

TF_Acerto::TF_Acerto(ui::Component* owner) : TF_EntryGrid5(owner) {
    forms::LoadAcerto(*this, &Handlers());
    Grid = DBGrid1;
    F_AcertoDetalhe = ui::Create<TF_AcertoDetalhe>(this);
}

TF_Acerto::~TF_Acerto() {
    if (F_Acerto == this) F_Acerto = nullptr;
    F_AcertoDetalhe = nullptr;
}

void TF_Acerto::FormShow(ui::Component* Sender) {
    TF_EntryGrid5::FormShow(Sender);
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(MainTable->FieldByName("Empresa").Value());
    Q_Parametros->Open();
}

void TF_Acerto::MainTableBeforeOpen(db::DataSet&) {
    MainTable->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(V(FIdOrdemCompraGado));
}

void TF_Acerto::MainTableAfterOpen(db::DataSet& DataSet) {
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    for (const char* c : {"VALOR_BRUTO", "ICMS_ORIGEM", "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO", "VALOR_DESPESAS",
                          "VALOR_FUNRURAL", "VALOR_IRRF", "VALOR_CSLL"})
        DataSet.FieldByName(c).SetDisplayFormat("##,###,##0.00");
    DataSet.FieldByName("ALIQUOTA_FUNRURAL").SetDisplayFormat("##,###,##0.0000");
}

void TF_Acerto::B_AlteraClick(ui::Component* Sender) {
    if (MainTable->IsEmpty()) return;
    TF_EntryGrid5::B_AlteraClick(Sender);
    F_AcertoDetalhe->AlteraRegistro(MainTable);
}

const ui::HandlerTable& TF_AcertoDetalhe::Handlers() {
    return forms::AcertoDetalheHandlers<TF_AcertoDetalhe>(&TF_DetailGrid5::Handlers());
}

TF_AcertoDetalhe::TF_AcertoDetalhe(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadAcertoDetalhe(*this, &Handlers());
}

TF_AcertoDetalhe::~TF_AcertoDetalhe() {
    if (F_AcertoDetalhe == this) F_AcertoDetalhe = nullptr;
}

void TF_AcertoDetalhe::FormShow(ui::Component* Sender) {
    DS_Acerto->SetDataSet(MainTable);
    TF_DetailGrid5::FormShow(Sender);
    AtivaPagamentos();
}

void TF_AcertoDetalhe::AtivaPagamentos() {
    Q_FormaPagamento->Close();
    Q_FormaPagamento->ParamByName("ID_ACERTO").SetValue(Lista().FieldByName("ID_ACERTO").Value());
    Q_FormaPagamento->Open();
    for (const char* c : {"PERCENTAGEM", "VALOR"}) Q_FormaPagamento->FieldByName(c).SetDisplayFormat("##,###,##0.00");
}

void TF_AcertoDetalhe::SpeedButton1Click(ui::Component* Sender) {
    if (!SpeedButton1->Enabled()) return;
    if (Sender != SpeedButton1 && Q_FormaPagamento->IsEmpty()) return;
    F_AcertoDetalheItem = ui::Create<TF_AcertoDetalheItem>(this);
    struct Libera {
        TF_AcertoDetalhe* d;
        ~Libera() {
            if (F_AcertoDetalheItem) F_AcertoDetalheItem->Free();
            F_AcertoDetalheItem = nullptr;
            d->AtivaPagamentos();
        }
    } libera{this};
    if (Sender == SpeedButton1) {
        F_AcertoDetalheItem->NovoRegistro(Q_FormaPagamento);
    } else if (Sender == SpeedButton5) {
        F_AcertoDetalheItem->AlteraRegistro(Q_FormaPagamento);
    } else {
        int retorno = 0;
        F_AcertoDetalheItem->ExcluiRegistro(Q_FormaPagamento, true, retorno);
    }
}

void TF_AcertoDetalhe::DBGrid2DblClick(ui::Component*) { SpeedButton1Click(SpeedButton5); }

void TF_AcertoDetalhe::Q_FormaPagamentoAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("ID_ACERTO_FORMA_PAGAMENTO").SetValue(V(ProximaSequencia("ORVEX_PEC.SQ_ACERTO_FORMA_PAGAMENTO")));
    DataSet.FieldByName("ID_ACERTO").SetValue(Lista().FieldByName("ID_ACERTO").Value());
    DataSet.FieldByName("SITUACAO_PAGAMENTO").SetValue(core::Variant(std::string("C")));
}

void TF_AcertoDetalhe::Q_FormaPagamentoBeforePost(db::DataSet& DataSet) {
    TF_AcertoDetalheItem* item = F_AcertoDetalheItem;
    const core::Variant empenho = DataSet.FieldByName("CODIGO_EMPENHO").Value();
    if (item && item->plano_contas_unificado == 1 && !empenho.IsNull() &&
        !faturamento::ContaEmpenhoValida(empenho, EmpresaDaLista())) {
        ui::MessageDlg(faturamento::kContaInvalida, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        core::SysAbort();
    }
}

const ui::HandlerTable& TF_AcertoDetalheItem::Handlers() {
    return forms::AcertoDetalheItemHandlers<TF_AcertoDetalheItem>(&TLinhaPagamentoServidor::Handlers());
}

TF_AcertoDetalheItem::TF_AcertoDetalheItem(ui::Component* owner) : TLinhaPagamentoServidor(owner) {
    forms::LoadAcertoDetalheItem(*this, &Handlers());
    // the species is the line's own column here
    DBLookupComboBox1->SetDataSource(DS_Linha);
    DBLookupComboBox1->SetDataField("SEQUENCIAL_ESPECIE_TITULO");
}

TF_AcertoDetalheItem::~TF_AcertoDetalheItem() {
    if (F_AcertoDetalheItem == this) F_AcertoDetalheItem = nullptr;
}

double TF_AcertoDetalheItem::Empresa() const { return EmpresaDaLista(); }

void TF_AcertoDetalheItem::FormaEscolhida(double forma) {
    const auto dias = faturamento::Le("SELECT DIAS FROM ORVEX_MAT.FORMA_PAGAMENTO WHERE CODIGO_FORMA_PAGAMENTO = :F",
                                      {{"F", V(forma)}});
    std::optional<double> d;
    if (!dias.empty() && !dias[0][0].IsNull()) d = dias[0][0].AsFloat();
    const double empenho = faturamento::EmpenhoPadrao(
        N(Lista().FieldByName("COMPRA_TRANSFERENCIA").Value()) != 0,
        N(F_Acerto->Q_Parametros->Active() && !F_Acerto->Q_Parametros->IsEmpty()
              ? F_Acerto->Q_Parametros->FieldByName("EMPENHO_TRANSFERENCIA").Value()
              : core::Variant()),
        d, N(RetornaConfig("EMPENHO_A_PRAZO")), N(RetornaConfig("EMPENHO_A_VISTA")));
    db::Query& l = *MainTable;
    l.FieldByName("CODIGO_EMPENHO").SetValue(empenho == 0 ? core::Variant() : V(empenho));
    l.FieldByName("Empenho").SetValue(RetornaCampo("ORVEX_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", V(empenho)));
}

void TF_AcertoDetalheItem::DBEdit3Exit(ui::Component*) {
    db::Query& l = *MainTable;
    if (N(l.FieldByName("VALOR").Value()) != 0) return;
    l.FieldByName("VALOR").SetValue(V(faturamento::ValorDaPorcentagem(N(l.FieldByName("PERCENTAGEM").Value()),
                                                                      N(Lista().FieldByName("VALOR_LIQUIDO").Value()), 0)));
}

void AbreAcertosOrdemCompra(double ordem) {
    F_Acerto = ui::Create<TF_Acerto>(&ModuleApplication());
    struct Libera {
        ~Libera() {
            if (F_Acerto) F_Acerto->Free();
            F_Acerto = nullptr;
        }
    } libera;
    F_Acerto->FIdOrdemCompraGado = ordem;
    F_Acerto->ShowModal();
}
