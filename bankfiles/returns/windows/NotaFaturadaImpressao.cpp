#include "bankfiles/returns/windows/NotaFaturadaImpressao.h"

#include "bankfiles/returns/windows/SetupImpressora.h"

namespace {

// One row per open title of the chosen invoices, with what every slip layout reads.
const char* const kSqlTitulos =
    "select :numero_primeiro_boleto numero_primeiro_boleto, :data_base data_base,\n"
    "       titulo_receber.sequencial_titulo_receber, titulo_receber.numero_titulo,\n"
    "       titulo_receber.data_emissao, titulo_receber.data_vencimento, titulo_receber.data_desconto,\n"
    "       titulo_receber.valor, nvl(titulo_receber.valor_desconto, 0) valor_desconto,\n"
    "       nvl(titulo_receber.mora, 0) mora, nvl(titulo_receber.mora_diaria, 0) mora_diaria,\n"
    "       nvl(especie_cobranca.valor_minimo_boleto, 0) valor_minimo_boleto,\n"
    "       nvl(especie_cobranca.taxa_adicional, 0) taxa_adicional, especie_cobranca.observacao observacao_especie,\n"
    "       empresa.cgc cnpj, cliente.razao_social || ' - ' || cliente.cgc nome_cgc_cliente,\n"
    "       cliente.razao_social, cliente.cgc cnpj_cliente, cliente.endereco, cliente.bairro, cliente.cep,\n"
    "       cliente.cidade, cliente.uf, cliente.codigo_cliente, titulo_receber.codigo_representante,\n"
    "       cliente.codigo_cliente || '/' || titulo_receber.codigo_representante codigo_cliente_representante\n"
    "  from ORVEX_FIN.TITULO_RECEBER titulo_receber, ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER relacionamento,\n"
    "       ORVEX_MAT.NOTA_SAIDA nota_saida, ORVEX_FIN.CLIENTE cliente, ORVEX_FIS.EMPRESA empresa,\n"
    "       ORVEX_FIN.ESPECIE_COBRANCA especie_cobranca\n"
    " where relacionamento.sequencial_titulo_receber = titulo_receber.sequencial_titulo_receber\n"
    "   and nota_saida.sequencial_nota_saida = relacionamento.sequencial_nota_saida\n"
    "   and cliente.codigo_cliente = titulo_receber.codigo_cliente\n"
    "   and empresa.codigo_empresa = titulo_receber.codigo_empresa\n"
    "   and especie_cobranca.id_especie_cobranca (+) = titulo_receber.id_especie_cobranca\n"
    "   and titulo_receber.data_baixa is null\n"
    "   and nota_saida.codigo_banco = :banco\n";

}  // namespace

TF_Nota_Faturada_Detalhe_Impressao::TF_Nota_Faturada_Detalhe_Impressao(ui::Component* owner)
    : ui::Form(owner), sql_impressao_boleto(kSqlTitulos) {
    SetName("F_Nota_Faturada_Detalhe_Impressao");
    SetCaption("Impressão de Boletos");
    Q_Impressao_Boleto.SetName("Q_Impressao_Boleto");
    Q_Impressao_Boleto.SetDatabaseName("Data_Base");
    RDprint.SetTitulo("Boletos");
    SetupPeloDialogo(RDprint);
}

TF_Nota_Faturada_Detalhe_Impressao::~TF_Nota_Faturada_Detalhe_Impressao() = default;

void TF_Nota_Faturada_Detalhe_Impressao::PreparaTitulos(const std::string& clausulaIn, double primeiroBoleto,
                                                         double banco, core::DateTime dataBase) {
    Q_Impressao_Boleto.Close();
    std::string sql = sql_impressao_boleto;
    if (clausulaIn.empty())
        sql += "and nota_saida.sequencial_nota_saida in (select numero from ORVEX.CLAUSULA_IN where chave = 0)";
    else
        sql += "and nota_saida.sequencial_nota_saida in (" + clausulaIn + ")";
    sql += " order by titulo_receber.numero_titulo ";
    Q_Impressao_Boleto.SetSQLText(sql);
    Q_Impressao_Boleto.ParamByName("numero_primeiro_boleto").SetAsFloat(primeiroBoleto);
    Q_Impressao_Boleto.ParamByName("banco").SetAsFloat(banco);
    Q_Impressao_Boleto.ParamByName("data_base").SetAsDateTime(dataBase);
}
