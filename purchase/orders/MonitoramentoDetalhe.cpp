// The order detail's monitoring: the TAC numbers of the order's farm and receiving farm, the
// request buttons that consult the newest open request or place a new one at the monitoring
// service, and the page listing the requests with the monitorings of the current one.
#include <string>
#include <vector>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/GridView.h"
#include "purchase/orders/CF_OrdemCompra.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/MonitoramentoOrdem.h"
#include "purchase/orders/NicePlanetAPI.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/OrdemCompraDetalhePrioridadeMonitoramento.h"

namespace monitoramento_detalhe {

namespace tx = core::text;

constexpr int kPropriedadesDaOrdem = 25;
constexpr int kPropriedadesOferecidas = 26;
constexpr const char* kSolicitar = "Solicitar Monitoramento";
constexpr const char* kConsultar = "Consultar Monitoramento";

db::Query& Compra() { return *TF_OrdemCompraDetalhe::lista.janela()->Q_Parametro_Compra; }

bool IntegracaoLigada() {
    db::Query& c = Compra();
    return c.Active() && !c.IsEmpty() && c.FieldByName("UTILIZA_INTEGRACAO_NICEPLANET").AsInteger() == 1;
}

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

void EmEdicao(db::DataSet& d) {
    if (!Editando(d)) d.Edit();
}

bool Vazio(const db::Field& f) { return f.IsNull() || tx::Trim(f.AsString()).empty(); }
bool VazioOuZero(const db::Field& f) { return Vazio(f) || f.AsFloat() == 0; }

void Aviso(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
}

// Empty texts and dates of the answer are stored as nothing.
void PoeTexto(db::DataSet& d, const char* campo, const std::string& valor) {
    if (valor.empty())
        d.FieldByName(campo).Clear();
    else
        d.FieldByName(campo).SetAsString(valor);
}

void PoeData(db::DataSet& d, const char* campo, const core::DateTime& valor) {
    if (valor.Value() == 0)
        d.FieldByName(campo).Clear();
    else
        d.FieldByName(campo).SetAsDateTime(valor);
}

// The monitoring answer's columns that a new request and an answered consultation both keep.
void PoeResposta(db::DataSet& d, const TMonitoramento& m) {
    static const std::pair<const char*, std::string TMonitoramento::*> textos[] = {
        {"BIOMA", &TMonitoramento::bioma},
        {"LATITUDE", &TMonitoramento::latitude},
        {"LONGITUDE", &TMonitoramento::longitude},
        {"COORDENADAS_ALTERADAS", &TMonitoramento::coordenadas_alteradas},
        {"PARECER", &TMonitoramento::parecer},
        {"TIPO_MONITORAMENTO", &TMonitoramento::tipo_monitoramento},
        {"ANOTACOES", &TMonitoramento::anotacoes},
        {"STATUS", &TMonitoramento::status},
        {"LATITUDE_DECIMAL", &TMonitoramento::latitudeDecimal},
        {"LONGITUDE_DECIMAL", &TMonitoramento::longitudeDecimal},
        {"ID_SMBA", &TMonitoramento::id_smba},
        {"COMERCIALIZACAO", &TMonitoramento::nao_teve_comercializacao},
        {"USUARIO_ALTERACAO_PERTIDA", &TMonitoramento::user_alteracao_partida},
        {"BLOCKCHAINHASH", &TMonitoramento::blockChainHash},
        {"ANALISE_CARTOGRAFICA_COMPL", &TMonitoramento::analise_cartografica_complemento},
        {"ANALISE_CARTOGRAFICA_PARECER", &TMonitoramento::analise_cartografica_parecer},
        {"LINK_PDF_RESULTADO", &TMonitoramento::pdf}};
    for (const auto& [campo, membro] : textos) PoeTexto(d, campo, m.*membro);
    PoeData(d, "DATA_MONITORAMENTO", m.data_monitoramento);
    PoeData(d, "DATA_CADASTRO_PARTIDA", m.data_cadastro_partida);
}

void PoeMonitoramento(db::DataSet& d, const TMonitoramento& m) {
    PoeData(d, "DATA_CONCLUSAO", m.data_conclusao);
    PoeTexto(d, "ID_MONITORAMENTO", m.monitoramento);
    PoeTexto(d, "SITUACAO_MONITORAMENTO", m.status_monitoramento);
    PoeTexto(d, "DESCRICAO_MONITORAMENTO", m.status_monitoramento_descricao);
}

void PoeSituacao(db::DataSet& d, const TMonitoramento& m) {
    PoeTexto(d, "SITUACAO_SOLICITACAO", m.status_solicitacao);
    PoeTexto(d, "DESCRICAO_SOLICITACAO", m.status_solicitacao_descricao);
    PoeTexto(d, "MENSAGEM", m.smessage);
}

// The request list as the rules read it, newest first.
std::vector<SolicitacaoMonitoramento> Linhas(db::Query& lista) {
    std::vector<SolicitacaoMonitoramento> linhas;
    if (!lista.Active()) return linhas;
    lista.First();
    while (!lista.Eof()) {
        linhas.push_back({lista.FieldByName("ID_PROPRIEDADE_RURAL").AsFloat(),
                          lista.FieldByName("ID_SOLICITACAO").AsString(),
                          lista.FieldByName("SITUACAO_SOLICITACAO").AsString(),
                          lista.FieldByName("ID_MONITORAMENTO").AsString()});
        lista.Next();
    }
    return linhas;
}

// The order's farm and, when it has one, its receiving farm under an IN-list key.
void PropriedadesNaLista(int chave, db::Query& ordem) {
    LimpaClausulaIn(chave);
    InsereClausulaIn(chave, core::Variant(ordem.FieldByName("ID_PROPRIEDADE_RURAL").AsFloat()));
    const db::Field& recebimento = ordem.FieldByName("ID_PROPRIEDADE_RURAL_RECEB");
    if (!VazioOuZero(recebimento)) InsereClausulaIn(chave, core::Variant(recebimento.AsFloat()));
}

// The farm's environmental registry number; empty (after the warning) when it has none.
std::string CarDaPropriedade(const core::Variant& propriedade) {
    const core::Variant car =
        RetornaCampo("ORVEX_PEC.PROPRIEDADE_RURAL", "NUMERO_CAR", "ID_PROPRIEDADE_RURAL", "", propriedade);
    if (car.IsNull() || tx::Trim(car.AsString()).empty()) {
        Aviso("É Necessário informar o número do car, verifique o cadastro da propriedade rural!");
        return "";
    }
    return car.AsString();
}

}  // namespace

