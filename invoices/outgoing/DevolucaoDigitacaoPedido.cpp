#include "invoices/outgoing/DevolucaoDigitacaoPedido.h"

#include "framework/Consultas.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/AprovacaoTituloPagarDetalhe.h"
#include "invoices/outgoing/DevolucaoDigitacaoPedido.form.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"

namespace {

TF_DevolucaoDigitacaoPedido* digitacao_pedido_aberta = nullptr;

db::Field& CampoPedido(db::Query& p, const char* nome) { return p.FieldByName(nome); }

// The statements of one step commit together or not at all.
template <class Passos>
void DigitacaoPedidoEmTransacao(db::Database& base, Passos&& passos) {
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        passos();
        if (propria) base.Commit();
    } catch (...) {
        if (propria && base.InTransaction()) base.Rollback();
        throw;
    }
}

}  // namespace

namespace devolucao {

DigitacaoPedidoDevolucao* DigitacaoPedidoDevolucaoAberta() { return digitacao_pedido_aberta; }

void DigitaNovoPedidoDevolucao(ui::Component* dono, PedidoDaDevolucao& assistente) {
    auto* janela = ui::Create<TF_DevolucaoDigitacaoPedido>(dono, assistente);
    try {
        db::Query* pedido = &assistente.Q_Pedido();
        janela->NovoRegistro(pedido);
    } catch (...) {
        janela->Free();
        throw;
    }
    janela->Free();
}

void MostraPedidoDevolucao(ui::Component* dono, PedidoDaDevolucao& assistente) {
    auto* janela = ui::Create<TF_DevolucaoDigitacaoPedido>(dono, assistente);
    try {
        janela->somente_leitura = true;
        HabilitaControles(janela, false);
        janela->B_Sair->SetEnabled(true);
        db::Query* pedido = &assistente.Q_Pedido();
        janela->AlteraRegistro(pedido);
    } catch (...) {
        janela->Free();
        throw;
    }
    janela->Free();
}

}  // namespace devolucao

const ui::HandlerTable& TF_DevolucaoDigitacaoPedido::Handlers() {
    return forms::DevolucaoDigitacaoPedidoHandlers<TF_DevolucaoDigitacaoPedido>(&TF_DetailGrid2::Handlers());
}

TF_DevolucaoDigitacaoPedido::TF_DevolucaoDigitacaoPedido(ui::Component* owner,
                                                         devolucao::PedidoDaDevolucao& assistente)
    : TF_DetailGrid2(owner), assistente_(assistente) {
    forms::LoadDevolucaoDigitacaoPedido(*this, &Handlers());
    DS_Pedido->SetDataSet(&assistente_.Q_Pedido());
    FirstTabField = DBEdit2;
    digitacao_pedido_aberta = this;
}

TF_DevolucaoDigitacaoPedido::~TF_DevolucaoDigitacaoPedido() {
    if (digitacao_pedido_aberta == this) digitacao_pedido_aberta = nullptr;
}

bool TF_DevolucaoDigitacaoPedido::TabelaPrecoHabilitada() const { return B_TabelaPreco->Enabled(); }

double TF_DevolucaoDigitacaoPedido::VisualizarPedidos() const {
    if (!Q_VerificaPermissao->Active() || Q_VerificaPermissao->IsEmpty()) return 0;
    return notas::NumeroOuZero(Q_VerificaPermissao->FieldByName("VISUALIZAR_PEDIDOS").Value());
}

void TF_DevolucaoDigitacaoPedido::FocaEquipeVenda() {
    if (dbEquipeVenda->CanFocus()) dbEquipeVenda->SetFocus();
}

bool TF_DevolucaoDigitacaoPedido::ValidaTabelaPreco() {
    try {
        const core::Variant v = RetornaConfig("UTILIZA_TABELA_PRECO");
        return !v.IsNull() && v.AsFloat() == 1;
    } catch (...) {
        return false;
    }
}

void TF_DevolucaoDigitacaoPedido::PintaCampo(ui::Control* campo, ui::Control* botao, bool habilita) {
    if (somente_leitura) return;
    campo->SetEnabled(habilita);
    campo->SetColor(habilita ? ui::clWindow : ui::clMenu);
    if (botao) botao->SetEnabled(habilita);
}

