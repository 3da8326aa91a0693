#include "fiscal/edoc/eDocCancelamento.h"

#include <string>

#include "fiscal/edoc/DadosCancelamento.h"
#include "fiscal/edoc/DocumentosTransporte.h"
#include "fiscal/edoc/eDocCancelamento.form.h"
#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"

namespace edoc_cancelamento_dialogo {

const char* const kReceptionNaoEncerrada =
    "Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!";
const char* const kRestaramItens =
    "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o "
    "Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\"";

void Aviso(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK); }
void Erro(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK); }

// The typed number, 0 when the text is no whole number.
int NumeroDigitado(const std::string& texto) {
    const std::string t = core::text::Trim(texto);
    if (t.empty() || t.size() > 9) return 0;
    for (char c : t)
        if (c < '0' || c > '9') return 0;
    return std::stoi(t);
}

double Campo(const db::DataSet& q, const char* nome) {
    const db::Field* f = q.FindField(nome);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

std::string Numero(double v) { return core::Variant(v).AsString(); }

void GravaLinha(db::Query& q, const char* campo, double valor) {
    if (!q.FindField(campo)) return;
    q.Edit();
    q.FieldByName(campo).SetAsFloat(valor);
    q.Post();
}

struct Percurso {
    explicit Percurso(bool& f) : flag(f), antes(f) { flag = true; }
    ~Percurso() { flag = antes; }
    bool& flag;
    bool antes;
};

// The closed receptions of the note's outgoing invoice, as the lookup and the check read them.
const char* const kRecepcoesEncerradas =
    " FROM ORVEX_VEN.RECEPCAO_PRODUTO R"
    " WHERE R.TIPO_RECEPCAO = 'N' AND R.DATA_ENCERRAMENTO IS NOT NULL AND R.CODIGO_EMPRESA = :EMPRESA"
    "   AND EXISTS (SELECT 1 FROM ORVEX_VEN.ITEM_RECEPCAO_PRODUTO I WHERE I.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO)"
    "   AND EXISTS (SELECT 1 FROM ORVEX_MAT.NOTA_SAIDA S, ORVEX_VEN.ITEM_PEDIDO IP"
    "                WHERE S.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA AND S.ID_NOTA_FISCAL = :NOTA"
    "                  AND IP.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO AND IP.MODO_EMBARQUE = 'L')";

}  // namespace edoc_cancelamento_dialogo

const ui::HandlerTable& TF_eDocCancelamento::Handlers() {
    return forms::eDocCancelamentoHandlers<TF_eDocCancelamento>(&TF_Single_Form5::Handlers());
}

TF_eDocCancelamento::TF_eDocCancelamento(ui::Component* owner) : TF_Single_Form5(owner) {
    forms::LoadeDocCancelamento(*this, &Handlers());
    dtsDocumentosComLeitor->OnDataChange = [this](db::DataSource&, db::Field* campo) {
        dtsDocumentosComLeitorDataChange(this, campo);
    };
}

void TF_eDocCancelamento::Prepara(db::Query* selecionadas, bool notaFaturamento, double utilizaNFe) {
    selecionadas_ = selecionadas;
    notaFaturamentoPedida_ = notaFaturamento;
    utilizaNFe_ = utilizaNFe;
    dtsDocumentosComLeitor->SetDataSet(selecionadas);
    if (!selecionadas || !selecionadas->Active()) return;
    // the transfer column is a button alone; the finished transfer reads as a tick would
    if (db::Field* f = selecionadas->FindField("BOTAO_TRANFERENCIA_PEDIDO"))
        f->OnGetText = [](db::Field&, std::string& texto, bool) { texto.clear(); };
    // a row without its reception or destination yet shows the cell empty, not a 0
    for (const char* campo : {"ID_RECEPCAO_PRODUTO", "SEQUENCIAL_PEDIDO_DESTINO"})
        if (db::Field* f = selecionadas->FindField(campo))
            f->OnGetText = [](db::Field& c, std::string& texto, bool) {
                texto = c.IsNull() || c.AsFloat() == 0 ? std::string() : core::Variant(c.AsFloat()).AsString();
            };
    if (db::Field* f = selecionadas->FindField("FINALIZADA_TRANFERENCIA_PEDIDO"))
        f->OnGetText = [](db::Field& campo, std::string& texto, bool) {
            texto = !campo.IsNull() && campo.AsInteger() == 1 ? "Sim" : "Não";
        };
}

void TF_eDocCancelamento::validaReimpressao(const std::string&) {}

bool TF_eDocCancelamento::validaJustificativa(const std::string& justificativa) {
    if (core::text::Length(justificativa) >= 15) return true;
    edoc_cancelamento_dialogo::Erro("A justificativa deve conter mais de 15 caracteres!");
    return false;
}

// ---- show