void TF_OrdemCompraDetalhe::AtivaMonitoramento() {
    const bool ligada = monitoramento_detalhe::IntegracaoLigada();
    pnlNumeroMonitoramentoTac->SetVisible(ligada);
    tbPropriedadeRecebimento->SetTabVisible(ligada);
    const bool pendente = Ordem().FieldByName("Situação").AsString() == "PE";
    DBEdtNumeroTAC->SetEnabled(pendente);
    edtMonitTacReceb->SetEnabled(pendente);
    if (!ligada) {
        tabMonitoramento->SetTabVisible(false);
        return;
    }
    monitoramento_detalhe::PropriedadesNaLista(monitoramento_detalhe::kPropriedadesDaOrdem, Ordem());
    tabMonitoramento->SetTabVisible(true);
    ReabreSolicitacoes();
    AtualizaBotoesMonitoramento();
}

void TF_OrdemCompraDetalhe::ReabreSolicitacoes() {
    db::Query& lista = *Q_OrdemCompraMonitoramento;
    lista.Close();
    lista.ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(Ordem().FieldByName("Número Ordem Compra").Value());
    lista.Open();
    // An empty list scrolls nowhere: its monitorings are cleared all the same.
    if (lista.IsEmpty()) Q_OrdemCompraMonitoramentoAfterScroll(lista);
}