// ---- show

// A company without sales parameters, or without a category filter, filters by the
// representative's categories (mode 0).
void TF_DevolucaoDigitacaoPedido::LeModos() {
    const core::Variant empresa = assistente_.Empresa();
    vFiltroCategoriaVenda = static_cast<int>(notas::NumeroOuZero(
        RetornaCampo("ORVEX_VEN.PARAMETROS", "FILTRO_CATEGORIA_PEDIDO", "CODIGO_EMPRESA", "", empresa)));
    vFiltro_digitacao_pedido =
        RetornaCampo("ORVEX_VEN.PARAMETROS", "FILTRO_DIGITACAO_PEDIDO", "CODIGO_EMPRESA", "", empresa).AsString();
    Panel_EquipeVenda->SetVisible(vFiltro_digitacao_pedido == "E");
    Panel_RegiaoVenda->SetVisible(vFiltro_digitacao_pedido != "E");
    Panel_Abaixo_DBedits->SetHeight(262);
    tabela_preco_descentralizada = static_cast<int>(notas::NumeroOuZero(RetornaCampo(
        "ORVEX_VEN.PARAMETROS", "TABELA_PRECO_DESCENTRALIZADA", "CODIGO_EMPRESA", "", core::Variant(DBEdit2->Text()))));
    LimiteItensPedido = static_cast<int>(notas::NumeroOuZero(RetornaConfig("LIMITE_ITENS_PEDIDO")));
}

void TF_DevolucaoDigitacaoPedido::ReabreCredito() {
    db::Query& p = *MainTable;
    Q_Credito_Cliente->Close();
    Q_Credito_Cliente->ParamByName("CLIENTE").SetValue(CampoPedido(p, "CODIGO_CLIENTE").Value());
    Q_Credito_Cliente->ParamByName("EMPRESA").SetValue(CampoPedido(p, "CODIGO_EMPRESA").Value());
    Q_Credito_Cliente->ParamByName("PEDIDO").SetValue(CampoPedido(p, "SEQUENCIAL_PEDIDO").Value());
    Q_Credito_Cliente->Open();
    for (const char* c : {"LIMITE_CREDITO", "LIMITE_DEBITO", "SALDO", "LIMITE_PEDIDO"})
        Q_Credito_Cliente->FieldByName(c).SetDisplayFormat("#,###,###,##0.00");
}

void TF_DevolucaoDigitacaoPedido::AbreConsultasDoPedido() {
    db::Query& p = *MainTable;
    Q_Cliente->Close();
    Q_Cliente->ParamByName("CODIGO_ENTIDADE").SetValue(CampoPedido(p, "CODIGO_ENTIDADE_CLIENTE").Value());
    Q_Cliente->Open();
    ReabreCredito();
    ReabreItens();
    Q_VerificaPermissao->Close();
    Q_VerificaPermissao->ParamByName("USUARIO").SetValue(core::Variant(RetornaUsuario()));
    Q_VerificaPermissao->Open();
}

// Only the client's own price table decides: a client with one keeps it.
void TF_DevolucaoDigitacaoPedido::AjustaTabelaPreco() {
    PintaCampo(DBEdit5, B_TabelaPreco, CampoPedido(*MainTable, "TABELA_CLIENTE").IsNull());
}

void TF_DevolucaoDigitacaoPedido::AjustaCondicaoPagamento() {
    const bool novo = MainTable->State() == db::DataSetState::Insert;
    PintaCampo(DBEdit6, B_CondicaoPagamento, novo || VisualizarPedidos() == 1);
    if (novo && !somente_leitura) DBEdit6->SetColor(ui::clWhite);
}