void TF_eDocCancelamento::FormShow(ui::Component* Sender) {
    TF_Single_Form5::FormShow(Sender);
    oldPedido = newPedido = 0;
    edtRecepcaoFisica->SetText("");
    edtPedidoDestino->SetText("");
    ckbRealizaTransferencia->SetChecked(false);
    verificaItensLeitor();
    limparDocumentosComLeitor();
    carregarParametros();
    habilitarCamposMotivo();
    if (selecionadas_ && selecionadas_->Active()) {
        selecionadas_->SetFilter("QTD_ITENS_LEITOR >= 1");
        selecionadas_->SetFiltered(true);
    }
    habilitarTransferencia();
}

void TF_eDocCancelamento::verificaItensLeitor() {
    vExistePedidoItensLeitor = false;
    if (!selecionadas_ || !selecionadas_->Active()) return;
    edoc_cancelamento_dialogo::Percurso percurso(percorrendo_);
    for (selecionadas_->First(); !selecionadas_->Eof(); selecionadas_->Next())
        if (edoc_cancelamento_dialogo::Campo(*selecionadas_, "QTD_ITENS_LEITOR") > 0) vExistePedidoItensLeitor = true;
}

void TF_eDocCancelamento::limparDocumentosComLeitor() {
    using namespace edoc_cancelamento_dialogo;
    vQtdNfeSelecComLeitor = 0;
    if (!selecionadas_ || !selecionadas_->Active()) return;
    Percurso percurso(percorrendo_);
    for (selecionadas_->First(); !selecionadas_->Eof(); selecionadas_->Next()) {
        if (Campo(*selecionadas_, "ID_RECEPCAO_PRODUTO") != 0) GravaLinha(*selecionadas_, "ID_RECEPCAO_PRODUTO", 0);
        if (Campo(*selecionadas_, "SEQUENCIAL_PEDIDO_DESTINO") != 0)
            GravaLinha(*selecionadas_, "SEQUENCIAL_PEDIDO_DESTINO", 0);
        if (Campo(*selecionadas_, "QTD_ITENS_LEITOR") > 0) ++vQtdNfeSelecComLeitor;
    }
    selecionadas_->First();
}

void TF_eDocCancelamento::carregarParametros() {
    vExigeRecepcaoFisicaDesistencia = vRecepcaoAutomatica = vNotaFaturamento = vVariosDocumentosComLeitor = false;
    const bool aberta = selecionadas_ && selecionadas_->Active();
    if (aberta) {
        const double empresa = edoc_cancelamento_dialogo::Campo(*selecionadas_, "CODIGO_EMPRESA");
        const core::Variant exige = notas::Consulta(
            "SELECT NVL(P.EXIGE_RECEPCAO_CANCELAMENTO, 0) FROM ORVEX_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :EMPRESA",
            {{"EMPRESA", empresa}});
        const core::Variant automatica = notas::Consulta(
            "SELECT NVL(P.REALIZA_RECEPCAO_AUTO, 0) FROM ORVEX_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :EMPRESA",
            {{"EMPRESA", empresa}});
        vExigeRecepcaoFisicaDesistencia = notas::NumeroOuZero(exige) == 1;
        vRecepcaoAutomatica = notas::NumeroOuZero(automatica) == 1;
        vNotaFaturamento = notaFaturamentoPedida_;
    }
    const bool umComLeitor = vExistePedidoItensLeitor && vQtdNfeSelecComLeitor == 1;
    const bool recepcao = vExigeRecepcaoFisicaDesistencia && umComLeitor;
    pnlRecepcaoFisica->SetVisible(recepcao);
    pnlRecepcaoFisica->SetEnabled(recepcao);
    edtRecepcaoFisica->SetEnabled(recepcao);
    spBtnPesquisaRecepFisica->SetEnabled(recepcao);
    pnlPedidoDestino->SetVisible(umComLeitor);
    pnlMotivoCancelamento->SetVisible(vExistePedidoItensLeitor);
    pnlDocumentosItensLeitor->SetVisible(vExigeRecepcaoFisicaDesistencia && vQtdNfeSelecComLeitor > 1);
    vVariosDocumentosComLeitor = pnlDocumentosItensLeitor->Visible();
    if (!vNotaFaturamento || !aberta) {
        pnlRecepcaoFisica->SetVisible(false);
        pnlPedidoDestino->SetVisible(false);
        pnlMotivoCancelamento->SetVisible(false);
        pnlDocumentosItensLeitor->SetVisible(false);
        vVariosDocumentosComLeitor = false;
    }
    edoc::dadosCancelamentoRegistrados().vVariosDocumentosComLeitor = vVariosDocumentosComLeitor;
}

