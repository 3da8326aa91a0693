#include "bankfiles/returns/windows/NotaFaturada.h"

#include "platform/core/Text.h"
#include "bankfiles/returns/windows/SetupImpressora.h"

namespace {

namespace text = core::text;

// The duplicatas of the titles of billed invoices; the entries append the invoices' condition.
const char* const kSqlDuplicatas =
    "select tr.sequencial_titulo_receber, tr.data_emissao, tr.numero_titulo, tr.data_vencimento, tr.valor,\n"
    "       nf.nota_saida, cli.razao_social, cli.endereco, cli.cep, cli.cgc, cli.inscricao_estadual,\n"
    "       cli.cidade descricao, cli.uf\n"
    "  from ORVEX_FIN.TITULO_RECEBER tr, ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER rt, ORVEX_MAT.NOTA_SAIDA nf,\n"
    "       ORVEX_FIN.CLIENTE cli\n"
    " where rt.sequencial_titulo_receber = tr.sequencial_titulo_receber\n"
    "   and nf.sequencial_nota_saida = rt.sequencial_nota_saida\n"
    "   and cli.codigo_cliente = tr.codigo_cliente\n"
    "   and tr.data_baixa is null\n";

// A representative's sale has no titles: one duplicata per invoice, due on its date.
const char* const kSqlSemTitulo =
    "select nf.sequencial_nota_saida sequencial_titulo_receber, nf.data_emissao,\n"
    "       to_char(nf.nota_saida) numero_titulo, nf.data_emissao data_vencimento, nf.valor_total valor,\n"
    "       nf.nota_saida, cli.razao_social, cli.endereco, cli.cep, cli.cgc, cli.inscricao_estadual,\n"
    "       cli.cidade descricao, cli.uf\n"
    "  from ORVEX_MAT.NOTA_SAIDA nf, ORVEX_FIN.CLIENTE cli\n"
    " where cli.codigo_cliente = nf.codigo_cliente\n";

void Consulta(db::Query& q, const char* nome, const std::string& sql) {
    q.SetName(nome);
    q.SetDatabaseName("Data_Base");
    if (!sql.empty()) q.SetSQLText(sql);
}

void Executa(const std::string& sql, double chave) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SetSQLText(sql);
    q.ParamByName("chave").SetAsFloat(chave);
    q.ExecSQL();
}

}  // namespace

TF_Nota_Faturada::TF_Nota_Faturada(ui::Component* owner) : ui::Form(owner), sql_impressao_duplicata(kSqlDuplicatas) {
    SetName("F_Nota_Faturada");
    SetCaption("Notas Faturadas");
    Consulta(Q_Nota_Fiscal, "Q_Nota_Fiscal", "");
    Consulta(Q_Impressao_Duplicata, "Q_Impressao_Duplicata", "");
    Consulta(Q_VerificaMarchant, "Q_VerificaMarchant",
             "select count(*) quantidade\n"
             "  from ORVEX_VEN.PEDIDO p, ORVEX_FIN.REPRESENTANTE r\n"
             " where r.codigo_representante = p.codigo_representante\n"
             "   and r.tipo_comissao = 3\n"
             "   and p.sequencial_romaneio = :SEQUENCIAL_ROMANEIO");
    Consulta(Q_DuplicataSemTitulo, "Q_DuplicataSemTitulo", kSqlSemTitulo);
    Consulta(Q_Titulo_Observacao, "Q_Titulo_Observacao", "");
    RDPrintDup.SetTitulo("Duplicatas");
    SetupPeloDialogo(RDPrintDup);
}

TF_Nota_Faturada::~TF_Nota_Faturada() = default;

void TF_Nota_Faturada::SelecionaNotas(const std::vector<double>& notas) {
    db::Query limpa;
    limpa.SetDatabaseName("Data_Base");
    limpa.SetSQLText("delete from ORVEX.CLAUSULA_IN where chave in (0, 1, 2)");
    limpa.ExecSQL();
    clausula_in.clear();
    db::Query ramo;
    ramo.SetDatabaseName("Data_Base");
    ramo.SetSQLText(
        "select trim(e.ramo_atividade) ramo from ORVEX_MAT.NOTA_SAIDA n, ORVEX_FIS.EMPRESA e\n"
        " where e.codigo_empresa = n.codigo_empresa and n.sequencial_nota_saida = :chave");
    std::string chaves;
    for (double nota : notas) {
        const std::string chave = text::ShortestNumber(nota);
        chaves += (chaves.empty() ? "" : ",") + chave;
        Executa("insert into ORVEX.CLAUSULA_IN (chave, numero) values (1, :chave)", nota);
        ramo.Close();
        ramo.ParamByName("chave").SetAsFloat(nota);
        ramo.Open();
        const std::string r = ramo.IsEmpty() ? "" : ramo.FieldByName("ramo").AsString();
        if (r == "FRIG" || r == "SOAP")
            Executa("insert into ORVEX.CLAUSULA_IN (chave, numero) values (0, :chave)", nota);
        else
            clausula_in += (clausula_in.empty() ? "" : ",") + chave;
        Executa("insert into ORVEX.CLAUSULA_IN (chave, numero)\n"
                "select 2, tr.sequencial_titulo_receber\n"
                "  from ORVEX_FIN.TITULO_RECEBER tr, ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER rt\n"
                " where rt.sequencial_titulo_receber = tr.sequencial_titulo_receber\n"
                "   and tr.data_baixa is null and rt.sequencial_nota_saida = :chave",
                nota);
    }
    VerificouCondEspeciais = false;
    Q_Nota_Fiscal.Close();
    Q_Nota_Fiscal.SetSQLText(
        "select n.sequencial_nota_saida, n.nota_saida, n.codigo_empresa, n.codigo_banco, n.sequencial_romaneio\n"
        "  from ORVEX_MAT.NOTA_SAIDA n\n"
        " where n.sequencial_nota_saida in (" + (chaves.empty() ? std::string("null") : chaves) + ")\n"
        " order by n.sequencial_nota_saida");
    Q_Nota_Fiscal.Open();
    Q_Nota_Fiscal.Last();
}