void TF_DevolucaoDigitacaoPedido::AjustaRepresentanteConectado() {
    db::Query conectado;
    conectado.SetDatabaseName("Data_Base");
    conectado.SQL().SetText(
        "SELECT /*PRG #5122*/ E.CODIGO_ENTIDADE, R.CODIGO_REPRESENTANTE, R.TIPO_AGENTE, E.FANTASIA"
        "  FROM ORVEX_FIN.REPRESENTANTE R, ORVEX_VEN.ENTIDADE E, ORVEX_RH.FUNCIONARIO F"
        " WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND F.ID_ENTIDADE = R.ID_ENTIDADE AND F.USERNAME = USER");
    conectado.Open();
    vRepresentanteDigitando = !conectado.IsEmpty();
    vTipoRepresentante = vRepresentanteDigitando ? conectado.FieldByName("TIPO_AGENTE").AsString() : "";
    if (somente_leitura) return;
    db::Query& p = *MainTable;
    const bool novo = p.State() == db::DataSetState::Insert;
    if (vRepresentanteDigitando && vFiltro_digitacao_pedido == "E") {
        if (novo) {
            CampoPedido(p, "CODIGO_ENTIDADE_REPRESENTANTE").SetValue(conectado.FieldByName("CODIGO_ENTIDADE").Value());
            CampoPedido(p, "CODIGO_REPRESENTANTE").SetValue(conectado.FieldByName("CODIGO_REPRESENTANTE").Value());
            CampoPedido(p, "NOME_FANTASIA_REPRESENTANTE").SetValue(conectado.FieldByName("FANTASIA").Value());
        }
        const bool livre = vTipoRepresentante == "S" || vTipoRepresentante == "G";
        DBEdit1->SetReadOnly(!livre);
        DBEdit1->SetColor(livre ? ui::clWindow : ui::clMenu);
        b_representante->SetEnabled(livre);
    } else if (!vRepresentanteDigitando) {
        if (novo) {
            CampoPedido(p, "CODIGO_ENTIDADE_REPRESENTANTE").Clear();
            CampoPedido(p, "NOME_FANTASIA_REPRESENTANTE").SetValue(core::Variant(std::string()));
            CampoPedido(p, "CODIGO_REPRESENTANTE").Clear();
        }
        DBEdit1->SetReadOnly(false);
        DBEdit1->SetColor(ui::clWindow);
        b_representante->SetEnabled(true);
    }
}

void TF_DevolucaoDigitacaoPedido::FormShow(ui::Component* Sender) {
    TF_DetailGrid2::FormShow(Sender);
    LeModos();
    db::Query& p = *MainTable;
    if (!somente_leitura) {
        if (p.State() == db::DataSetState::Edit) {
            CheckBox1->SetChecked(!CampoPedido(p, "DATA_ENTREGA").IsNull());
            Visualiza_Descontos();
        } else {
            TS_Descontos->SetTabVisible(false);
        }
        const bool entrega = CheckBox1->Checked();
        PintaCampo(AdrockDBDateTimeEdit1, nullptr, entrega);
    }
    Panel_Secao->SetVisible(false);
    AbreConsultasDoPedido();
    if (!somente_leitura) {
        AjustaTabelaPreco();
        AjustaCondicaoPagamento();
    }
    TS_Produtos->SetTabVisible(true);
    b_devolucao->SetVisible(Historico_Pedido);
    b_devolucao->SetEnabled(Historico_Pedido);
    const bool faturamento = notas::NumeroOuZero(RetornaCampo("ORVEX_VEN.PARAMETROS", "HABILITA_CRITERIO_FATURAMENTO",
                                                              "CODIGO_EMPRESA", "",
                                                              CampoPedido(p, "CODIGO_EMPRESA").Value())) == 1;
    for (int c = 7; c <= 9; ++c) DBGrid1->Columns(c)->SetVisible(faturamento);
    AjustaRepresentanteConectado();
}