void TF_eDocCancelamento::habilitarCamposMotivo() {
    edtRecepcaoFisica->SetEnabled(false);
    spBtnPesquisaRecepFisica->SetEnabled(false);
    edtPedidoDestino->SetEnabled(false);
    spBtnPesquisaPedidoDestino->SetEnabled(false);
    if (!vNotaFaturamento || !vExistePedidoItensLeitor) return;
    const bool desistencia = rdbDesistenciaVenda->Checked(), novo = rdbNovoFaturamento->Checked();
    if (vQtdNfeSelecComLeitor == 1) {
        if (desistencia) {
            if (!edtPedidoDestino->Text().empty()) edtPedidoDestino->SetText("");
            ckbRealizaTransferencia->SetChecked(false);
            pnlRecepcaoFisica->SetVisible(true);
            edtRecepcaoFisica->SetEnabled(vExigeRecepcaoFisicaDesistencia);
            spBtnPesquisaRecepFisica->SetEnabled(vExigeRecepcaoFisicaDesistencia);
        } else if (novo) {
            if (!edtRecepcaoFisica->Text().empty()) edtRecepcaoFisica->SetText("");
            edtPedidoDestino->SetEnabled(true);
            spBtnPesquisaPedidoDestino->SetEnabled(true);
        }
        return;
    }
    const bool varios = vQtdNfeSelecComLeitor > 1;
    bool mostra = false;
    if (desistencia) mostra = varios && (vExigeRecepcaoFisicaDesistencia || vRecepcaoAutomatica);
    else if (novo) mostra = varios;
    if (varios && vRecepcaoAutomatica) mostra = true;
    else if (varios && !vExigeRecepcaoFisicaDesistencia) mostra = novo;
    pnlDocumentosItensLeitor->SetVisible(mostra);
    vVariosDocumentosComLeitor = mostra;
    edoc::dadosCancelamentoRegistrados().vVariosDocumentosComLeitor = mostra;
    mostraColunasGrade();
}

// Each motive shows its own column; an automatic reception is not typed.
void TF_eDocCancelamento::mostraColunasGrade() {
    const bool desistencia = rdbDesistenciaVenda->Checked(), novo = rdbNovoFaturamento->Checked();
    if (ui::Column* recepcao = cxGrid2->ColumnByFieldName("ID_RECEPCAO_PRODUTO")) {
        recepcao->SetVisible(desistencia);
        recepcao->SetButtonEnabled(!vRecepcaoAutomatica);
        recepcao->SetReadOnly(vRecepcaoAutomatica);
    }
    if (ui::Column* destino = cxGrid2->ColumnByFieldName("SEQUENCIAL_PEDIDO_DESTINO")) destino->SetVisible(novo);
}

void TF_eDocCancelamento::habilitarTransferencia() {
    const bool novo = rdbNovoFaturamento->Checked();
    const bool varios = pnlDocumentosItensLeitor->Visible();
    btnTranferenciaExpedicao->SetVisible(!varios && novo);
    pnlRealizouTransferencia->SetVisible(!varios && novo && vNotaFaturamento && vExistePedidoItensLeitor);
    for (const char* coluna : {"FINALIZADA_TRANFERENCIA_PEDIDO", "BOTAO_TRANFERENCIA_PEDIDO"})
        if (ui::Column* c = cxGrid2->ColumnByFieldName(coluna)) c->SetVisible(varios && novo);
}

// ---- motive

void TF_eDocCancelamento::rdbDesistenciaVendaClick(ui::Component*) {
    if (!desfazerTransferencia()) {
        rdbNovoFaturamento->SetChecked(true);
        throw core::Abort();
    }
    habilitarCamposMotivo();
    habilitarTransferencia();
}

void TF_eDocCancelamento::rdbNovoFaturamentoClick(ui::Component*) {
    habilitarCamposMotivo();
    habilitarTransferencia();
}

// ---- reception and destination

bool TF_eDocCancelamento::ValidarRecepcaoFisica() {
    using namespace edoc_cancelamento_dialogo;
    if (!selecionadas_ || !selecionadas_->Active() || selecionadas_->IsEmpty()) return true;
    double recepcao = 0;
    if (!vVariosDocumentosComLeitor && !core::text::Trim(edtRecepcaoFisica->Text()).empty())
        recepcao = NumeroDigitado(edtRecepcaoFisica->Text());
    else
        recepcao = Campo(*selecionadas_, "ID_RECEPCAO_PRODUTO");
    if (recepcao <= 0 && core::text::Trim(edtRecepcaoFisica->Text()).empty()) return true;
    const double valida = notas::NumeroOuZero(notas::Consulta(
        std::string("SELECT COUNT(*)") + kRecepcoesEncerradas + " AND R.ID_RECEPCAO_PRODUTO = :RECEPCAO",
        {{"EMPRESA", Campo(*selecionadas_, "CODIGO_EMPRESA")},
         {"NOTA", Campo(*selecionadas_, "ID_NOTA_FISCAL")},
         {"RECEPCAO", recepcao}}));
    if (valida > 0) return true;
    if (vVariosDocumentosComLeitor)
        Aviso("Documento Nº " + selecionadas_->FieldByName("NUMERO_DOCUMENTO").AsString() +
              ", não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, "
              "verifique!");
    else
        Aviso(kReceptionNaoEncerrada);
    throw core::Abort();
}

