// The return order header of the returns wizard: the defaults and number of a new order and
// the checks before one is posted.
#include <cctype>

#include "framework/Consultas.h"
#include "framework/EstadoModulo.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/ContextoDevolucao.h"
#include "invoices/outgoing/DevolucaoMercadoriaAssistente.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"

namespace {


// A schema-qualified sequence name (SCHEMA.NAME, letters, digits and _ $ #): the name read
// from the parameters goes into the statement's text, so nothing else may.
bool CabecalhoNomeQualificado(const std::string& nome) {
    auto parte = [](const std::string& p) {
        if (p.empty() || !std::isalpha(static_cast<unsigned char>(p[0]))) return false;
        for (char c : p)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '$' && c != '#') return false;
        return true;
    };
    const size_t ponto = nome.find('.');
    return ponto != std::string::npos && parte(nome.substr(0, ponto)) && parte(nome.substr(ponto + 1));
}

// The sequence a company numbers its orders from.
std::string CabecalhoSequenciaPedido(const core::Variant& empresa) {
    const core::Variant nome = notas::Consulta(
        " select /* PRG #5123 */ sq_pedido from ORVEX_VEN.parametros   where codigo_empresa = :codigo_empresa ",
        {{"codigo_empresa", empresa}});
    const std::string sequencia = nome.IsNull() ? "Orvex_Ven.SQ_Pedido" : core::text::Trim(nome.AsString());
    if (!CabecalhoNomeQualificado(sequencia)) throw core::Exception("Sequence " + sequencia + " não existe!");
    return sequencia;
}

db::Field& CabecalhoCampo(db::DataSet& d, const char* nome) { return d.FieldByName(nome); }

// The values of a statement whose optional pieces may leave some out: only those it names
// are bound (the database refuses a value the statement does not name).
notas::Valores CabecalhoUsados(const std::string& sql, notas::Valores todos) {
    std::erase_if(todos, [&](const auto& par) {
        const std::string marca = ":" + par.first;
        for (size_t at = sql.find(marca); at != std::string::npos; at = sql.find(marca, at + 1)) {
            const size_t fim = at + marca.size();
            if (fim >= sql.size() || !(std::isalnum(static_cast<unsigned char>(sql[fim])) || sql[fim] == '_')) return false;
        }
        return true;
    });
    return todos;
}

// The first column of the first row of a statement with optional pieces.
core::Variant CabecalhoConsultaOpcional(const std::string& sql, notas::Valores valores) {
    return notas::Consulta(sql, CabecalhoUsados(sql, std::move(valores)));
}

// What a check sees: the row being posted, whether it is new, and the entry editing it.
struct VerificacaoPedido {
    db::DataSet& d;
    bool inserindo;
    devolucao::DigitacaoPedidoDevolucao* entrada;
    std::string usuario;

    double Cliente() const { return notas::NumeroOuZero(d.FieldByName("CODIGO_CLIENTE").Value()); }
    double Representante() const { return notas::NumeroOuZero(d.FieldByName("CODIGO_REPRESENTANTE").Value()); }
    core::Variant Empresa() const { return d.FieldByName("CODIGO_EMPRESA").Value(); }
    std::string Filtro() const { return entrada ? entrada->FiltroDigitacaoPedido() : "R"; }
};

void FormaDoPedido(VerificacaoPedido& v) {
    CabecalhoCampo(v.d, "FORMA_PEDIDO")
        .SetAsString(RetornaCampo("ORVEX_FIN.REPRESENTANTE", "VENDA_PADRAO", "CODIGO_REPRESENTANTE", "",
                                  core::Variant(v.Representante()))
                         .AsString());
}

void PedidoNoMesmoDia(VerificacaoPedido& v) {
    if (!v.inserindo) return;
    const core::Variant existe = notas::Consulta(
        "SELECT /* PRG #5123 */ 1 FROM ORVEX_VEN.PEDIDO WHERE CODIGO_CLIENTE = :C AND TRUNC(DATA_EMISSAO) = :D",
        {{"C", core::Variant(v.Cliente())}, {"D", core::Variant(DataServidor().DateOf())}});
    if (existe.IsNull()) return;
    if (ui::MessageDlg("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?",
                       ui::MsgDlgType::mtConfirmation, ui::mbYesNo, &ModuleApplication()) != ui::mrYes)
        throw core::Abort();
}

