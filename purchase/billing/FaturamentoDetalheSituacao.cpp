#include "purchase/billing/FaturamentoDetalheSituacao.h"

#include <exception>
#include <memory>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/billing/AcertoReal.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/ExclusaoAcerto.h"
#include "purchase/billing/FaturamentoDetalheDesconto.h"
#include "purchase/billing/FaturamentoDetalheSituacao.form.h"
#include "purchase/billing/ItemFaturamentoDetalheSituacao.h"
#include "purchase/billing/ListaOrdensFaturamento.h"
#include "purchase/billing/RFaturamentoEntradaSituacao.h"
#include "purchase/orders/FaturamentoOrdem.h"

TF_FaturamentoDetalheSituacao* F_FaturamentoDetalheSituacao = nullptr;

AcertosReais* AcertosReaisAbertos() { return F_FaturamentoDetalheSituacao; }

const ui::HandlerTable& TF_FaturamentoDetalheSituacao::Handlers() {
    return forms::FaturamentoDetalheSituacaoHandlers<TF_FaturamentoDetalheSituacao>(nullptr);
}

TF_FaturamentoDetalheSituacao::TF_FaturamentoDetalheSituacao(ui::Component* owner) : TF_Single_Form5(owner) {
    forms::LoadFaturamentoDetalheSituacao(*this, &Handlers());
    // the header shows the billing list's current order
    DS_OrdemCompra->SetDataSet(&ListaFaturamentoAberta()->Ordens());
}

namespace faturamento_detalhe_situacao {
double Acerto(db::Query& q) { return q.FieldByName("ID_ACERTO").AsFloat(); }
db::Query& Lista() { return ListaFaturamentoAberta()->Ordens(); }
}  // namespace

db::Query& TF_FaturamentoDetalheSituacao::QueryOutroAcerto() const { return *Q_OutroAcerto; }
double TF_FaturamentoDetalheSituacao::Ordem() const { return faturamento_detalhe_situacao::Lista().FieldByName("Número Ordem Compra").AsFloat(); }
double TF_FaturamentoDetalheSituacao::Empresa() const { return faturamento_detalhe_situacao::Lista().FieldByName("Empresa").AsFloat(); }

void TF_FaturamentoDetalheSituacao::AtivaQueryAcerto() {
    Q_OutroAcerto->Close();
    Q_OutroAcerto->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(core::Variant(Ordem()));
    Q_OutroAcerto->Open();
    HabilitaBotoes();
}

void TF_FaturamentoDetalheSituacao::AtivaQueryAcerto(double idAcerto) {
    AtivaQueryAcerto();
    Q_OutroAcerto->Locate("ID_ACERTO", core::Variant(idAcerto));
    HabilitaBotoes();
}

void TF_FaturamentoDetalheSituacao::HabilitaBotoes() {
    const bool linhas = Q_OutroAcerto->Active() && !Q_OutroAcerto->IsEmpty();
    SpeedButton5->SetEnabled(linhas);
    SpeedButton6->SetEnabled(linhas);
    SpeedButton8->SetEnabled(linhas);
    SpeedButton3->SetEnabled(linhas && Q_OutroAcerto->FieldByName("ENCERRADO").AsFloat() == 1);
}

void TF_FaturamentoDetalheSituacao::FormShow(ui::Component* Sender) {
    TF_Single_Form5::FormShow(Sender);
    AtivaQueryAcerto();
    desconto_pf = 0;
}

void TF_FaturamentoDetalheSituacao::FormClose(ui::Component*, ui::CloseAction&) {
    // only this session's picks of this order
    faturamento::LimpaAdiantamentosTemporarios(Ordem());
}

// From the list the window works on the list's current real settlement, as the editor opens it.
void TF_FaturamentoDetalheSituacao::SpeedButton1Click(ui::Component*) {
    if (Q_OutroAcerto->IsEmpty()) return;
    MostraParametrosAcerto(this, "R");
}

void TF_FaturamentoDetalheSituacao::SpeedButton3Click(ui::Component*) {
    if (Q_OutroAcerto->IsEmpty()) return;
    if (faturamento::LiberaAcertoRealComLogin(faturamento_detalhe_situacao::Acerto(*Q_OutroAcerto))) AtivaQueryAcerto();
}

void TF_FaturamentoDetalheSituacao::B_GravaClick(ui::Component*) { AbreOrdemFaturamento(Ordem(), false); }