void TF_OrdemCompraDetalhe::AtualizaBotoesMonitoramento() {
    db::Query& lista = *Q_OrdemCompraMonitoramento;
    if (!lista.Active() || lista.IsEmpty()) return;
    const char* legenda = monitoramento_detalhe::Vazio(lista.FieldByName("ID_MONITORAMENTO")) ? monitoramento_detalhe::kConsultar : monitoramento_detalhe::kSolicitar;
    if (lista.FieldByName("PROPRIEDADE_PRINCIPAL").AsInteger() == 1) btnIntegracaoNicePlanet->SetCaption(legenda);
    if (lista.FieldByName("PROPRIEDADE_RECEBIMENTO").AsInteger() == 1) btnSolicitacaoReceb->SetCaption(legenda);
}

void TF_OrdemCompraDetalhe::btnIntegracaoNicePlanetClick(ui::Component* Sender) {
    db::Query& o = Ordem();
    if (monitoramento_detalhe::Editando(o)) {
        o.Post();
        o.Edit();
    }
    monitoramento_detalhe::PropriedadesNaLista(monitoramento_detalhe::kPropriedadesDaOrdem, o);
    tNicePlanetAPI cliente(o.GetDatabase());
    db::Query& lista = *Q_OrdemCompraMonitoramento;
    auto fim = [&] {
        ReabreSolicitacoes();
        AtualizaBotoesMonitoramento();
    };
    try {
        ReabreSolicitacoes();
        LimpaClausulaIn(monitoramento_detalhe::kPropriedadesOferecidas);
        BotaoMonitoramento botao = BotaoMonitoramento::NovaSolicitacao;
        core::Variant propriedade;
        if (Sender == bNovaSolicitacao) {
            monitoramento_detalhe::PropriedadesNaLista(monitoramento_detalhe::kPropriedadesOferecidas, o);
        } else {
            const bool recebimento = Sender == btnSolicitacaoReceb;
            botao = recebimento ? BotaoMonitoramento::PropriedadeRecebimento : BotaoMonitoramento::Propriedade;
            propriedade = core::Variant(
                o.FieldByName(recebimento ? "ID_PROPRIEDADE_RURAL_RECEB" : "ID_PROPRIEDADE_RURAL").AsFloat());
            InsereClausulaIn(monitoramento_detalhe::kPropriedadesOferecidas, propriedade);
        }
        const std::string ordem = Numero(o.FieldByName("Número Ordem Compra").Value());
        const std::string unidade = monitoramento_detalhe::Compra().FieldByName("NICEPLANET_CODIGO_UNIDADE").AsString();
        const int linha = LinhaAConsultar(botao, monitoramento_detalhe::Linhas(lista), propriedade.IsNull() ? 0 : propriedade.AsFloat());
        if (linha >= 0) {
            lista.First();
            lista.MoveBy(linha);
            const std::string car = monitoramento_detalhe::CarDaPropriedade(propriedade);
            if (!car.empty()) {
                const TMonitoramento m = cliente.obterMonitoramento(
                    car, unidade, ordem, lista.FieldByName("ID_SOLICITACAO").AsString(), true,
                    Numero(o.FieldByName("PRIORIDADE_SOLICITACAO").Value()), " ", Numero(propriedade));
                if (!m.idSolicitacao.empty()) {
                    monitoramento_detalhe::EmEdicao(o);
                    monitoramento_detalhe::EmEdicao(lista);
                    monitoramento_detalhe::PoeSituacao(lista, m);
                    lista.FieldByName("ID_SOLICITACAO").SetAsString(m.idSolicitacao);
                    if (monitoramento_detalhe::VazioOuZero(lista.FieldByName("ID_ORDEM_COMPRA_GADO")))
                        lista.FieldByName("ID_ORDEM_COMPRA_GADO").SetValue(o.FieldByName("Número Ordem Compra").Value());
                    if (m.status_solicitacao == "2") {
                        monitoramento_detalhe::PoeMonitoramento(lista, m);
                        monitoramento_detalhe::PoeResposta(lista, m);
                        // Each farm's answer is its own TAC number: the receiving farm's never
                        // overwrites the order's.
                        o.FieldByName(botao == BotaoMonitoramento::PropriedadeRecebimento ? "NUMERO_MONIT_TAC_RECEB"
                                                                                          : "NUMERO_MONITORAMENTO_TAC")
                            .SetAsString(m.monitoramento);
                        Grava();
                        Altera();
                    }
                    lista.Post();
                }
            }
        } else {
            TF_OrdemCompraDetalhePrioridadeMonitoramento& dialogo = *F_OrdemCompraDetalhePrioridadeMonitoramento;
            dialogo.rdgPrioridade->SetItemIndex(o.FieldByName("PRIORIDADE_SOLICITACAO").AsInteger() == 1 ? 1 : 0);
            dialogo.ShowModal();
            if (dialogo.vConfirmaSolicitacao) {
                monitoramento_detalhe::EmEdicao(o);
                const int prioridade = dialogo.rdgPrioridade->ItemIndex() == 1 ? 1 : 0;
                o.FieldByName("PRIORIDADE_SOLICITACAO").SetAsInteger(prioridade);
                const std::string observacao = dialogo.edtObservacao->Text();
                const core::Variant escolhida = dialogo.PropriedadeEscolhida();
                const std::string car = monitoramento_detalhe::CarDaPropriedade(escolhida);
                if (!car.empty()) {
                    if (SolicitacaoPendente(monitoramento_detalhe::Linhas(lista), escolhida.AsFloat())) {
                        monitoramento_detalhe::Aviso("Operação não permitida! Já existe uma Solicitação Pendente");
                    } else {
                        const TMonitoramento m = cliente.obterMonitoramento(car, unidade, ordem, "", true,
                                                                            std::to_string(prioridade), observacao,
                                                                            Numero(escolhida));
                        if (!m.status_solicitacao.empty() && m.idSolicitacao != "0") {
                            lista.Append();
                            monitoramento_detalhe::PoeSituacao(lista, m);
                            monitoramento_detalhe::PoeTexto(lista, "ID_SOLICITACAO", m.idSolicitacao);
                            lista.FieldByName("DATA_SOLICITACAO").SetAsDateTime(DataServidor());
                            monitoramento_detalhe::PoeResposta(lista, m);
                            lista.FieldByName("ID_PROPRIEDADE_RURAL").SetValue(core::Variant(escolhida.AsFloat()));
                            lista.Post();
                        }
                    }
                }
            }
        }
    } catch (...) {
        if (monitoramento_detalhe::Editando(lista)) lista.Cancel();
        fim();
        throw;
    }
    fim();
}