bool TF_eDocCancelamento::ValidaPedidoDestino() {
    using namespace edoc_cancelamento_dialogo;
    if (!selecionadas_ || !selecionadas_->Active() || selecionadas_->IsEmpty()) return true;
    const double destino = !vVariosDocumentosComLeitor && !core::text::Trim(edtPedidoDestino->Text()).empty()
                               ? NumeroDigitado(edtPedidoDestino->Text())
                               : Campo(*selecionadas_, "SEQUENCIAL_PEDIDO_DESTINO");
    if (destino <= 0) return true;
    const bool concluida = vVariosDocumentosComLeitor ? Campo(*selecionadas_, "FINALIZADA_TRANFERENCIA_PEDIDO") > 0
                                                      : ckbRealizaTransferencia->Checked();
    if (rdbNovoFaturamento->Checked() && concluida) return true;
    const notas::Valores chave{{"PEDIDO", destino}, {"EMPRESA", Campo(*selecionadas_, "CODIGO_EMPRESA")}};
    const char* pedidoComRomaneio =
        " FROM ORVEX_VEN.PEDIDO P, ORVEX_VEN.ROMANEIO R WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND P.CODIGO_EMPRESA = :EMPRESA"
        " AND P.SITUACAO = 'A' AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO";
    if (notas::NumeroOuZero(notas::Consulta(std::string("SELECT COUNT(*)") + pedidoComRomaneio, chave)) == 0) {
        Aviso("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está na "
              "situação de Aprovado! Por favor, verifique!");
        throw core::Abort();
    }
    const bool expedido =
        notas::NumeroOuZero(notas::Consulta(std::string("SELECT MAX(NVL(R.EXPEDIDO, 0))") + pedidoComRomaneio, chave)) == 1;
    const double outros = notas::NumeroOuZero(notas::Consulta(
        "SELECT COUNT(*) FROM ORVEX_VEN.ITEM_PEDIDO_LOTE L, ORVEX_VEN.ITEM_PEDIDO I, ORVEX_VEN.PEDIDO O, ORVEX_VEN.PEDIDO P"
        " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND P.CODIGO_EMPRESA = :EMPRESA AND O.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
        " AND O.SEQUENCIAL_PEDIDO <> P.SEQUENCIAL_PEDIDO AND I.SEQUENCIAL_PEDIDO = O.SEQUENCIAL_PEDIDO"
        " AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO",
        chave));
    const double proprios = notas::NumeroOuZero(notas::Consulta(
        "SELECT COUNT(*) FROM ORVEX_VEN.ITEM_PEDIDO_LOTE L, ORVEX_VEN.ITEM_PEDIDO I, ORVEX_VEN.PEDIDO P"
        " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND P.CODIGO_EMPRESA = :EMPRESA AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
        " AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO",
        chave));
    const char* recusa = nullptr;
    if (expedido && outros > 0)
        recusa = "Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!";
    else if (expedido && proprios > 0)
        recusa = "Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!";
    if (recusa) {
        Aviso(recusa);
        if (vVariosDocumentosComLeitor) {
            GravaLinha(*selecionadas_, "SEQUENCIAL_PEDIDO_DESTINO", 0);
        } else {
            edtPedidoDestino->SetText("");
            ckbRealizaTransferencia->SetChecked(false);
        }
        throw core::Abort();
    }
    // Composite or similar products: the boxes cannot follow their product by themselves.
    const std::string manual = "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a "
                               "fazer a transferência de produtos Expedidos manualmente!";
    const double similares = notas::NumeroOuZero(notas::Consulta(
        "SELECT COUNT(*) FROM ORVEX_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO AND EXISTS (SELECT 1 FROM"
        " ORVEX_VEN.GRUPO_PRODUTO G WHERE I.SEQUENCIAL_PRODUTO IN (G.SEQUENCIAL_PRODUTO, G.PRODUTO_SUBSTITUIDO))",
        {{"PEDIDO", destino}}));
    if (similares > 0) {
        Aviso(manual + " ");
        throw core::Abort();
    }
    const auto primeiro = notas::AbreConsulta(
        "SELECT NVL(PR.COMPOSICAO_ROMANEIO, 0) COMPOSICAO, PR.CODIGO_MATERIAL FROM ORVEX_VEN.ITEM_PEDIDO I,"
        " ORVEX_VEN.PRODUTO PR WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
        " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO",
        {{"PEDIDO", destino}});
    if (!primeiro->IsEmpty() &&
        (notas::NumeroOuZero(primeiro->FieldByName("COMPOSICAO").Value()) == 1 ||
         notas::NumeroOuZero(notas::Consulta("SELECT ORVEX_MAT.COMPOSICAO_VIRTUAL(:MATERIAL) FROM DUAL",
                                             {{"MATERIAL", primeiro->FieldByName("CODIGO_MATERIAL").Value()}})) == 1)) {
        Aviso(manual);
        throw core::Abort();
    }
    return true;
}