void TF_FaturamentoDetalheSituacao::SpeedButton4Click(ui::Component* Sender) {
    if (Sender == SpeedButton6 || Sender == Exclui1) {
        Exclui();
        return;
    }
    double id = 0;
    if (Sender == SpeedButton4 || Sender == Adiciona1) {
        if (faturamento::Numero("SELECT COUNT(*) FROM ORVEX_VEN.RELACIONAMENTO_ENTIDADE R, ORVEX_VEN.TIPO_ENTIDADE T "
                                "WHERE R.ID_ENTIDADE = :E AND T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE "
                                "AND T.CODIGO_TIPO_ENTIDADE = 3",
                                {{"E", faturamento_detalhe_situacao::Lista().FieldByName("ID_ENTIDADE_PROPRIETARIO").Value()}}) == 0) {
            ui::MessageDlg("É necessário cadastrar o Pecuarista como Fornecedor! ", ui::MsgDlgType::mtInformation,
                           ui::mbOK, &ModuleApplication());
            return;
        }
        id = faturamento::NovoAcertoReal(Ordem(), faturamento_detalhe_situacao::Lista().FieldByName("Código Pecuarista").AsFloat(),
                                         faturamento_detalhe_situacao::Lista().FieldByName("ID_PROPRIEDADE_RURAL").Value(), RetornaUsuario());
        situacao_outroacerto = "N";
    } else {
        if (Q_OutroAcerto->IsEmpty()) return;
        id = faturamento_detalhe_situacao::Acerto(*Q_OutroAcerto);
        situacao_outroacerto = "A";
    }
    AtivaQueryAcerto(id);
    F_ItemFaturamentoDetalheSituacao = ui::Create<TF_ItemFaturamentoDetalheSituacao>(this);
    struct Libera {
        TF_FaturamentoDetalheSituacao* lista;
        double id;
        ~Libera() {
            if (F_ItemFaturamentoDetalheSituacao) F_ItemFaturamentoDetalheSituacao->Free();
            F_ItemFaturamentoDetalheSituacao = nullptr;
            // a new settlement never posted leaves nothing behind
            if (lista->situacao_outroacerto == "N") {
                try {
                    faturamento::ExcluiAcertoReal(id);
                } catch (const std::exception&) {
                }
                lista->situacao_outroacerto = "A";
            }
            lista->AtivaQueryAcerto(id);
        }
    } libera{this, id};
    F_ItemFaturamentoDetalheSituacao->ShowModal();
}

void TF_FaturamentoDetalheSituacao::DBGrid1DblClick(ui::Component*) { SpeedButton4Click(SpeedButton5); }

void TF_FaturamentoDetalheSituacao::SpeedButton8Click(ui::Component*) {
    if (Q_OutroAcerto->IsEmpty()) return;
    const double id = faturamento_detalhe_situacao::Acerto(*Q_OutroAcerto);
    F_RFaturamentoEntradaSituacao = ui::Create<TF_RFaturamentoEntradaSituacao>(this);
    struct Libera {
        TF_FaturamentoDetalheSituacao* lista;
        double id;
        ~Libera() {
            if (F_RFaturamentoEntradaSituacao) F_RFaturamentoEntradaSituacao->Free();
            F_RFaturamentoEntradaSituacao = nullptr;
            lista->AtivaQueryAcerto(id);
        }
    } libera{this, id};
    F_RFaturamentoEntradaSituacao->ShowModal();
}

void TF_FaturamentoDetalheSituacao::Exclui() {
    if (Q_OutroAcerto->IsEmpty()) return;
    if (ui::MessageDlg("Deseja excluir registro?", ui::MsgDlgType::mtConfirmation, ui::mbYesNo, &ModuleApplication()) !=
        ui::mrYes)
        return;
    try {
        faturamento::ExcluiAcertoReal(faturamento_detalhe_situacao::Acerto(*Q_OutroAcerto));
    } catch (const std::exception& e) {
        AtivaQueryAcerto();
        ui::MessageDlg(e.what(), ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        return;
    }
    AtivaQueryAcerto();
}

void TF_FaturamentoDetalheSituacao::Q_OutroAcertoAfterOpen(db::DataSet&) {
    for (const char* c : {"VALOR_BRUTO", "ICMS_ORIGEM", "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO", "VALOR_DESPESAS"})
        Q_OutroAcerto->FieldByName(c).SetDisplayFormat("##,###,##0.00");
    Q_OutroAcerto->FieldByName("ALIQUOTA_FUNRURAL").SetDisplayFormat("##,###,##0.0000");
}

void TF_FaturamentoDetalheSituacao::Q_OutroAcertoAfterScroll(db::DataSet&) { HabilitaBotoes(); }

void TF_FaturamentoDetalheSituacao::DBGrid1DrawColumnCell(ui::Component*, const ui::Rect&, int, ui::Column*,
                                                          ui::GridDrawState State) {
    ui::GridCanvas& tela = DBGrid1->Canvas();
    if ((State & ui::gdSelected) && DBGrid1->Focused())
        tela.Style.Font.FontColor = ui::clWhite;
    else if (Q_OutroAcerto->FieldByName("ENCERRADO").AsFloat() == 1)
        tela.Style.Font.FontColor = ui::clRed;
}