void TF_OrdemCompraDetalhe::btnAtualizaSolicitacaoClick(ui::Component*) {
    db::Query& o = Ordem();
    db::Query& lista = *Q_OrdemCompraMonitoramento;
    tNicePlanetAPI cliente(o.GetDatabase());
    const core::Variant atual = lista.Active() && !lista.IsEmpty()
                                    ? lista.FieldByName("ID_ORDEM_COMPRA_MONITORAMENTO").Value()
                                    : core::Variant();
    auto fim = [&] {
        ReabreSolicitacoes();
        AtualizaBotoesMonitoramento();
        if (!atual.IsNull()) lista.Locate("ID_ORDEM_COMPRA_MONITORAMENTO", atual);
    };
    try {
        if (lista.Active() && !lista.IsEmpty() && !monitoramento_detalhe::Vazio(lista.FieldByName("ID_SOLICITACAO"))) {
            const std::string solicitacao = lista.FieldByName("ID_SOLICITACAO").AsString();
            const TMonitoramento m = cliente.obterMonitoramento(
                o.FieldByName("NUMERO_CAR").AsString(), monitoramento_detalhe::Compra().FieldByName("NICEPLANET_CODIGO_UNIDADE").AsString(),
                Numero(o.FieldByName("Número Ordem Compra").Value()), solicitacao, true,
                Numero(o.FieldByName("PRIORIDADE_SOLICITACAO").Value()), " ", "0");
            if (!m.idSolicitacao.empty()) {
                monitoramento_detalhe::EmEdicao(o);
                monitoramento_detalhe::EmEdicao(lista);
                monitoramento_detalhe::PoeSituacao(lista, m);
                if (m.status_solicitacao == "2") monitoramento_detalhe::PoeMonitoramento(lista, m);
                lista.Post();
            }
            const core::Variant monitoramento =
                PrimeiroValor("SELECT MAX(ID_MONITORAMENTO) FROM ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO "
                              "WHERE ID_ORDEM_COMPRA_GADO = :O AND ID_SOLICITACAO = :S",
                              {{"O", o.FieldByName("Número Ordem Compra").Value()}, {"S", core::Variant(solicitacao)}});
            if (!monitoramento.IsNull() && !monitoramento_detalhe::tx::Trim(monitoramento.AsString()).empty()) {
                Grava();
                Altera();
                monitoramento_detalhe::EmEdicao(o);
                o.FieldByName(lista.FieldByName("PROPRIEDADE_PRINCIPAL").AsInteger() != 1 ? "NUMERO_MONIT_TAC_RECEB"
                                                                                          : "NUMERO_MONITORAMENTO_TAC")
                    .SetAsString(monitoramento.AsString());
                Grava();
                Altera();
            }
        }
    } catch (...) {
        if (monitoramento_detalhe::Editando(lista)) lista.Cancel();
        fim();
        throw;
    }
    fim();
}