void TF_DevolucaoDigitacaoPedido::Visualiza_Descontos() {
    db::Query& p = *MainTable;
    const core::Variant representante = CampoPedido(p, "CODIGO_REPRESENTANTE").Value();
    auto flag = [&](const char* coluna) {
        return notas::NumeroOuZero(
                   RetornaCampo("ORVEX_FIN.REPRESENTANTE", coluna, "CODIGO_REPRESENTANTE", "", representante)) == 1;
    };
    const bool promocional = flag("DESCONTO_PROMOCIONAL");
    const bool concedido = flag("DESCONTO_CONCEDIDO");
    const bool especial = flag("DESCONTO_ESPECIAL") &&
                          notas::NumeroOuZero(RetornaCampo("ORVEX_FIN.CLIENTE", "PERMITIR_DESCONTO_ESPECIAL",
                                                           "CODIGO_CLIENTE", "",
                                                           CampoPedido(p, "CODIGO_CLIENTE").Value())) == 1;
    if (!promocional && !concedido && !especial) {
        TS_Descontos->SetTabVisible(false);
        return;
    }
    TS_Descontos->SetTabVisible(true);
    const bool edita = notas::EmEdicao(p);
    auto mostra = [&](bool visivel, ui::Control* rotulo, ui::Control* campo, ui::Control* pct, const char* coluna) {
        rotulo->SetVisible(visivel);
        campo->SetVisible(visivel);
        pct->SetVisible(visivel);
        if (!visivel && edita) CampoPedido(p, coluna).SetValue(core::Variant(0.0));
    };
    mostra(promocional, Label19, AdrockDBSpinEdit1, Label20, "DESCONTO_PROMOCIONAL");
    mostra(concedido, Label23, AdrockDBSpinEdit3, Label24, "DESCONTO_DUPLICATA");
    mostra(especial, Label21, AdrockDBSpinEdit2, Label22, "DESCONTO_ESPECIAL");
}

void TF_DevolucaoDigitacaoPedido::CheckBox1Click(ui::Component*) {
    if (somente_leitura) return;
    db::Query& p = *MainTable;
    if (CheckBox1->Checked()) {
        PintaCampo(AdrockDBDateTimeEdit1, nullptr, true);
        if (AdrockDBDateTimeEdit1->CanFocus()) AdrockDBDateTimeEdit1->SetFocus();
        return;
    }
    if (notas::EmEdicao(p)) CampoPedido(p, "DATA_ENTREGA").Clear();
    PintaCampo(AdrockDBDateTimeEdit1, nullptr, false);
    ui::WinControl* proximo = p.State() == db::DataSetState::Insert ? static_cast<ui::WinControl*>(DBEdit1) : DBEdit3;
    if (proximo->CanFocus()) proximo->SetFocus();
}

// ---- the record editor's buttons

void TF_DevolucaoDigitacaoPedido::SalvaCabecalho() {
    db::Query& p = *MainTable;
    if (!notas::EmEdicao(p)) p.Edit();
    p.Post();
    p.ApplyUpdates();
    p.CommitUpdates();
}

void TF_DevolucaoDigitacaoPedido::B_NovoClick(ui::Component* Sender) {
    SalvaCabecalho();
    MainTable->Insert();
    clienteVerificado_.clear();
    representanteVerificado_.clear();
    FormShow(Sender);
    b_adiciona->SetEnabled(true);
}

// Confirmed only once the header is saved: a refused save leaves no romaneio to the close.
void TF_DevolucaoDigitacaoPedido::B_GravaClick(ui::Component*) {
    ExecutaOnExit();
    SalvaCabecalho();
    efetivado = true;
    Close();
}

// ---- closing

// The order, its items and its link to the return, in one transaction.
void TF_DevolucaoDigitacaoPedido::ExcluiPedidoDaDevolucao(const core::Variant& pedido) {
    DigitacaoPedidoEmTransacao(MainTable->GetDatabase(), [&] {
        notas::Executa("BEGIN"
                       "  DELETE FROM ORVEX_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO;"
                       "  DELETE FROM ORVEX_VEN.DEVOLUCAO_PEDIDO_REFATURADO"
                       "   WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND ID_DEVOLUCAO_PEDIDO = :DEVOLUCAO;"
                       "  DELETE FROM ORVEX_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO;"
                       "END;",
                       {{"PEDIDO", pedido}, {"DEVOLUCAO", core::Variant(assistente_.IdDevolucaoPedido())}});
    });
}