bool TF_eDocCancelamento::ValidaPedido(double vOrigem, double vDestino, double vOldDestino) {
    if (vDestino == vOrigem) {
        edoc_cancelamento_dialogo::Aviso("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! ");
        return false;
    }
    if (vDestino != vOldDestino) {
        const double expedidos = notas::NumeroOuZero(notas::Consulta(
            "SELECT COUNT(*) FROM ORVEX_VEN.ITEM_PEDIDO_LOTE L, ORVEX_VEN.ITEM_PEDIDO I"
            " WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO",
            {{"PEDIDO", vDestino}}));
        if (expedidos > 0) {
            edoc_cancelamento_dialogo::Aviso(
                "Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!");
            return false;
        }
    }
    return true;
}

void TF_eDocCancelamento::edtRecepcaoFisicaExit(ui::Component*) { ValidarRecepcaoFisica(); }

void TF_eDocCancelamento::edtPedidoDestinoExit(ui::Component*) {
    using namespace edoc_cancelamento_dialogo;
    ValidaPedidoDestino();
    newPedido = NumeroDigitado(edtPedidoDestino->Text());
    const double origem = selecionadas_ && selecionadas_->Active() ? Campo(*selecionadas_, "SEQUENCIAL_PEDIDO") : 0;
    if (newPedido > 0 && !ValidaPedido(origem, newPedido, oldPedido)) {
        newPedido = oldPedido;
        edtPedidoDestino->SetText(oldPedido > 0 ? Numero(oldPedido) : "");
    }
    // only a transfer this window ran is undone: a destination typed and changed moved nothing
    if (pedidoTransferido_ > 0 && pedidoTransferido_ != newPedido) {
        if (!desfazerTransferenciaPedido(origem, pedidoTransferido_)) {
            edtPedidoDestino->SetText(Numero(pedidoTransferido_));
            newPedido = pedidoTransferido_;
        } else {
            pedidoTransferido_ = 0;
            ckbRealizaTransferencia->SetChecked(false);
        }
    }
    oldPedido = newPedido;
}

void TF_eDocCancelamento::edtRecepcaoFisicaKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && spBtnPesquisaRecepFisica->Enabled()) spBtnPesquisaRecepFisicaClick(nullptr);
}

void TF_eDocCancelamento::edtPedidoDestinoKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && spBtnPesquisaPedidoDestino->Enabled()) spBtnPesquisaPedidoDestinoClick(nullptr);
}

std::string TF_eDocCancelamento::sqlPesquisaRecepcaoFisica() {
    using namespace edoc_cancelamento_dialogo;
    std::string sql = std::string("SELECT R.ID_RECEPCAO_PRODUTO \"Nº Recepção Física\", R.DATA_RECEPCAO \"Data Recepção\"") +
                      kRecepcoesEncerradas + " ORDER BY R.ID_RECEPCAO_PRODUTO DESC";
    // the lookup runs its text as it is: the invoice's own numbers go in as numbers
    sql = core::text::StringReplaceAll(sql, ":EMPRESA", Numero(Campo(*selecionadas_, "CODIGO_EMPRESA")));
    return core::text::StringReplaceAll(sql, ":NOTA", Numero(Campo(*selecionadas_, "ID_NOTA_FISCAL")));
}

std::string TF_eDocCancelamento::sqlPesquisaPedidoDestino() {
    using namespace edoc_cancelamento_dialogo;
    return "SELECT P.SEQUENCIAL_PEDIDO \"Nº Pedido Destino\", C.RAZAO_SOCIAL \"Cliente\", E.FANTASIA \"Nome Fantasia\","
           " P.DATA_EMISSAO \"Data Emissao\""
           " FROM ORVEX_VEN.PEDIDO P, ORVEX_VEN.ROMANEIO R, ORVEX_FIN.CLIENTE C, ORVEX_VEN.ENTIDADE E"
           " WHERE P.SITUACAO = 'A' AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND P.CODIGO_EMPRESA = " +
           Numero(Campo(*selecionadas_, "CODIGO_EMPRESA")) +
           " AND C.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE AND E.ID_ENTIDADE(+) = C.ID_ENTIDADE"
           " AND NOT EXISTS (SELECT 1 FROM ORVEX_VEN.ITEM_PEDIDO_LOTE L, ORVEX_VEN.ITEM_PEDIDO I"
           "  WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)"
           " ORDER BY P.DATA_EMISSAO DESC";
}

void TF_eDocCancelamento::spBtnPesquisaRecepFisicaClick(ui::Component*) {
    if (!selecionadas_ || !selecionadas_->Active()) return;
    const core::Variant escolha = notas::Pesquisa(this, sqlPesquisaRecepcaoFisica(), 1, true);
    if (escolha.IsNull()) return;
    edtRecepcaoFisica->SetText(escolha.AsString());
    edtRecepcaoFisicaExit(edtRecepcaoFisica);
}

void TF_eDocCancelamento::spBtnPesquisaPedidoDestinoClick(ui::Component*) {
    if (!selecionadas_ || !selecionadas_->Active()) return;
    const core::Variant escolha = notas::Pesquisa(this, sqlPesquisaPedidoDestino(), 1, true);
    if (escolha.IsNull()) return;
    edtPedidoDestino->SetText(escolha.AsString());
    edtPedidoDestinoExit(edtPedidoDestino);
}