void TF_OrdemCompraDetalhe::Q_OrdemCompraMonitoramentoAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("ID_ORDEM_COMPRA_MONITORAMENTO")
        .SetAsFloat(ProximaSequencia("orvex_pec.sq_ordem_compra_monitoramento"));
    DataSet.FieldByName("ID_ORDEM_COMPRA_GADO").SetValue(Ordem().FieldByName("Número Ordem Compra").Value());
    DataSet.FieldByName("USUARIO_SOLICITACAO").SetAsString(RetornaUsuario());
}

void TF_OrdemCompraDetalhe::Q_OrdemCompraMonitoramentoAfterPost(db::DataSet&) {
    GravaPendentes(*Q_OrdemCompraMonitoramento);
}

void TF_OrdemCompraDetalhe::Q_OrdemCompraMonitoramentoAfterScroll(db::DataSet& DataSet) {
    db::Query& monitoramentos = *Q_Monitoramento;
    monitoramentos.Close();
    monitoramentos.ParamByName("ID_MONITORAMENTO")
        .SetValue(DataSet.IsEmpty() ? core::Variant() : DataSet.FieldByName("ID_MONITORAMENTO").Value());
    monitoramentos.Open();
}

void TF_OrdemCompraDetalhe::tbvMonitoramentoCellDblClick(ui::Component*, ui::cxGridDBColumn* Column) {
    if (!Column || Column->FieldName() != "LINK_PDF_RESULTADO") return;
    db::Query& monitoramentos = *Q_Monitoramento;
    if (!monitoramentos.Active() || monitoramentos.IsEmpty()) return;
    const std::string link = monitoramento_detalhe::tx::Trim(monitoramentos.FieldByName("LINK_PDF_RESULTADO").AsString());
    // Whatever the service answered reaches the shell only as a web link.
    if (LinkResultadoAbrivel(link)) os::ShellOpen(link);
}