// An order that never got items goes with its link to the return.
bool TF_DevolucaoDigitacaoPedido::ExcluiPedidoVazio() {
    if (!Q_Item_Pedido->Active() || !Q_Item_Pedido->IsEmpty()) return false;
    ExcluiPedidoDaDevolucao(core::Variant(assistente_.pedido()));
    return true;
}

// One question for however many zero-priced items; yes drops items, link and order together.
bool TF_DevolucaoDigitacaoPedido::ExcluiPedidoSemPreco() {
    if (!Q_Item_Pedido->Active()) return false;
    bool semPreco = false;
    {
        notas::CongelaNaLinha naLinha(*Q_Item_Pedido);
        for (Q_Item_Pedido->First(); !Q_Item_Pedido->Eof() && !semPreco; Q_Item_Pedido->Next())
            semPreco = Q_Item_Pedido->FieldByName("VALOR_UNITARIO").AsFloat() <= 0;
    }
    if (!semPreco) return false;
    if (ui::MessageDlg("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. "
                       "Deseja continuar?",
                       ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) != ui::mrYes)
        throw core::Abort();
    ExcluiPedidoDaDevolucao(CampoPedido(*MainTable, "SEQUENCIAL_PEDIDO").Value());
    return true;
}

// One released romaneio for the return's orders that still exist, and those orders on it.
void TF_DevolucaoDigitacaoPedido::CriaRomaneio() {
    const double existentes = notas::NumeroOuZero(notas::Consulta(
        "SELECT COUNT(*) FROM ORVEX_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN"
        " (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0)"));
    if (existentes == 0) return;
    db::Query& p = *MainTable;
    const notas::Valores valores{
        {"ROMANEIO", core::Variant(ProximaSequencia("Orvex_Ven.SQ_Romaneio"))},
        {"EMPRESA", CampoPedido(p, "CODIGO_EMPRESA").Value()},
        {"SAIDA", CampoPedido(p, "DATA_EMISSAO").Value()},
        {"REGIAO", CampoPedido(p, "SEQUENCIAL_REGIAO_VENDA").Value()},
        {"OBSERVACOES", core::Variant(Memo1->Text())},
        {"PLACA", core::Variant(assistente_.PlacaVeiculo())},
        {"LACRE", core::Variant(assistente_.NumeroLacre())},
        {"TRANSPORTADORA", core::Variant(assistente_.SequencialTransportadora())}};
    DigitacaoPedidoEmTransacao(p.GetDatabase(), [&] {
        notas::Executa(
            "BEGIN"
            "  INSERT INTO ORVEX_VEN.ROMANEIO (Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida,"
            "         Sequencial_Regiao_Venda, Usuario_visto, Observacoes, placa_veiculo, numero_lacre,"
            "         sequencial_transportadora, liberado)"
            "  VALUES (:ROMANEIO, :EMPRESA, SYSDATE, :SAIDA, :REGIAO, USER, :OBSERVACOES, :PLACA, :LACRE,"
            "          :TRANSPORTADORA, 1);"
            "  UPDATE ORVEX_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 0, SEQUENCIAL_ROMANEIO = :ROMANEIO"
            "   WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0);"
            "END;",
            valores);
    });
}

void TF_DevolucaoDigitacaoPedido::FormClose(ui::Component* Sender, ui::CloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == ui::CloseAction::caNone || somente_leitura) return;
    try {
        if (!ExcluiPedidoVazio()) ExcluiPedidoSemPreco();
    } catch (const core::Abort&) {
        Action = ui::CloseAction::caNone;
        throw;
    }
    if (efetivado) CriaRomaneio();
}

// ---- "&Devolução"

void TF_DevolucaoDigitacaoPedido::b_devolucaoClick(ui::Component*) {
    auto* detalhe = ui::Create<TF_AprovacaoTituloPagarDetalhe>(this);
    try {
        detalhe->titulo_historico = true;
        detalhe->AbreDetalhes(titulo_historico_receber,
                              CampoPedido(*MainTable, "SEQUENCIAL_PEDIDO").Value());
        detalhe->ShowModal();
    } catch (...) {
        detalhe->Free();
        throw;
    }
    detalhe->Free();
}