// ---- the box transfer

void TF_eDocCancelamento::btnTranferenciaExpedicaoClick(ui::Component*) {
    atualizarDadosCancelamento();
    if (vPedidoDestino < 1 || !selecionadas_ || !selecionadas_->Active()) return;
    edoc::TransferenciaExpedicao* transferencia = edoc::Transferencia();
    if (!transferencia) {
        edoc_cancelamento_dialogo::Aviso(edoc_cancelamento_dialogo::kRestaramItens);
        return;
    }
    const bool finalizada = transferencia->SetarPedidoOrigemDestino(
        this, edoc_cancelamento_dialogo::Campo(*selecionadas_, "SEQUENCIAL_PEDIDO"), vPedidoDestino);
    ckbRealizaTransferencia->SetChecked(finalizada);
    oldPedido = pedidoTransferido_ = vPedidoDestino;
    if (finalizada)
        ui::MessageDlg("Transferência Concluída", ui::MsgDlgType::mtInformation, ui::mbOK);
    else
        edoc_cancelamento_dialogo::Aviso(edoc_cancelamento_dialogo::kRestaramItens);
}

// ---- the several-invoices grid

void TF_eDocCancelamento::dtsDocumentosComLeitorDataChange(ui::Component*, db::Field* Field) {
    if (Field || percorrendo_ || !vVariosDocumentosComLeitor || !rdbDesistenciaVenda->Checked()) return;
    if (!selecionadas_ || !selecionadas_->Active() || !cxGrid2->Focused()) return;
    // only a move to another invoice: a filter taken off or a row posted is no new row
    const double nota = edoc_cancelamento_dialogo::Campo(*selecionadas_, "ID_NOTA_FISCAL");
    if (nota == notaDaLinha_) return;
    notaDaLinha_ = nota;
    // the warning is the whole answer: the person stays on the row
    try {
        ValidarRecepcaoFisica();
    } catch (const core::Abort&) {
    }
}

void TF_eDocCancelamento::trocaDestinoLinha(int destino) {
    using namespace edoc_cancelamento_dialogo;
    const double transferido = Campo(*selecionadas_, "BOTAO_TRANFERENCIA_PEDIDO");
    if (transferido > 0 && transferido != destino) {
        if (!desfazerTransferenciaPedido(Campo(*selecionadas_, "SEQUENCIAL_PEDIDO"), transferido)) {
            destino = static_cast<int>(transferido);
        } else {
            GravaLinha(*selecionadas_, "BOTAO_TRANFERENCIA_PEDIDO", 0);
            GravaLinha(*selecionadas_, "FINALIZADA_TRANFERENCIA_PEDIDO", 0);
        }
    }
    GravaLinha(*selecionadas_, "SEQUENCIAL_PEDIDO_DESTINO", destino);
    ValidaPedidoDestino();
}

// Enter in the motive's column takes the typed number, checks it and goes down a row.
void TF_eDocCancelamento::cxGrid2Level1NotasFatEditKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState Shift) {
    using namespace edoc_cancelamento_dialogo;
    if (Key != ui::VK_RETURN || Shift != 0 || !vVariosDocumentosComLeitor) return;
    if (!selecionadas_ || !selecionadas_->Active() || selecionadas_->IsEmpty()) return;
    const bool desistencia = rdbDesistenciaVenda->Checked();
    const char* editavel = desistencia                         ? (vRecepcaoAutomatica ? nullptr : "ID_RECEPCAO_PRODUTO")
                           : rdbNovoFaturamento->Checked() ? "SEQUENCIAL_PEDIDO_DESTINO"
                                                           : nullptr;
    db::Field* campo = cxGrid2->SelectedField();
    if (!editavel || !campo || !core::text::SameText(campo->FieldName(), editavel)) return;
    Key = 0;
    const int numero = NumeroDigitado(cxGrid2->EditorModified() ? cxGrid2->EditorText() : campo->AsString());
    if (desistencia) {
        GravaLinha(*selecionadas_, "ID_RECEPCAO_PRODUTO", numero);
        ValidarRecepcaoFisica();
    } else {
        trocaDestinoLinha(numero);
    }
    if (selecionadas_->RecNo() < selecionadas_->RecordCount()) selecionadas_->Next();
}

void TF_eDocCancelamento::cxGrid2EditButtonClick(ui::Component* Sender) {
    db::Field* campo = cxGrid2->SelectedField();
    if (!campo) return;
    const std::string nome = campo->FieldName();
    if (core::text::SameText(nome, "ID_RECEPCAO_PRODUTO")) cxGrid2Level1NotasFatRecepcaoFisicaPropertiesButtonClick(Sender);
    else if (core::text::SameText(nome, "SEQUENCIAL_PEDIDO_DESTINO")) cxGrid2Level1NotasFatPedidoDestinoPropertiesButtonClick(Sender);
    else if (core::text::SameText(nome, "BOTAO_TRANFERENCIA_PEDIDO"))
        cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick(Sender);
}

