// The return order header's lookups and the checks each field runs as it is left. The client and
// representative checks go by the resolved client and representative codes, not by the entity
// codes typed in the header, so that they hold when the two codes differ.
#include <string>

#include "framework/Consultas.h"
#include "framework/LiteraisSql.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/DevolucaoDigitacaoPedido.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"

namespace {

constexpr ui::Word kCamposTeclaF3 = 114;

// A number of the header written into a lookup's text; an empty value lists nothing.
std::string CamposNumeroSql(const core::Variant& v) {
    const double n = notas::NumeroOuZero(v);
    return v.IsNull() ? std::string("NULL") : LiteralNumero(n);
}

bool CamposVazioOuZero(const core::Variant& v) { return v.IsNull() || notas::NumeroOuZero(v) == 0; }
// An entity code is text: only an empty one or "0" counts as none.
bool CamposCodigoVazio(const core::Variant& v) { return v.IsNull() || v.AsString().empty() || v.AsString() == "0"; }

// A row being inserted counts as changed: the framework's test sees no stored row under it.
bool CamposAlterados(db::Query& p) { return p.State() == db::DataSetState::Insert || DadosAlterados(&p); }

// A category qualifies for every company, or for the order's when it is restricted.
std::string CamposCategoriaDaEmpresa(const std::string& empresa) {
    return "(C.PERMISSAO_EMPRESA = 0 OR (C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM "
           "ORVEX_VEN.CATEGORIA_PEDIDO_EMPRESA X WHERE X.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
           " AND X.CODIGO_EMPRESA = " +
           empresa + ")))";
}

std::string CamposCategoriasDe(const char* tabela, const char* coluna, const std::string& codigo,
                               const std::string& empresa, const char* marca) {
    return std::string("SELECT /*PRG#270*/ C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO \"Descrição\","
                       " L.CATEGORIA_DEFAULT \"Default\"") +
           (marca ? std::string(", '") + marca + "' \"Tipo\"" : std::string()) +
           " FROM ORVEX_VEN.CATEGORIA_PEDIDO C, ORVEX_VEN." + tabela +
           " L WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND L." + coluna + " = " + codigo +
           " AND " + CamposCategoriaDaEmpresa(empresa);
}

}  // namespace

// ---- lookups

namespace {

template <class Janela>
void CamposEscolhe(Janela& j, const std::string& sql, int resultado, int campo, int operador, const char* coluna,
                   void (Janela::*saida)(ui::Component*), ui::Component* editor) {
    const core::Variant escolha = notas::Pesquisa(&j, sql, resultado, campo, operador, true, notas::JanelaPesquisa::Global2);
    if (escolha.IsNull()) return;
    db::Query& p = *j.MainTable;
    if (!notas::EmEdicao(p)) p.Edit();
    p.FieldByName(coluna).SetValue(escolha);
    (j.*saida)(editor);
}

}  // namespace

void TF_DevolucaoDigitacaoPedido::SpeedButton1Click(ui::Component*) {
    CamposEscolhe(*this,
                  "SELECT /*PRG #5122*/ E.CODIGO_EMPRESA \"Código Empresa\","
                  " '('||to_char(E.codigo_empresa,'09')||') '||E.razao_social \"Razão Social\""
                  " FROM ORVEX_FIS.EMPRESA E WHERE ORVEX.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1",
                  1, 2, 1, "CODIGO_EMPRESA", &TF_DevolucaoDigitacaoPedido::DBEdit2Exit, DBEdit2);
}

void TF_DevolucaoDigitacaoPedido::SpeedButton2Click(ui::Component*) {
    std::string sql = "SELECT DISTINCT /*PRG #5122*/ R.SEQUENCIAL_REGIAO_VENDA \"Código\", R.NOME \"Nome\""
                      " FROM ORVEX_FIN.REGIAO_VENDA R";
    if (VisualizarPedidos() == 0)
        sql += " WHERE EXISTS (SELECT 1 FROM ORVEX_FIN.REGIAO_USUARIO U"
               " WHERE U.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA AND U.USUARIO = USER)";
    CamposEscolhe(*this, sql, 1, 2, 1, "SEQUENCIAL_REGIAO_VENDA", &TF_DevolucaoDigitacaoPedido::DBEdit7Exit, DBEdit7);
}