void CabecalhoClienteBloqueado(VerificacaoPedido& v) {
    const core::Variant tipo = notas::Consulta(
        "SELECT /* PRG #5123 */ H.TIPO FROM ORVEX_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = :C"
        " AND H.DATA = (SELECT MAX(H2.DATA) FROM ORVEX_FIN.HISTORICO_BLOQUEIO_CLIENTE H2 WHERE H2.CODIGO_CLIENTE = :C)"
        " ORDER BY H.ID_HISTORICO_BLOQUEIO DESC",
        {{"C", core::Variant(v.Cliente())}});
    if (tipo.AsString() == "B") notas::Recusa("Não é possível realizar esta operação com um Cliente Bloqueado!");
}

bool ClienteDoRepresentante(const VerificacaoPedido& v) {
    return !notas::Consulta("SELECT /* PRG #5123 */ 1 FROM ORVEX_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = :C"
                     " AND CODIGO_REPRESENTANTE = :R",
                     {{"C", core::Variant(v.Cliente())}, {"R", core::Variant(v.Representante())}})
                .IsNull();
}

void ClienteRepresentante(VerificacaoPedido& v) {
    if (!ClienteDoRepresentante(v)) notas::Recusa("Esse Cliente não é desse Representante!");
}

void RegiaoDoCliente(VerificacaoPedido& v) {
    if (notas::NumeroOuZero(CabecalhoCampo(v.d, "SEQUENCIAL_REGIAO_VENDA").Value()) != 0) return;
    const core::Variant regiao =
        RetornaCampo("ORVEX_FIN.CLIENTE", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_CLIENTE", "", core::Variant(v.Cliente()));
    if (regiao.IsNull())
        notas::Recusa(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe "
               "uma região \r na tela de seleção de pedidos.",
               ui::MsgDlgType::mtInformation);
    CabecalhoCampo(v.d, "SEQUENCIAL_REGIAO_VENDA").SetValue(regiao);
}

void FocaEquipe(VerificacaoPedido& v) {
    if (v.entrada) v.entrada->FocaEquipeVenda();
}

// The user's own sales teams; the user name is bound and compared whole.
constexpr const char* kEquipesDoUsuario =
    "SELECT /* PRG #5123 */ EV.ID_EQUIPE_VENDA, EV.CODIGO_EQUIPE_VENDA, EV.DESCRICAO FROM ORVEX_VEN.EQUIPE_VENDA EV,"
    " ORVEX_VEN.EQUIPE_VENDA_USUARIO EU WHERE EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND EU.USERNAME = :U";

void EquipeDeVenda(VerificacaoPedido& v) {
    if (v.Filtro() != "E") {
        CabecalhoCampo(v.d, "ID_EQUIPE_VENDA").Clear();
        return;
    }
    const std::string aspas = "\"" + v.usuario + "\"";
    const std::string codigo = core::text::Trim(CabecalhoCampo(v.d, "CODIGO_EQUIPE_VENDA").AsString());
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    if (!codigo.empty() && codigo != "0") {
        q->SQL().SetText(std::string(kEquipesDoUsuario) + " AND EV.CODIGO_EQUIPE_VENDA = :E");
        q->ParamByName("U").SetAsString(v.usuario);
        q->ParamByName("E").SetAsString(codigo);
        q->Open();
        if (q->IsEmpty()) {
            ui::MessageDlg("O usuário " + aspas + " não possui permissão de cadastro de pedidos\r" +
                               "na Equipe de Venda informada ou a equipe de venda não existe.\r\r" +
                               "Informe uma Equipe de Venda válida!",
                           ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
            FocaEquipe(v);
            throw core::Abort();
        }
    } else {
        q->SQL().SetText(kEquipesDoUsuario);
        q->ParamByName("U").SetAsString(v.usuario);
        q->Open();
        if (q->IsEmpty())
            notas::Recusa("O usuário " + aspas + " não possui permissão de cadastro de pedidos\r" +
                       "em nenhuma Equipe de Venda. Complemente o cadastro de Equipe de Vendas por usuários.",
                   ui::MsgDlgType::mtInformation);
        if (q->RecordCount() > 1) {
            ui::MessageDlg("O usuário " + aspas + " possui permissão de cadastro de pedidos \r" +
                               "em várias Equipes de Vendas. Informe a Equipe de Vendas para continuar.",
                           ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
            FocaEquipe(v);
            throw core::Abort();
        }
        CabecalhoCampo(v.d, "CODIGO_EQUIPE_VENDA").SetValue(q->FieldByName("CODIGO_EQUIPE_VENDA").Value());
    }
    CabecalhoCampo(v.d, "ID_EQUIPE_VENDA").SetValue(q->FieldByName("ID_EQUIPE_VENDA").Value());
    CabecalhoCampo(v.d, "DESCRICAO_EQUIPE_VENDA").SetValue(q->FieldByName("DESCRICAO").Value());
}

// A category allowed for the order's company, of the agent (mode 0), the client (1) or either
// (2 and 3); a missing or unknown filter counts as 0.
void CategoriaDoPedido(VerificacaoPedido& v) {
    int modo = static_cast<int>(notas::NumeroOuZero(notas::Consulta(
        "SELECT /* PRG #5123 */ FILTRO_CATEGORIA_PEDIDO FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
        {{"E", v.Empresa()}})));
    if (modo < 0 || modo > 3) modo = 0;
    const std::string doRepresentante =
        "EXISTS (SELECT 1 FROM ORVEX_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CR WHERE CR.SEQUENCIAL_CATEGORIA_PEDIDO = "
        "C.SEQUENCIAL_CATEGORIA_PEDIDO AND CR.CODIGO_REPRESENTANTE = :R)";
    const std::string doCliente =
        "EXISTS (SELECT 1 FROM ORVEX_VEN.CATEGORIA_PEDIDO_CLIENTE CC WHERE CC.SEQUENCIAL_CATEGORIA_PEDIDO = "
        "C.SEQUENCIAL_CATEGORIA_PEDIDO AND CC.CODIGO_CLIENTE = :CL)";
    const std::string de = modo == 0 ? doRepresentante : modo == 1 ? doCliente : "(" + doRepresentante + " OR " + doCliente + ")";
    const core::Variant ok = CabecalhoConsultaOpcional(
        "SELECT /* PRG #5123 */ 1 FROM ORVEX_VEN.CATEGORIA_PEDIDO C WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :CAT"
        " AND (NVL(C.PERMISSAO_EMPRESA, 0) = 0 OR (C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM"
        " ORVEX_VEN.CATEGORIA_PEDIDO_EMPRESA CE WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
        " AND CE.CODIGO_EMPRESA = :E))) AND " + de,
        {{"CAT", CabecalhoCampo(v.d, "SEQUENCIAL_CATEGORIA_PEDIDO").Value()},
         {"E", v.Empresa()},
         {"R", core::Variant(v.Representante())},
         {"CL", core::Variant(v.Cliente())}});
    if (!ok.IsNull()) return;
    static const char* const kMensagens[] = {
        "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!",
        "Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!",
        "Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!",
        "Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!"};
    notas::Recusa(kMensagens[modo], ui::MsgDlgType::mtInformation);
}

bool TabelaDescentralizada(const VerificacaoPedido& v) {
    return notas::NumeroOuZero(notas::Consulta("SELECT /* PRG #5123 */ TABELA_PRECO_DESCENTRALIZADA FROM ORVEX_VEN.PARAMETROS"
                                 " WHERE CODIGO_EMPRESA = :E",
                                 {{"E", v.Empresa()}})) == 1;
}

void ChaveTabelaPreco(VerificacaoPedido& v) {
    const bool descentralizada = TabelaDescentralizada(v);
    CabecalhoCampo(v.d, "SEQUENCIAL_TABELA_PRECO")
        .SetValue(CabecalhoConsultaOpcional(
            std::string("SELECT /* PRG #5123 */ SEQUENCIAL_TABELA_PRECO FROM ORVEX_VEN.TABELA_PRECO") +
                " WHERE NUMERO_TABELA = :N" + (descentralizada ? " AND CODIGO_EMPRESA = :E" : ""),
            {{"N", CabecalhoCampo(v.d, "NUMERO_TABELA").Value()}, {"E", v.Empresa()}}));
}

void TabelaDoRepresentante(VerificacaoPedido& v) {
    if (!v.entrada || !v.entrada->TabelaPrecoHabilitada() || !notas::EmEdicao(v.d)) return;
    const bool descentralizada = TabelaDescentralizada(v);
    const core::Variant ok = CabecalhoConsultaOpcional(
        std::string("SELECT /* PRG #5123 */ 1 FROM ORVEX_VEN.TABELA_PRECO_REPRESENTANTE TR, ORVEX_VEN.TABELA_PRECO T") +
            " WHERE T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO AND TR.SEQUENCIAL_TABELA_PRECO = :T"
            " AND TR.CODIGO_REPRESENTANTE = :R" + (descentralizada ? " AND T.CODIGO_EMPRESA = :E" : ""),
        {{"T", CabecalhoCampo(v.d, "SEQUENCIAL_TABELA_PRECO").Value()},
         {"R", core::Variant(v.Representante())},
         {"E", v.Empresa()}});
    if (ok.IsNull()) notas::Recusa("Essa Tabela de Preço não pertence a este Representante!");
}

void CondicaoDoCliente(VerificacaoPedido& v) {
    const core::Variant condicao =
        notas::Consulta("SELECT /* PRG #5123 */ SEQUENCIAL_CONDICAO_PAGAMENTO FROM ORVEX_VEN.CONDICAO_PAGAMENTO"
                 " WHERE CODIGO_CONDICAO_PAGAMENTO = :C",
                 {{"C", CabecalhoCampo(v.d, "CODIGO_CONDICAO_PAGAMENTO").Value()}});
    CabecalhoCampo(v.d, "SEQUENCIAL_CONDICAO_PAGAMENTO").SetValue(condicao);
    // the situation of the client the order is for now, not the one the row was read with
    const core::Variant ok = notas::Consulta(
        "SELECT /* PRG #5123 */ 1 FROM ORVEX_FIN.CONDICAO_SITUACAO S, ORVEX_FIN.CLIENTE C"
        " WHERE S.SEQUENCIAL_CONDICAO_PAGAMENTO = :C AND S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE"
        " AND C.CODIGO_CLIENTE = :CL",
        {{"C", condicao}, {"CL", core::Variant(v.Cliente())}});
    if (ok.IsNull()) notas::Recusa("Esta Condição de Pagamento não é autorizada para este Cliente!");
}

void EspecieDeCobranca(VerificacaoPedido& v) {
    const core::Variant especie = CabecalhoCampo(v.d, "ID_ESPECIE_COBRANCA").Value();
    if (v.entrada && v.entrada->EspeciePagamentoCliente() != 0) {
        if (notas::Consulta("SELECT /* PRG #5123 */ 1 FROM ORVEX_FIN.ESPECIE_COBRANCA_CLIENTE WHERE CODIGO_CLIENTE = :C"
                     " AND ID_ESPECIE_COBRANCA = :E",
                     {{"C", core::Variant(v.Cliente())}, {"E", especie}})
                .IsNull())
            notas::Recusa("Essa Espécie de Pagamento não é autorizada para este Cliente!");
        return;
    }
    if (notas::Consulta("SELECT /* PRG #5123 */ 1 FROM ORVEX_FIN.ESPECIE_COBRANCA_REPRES WHERE CODIGO_REPRESENTANTE = :R"
                 " AND ID_ESPECIE_COBRANCA = :E",
                 {{"R", core::Variant(v.Representante())}, {"E", especie}})
            .IsNull())
        notas::Recusa("Essa Espécie de Pagamento não é desse Representante!");
}

// The agent (by its resolved code) is one of the order's region, of the user's regions unless
// the user sees every order.
void RepresentanteDaRegiao(VerificacaoPedido& v) {
    if (v.Filtro() != "R") return;
    const bool todas = v.entrada && v.entrada->VisualizarPedidos() != 0;
    const core::Variant ok = CabecalhoConsultaOpcional(
        std::string("SELECT /* PRG #5123 */ 1 FROM ORVEX_FIN.REGIAO_REPRESENTANTE RR, ORVEX_FIN.REGIAO_VENDA RV") +
            " WHERE RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA AND RR.CODIGO_REPRESENTANTE = :R"
            " AND RR.SEQUENCIAL_REGIAO_VENDA = :G" +
            (todas ? "" : " AND EXISTS (SELECT 1 FROM ORVEX_FIN.REGIAO_USUARIO RU WHERE RU.SEQUENCIAL_REGIAO_VENDA ="
                          " RV.SEQUENCIAL_REGIAO_VENDA AND RU.USUARIO = :U)"),
        {{"R", core::Variant(v.Representante())},
         {"G", CabecalhoCampo(v.d, "SEQUENCIAL_REGIAO_VENDA").Value()},
         {"U", core::Variant(v.usuario)}});
    if (ok.IsNull()) notas::Recusa("Este não é um agente válido! ", ui::MsgDlgType::mtInformation);
}

void ClienteDoAgente(VerificacaoPedido& v) {
    if (!ClienteDoRepresentante(v)) notas::Recusa("Este Cliente não pertence ao Agente informado! ", ui::MsgDlgType::mtInformation);
}

void RegistraPedido(VerificacaoPedido& v) { InsereClausulaIn(0, CabecalhoCampo(v.d, "SEQUENCIAL_PEDIDO").Value()); }

void SecaoDoCliente(VerificacaoPedido& v) {
    const double secoes = notas::NumeroOuZero(notas::Consulta(
        "SELECT /* PRG #5123 */ COUNT(*) FROM ORVEX_VEN.secao_comercial_cliente WHERE codigo_cliente = :C",
        {{"C", core::Variant(v.Cliente())}}));
    db::Field& secao = CabecalhoCampo(v.d, "ID_SECAO_COMERCIAL");
    if (secoes == 0) {
        secao.Clear();
        return;
    }
    if (secao.IsNull()) return;
    if (notas::Consulta("SELECT /* PRG #5123 */ 1 FROM ORVEX_VEN.secao_comercial_cliente WHERE codigo_cliente = :C"
                 " AND id_secao_comercial = :S",
                 {{"C", core::Variant(v.Cliente())}, {"S", secao.Value()}})
            .IsNull())
        notas::Recusa("Seção inválida para o cliente informado !");
}

// The checks before post, in the order they run; the first that fails stops the post.
struct ChecagemPedido {
    const char* nome;
    void (*verifica)(VerificacaoPedido&);
};
const ChecagemPedido kChecagensPedido[] = {
    {"FormaDoPedido", FormaDoPedido},
    {"PedidoNoMesmoDia", PedidoNoMesmoDia},
    {"CabecalhoClienteBloqueado", CabecalhoClienteBloqueado},
    {"ClienteRepresentante", ClienteRepresentante},
    {"RegiaoDoCliente", RegiaoDoCliente},
    {"EquipeDeVenda", EquipeDeVenda},
    {"CategoriaDoPedido", CategoriaDoPedido},
    {"ChaveTabelaPreco", ChaveTabelaPreco},
    {"TabelaDoRepresentante", TabelaDoRepresentante},
    {"CondicaoDoCliente", CondicaoDoCliente},
    {"EspecieDeCobranca", EspecieDeCobranca},
    {"RepresentanteDaRegiao", RepresentanteDaRegiao},
    {"ClienteDoAgente", ClienteDoAgente},
    {"SecaoDoCliente", SecaoDoCliente},
    // last: a post refused by a check leaves no order listed for the manual window
    {"RegistraPedido", RegistraPedido},
};

}  // namespace

void TF_DevolucaoMercadoriaAssistente::Q_PedidoAfterInsert(db::DataSet& DataSet) {
    db::DataSet& d = DataSet;
    pedido_ = ProximaSequencia(CabecalhoSequenciaPedido(contexto_.Empresa));
    const std::string usuario = RetornaUsuario();
    CabecalhoCampo(d, "SEQUENCIAL_PEDIDO").SetAsFloat(pedido_);
    CabecalhoCampo(d, "CODIGO_EMPRESA").SetValue(contexto_.Empresa);
    CabecalhoCampo(d, "USUARIO_DIGITACAO").SetAsString(usuario);
    CabecalhoCampo(d, "MERCADO").SetAsString("I");
    CabecalhoCampo(d, "SITUACAO").SetAsString("A");
    const core::DateTime hoje = core::Clock::Today();
    CabecalhoCampo(d, "DATA_CHEGADA").SetAsDateTime(hoje);
    CabecalhoCampo(d, "DATA_EMISSAO").SetAsDateTime(hoje);
    CabecalhoCampo(d, "PERCENTUAL_FATURAMENTO").SetAsString("0");
    CabecalhoCampo(d, "PERCENTUAL_RECEBIMENTO").SetAsString("0");
    CabecalhoCampo(d, "NUMERO_PEDIDO").SetAsString(core::text::FloatToStr(pedido_));
    CabecalhoCampo(d, "ORDEM_CARREGAMENTO").SetAsFloat(0);
    v_controla_numeracao_pedido = static_cast<int>(
        notas::NumeroOuZero(notas::Consulta(" select /* PRG #5123 */ controla_numeracao_pedido from orvex.config_orvex")));
    if (v_controla_numeracao_pedido != 1) return;
    db::Query& o = *I_OcorrenciaPedido;
    o.ParamByName("id_ocorrencia_pedido").SetAsFloat(ProximaSequencia("ORVEX_VEN.SQ_OCORRENCIA_PEDIDO"));
    o.ParamByName("sequencial_pedido").SetAsFloat(pedido_);
    o.ParamByName("codigo_empresa").SetValue(contexto_.Empresa);
    o.ParamByName("usuario_ult_alt_pedido").SetAsString(usuario);
    o.ExecSQL();
}

void TF_DevolucaoMercadoriaAssistente::Q_PedidoBeforePost(db::DataSet& DataSet) {
    VerificacaoPedido v{DataSet, DataSet.State() == db::DataSetState::Insert, devolucao::DigitacaoPedidoDevolucaoAberta(),
                        RetornaUsuario()};
    for (const ChecagemPedido& c : kChecagensPedido) c.verifica(v);
}