void TF_eDocCancelamento::cxGrid2Level1NotasFatRecepcaoFisicaPropertiesButtonClick(ui::Component*) {
    if (!selecionadas_ || !selecionadas_->Active() || selecionadas_->IsEmpty() || vRecepcaoAutomatica) return;
    const core::Variant escolha = notas::Pesquisa(this, sqlPesquisaRecepcaoFisica(), 1, true);
    if (escolha.IsNull()) return;
    edoc_cancelamento_dialogo::GravaLinha(*selecionadas_, "ID_RECEPCAO_PRODUTO", notas::NumeroOuZero(escolha));
    ValidarRecepcaoFisica();
}

// A destination chosen from the list is taken as a typed one: a transfer to the row's former
// destination would otherwise stand finished for an order no longer named.
void TF_eDocCancelamento::cxGrid2Level1NotasFatPedidoDestinoPropertiesButtonClick(ui::Component*) {
    if (!selecionadas_ || !selecionadas_->Active() || selecionadas_->IsEmpty()) return;
    const core::Variant escolha = notas::Pesquisa(this, sqlPesquisaPedidoDestino(), 1, true);
    if (escolha.IsNull()) return;
    trocaDestinoLinha(static_cast<int>(notas::NumeroOuZero(escolha)));
}

void TF_eDocCancelamento::cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick(ui::Component*) {
    using namespace edoc_cancelamento_dialogo;
    if (!rdbNovoFaturamento->Checked() || !selecionadas_ || !selecionadas_->Active() || selecionadas_->IsEmpty()) return;
    const double destino = Campo(*selecionadas_, "SEQUENCIAL_PEDIDO_DESTINO");
    if (destino <= 0) return;
    edoc::TransferenciaExpedicao* transferencia = edoc::Transferencia();
    const bool finalizada =
        transferencia && transferencia->SetarPedidoOrigemDestino(this, Campo(*selecionadas_, "SEQUENCIAL_PEDIDO"), destino);
    // the row remembers where its boxes went, so that only this transfer is ever undone
    if (transferencia) GravaLinha(*selecionadas_, "BOTAO_TRANFERENCIA_PEDIDO", destino);
    GravaLinha(*selecionadas_, "FINALIZADA_TRANFERENCIA_PEDIDO", finalizada ? 1 : 0);
    if (finalizada) ui::MessageDlg("Transferência Concluída", ui::MsgDlgType::mtInformation, ui::mbOK);
}

bool TF_eDocCancelamento::desfazerTransferenciaPedido(double AOrigem, double ADestino) {
    if (AOrigem <= 0 || ADestino <= 0) return true;
    edoc::TransferenciaExpedicao* transferencia = edoc::Transferencia();
    // with no transfer in the module nothing can be undone: the change is refused
    return transferencia && transferencia->DesfazerTransferenciaPedidoOrigemDestino(this, AOrigem, ADestino);
}

bool TF_eDocCancelamento::desfazerTransferencia() {
    using namespace edoc_cancelamento_dialogo;
    if (!vNotaFaturamento || vConfirma || !selecionadas_ || !selecionadas_->Active()) return true;
    // only the transfers this window ran are undone: undoing towards a destination that was
    // merely typed would move that order's own boxes into the cancelled invoice's order
    if (!vVariosDocumentosComLeitor) {
        if (!edtPedidoDestino->Enabled() || pedidoTransferido_ <= 0) return true;
        const bool desfeita = desfazerTransferenciaPedido(Campo(*selecionadas_, "SEQUENCIAL_PEDIDO"), pedidoTransferido_);
        if (desfeita) {
            pedidoTransferido_ = 0;
            ckbRealizaTransferencia->SetChecked(false);
        }
        return desfeita;
    }
    // each row's own transfer, whatever the motive now chosen: the click on "Desistência da
    // Venda" that asks for this has already left "Novo Faturamento"
    Percurso percurso(percorrendo_);
    const db::Bookmark aqui = selecionadas_->GetBookmark();
    bool desfeitas = true;
    for (selecionadas_->First(); !selecionadas_->Eof() && desfeitas; selecionadas_->Next()) {
        vPedidoDestino = static_cast<int>(Campo(*selecionadas_, "BOTAO_TRANFERENCIA_PEDIDO"));
        if (vPedidoDestino <= 0) continue;
        desfeitas = desfazerTransferenciaPedido(Campo(*selecionadas_, "SEQUENCIAL_PEDIDO"), vPedidoDestino);
        if (!desfeitas) break;
        GravaLinha(*selecionadas_, "BOTAO_TRANFERENCIA_PEDIDO", 0);
        GravaLinha(*selecionadas_, "FINALIZADA_TRANFERENCIA_PEDIDO", 0);
    }
    if (selecionadas_->BookmarkValid(aqui)) selecionadas_->GotoBookmark(aqui);
    return desfeitas;
}