void TF_DevolucaoDigitacaoPedido::b_representanteClick(ui::Component*) {
    db::Query& p = *MainTable;
    std::string sql;
    if (vFiltro_digitacao_pedido != "R") {
        sql = "SELECT DISTINCT /*PRG #5122*/ E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Nome Fantasia\""
              " FROM ORVEX_FIN.REPRESENTANTE R, ORVEX_VEN.ENTIDADE E, ORVEX_VEN.EQUIPE_VENDA_MEMBRO M,"
              " ORVEX_VEN.EQUIPE_VENDA_USUARIO U, ORVEX_VEN.EQUIPE_VENDA Q"
              " WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"
              " AND U.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA AND Q.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA"
              " AND U.USERNAME = USER";
        const std::string equipe = p.FieldByName("CODIGO_EQUIPE_VENDA").AsString();
        if (!equipe.empty() && equipe != "0") sql += " AND Q.CODIGO_EQUIPE_VENDA = " + LiteralTexto(equipe);
    } else {
        sql = "SELECT DISTINCT /*PRG #5122*/ E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Nome Fantasia\""
              " FROM ORVEX_FIN.REPRESENTANTE R, ORVEX_VEN.ENTIDADE E, ORVEX_FIN.REGIAO_REPRESENTANTE RR"
              " WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"
              " AND RR.SEQUENCIAL_REGIAO_VENDA = " +
              CamposNumeroSql(p.FieldByName("SEQUENCIAL_REGIAO_VENDA").Value()) +
              " AND EXISTS (SELECT 1 FROM ORVEX_FIN.REGIAO_USUARIO U"
              " WHERE U.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA" +
              std::string(VisualizarPedidos() == 0 ? " AND U.USUARIO = USER" : "") + ")";
    }
    CamposEscolhe(*this, sql, 1, 2, 1, "CODIGO_ENTIDADE_REPRESENTANTE", &TF_DevolucaoDigitacaoPedido::DBEdit1Exit,
                  DBEdit1);
}

void TF_DevolucaoDigitacaoPedido::B_ClienteClick(ui::Component*) {
    db::Query& p = *MainTable;
    std::string sql =
        "SELECT DISTINCT /*PRG#270*/ E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.NOME \"Razão Social\","
        " E.CPF_CNPJ \"CNPJ\" FROM ORVEX_FIN.CLIENTE C, ORVEX_VEN.ENTIDADE E, ORVEX_FIN.CLIENTE_REPRESENTANTE CR"
        " WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE";
    const core::Variant representante = p.FieldByName("CODIGO_REPRESENTANTE").Value();
    if (vFiltro_digitacao_pedido == "R") {
        sql += " AND CR.CODIGO_REPRESENTANTE = " + CamposNumeroSql(representante) +
               " AND C.SEQUENCIAL_REGIAO_VENDA = " + CamposNumeroSql(p.FieldByName("SEQUENCIAL_REGIAO_VENDA").Value());
    } else if (!representante.IsNull()) {
        sql += " AND CR.CODIGO_REPRESENTANTE = " + CamposNumeroSql(representante);
    }
    sql += " ORDER BY 2";
    CamposEscolhe(*this, sql, 1, 2, 1, "CODIGO_ENTIDADE_CLIENTE", &TF_DevolucaoDigitacaoPedido::DBEdit4Exit, DBEdit4);
}

void TF_DevolucaoDigitacaoPedido::B_CategoriaClick(ui::Component*) {
    db::Query& p = *MainTable;
    const std::string empresa = CamposNumeroSql(p.FieldByName("CODIGO_EMPRESA").Value());
    const std::string representante = CamposNumeroSql(p.FieldByName("CODIGO_REPRESENTANTE").Value());
    const std::string cliente = CamposNumeroSql(p.FieldByName("CODIGO_CLIENTE").Value());
    std::string sql;
    switch (vFiltroCategoriaVenda) {
        case 1:
            sql = CamposCategoriasDe("CATEGORIA_PEDIDO_CLIENTE", "CODIGO_CLIENTE", cliente, empresa, nullptr) +
                  " ORDER BY 3 DESC";
            break;
        case 2:
        case 3:
            sql = CamposCategoriasDe("CATEGORIA_PEDIDO_REPRESENTANTE", "CODIGO_REPRESENTANTE", representante, empresa,
                                     "R") +
                  " UNION " +
                  CamposCategoriasDe("CATEGORIA_PEDIDO_CLIENTE", "CODIGO_CLIENTE", cliente, empresa, "C") +
                  (vFiltroCategoriaVenda == 2 ? " ORDER BY 4 DESC, 3 DESC, 1 DESC" : " ORDER BY 4, 3, 1 DESC");
            break;
        default:  // 0, and a mode the company never set
            sql = CamposCategoriasDe("CATEGORIA_PEDIDO_REPRESENTANTE", "CODIGO_REPRESENTANTE", representante, empresa,
                                     nullptr) +
                  " ORDER BY 3 DESC";
    }
    CamposEscolhe(*this, sql, 1, 1, 3, "SEQUENCIAL_CATEGORIA_PEDIDO", &TF_DevolucaoDigitacaoPedido::DBEdit3Exit,
                  DBEdit3);
}

void TF_DevolucaoDigitacaoPedido::B_TabelaPrecoClick(ui::Component*) {
    db::Query& p = *MainTable;
    std::string sql = "SELECT /*PRG #5122*/ T.DESCRICAO \"Descrição\", T.NUMERO_TABELA \"Número\""
                      " FROM ORVEX_VEN.TABELA_PRECO T, ORVEX_VEN.TABELA_PRECO_REPRESENTANTE R"
                      " WHERE R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO AND NVL(T.CANCELADO, 0) <> 1"
                      " AND R.CODIGO_REPRESENTANTE = " +
                      CamposNumeroSql(p.FieldByName("CODIGO_REPRESENTANTE").Value());
    if (tabela_preco_descentralizada == 1)
        sql += " AND T.CODIGO_EMPRESA = " + CamposNumeroSql(p.FieldByName("CODIGO_EMPRESA").Value());
    CamposEscolhe(*this, sql, 2, 1, 1, "NUMERO_TABELA", &TF_DevolucaoDigitacaoPedido::DBEdit5Exit, DBEdit5);
}

void TF_DevolucaoDigitacaoPedido::B_CondicaoPagamentoClick(ui::Component*) {
    CamposEscolhe(*this,
                  "SELECT /*PRG #5122*/ P.DESCRICAO \"Descrição\", P.CODIGO_CONDICAO_PAGAMENTO \"Código\""
                  " FROM ORVEX_FIN.CLIENTE C, ORVEX_FIN.CONDICAO_SITUACAO S, ORVEX_VEN.CONDICAO_PAGAMENTO P"
                  " WHERE S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE"
                  " AND P.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO AND C.CODIGO_CLIENTE = " +
                      CamposNumeroSql(MainTable->FieldByName("CODIGO_CLIENTE").Value()),
                  2, 1, 1, "CODIGO_CONDICAO_PAGAMENTO", &TF_DevolucaoDigitacaoPedido::DBEdit6Exit, DBEdit6);
}

void TF_DevolucaoDigitacaoPedido::B_EspeciePagamentoClick(ui::Component*) {
    db::Query& p = *MainTable;
    const bool doCliente = especie_pagamento_cliente == 1;
    const std::string sql =
        std::string("SELECT /*PRG #5122*/ E.DESCRICAO \"Descrição\", E.ID_ESPECIE_COBRANCA \"Código\","
                    " DECODE(E.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista', E.TIPO)"
                    " \"Tipo\" FROM ORVEX_FIN.ESPECIE_COBRANCA E, ") +
        (doCliente ? "ORVEX_FIN.ESPECIE_COBRANCA_CLIENTE X WHERE X.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA"
                     " AND X.CODIGO_CLIENTE = " + CamposNumeroSql(p.FieldByName("CODIGO_CLIENTE").Value())
                   : "ORVEX_FIN.ESPECIE_COBRANCA_REPRES X WHERE X.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA"
                     " AND X.CODIGO_REPRESENTANTE = " +
                         CamposNumeroSql(p.FieldByName("CODIGO_REPRESENTANTE").Value()));
    CamposEscolhe(*this, sql, 2, 1, 1, "ID_ESPECIE_COBRANCA", &TF_DevolucaoDigitacaoPedido::DBEdit11Exit, DBEdit11);
}

void TF_DevolucaoDigitacaoPedido::b_secaoClick(ui::Component*) {
    CamposEscolhe(*this,
                  "SELECT /*PRG #5122*/ S.DESCRICAO \"Descrição\", S.ID_SECAO_COMERCIAL \"Código\""
                  " FROM ORVEX_VEN.SECAO_COMERCIAL S WHERE EXISTS (SELECT 1 FROM ORVEX_VEN.SECAO_COMERCIAL_CLIENTE X"
                  " WHERE X.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL AND X.CODIGO_CLIENTE = " +
                      CamposNumeroSql(MainTable->FieldByName("CODIGO_CLIENTE").Value()) + ")",
                  2, 1, 3, "ID_SECAO_COMERCIAL", &TF_DevolucaoDigitacaoPedido::DBEdit9Exit, DBEdit9);
}

void TF_DevolucaoDigitacaoPedido::b_EquipeVendaClick(ui::Component*) {
    CamposEscolhe(*this,
                  "SELECT DISTINCT /*PRG#270*/ Q.CODIGO_EQUIPE_VENDA \"Código\", Q.DESCRICAO \"Descrição\""
                  " FROM ORVEX_VEN.EQUIPE_VENDA Q, ORVEX_VEN.EQUIPE_VENDA_USUARIO U"
                  " WHERE U.ID_EQUIPE_VENDA = Q.ID_EQUIPE_VENDA AND U.USERNAME = USER ORDER BY 2",
                  1, 2, 1, "CODIGO_EQUIPE_VENDA", &TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit, dbEquipeVenda);
}

// ---- keys

namespace {

void CamposF3(TF_DevolucaoDigitacaoPedido& j, ui::Word Key, ui::Control* botao,
              void (TF_DevolucaoDigitacaoPedido::*pesquisa)(ui::Component*)) {
    if (Key == kCamposTeclaF3 && botao->Enabled()) (j.*pesquisa)(botao);
}

}  // namespace