bool TF_eDocCancelamento::verificaTransferenciaConcluida() {
    using namespace edoc_cancelamento_dialogo;
    bool concluida = true;
    if (pnlRealizouTransferencia->Visible() && vNotaFaturamento) {
        concluida = ckbRealizaTransferencia->Checked();
    } else if (pnlDocumentosItensLeitor->Visible() && rdbNovoFaturamento->Checked() && selecionadas_ &&
               selecionadas_->Active()) {
        Percurso percurso(percorrendo_);
        try {
            for (selecionadas_->First(); !selecionadas_->Eof() && concluida; selecionadas_->Next())
                concluida = Campo(*selecionadas_, "FINALIZADA_TRANFERENCIA_PEDIDO") == 1;
        } catch (const std::exception&) {
            concluida = false;
        }
    }
    if (!concluida)
        Aviso(std::string("ATENÇÃO!") + "\r" +
              "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos "
              "para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição.");
    return concluida;
}

void TF_eDocCancelamento::atualizarDadosCancelamento() {
    using namespace edoc_cancelamento_dialogo;
    const bool desistencia = rdbDesistenciaVenda->Checked();
    vMotivoCancelamento = desistencia ? "D" : "N";
    vRecepcaoFisica = desistencia ? NumeroDigitado(edtRecepcaoFisica->Text()) : 0;
    vPedidoDestino = desistencia ? 0 : NumeroDigitado(edtPedidoDestino->Text());
}

// ---- OK and leave

// The motive's own demands, per invoice in the several view; false after its message.
bool TF_eDocCancelamento::validaMotivo() {
    using namespace edoc_cancelamento_dialogo;
    if (!vNotaFaturamento || !vExistePedidoItensLeitor) return true;
    const bool desistencia = rdbDesistenciaVenda->Checked(), novo = rdbNovoFaturamento->Checked();
    if (!desistencia && !novo) {
        Aviso("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!");
        return false;
    }
    if (vVariosDocumentosComLeitor && selecionadas_ && selecionadas_->Active()) {
        Percurso percurso(percorrendo_);
        for (selecionadas_->First(); !selecionadas_->Eof(); selecionadas_->Next()) {
            const std::string numero = selecionadas_->FieldByName("NUMERO_DOCUMENTO").AsString();
            if (desistencia && vExigeRecepcaoFisicaDesistencia && Campo(*selecionadas_, "ID_RECEPCAO_PRODUTO") <= 0) {
                Aviso(std::string("ATENÇÃO!") + "\r" +
                      "Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada para "
                      "Documento Nº " + numero + "," + "\r" +
                      " e a mesma se encontra sem preenchimento! Por favor, verifique!");
                return false;
            }
            if (novo && Campo(*selecionadas_, "SEQUENCIAL_PEDIDO_DESTINO") <= 0) {
                Aviso(std::string("ATENÇÃO!") + "\r" +
                      "Para o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de Destino para Documento Nº " +
                      numero + "," + "\r" + " e o mesmo se encontra sem preenchimento! Por favor, verifique!");
                return false;
            }
        }
        return true;
    }
    if (desistencia && vExigeRecepcaoFisicaDesistencia && vQtdNfeSelecComLeitor == 1 &&
        core::text::Trim(edtRecepcaoFisica->Text()).empty()) {
        Aviso("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada e a "
              "mesma se encontra sem preenchimento! Por favor, verifique!");
        if (edtRecepcaoFisica->CanFocus()) edtRecepcaoFisica->SetFocus();
        return false;
    }
    if (novo && core::text::Trim(edtPedidoDestino->Text()).empty()) {
        Aviso("ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de Destino e o mesmo se "
              "encontra sem preenchimento! Por favor, verifique!");
        if (edtPedidoDestino->CanFocus()) edtPedidoDestino->SetFocus();
        return false;
    }
    return true;
}

void TF_eDocCancelamento::informa(bool confirmado, int reimprime) {
    edoc::dadosCancelamento(MemoJustificativaCancelamento->Text(), vMotivoCancelamento, confirmado, vPedidoDestino,
                            vRecepcaoFisica, reimprime);
    edoc::dadosCancelamentoRegistrados().vVariosDocumentosComLeitor = vVariosDocumentosComLeitor;
}

void TF_eDocCancelamento::SpeedButton3Click(ui::Component*) {
    if (!validaJustificativa(MemoJustificativaCancelamento->Text())) throw core::Abort();
    if (!validaMotivo()) throw core::Abort();
    if (!verificaTransferenciaConcluida()) throw core::Abort();
    if (selecionadas_) selecionadas_->SetFiltered(false);
    if (utilizaNFe_ == 1) imprime = 0;
    atualizarDadosCancelamento();
    informa(true, imprime);
    vConfirma = true;
    Close();
}

void TF_eDocCancelamento::B_SairClick(ui::Component*) {
    atualizarDadosCancelamento();
    informa(false, 0);
    Close();
}

void TF_eDocCancelamento::FormCloseQuery(ui::Component*, bool& CanClose) {
    CanClose = desfazerTransferencia();
    if (CanClose && selecionadas_) selecionadas_->SetFiltered(false);
    if (CanClose && !vConfirma) informa(false, 0);
}