void TF_DevolucaoDigitacaoPedido::DBEdit2KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    CamposF3(*this, Key, SpeedButton1, &TF_DevolucaoDigitacaoPedido::SpeedButton1Click);
}
void TF_DevolucaoDigitacaoPedido::DBEdit7KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    CamposF3(*this, Key, SpeedButton2, &TF_DevolucaoDigitacaoPedido::SpeedButton2Click);
}
void TF_DevolucaoDigitacaoPedido::DBEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    CamposF3(*this, Key, b_representante, &TF_DevolucaoDigitacaoPedido::b_representanteClick);
}
void TF_DevolucaoDigitacaoPedido::DBEdit4KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    CamposF3(*this, Key, b_Cliente, &TF_DevolucaoDigitacaoPedido::B_ClienteClick);
    if (Key == 27 && DBEdit1->CanFocus()) DBEdit1->SetFocus();
}
void TF_DevolucaoDigitacaoPedido::DBEdit3KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    CamposF3(*this, Key, B_Categoria, &TF_DevolucaoDigitacaoPedido::B_CategoriaClick);
}
void TF_DevolucaoDigitacaoPedido::DBEdit5KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    CamposF3(*this, Key, B_TabelaPreco, &TF_DevolucaoDigitacaoPedido::B_TabelaPrecoClick);
}
void TF_DevolucaoDigitacaoPedido::DBEdit6KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    CamposF3(*this, Key, B_CondicaoPagamento, &TF_DevolucaoDigitacaoPedido::B_CondicaoPagamentoClick);
}
void TF_DevolucaoDigitacaoPedido::DBEdit11KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    CamposF3(*this, Key, B_EspeciePagamento, &TF_DevolucaoDigitacaoPedido::B_EspeciePagamentoClick);
    if (Key != 13) return;
    // a species just typed reaches the header and passes its check before the items are added
    ExecutaOnExit();
    b_adicionaClick(b_adiciona);
}
void TF_DevolucaoDigitacaoPedido::DBEdit9KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    CamposF3(*this, Key, b_secao, &TF_DevolucaoDigitacaoPedido::b_secaoClick);
}
void TF_DevolucaoDigitacaoPedido::dbEquipeVendaKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    CamposF3(*this, Key, b_EquipeVenda, &TF_DevolucaoDigitacaoPedido::b_EquipeVendaClick);
}

// ---- field exits

namespace {

void CamposEscreve(db::Query& p, const char* coluna, const core::Variant& valor) {
    if (!notas::EmEdicao(p)) return;
    p.FieldByName(coluna).SetValue(valor);
}

std::string CamposTexto(const core::Variant& v) { return v.IsNull() ? std::string() : v.AsString(); }

}  // namespace

void TF_DevolucaoDigitacaoPedido::DBEdit2Exit(ui::Component*) {
    db::Query& p = *MainTable;
    CamposEscreve(p, "RAZAO_SOCIAL",
                  core::Variant(CamposTexto(notas::Consulta(
                      "SELECT /*PRG #5122*/ RAZAO_SOCIAL FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA",
                      {{"EMPRESA", p.FieldByName("CODIGO_EMPRESA").Value()}}))));
}

void TF_DevolucaoDigitacaoPedido::DBEdit7Exit(ui::Component*) {
    db::Query& p = *MainTable;
    const core::Variant regiao = p.FieldByName("SEQUENCIAL_REGIAO_VENDA").Value();
    const std::string sqlNome = "SELECT /*PRG #5122*/ NOME FROM ORVEX_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = :R";
    if (VisualizarPedidos() != 0) {
        CamposEscreve(p, "REGIAO_VENDA", core::Variant(CamposTexto(notas::Consulta(sqlNome, {{"R", regiao}}))));
        return;
    }
    if (CamposVazioOuZero(regiao)) {
        CamposEscreve(p, "REGIAO_VENDA", core::Variant(std::string()));
        return;
    }
    const core::Variant nome = notas::Consulta(
        "SELECT /*PRG #5122*/ R.NOME FROM ORVEX_FIN.REGIAO_VENDA R, ORVEX_FIN.REGIAO_USUARIO U"
        " WHERE U.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA AND U.USUARIO = USER"
        " AND R.SEQUENCIAL_REGIAO_VENDA = :R",
        {{"R", regiao}});
    if (nome.IsNull()) {
        CamposEscreve(p, "REGIAO_VENDA", core::Variant(std::string()));
        if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
        throw core::Abort();
    }
    CamposEscreve(p, "REGIAO_VENDA", nome);
}

void TF_DevolucaoDigitacaoPedido::DBEdit1Exit(ui::Component*) {
    db::Query& p = *MainTable;
    const core::Variant entidade = p.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE").Value();
    if (CamposCodigoVazio(entidade) || !CamposAlterados(p)) return;
    // leaving it again as it was checked runs nothing again
    if (representanteVerificado_ == entidade.AsString()) return;
    ExitRepresentante();
    representanteVerificado_ = entidade.AsString();
}

void TF_DevolucaoDigitacaoPedido::ExitRepresentante() {
    db::Query& p = *MainTable;
    const core::Variant entidade = p.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE").Value();
    if (vFiltro_digitacao_pedido == "E") {
        const std::string equipe = p.FieldByName("CODIGO_EQUIPE_VENDA").AsString();
        const bool porEquipe = !equipe.empty() && equipe != "0";
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(std::string("SELECT /*PRG #5122*/ R.CODIGO_REPRESENTANTE, E.FANTASIA"
                                    " FROM ORVEX_FIN.REPRESENTANTE R, ORVEX_VEN.ENTIDADE E, ORVEX_VEN.EQUIPE_VENDA_MEMBRO M,"
                                    " ORVEX_VEN.EQUIPE_VENDA_USUARIO U, ORVEX_VEN.EQUIPE_VENDA Q"
                                    " WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"
                                    " AND U.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA AND Q.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA"
                                    " AND U.USERNAME = USER AND E.CODIGO_ENTIDADE = :ENTIDADE") +
                        (porEquipe ? " AND Q.CODIGO_EQUIPE_VENDA = :EQUIPE" : ""));
        q.ParamByName("ENTIDADE").SetValue(core::Variant(entidade.AsString()));
        if (porEquipe) q.ParamByName("EQUIPE").SetValue(core::Variant(equipe));
        q.Open();
        if (q.IsEmpty()) {
            ui::MessageDlg("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !",
                           ui::MsgDlgType::mtWarning, ui::mbOK);
            if (!vRepresentanteDigitando && DBEdit1->CanFocus()) DBEdit1->SetFocus();
            throw core::Abort();
        }
        CamposEscreve(p, "CODIGO_REPRESENTANTE", q.FieldByName("CODIGO_REPRESENTANTE").Value());
        CamposEscreve(p, "NOME_FANTASIA_REPRESENTANTE", q.FieldByName("FANTASIA").Value());
    } else if (vFiltro_digitacao_pedido == "R") {
        Q_Entidade->Close();
        Q_Entidade->ParamByName("CODIGO_ENTIDADE").SetValue(core::Variant(entidade.AsString()));
        Q_Entidade->Open();
        const core::Variant id = Q_Entidade->IsEmpty() ? core::Variant() : Q_Entidade->FieldByName("ID_ENTIDADE").Value();
        CamposEscreve(p, "CODIGO_REPRESENTANTE",
                      notas::Consulta("SELECT CODIGO_REPRESENTANTE FROM ORVEX_FIN.REPRESENTANTE WHERE ID_ENTIDADE = :ID",
                                      {{"ID", id}}));
        CamposEscreve(p, "NOME_FANTASIA_REPRESENTANTE",
                      notas::Consulta("SELECT FANTASIA FROM ORVEX_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID", {{"ID", id}}));
    }
    CamposEscreve(p, "FORMA_PEDIDO",
                  core::Variant(CamposTexto(RetornaCampo("ORVEX_FIN.REPRESENTANTE", "VENDA_PADRAO", "CODIGO_REPRESENTANTE",
                                                         "", p.FieldByName("CODIGO_REPRESENTANTE").Value()))));
    Visualiza_Descontos();
}

void TF_DevolucaoDigitacaoPedido::DBEdit4Exit(ui::Component*) {
    db::Query& p = *MainTable;
    const core::Variant entidade = p.FieldByName("CODIGO_ENTIDADE_CLIENTE").Value();
    if (entidade.IsNull() || !CamposAlterados(p)) return;
    // leaving it again as it was checked (with the same representative) runs nothing again
    const std::string verificado = entidade.AsString() + "|" + p.FieldByName("CODIGO_REPRESENTANTE").AsString();
    if (clienteVerificado_ == verificado) return;
    ExitCliente();
    clienteVerificado_ = verificado;
}

void TF_DevolucaoDigitacaoPedido::ExitCliente() {
    db::Query& p = *MainTable;
    Q_Cliente->Close();
    Q_Cliente->ParamByName("CODIGO_ENTIDADE").SetValue(core::Variant(p.FieldByName("CODIGO_ENTIDADE_CLIENTE").AsString()));
    Q_Cliente->Open();
    const core::Variant cliente = Q_Cliente->IsEmpty() ? core::Variant() : Q_Cliente->FieldByName("CODIGO_CLIENTE").Value();
    const core::Variant representante = p.FieldByName("CODIGO_REPRESENTANTE").Value();
    const bool duplicado = !notas::Consulta("SELECT 1 FROM ORVEX_VEN.PEDIDO WHERE CODIGO_CLIENTE = :CLIENTE"
                                            " AND TRUNC(DATA_EMISSAO) = TRUNC(SYSDATE) AND SEQUENCIAL_PEDIDO <> :PEDIDO",
                                            {{"CLIENTE", cliente}, {"PEDIDO", p.FieldByName("SEQUENCIAL_PEDIDO").Value()}})
                                .IsNull();
    if (duplicado && ui::MessageDlg("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?",
                                    ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) != ui::mrYes)
        throw core::Abort();
    const core::Variant bloqueio = notas::Consulta(
        "SELECT TIPO FROM ORVEX_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = :CLIENTE"
        " AND H.DATA = (SELECT MAX(X.DATA) FROM ORVEX_FIN.HISTORICO_BLOQUEIO_CLIENTE X WHERE X.CODIGO_CLIENTE = :CLIENTE)",
        {{"CLIENTE", cliente}});
    if (CamposTexto(bloqueio) == "B") notas::Recusa("Não é possível realizar esta operação com um Cliente Bloqueado!");
    if (notas::Consulta("SELECT 1 FROM ORVEX_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = :CLIENTE"
                        " AND CODIGO_REPRESENTANTE = :REPRESENTANTE",
                        {{"CLIENTE", cliente}, {"REPRESENTANTE", representante}})
            .IsNull())
        notas::Recusa("Esse Cliente não é desse Representante!");
    const core::Variant id = Q_Cliente->IsEmpty() ? core::Variant() : Q_Cliente->FieldByName("ID_ENTIDADE").Value();
    CamposEscreve(p, "CODIGO_CLIENTE", cliente);
    CamposEscreve(p, "NOME_FANTASIA_CLIENTE",
                  notas::Consulta("SELECT FANTASIA FROM ORVEX_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID", {{"ID", id}}));
    Visualiza_Descontos();
    ReabreCredito();
    const bool semSecao = Q_Cliente->IsEmpty() || notas::NumeroOuZero(Q_Cliente->FieldByName("TEM_SECAO").Value()) == 0;
    if (semSecao && p.FieldByName("NUMERO_TABELA").IsNull()) {
        db::Query t;
        t.SetDatabaseName("Data_Base");
        t.SQL().SetText("SELECT T.NUMERO_TABELA, T.DESCRICAO FROM ORVEX_VEN.TABELA_PRECO T, ORVEX_FIN.CLIENTE C"
                        " WHERE T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO AND NVL(T.CANCELADO, 0) <> 1"
                        " AND C.CODIGO_CLIENTE = :CLIENTE");
        t.ParamByName("CLIENTE").SetValue(cliente);
        t.Open();
        if (!t.IsEmpty()) {
            CamposEscreve(p, "NUMERO_TABELA", t.FieldByName("NUMERO_TABELA").Value());
            CamposEscreve(p, "DESCRICAO_TABELA_PRECO",
                          notas::Consulta("SELECT DESCRICAO FROM ORVEX_VEN.TABELA_PRECO WHERE NUMERO_TABELA = :N"
                                          " AND CODIGO_EMPRESA = :EMPRESA",
                                          {{"N", t.FieldByName("NUMERO_TABELA").Value()},
                                           {"EMPRESA", p.FieldByName("CODIGO_EMPRESA").Value()}}));
        }
        PintaCampo(DBEdit5, B_TabelaPreco, t.IsEmpty());
    }
    if (p.FieldByName("CODIGO_CONDICAO_PAGAMENTO").IsNull()) {
        db::Query c;
        c.SetDatabaseName("Data_Base");
        c.SQL().SetText("SELECT P.CODIGO_CONDICAO_PAGAMENTO, P.DESCRICAO FROM ORVEX_FIN.CLIENTE C,"
                        " ORVEX_FIN.CONDICAO_SITUACAO S, ORVEX_VEN.CONDICAO_PAGAMENTO P"
                        " WHERE S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE"
                        " AND P.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO AND C.CODIGO_CLIENTE = :CLIENTE");
        c.ParamByName("CLIENTE").SetValue(cliente);
        c.Open();
        if (c.RecordCount() == 1) {
            CamposEscreve(p, "CODIGO_CONDICAO_PAGAMENTO", c.FieldByName("CODIGO_CONDICAO_PAGAMENTO").Value());
            CamposEscreve(p, "DESCRICAO_CONDICAO_PAGAMENTO", c.FieldByName("DESCRICAO").Value());
        }
    }
    if (p.FieldByName("ID_ESPECIE_COBRANCA").IsNull()) {
        db::Query e;
        e.SetDatabaseName("Data_Base");
        e.SQL().SetText("SELECT X.ID_ESPECIE_COBRANCA, E.DESCRICAO, X.PADRAO FROM ORVEX_FIN.ESPECIE_COBRANCA_CLIENTE X,"
                        " ORVEX_FIN.ESPECIE_COBRANCA E WHERE E.ID_ESPECIE_COBRANCA = X.ID_ESPECIE_COBRANCA"
                        " AND X.CODIGO_CLIENTE = :CLIENTE AND X.PADRAO = 1");
        e.ParamByName("CLIENTE").SetValue(cliente);
        e.Open();
        especie_pagamento_cliente =
            notas::Consulta("SELECT 1 FROM ORVEX_FIN.ESPECIE_COBRANCA_CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE",
                            {{"CLIENTE", cliente}})
                    .IsNull()
                ? 0
                : 1;
        if (especie_pagamento_cliente == 1 && e.RecordCount() == 1) {
            CamposEscreve(p, "ID_ESPECIE_COBRANCA", e.FieldByName("ID_ESPECIE_COBRANCA").Value());
            CamposEscreve(p, "DESCRICAO_ESPECIE_COBRANCA", e.FieldByName("DESCRICAO").Value());
        }
    }
    if (Panel_Secao->Visible() && DBEdit9->Enabled() && DBEdit9->CanFocus())
        DBEdit9->SetFocus();
    else if (DBEdit3->Enabled() && DBEdit3->CanFocus())
        DBEdit3->SetFocus();
}

void TF_DevolucaoDigitacaoPedido::Q_ClienteAfterOpen(db::DataSet& DataSet) {
    if (!MainTable || !notas::EmEdicao(*MainTable)) return;
    const bool secoes = !DataSet.IsEmpty() && notas::NumeroOuZero(DataSet.FieldByName("TEM_SECAO").Value()) > 0;
    Panel_Secao->SetVisible(secoes);
    if (MainTable->State() == db::DataSetState::Insert) PintaCampo(DBEdit5, B_TabelaPreco, !secoes);
}

void TF_DevolucaoDigitacaoPedido::DBEdit3Exit(ui::Component*) {
    db::Query& p = *MainTable;
    const core::Variant categoria = p.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
    if (CamposVazioOuZero(categoria) || !CamposAlterados(p)) return;
    const std::string doRepresentante = "EXISTS (SELECT 1 FROM ORVEX_VEN.CATEGORIA_PEDIDO_REPRESENTANTE L"
                                        " WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
                                        " AND L.CODIGO_REPRESENTANTE = :REPRESENTANTE)";
    const std::string doCliente = "EXISTS (SELECT 1 FROM ORVEX_VEN.CATEGORIA_PEDIDO_CLIENTE L"
                                  " WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
                                  " AND L.CODIGO_CLIENTE = :CLIENTE)";
    const std::string vinculo = vFiltroCategoriaVenda == 1   ? doCliente
                                : vFiltroCategoriaVenda == 2 || vFiltroCategoriaVenda == 3
                                    ? "(" + doRepresentante + " OR " + doCliente + ")"
                                    : doRepresentante;
    // only what the statement names is bound: the server refuses a parameter it does not use
    notas::Valores chaves{{"CATEGORIA", categoria}};
    if (vFiltroCategoriaVenda != 1)
        chaves.push_back({"REPRESENTANTE", p.FieldByName("CODIGO_REPRESENTANTE").Value()});
    if (vFiltroCategoriaVenda >= 1 && vFiltroCategoriaVenda <= 3)
        chaves.push_back({"CLIENTE", p.FieldByName("CODIGO_CLIENTE").Value()});
    const core::Variant descricao = notas::Consulta("SELECT /*PRG#270*/ C.DESCRICAO FROM ORVEX_VEN.CATEGORIA_PEDIDO C"
                                                    " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA AND " +
                                                        vinculo,
                                                    chaves);
    if (descricao.IsNull()) {
        if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
        notas::Recusa("Essa Categoria não pertence a este Cliente ou Representante!", ui::MsgDlgType::mtWarning);
    }
    CamposEscreve(p, "DESCRICAO_CATEGORIA", descricao);
}

void TF_DevolucaoDigitacaoPedido::DBEdit5Exit(ui::Component*) {
    db::Query& p = *MainTable;
    const core::Variant numero = p.FieldByName("NUMERO_TABELA").Value();
    if (CamposVazioOuZero(numero) || !CamposAlterados(p)) return;
    const core::Variant empresa = p.FieldByName("CODIGO_EMPRESA").Value();
    const bool vinculada =
        !notas::Consulta(std::string("SELECT 1 FROM ORVEX_VEN.TABELA_PRECO T, ORVEX_VEN.TABELA_PRECO_REPRESENTANTE R"
                                     " WHERE R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
                                     " AND T.NUMERO_TABELA = :NUMERO AND R.CODIGO_REPRESENTANTE = :REPRESENTANTE") +
                             (tabela_preco_descentralizada == 1 ? " AND T.CODIGO_EMPRESA = :EMPRESA" : ""),
                         tabela_preco_descentralizada == 1
                             ? notas::Valores{{"NUMERO", numero},
                                              {"REPRESENTANTE", p.FieldByName("CODIGO_REPRESENTANTE").Value()},
                                              {"EMPRESA", empresa}}
                             : notas::Valores{{"NUMERO", numero},
                                              {"REPRESENTANTE", p.FieldByName("CODIGO_REPRESENTANTE").Value()}})
             .IsNull();
    if (!vinculada) notas::Recusa("Essa Tabela de Preço não pertence a este Representante!");
    CamposEscreve(p, "DESCRICAO_TABELA_PRECO",
                  notas::Consulta("SELECT DESCRICAO FROM ORVEX_VEN.TABELA_PRECO WHERE NUMERO_TABELA = :N"
                                  " AND CODIGO_EMPRESA = :EMPRESA",
                                  {{"N", numero}, {"EMPRESA", empresa}}));
}

void TF_DevolucaoDigitacaoPedido::DBEdit6Exit(ui::Component*) {
    db::Query& p = *MainTable;
    const core::Variant codigo = p.FieldByName("CODIGO_CONDICAO_PAGAMENTO").Value();
    if (CamposVazioOuZero(codigo)) return;
    const core::Variant descricao = notas::Consulta(
        "SELECT /*PRG #5122*/ P.DESCRICAO FROM ORVEX_FIN.CLIENTE C, ORVEX_FIN.CONDICAO_SITUACAO S,"
        " ORVEX_VEN.CONDICAO_PAGAMENTO P WHERE S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE"
        " AND P.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO AND C.CODIGO_CLIENTE = :CLIENTE"
        " AND P.CODIGO_CONDICAO_PAGAMENTO = :CODIGO",
        {{"CLIENTE", p.FieldByName("CODIGO_CLIENTE").Value()}, {"CODIGO", codigo}});
    if (descricao.IsNull()) notas::Recusa("Esta Condição de Pagamento não é autorizada para este Cliente!");
    CamposEscreve(p, "DESCRICAO_CONDICAO_PAGAMENTO", descricao);
}

void TF_DevolucaoDigitacaoPedido::DBEdit11Exit(ui::Component*) {
    db::Query& p = *MainTable;
    const core::Variant especie = p.FieldByName("ID_ESPECIE_COBRANCA").Value();
    if (CamposVazioOuZero(especie) || !CamposAlterados(p)) return;
    const bool doCliente = especie_pagamento_cliente == 1;
    const core::Variant descricao =
        doCliente ? notas::Consulta("SELECT E.DESCRICAO FROM ORVEX_FIN.ESPECIE_COBRANCA E, ORVEX_FIN.ESPECIE_COBRANCA_CLIENTE X"
                                    " WHERE X.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA AND X.CODIGO_CLIENTE = :CODIGO"
                                    " AND E.ID_ESPECIE_COBRANCA = :ESPECIE",
                                    {{"CODIGO", p.FieldByName("CODIGO_CLIENTE").Value()}, {"ESPECIE", especie}})
                  : notas::Consulta("SELECT E.DESCRICAO FROM ORVEX_FIN.ESPECIE_COBRANCA E, ORVEX_FIN.ESPECIE_COBRANCA_REPRES X"
                                    " WHERE X.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA AND X.CODIGO_REPRESENTANTE = :CODIGO"
                                    " AND E.ID_ESPECIE_COBRANCA = :ESPECIE",
                                    {{"CODIGO", p.FieldByName("CODIGO_REPRESENTANTE").Value()}, {"ESPECIE", especie}});
    if (descricao.IsNull())
        notas::Recusa(doCliente ? "Essa Espécie de Pagamento não é autorizada para este Cliente!"
                                : "Essa Espécie de Pagamento não é desse Representante!");
    CamposEscreve(p, "DESCRICAO_ESPECIE_COBRANCA", descricao);
}

void TF_DevolucaoDigitacaoPedido::DBEdit9Exit(ui::Component*) {
    db::Query& p = *MainTable;
    const core::Variant secao = p.FieldByName("ID_SECAO_COMERCIAL").Value();
    if (secao.IsNull() || !CamposAlterados(p)) return;
    db::Query s;
    s.SetDatabaseName("Data_Base");
    s.SQL().SetText("SELECT S.DESCRICAO, T.NUMERO_TABELA, T.DESCRICAO DESCRICAO_TABELA"
                    " FROM ORVEX_VEN.SECAO_COMERCIAL S, ORVEX_VEN.SECAO_COMERCIAL_CLIENTE X, ORVEX_VEN.TABELA_PRECO T"
                    " WHERE X.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL AND T.SEQUENCIAL_TABELA_PRECO(+) = X.SEQUENCIAL_TABELA_PRECO"
                    " AND X.CODIGO_CLIENTE = :CLIENTE AND S.ID_SECAO_COMERCIAL = :SECAO");
    s.ParamByName("CLIENTE").SetValue(p.FieldByName("CODIGO_CLIENTE").Value());
    s.ParamByName("SECAO").SetValue(secao);
    s.Open();
    if (s.IsEmpty()) return;
    CamposEscreve(p, "DESCRICAO_SECAO_COMERCIAL", s.FieldByName("DESCRICAO").Value());
    CamposEscreve(p, "NUMERO_TABELA", s.FieldByName("NUMERO_TABELA").Value());
    CamposEscreve(p, "DESCRICAO_TABELA_PRECO", s.FieldByName("DESCRICAO_TABELA").Value());
}

void TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit(ui::Component*) {
    db::Query& p = *MainTable;
    const core::Variant codigo = p.FieldByName("CODIGO_EQUIPE_VENDA").Value();
    if (codigo.IsNull() || !CamposAlterados(p)) return;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("SELECT /*PRG#270*/ Q.ID_EQUIPE_VENDA, Q.DESCRICAO FROM ORVEX_VEN.EQUIPE_VENDA Q,"
                    " ORVEX_VEN.EQUIPE_VENDA_USUARIO U WHERE U.ID_EQUIPE_VENDA = Q.ID_EQUIPE_VENDA"
                    " AND U.USERNAME = USER AND Q.CODIGO_EQUIPE_VENDA = :CODIGO");
    q.ParamByName("CODIGO").SetValue(core::Variant(codigo.AsString()));
    q.Open();
    CamposEscreve(p, "DESCRICAO_EQUIPE_VENDA", q.IsEmpty() ? core::Variant() : q.FieldByName("DESCRICAO").Value());
    CamposEscreve(p, "ID_EQUIPE_VENDA", q.IsEmpty() ? core::Variant() : q.FieldByName("ID_EQUIPE_VENDA").Value());
}
