#include "finance/payables/RecibosPagar.h"

#include <cmath>

#include "finance/payables/TituloPagarDataPagamento.h"
#include "framework/ORVEX.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/print/Picture.h"
#include "platform/ui/Controls.h"

namespace pagar {

namespace {

namespace text = core::text;

// A date written "18 de Dezembro de 2026" by the server.
std::string DataPorExtenso(const std::string& data) {
    return "TO_CHAR(" + data + ", 'DD') || ' de ' || DECODE(TO_CHAR(" + data +
           ", 'MM'), '01', 'Janeiro', '02', 'Fevereiro', '03', 'Março', '04', 'Abril', '05', 'Maio', '06', 'Junho', "
           "'07', 'Julho', '08', 'Agosto', '09', 'Setembro', '10', 'Outubro', '11', 'Novembro', 'Dezembro') || ' de ' || "
           "TO_CHAR(" + data + ", 'YYYY')";
}

// The payee of a title: its supplier, or the client it was raised for.
const char* const kTipoFavorecido = "DECODE(T.CODIGO_FORNECEDOR, NULL, 'C', 'F')";
const char* const kFavorecido = "NVL(T.CODIGO_FORNECEDOR, T.CODIGO_CLIENTE)";

// Suppliers and clients in the columns the receipts print.
const std::string kFavorecidos =
    "(SELECT 'F' TIPO_FAVORECIDO, CODIGO_FORNECEDOR CODIGO, RAZAO_SOCIAL NOME, TIPO_PESSOA, CGC CNPJ_CPF, "
    "ENDERECO || DECODE(NUMERO, NULL, '', ', ' || NUMERO) ENDERECO, UF, CIDADE, FONE, CODIGO_BANCO BANCO, "
    "CODIGO_AGENCIA || DECODE(DIGITO_AGENCIA, NULL, '', '-' || DIGITO_AGENCIA) AGENCIA, "
    "CONTA_CORRENTE || DECODE(DIGITO_CONTA, NULL, '', '-' || DIGITO_CONTA) CONTA FROM ORVEX_MAT.FORNECEDOR "
    "UNION ALL SELECT 'C', CODIGO_CLIENTE, NVL(RAZAO_SOCIAL, NOME), TIPO_PESSOA, NVL(CGC, CGC_CPF), "
    "ENDERECO || DECODE(NUMERO, NULL, '', ', ' || NUMERO), UF, CIDADE, CAST(NULL AS VARCHAR2(20)), "
    "CAST(NULL AS NUMBER), CAST(NULL AS VARCHAR2(13)), CAST(NULL AS VARCHAR2(23)) FROM ORVEX_FIN.CLIENTE) F";

const std::string kCgc =
    "DECODE(F.TIPO_PESSOA, 'F', ORVEX.FORMATA_CPF(F.CNPJ_CPF), ORVEX.FORMATA_CNPJ(F.CNPJ_CPF)) CGC";

// Titles of the selection paid on the date (any title without a date or outside layouts C and D).
const std::string kPagosNaData =
    " AND (:por_data = 0 OR :data IS NULL"
    " OR EXISTS (SELECT 1 FROM ORVEX_FIN.PAGAMENTO_TITULO X WHERE X.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
    " AND TRUNC(X.DATA) = TRUNC(:data))"
    " OR EXISTS (SELECT 1 FROM ORVEX_FIN.PAGAMENTO_FATURA Y WHERE Y.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
    " AND TRUNC(Y.DATA) = TRUNC(:data)))";

std::string SqlRecibo() {
    const std::string args = "(R.TIPO_FAVORECIDO, R.CODIGO, R.CODIGO_EMPRESA, R.BAIXA_LIQUIDADA, :data_filtro)";
    return "SELECT " + DataPorExtenso("NVL(:data, TRUNC(SYSDATE))") +
           " ATUAL_EMISSAO, R.CODIGO_EMPRESA, R.VALOR_LIQUIDO, F.TIPO_PESSOA, R.TIPO_FAVORECIDO, R.CODIGO, F.NOME, "
           "F.ENDERECO, F.UF, F.CIDADE, F.CNPJ_CPF, F.FONE, F.BANCO, F.AGENCIA, F.CONTA, E.RAZAO_SOCIAL EMPRESA, "
           "E.CIDADE CIDADE_EMPRESA, " + kCgc + ", R.ACRESCIMOS, R.DESCONTOS, "
           "ORVEX_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO" + args + " NUMERO_TITULO, "
           "ORVEX_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_EMISSAO" + args + " EMISSAO, "
           "ORVEX_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_VENCIMENTO" + args + " VENCIMENTO, "
           "ORVEX_FIN.PKG_TITULO_PAGAR.CONCATENA_OBS_TITULO_RECIBO" + args +
           " OBSERVACAO, DECODE(:lista_valor_liquidado, 'S', R.VALOR_LIQUIDO, R.VALOR_TOTAL) VALOR_TOTAL, "
           "(SELECT SUM(X.VALOR) FROM ORVEX_FIN.TITULO_PAGAR X, ORVEX.CLAUSULA_IN Y WHERE Y.CHAVE = 0 "
           "AND X.SEQUENCIAL_TITULO_PAGAR = Y.NUMERO AND NVL(X.CODIGO_FORNECEDOR, X.CODIGO_CLIENTE) = R.CODIGO "
           "AND DECODE(X.CODIGO_FORNECEDOR, NULL, 'C', 'F') = R.TIPO_FAVORECIDO) VALOR_TITULO, R.BAIXA_LIQUIDADA "
           "FROM (SELECT " + std::string(kTipoFavorecido) + " TIPO_FAVORECIDO, " + kFavorecido +
           " CODIGO, T.CODIGO_EMPRESA, DECODE(T.DATA_BAIXA, NULL, 0, 1) BAIXA_LIQUIDADA, "
           "SUM(ORVEX_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR)) VALOR_LIQUIDO, "
           "SUM(ORVEX_FIN.PKG_TITULO_PAGAR.ACRESCIMOS_RECIBO(T.SEQUENCIAL_TITULO_PAGAR)) ACRESCIMOS, "
           "SUM(ORVEX_FIN.PKG_TITULO_PAGAR.DESCONTOS_RECIBO(T.SEQUENCIAL_TITULO_PAGAR)) DESCONTOS, "
           "SUM(T.VALOR) VALOR_TOTAL "
           "FROM ORVEX_FIN.TITULO_PAGAR T, ORVEX.CLAUSULA_IN C "
           "WHERE C.CHAVE = 0 AND T.SEQUENCIAL_TITULO_PAGAR = C.NUMERO "
           "AND T.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM ORVEX.EMPRESAS_PERMITIDAS P)" + kPagosNaData +
           " GROUP BY " + kTipoFavorecido + ", " + kFavorecido + ", T.CODIGO_EMPRESA, DECODE(T.DATA_BAIXA, NULL, 0, 1)) R, " +
           kFavorecidos + ", ORVEX_FIS.EMPRESA E "
           "WHERE F.TIPO_FAVORECIDO = R.TIPO_FAVORECIDO AND F.CODIGO = R.CODIGO AND E.CODIGO_EMPRESA = R.CODIGO_EMPRESA "
           "ORDER BY F.NOME, R.CODIGO, R.CODIGO_EMPRESA, R.BAIXA_LIQUIDADA DESC";
}

std::string SqlReciboLayoutA() {
    return "SELECT V.SEQUENCIAL_TITULO_PAGAR, V.VALOR, V.NUMERO_TITULO, "
           "ORVEX_FIN.PKG_TITULO_PAGAR.JUROS_RECIBO(V.SEQUENCIAL_TITULO_PAGAR) JUROS, "
           "ORVEX_FIN.PKG_TITULO_PAGAR.MULTA_RECIBO(V.SEQUENCIAL_TITULO_PAGAR) MULTA, "
           "ORVEX_FIN.PKG_TITULO_PAGAR.DESCONTO_RECIBO(V.SEQUENCIAL_TITULO_PAGAR) DESCONTO, NVL(T.ABATIMENTO, 0) ABATIMENTO, "
           "ORVEX_FIN.PKG_TITULO_PAGAR.DESCONTO_DIARIO_RECIBO(V.SEQUENCIAL_TITULO_PAGAR) DESCONTO_DIARIO, "
           "ORVEX_FIN.VALOR_LIQUIDO_PAGAR(V.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDO, F.NOME, F.ENDERECO, F.UF, F.CIDADE, "
           "F.FONE, F.BANCO, F.AGENCIA, F.CONTA, E.RAZAO_SOCIAL EMPRESA, E.CIDADE CIDADE_EMPRESA, "
           "UPPER(E.CIDADE) || ', ' || " + DataPorExtenso("V.DATA_VENCIMENTO") + " DATA_VENCIMENTO_DESC, "
           "'Recebemos de ' || UPPER(E.RAZAO_SOCIAL) RECEBEMOS_DE, " + kCgc + ", "
           "ORVEX_FIN.PKG_TITULO_PAGAR.ACRESCIMOS_RECIBO(V.SEQUENCIAL_TITULO_PAGAR) ACRESCIMOS, "
           "ORVEX_FIN.PKG_TITULO_PAGAR.DESCONTOS_RECIBO(V.SEQUENCIAL_TITULO_PAGAR) DESCONTOS "
           "FROM ORVEX_FIN.V_TITULO_PAGAR V, ORVEX_FIN.TITULO_PAGAR T, ORVEX.CLAUSULA_IN C, ORVEX_FIS.EMPRESA E, " +
           kFavorecidos +
           " WHERE C.CHAVE = 0 AND V.SEQUENCIAL_TITULO_PAGAR = C.NUMERO "
           "AND T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR AND E.CODIGO_EMPRESA = V.CODIGO_EMPRESA "
           "AND F.TIPO_FAVORECIDO = " + kTipoFavorecido + " AND F.CODIGO = " + kFavorecido +
           " ORDER BY V.DATA_VENCIMENTO, V.NUMERO_TITULO";
}

// Every payment line of the payee's selected titles (of the date, when there is one): title
// and invoice payments by paying settlement types, reversals and the occurrences that
// change the title's value.
std::string SqlLinhasPagamento() {
    const std::string doFavorecido =
        "FROM ORVEX_FIN.TITULO_PAGAR T, ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 0 AND T.SEQUENCIAL_TITULO_PAGAR = C.NUMERO "
        "AND " + std::string(kFavorecido) + " = :CODIGO_FORNECEDOR AND " + kTipoFavorecido + " = :TIPO_FAVORECIDO";
    const std::string titulos = "(SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_BAIXA, T.CODIGO_INDICE " +
                                doFavorecido + ")";
    const std::string pagante = "B.PAGAR = 1 AND B.TIPO IN ('B', 'C', 'D')";
    return "SELECT P.SEQUENCIAL_TITULO_PAGAR, P.NUMERO_TITULO, P.DATA_BAIXA, P.CODIGO_INDICE, P.DATA, P.CODIGO_TIPO_BAIXA, "
           "B.DESCRICAO TIPO, 'CHE' ESPECIE, M.DOCUMENTO, K.CODIGO_BANCO, K.NOME NOME_BANCO, P.VALOR_LIQUIDO, P.OBSERVACAO, "
           "P.SEQUENCIAL_PAGAMENTO_TITULO ORDEM FROM (SELECT X.*, W.SEQUENCIAL_PAGAMENTO_TITULO, W.DATA, "
           "W.CODIGO_TIPO_BAIXA, W.SEQUENCIAL_MOVIMENTO_BANCARIO, W.VALOR_LIQUIDO, W.OBSERVACAO FROM " + titulos +
           " X, ORVEX_FIN.PAGAMENTO_TITULO W WHERE W.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR) P, "
           "ORVEX_FIN.TIPO_BAIXA B, ORVEX_FIN.MOVIMENTO_BANCARIO M, ORVEX_FIN.CONTA_CORRENTE Q, ORVEX_FIN.BANCO K "
           "WHERE B.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA AND " + pagante +
           " AND M.SEQUENCIAL_MOVIMENTO_BANCARIO (+) = P.SEQUENCIAL_MOVIMENTO_BANCARIO "
           "AND Q.SEQUENCIAL_CONTA_CORRENTE (+) = M.SEQUENCIAL_CONTA_CORRENTE AND K.CODIGO_BANCO (+) = Q.CODIGO_BANCO "
           "UNION ALL SELECT X.SEQUENCIAL_TITULO_PAGAR, X.NUMERO_TITULO, X.DATA_BAIXA, X.CODIGO_INDICE, W.DATA, "
           "W.CODIGO_TIPO_BAIXA, B.DESCRICAO, S.CODIGO_ESPECIE, W.NUMERO_TITULO, CAST(NULL AS NUMBER), "
           "CAST(NULL AS VARCHAR2(60)), W.VALOR_LIQUIDO, W.OBSERVACAO, W.ID_PAGAMENTO_FATURA FROM " + titulos +
           " X, ORVEX_FIN.PAGAMENTO_FATURA W, ORVEX_FIN.TIPO_BAIXA B, ORVEX_FIN.ESPECIE_TITULO S "
           "WHERE W.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR AND B.CODIGO_TIPO_BAIXA = W.CODIGO_TIPO_BAIXA AND " +
           pagante + " AND S.SEQUENCIAL_ESPECIE_TITULO (+) = W.SEQUENCIAL_ESPECIE_TITULO "
           "UNION ALL SELECT X.SEQUENCIAL_TITULO_PAGAR, X.NUMERO_TITULO, X.DATA_BAIXA, X.CODIGO_INDICE, G.DATA, "
           "W.CODIGO_TIPO_BAIXA, 'Estorno', 'EST', CAST(NULL AS VARCHAR2(10)), CAST(NULL AS NUMBER), "
           "CAST(NULL AS VARCHAR2(60)), -W.VALOR_LIQUIDO, CAST(NULL AS VARCHAR2(250)), W.ID_ESTORNO_PAGAMENTO_TITULO FROM " +
           titulos + " X, ORVEX_FIN.ESTORNO_PAGAMENTO_TITULO W, ORVEX_FIN.ESTORNO_PAGAMENTO G "
           "WHERE W.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR AND G.ID_ESTORNO_PAGAMENTO = W.ID_ESTORNO_PAGAMENTO "
           "UNION ALL SELECT X.SEQUENCIAL_TITULO_PAGAR, X.NUMERO_TITULO, X.DATA_BAIXA, X.CODIGO_INDICE, H.DATA, "
           "CAST(NULL AS NUMBER), O.DESCRICAO, 'OCOR.', CAST(NULL AS VARCHAR2(10)), CAST(NULL AS NUMBER), "
           "CAST(NULL AS VARCHAR2(60)), TO_NUMBER(H.COMPLEMENTO), H.OBSERVACAO, H.ID_HISTORICO_OCORRENCIA FROM " + titulos +
           " X, ORVEX_FIN.HISTORICO_OCORRENCIA H, ORVEX_FIN.OCORRENCIA_PAGAR O "
           "WHERE H.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR AND O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR "
           "AND O.COMPLEMENTO = 1 AND O.TIPO_COMPLEMENTO = 'N' AND O.ATUALIZA_TITULO = 1 AND O.CAMPO_MODIFICACAO = 'A'";
}

// Only the payments by settlement (the history leaves reversals and occurrences out).
std::string SqlLinhasDaData(bool soBaixas) {
    return "(SELECT L.* FROM (" + SqlLinhasPagamento() + ") L WHERE (:Data IS NULL OR TRUNC(L.DATA) = TRUNC(:Data))" +
           (soBaixas ? " AND L.ESPECIE NOT IN ('EST', 'OCOR.')" : "") + ")";
}

std::string SqlHistoricoPagamento() {
    const std::string qtd =
        "(SELECT COUNT(*) FROM ORVEX_FIN.PAGAMENTO_TITULO W, ORVEX_FIN.TIPO_BAIXA B WHERE W.SEQUENCIAL_TITULO_PAGAR = "
        "H.SEQUENCIAL_TITULO_PAGAR AND B.CODIGO_TIPO_BAIXA = W.CODIGO_TIPO_BAIXA AND B.PAGAR = 1 AND B.TIPO IN ('B', 'C', 'D'))"
        " + (SELECT COUNT(*) FROM ORVEX_FIN.PAGAMENTO_FATURA W, ORVEX_FIN.TIPO_BAIXA B WHERE W.SEQUENCIAL_TITULO_PAGAR = "
        "H.SEQUENCIAL_TITULO_PAGAR AND B.CODIGO_TIPO_BAIXA = W.CODIGO_TIPO_BAIXA AND B.PAGAR = 1 AND B.TIPO IN ('B', 'C', 'D'))";
    return "SELECT Z.DATA_PAGAMENTO, Z.DATA_BAIXA, Z.TOTAL_VALOR_LIQUIDO, Z.QTD_BAIXAS, "
           "DECODE(Z.CODIGO_TIPO_BAIXA, 29, Z.TIPO || ' do Banco ' || Z.CODIGO_BANCO || ' - ' || Z.NOME_BANCO, "
           "Z.TIPO || ' Nº ' || Z.DOCUMENTO || ' do Banco ' || Z.CODIGO_BANCO || ' - ' || Z.NOME_BANCO) || "
           "DECODE(SIGN(Z.QTD_BAIXAS - 1), 1, ' no valor de ' || Z.CIFRA || TO_CHAR(Z.VALOR_LIQUIDO, 'FM99G999G990D00'), '') "
           "DESCRICAO, Z.SEQUENCIAL_TITULO_PAGAR, 'Título No. ' || Z.NUMERO_TITULO || ': ' NUMERO_TITULO, Z.OBSERVACAO "
           "FROM (SELECT H.DATA DATA_PAGAMENTO, H.DATA_BAIXA, (SELECT SUM(S.VALOR_LIQUIDO) FROM " + SqlLinhasDaData(true) +
           " S) TOTAL_VALOR_LIQUIDO, " + qtd + " QTD_BAIXAS, H.CODIGO_TIPO_BAIXA, H.TIPO, H.DOCUMENTO, H.CODIGO_BANCO, "
           "H.NOME_BANCO, H.VALOR_LIQUIDO, H.SEQUENCIAL_TITULO_PAGAR, H.NUMERO_TITULO, H.OBSERVACAO, H.ORDEM, "
           "(SELECT I.CIFRA FROM ORVEX_FIN.INDICE I WHERE I.CODIGO_INDICE = H.CODIGO_INDICE) CIFRA FROM " +
           SqlLinhasDaData(true) + " H) Z ORDER BY Z.DATA_PAGAMENTO, Z.SEQUENCIAL_TITULO_PAGAR, Z.ORDEM";
}

std::string SqlPagamento() { return "SELECT NVL(SUM(L.VALOR_LIQUIDO), 0) VALOR_PAGO FROM " + SqlLinhasDaData(false) + " L"; }

std::string SqlFormaPagamento() {
    return "SELECT 'Tipo: ' || RPAD(L.TIPO, 30) TIPO, 'Documento: ' || RPAD('(' || L.ESPECIE || ') ' || L.DOCUMENTO, 35) "
           "DOCUMENTO, 'Data: ' || TO_CHAR(L.DATA, 'dd/mm/rrrr') DATA, 'Valor : ' || TO_CHAR(L.VALOR_LIQUIDO, "
           "'FM99G999G990D00') VALOR FROM " + SqlLinhasDaData(false) + " L ORDER BY L.DATA, L.ORDEM";
}

std::string SqlEmpresa() {
    return "SELECT RAZAO_SOCIAL, UF, 'Filial: ' || ENDERECO || DECODE(NUMERO, NULL, '', ', ' || NUMERO) FILIAL, "
           "CIDADE || ' - ' || CEP ENDERECO, CIDADE, CIDADE || ' - ' || UF CIDADE_UF, FONE FAX, CGC, "
           "DECODE(TIPO_PESSOA, 'F', ORVEX.FORMATA_CPF(CGC), ORVEX.FORMATA_CNPJ(CGC)) CNPJ_FORMATADO, "
           "ORVEX.FORMATA_RG_INSCRICAO(INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL "
           "FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

std::string Moeda(double v) { return text::FormatFloat("#,##0.00", v); }

// Builders of the receipts' elements: positions in millimetres within the band.
struct Desenho {
    print::ReportBand& banda;
    std::string sufixo;  // tells the copies apart
    double y0 = 0;

    print::ReportLabel& Rotulo(const std::string& nome, const std::string& texto, double x, double y, double w = 60,
                               double h = 4.5) {
        auto& r = banda.Add<print::ReportLabel>(nome + sufixo);
        r.SetCaption(texto);
        r.SetBounds(x, y0 + y, w, h);
        return r;
    }
    print::ReportDBText& Campo(db::DataSet* ds, const std::string& campo, double x, double y, double w,
                               const std::string& nome = "") {
        auto& r = banda.Add<print::ReportDBText>((nome.empty() ? campo : nome) + sufixo);
        r.SetDataSet(ds);
        r.SetDataField(campo);
        r.SetBounds(x, y0 + y, w, 4.5);
        return r;
    }
    print::ReportLabel& Memo(const std::string& nome, double x, double y, double w, double h) {
        auto& r = Rotulo(nome, "", x, y, w, h);
        r.SetWordWrap(true);
        return r;
    }
    void Linha(const std::string& nome, double x, double y, double w) {
        auto& s = banda.Add<print::ReportShape>(nome + sufixo);
        s.SetShape(print::ShapeKind::HorLine);
        s.SetBounds(x, y0 + y, w, 0.3);
    }
    void Logo(double x, double y) {
        auto& i = banda.Add<print::ReportImage>("Logo" + sufixo);
        i.SetBounds(x, y0 + y, 30, 15);
        i.SetProportional(true);
    }
};

template <class T>
T& Elemento(print::ReportBand& b, const std::string& nome) {
    return static_cast<T&>(*b.FindElement(nome));
}

print::ReportLabel& Negrito(print::ReportLabel& l, double tamanho = 10) {
    l.Font().bold = true;
    l.Font().size = tamanho;
    return l;
}


// The company's header of layouts B to E: logo, name, branch address, and the registrations
// and phone on one line.
void Cabecalho(Desenho& d, db::DataSet* empresa) {
    d.Logo(2, 2);
    Negrito(d.Campo(empresa, "RAZAO_SOCIAL", 35, 2, 120, "Empresa"), 11);
    d.Campo(empresa, "FILIAL", 35, 7, 120);
    d.Campo(empresa, "ENDERECO", 35, 11.5, 120);
    d.Rotulo("LabelInscr", "Inscr. Est.:", 35, 16, 20);
    d.Campo(empresa, "INSCRICAO_ESTADUAL", 55, 16, 35);
    d.Rotulo("LabelCnpj", "CNPJ:", 92, 16, 12);
    d.Campo(empresa, "CGC", 104, 16, 40, "CnpjEmpresa");
    d.Rotulo("LabelFone", "Fone/Fax:", 146, 16, 18);
    d.Campo(empresa, "FAX", 164, 16, 30);
    d.Linha("Linha", 0, 22, 194);
}

// The amount received, the declaration and the amount in words.
void Importancia(Desenho& d, db::DataSet* recibo) {
    Negrito(d.Rotulo("LabelValorRecebido", "Valor Recebido", 120, 25, 35));
    d.Rotulo("LabelRS", "R$", 155, 25, 8);
    Negrito(d.Rotulo("ValorRecebido", "", 163, 25, 31)).SetAlignment(print::Alignment::Right);
    d.Rotulo("LabelDeclaro", "DECLARO, para os devidos fins de direito, ter recebido da firma", 2, 33, 110);
    Negrito(d.Campo(recibo, "EMPRESA", 112, 33, 82));
    d.Rotulo("LabelImportancia", "a importância líquida de R$", 2, 38, 48);
    d.Rotulo("ValorLiquido", "", 50, 38, 28);
    d.Memo("Extenso", 78, 38, 116, 9);
}

// The place and date, the signature line and the payee from y down.
void Assinatura(Desenho& d, db::DataSet* recibo, double y) {
    d.Rotulo("DataCidade", "", 100, y, 94).SetAlignment(print::Alignment::Right);
    d.Linha("LinhaAssinatura", 100, y + 12, 94);
    d.Rotulo("LabelAssinatura", "Assinatura", 100, y + 13, 94).SetAlignment(print::Alignment::Center);
    d.Rotulo("LabelNome", "Nome:", 2, y + 19, 18);
    d.Campo(recibo, "NOME", 20, y + 19, 174);
}
}  // namespace

std::string FraseReferenciaRecibo(int qtdBaixas, const core::Variant& dataBaixa, const core::Variant& dataPagamento) {
    if (qtdBaixas <= 0) return "";
    const bool mesmoDia = !dataBaixa.IsNull() && !dataPagamento.IsNull() &&
                          std::floor(dataBaixa.AsDateTime().Value()) == std::floor(dataPagamento.AsDateTime().Value());
    if (!mesmoDia) return "referente ao pagamento parcial do(s):";
    return qtdBaixas == 1 ? "referente ao pagamento total do(s):" : "referente ao pagamento final do(s):";
}

bool ReciboPorData(const std::string& layout) { return layout == "LAYOUT_C" || layout == "LAYOUT_D"; }

RecibosPagar::RecibosPagar(TF_Titulo_Pagar_DataPagamento& dialogo)
    : ppReport1("ppReport1"), ppReport2("ppReport2"), ppReport3("ppReport3"), ppReport4("ppReport4"),
      ppReport5("ppReport5"), ppRLayout_F("ppRLayout_F"), dialogo_(dialogo) {
    for (db::Query* q : {&Q_Empresa_Report, &Q_Firma, &Q_Recibo, &Q_Recibo_layoutA, &Q_HistoricoPagamento, &Q_Pagamento,
                         &Q_FormaPagamento})
        q->SetDatabaseName("Data_Base");
    Q_Empresa_Report.SetSQLText(SqlEmpresa());
    Q_Firma.SetSQLText(SqlEmpresa());
    Q_Recibo.SetSQLText(SqlRecibo());
    Q_Recibo_layoutA.SetSQLText(SqlReciboLayoutA());
    Q_HistoricoPagamento.SetSQLText(SqlHistoricoPagamento());
    Q_Pagamento.SetSQLText(SqlPagamento());
    Q_FormaPagamento.SetSQLText(SqlFormaPagamento());
    Extenso1.Moeda = "real";
    Extenso1.MoedaPlural = "reais";
    Extenso1.Centavo = "centavo";
    Extenso1.CentavoPlural = "centavos";

    // A date outside 1970 to ten years ahead counts as no date.
    Q_Recibo.BeforeOpen = [this](db::DataSet&) {
        const core::Variant data = DataFiltro();
        Q_Recibo.ParamByName("data").SetValue(data);
        Q_Recibo.ParamByName("data_filtro").SetValue(ReciboPorData(layout_) ? data : core::Variant());
        Q_Recibo.ParamByName("por_data").SetAsInteger(ReciboPorData(layout_) ? 1 : 0);
        Q_Recibo.ParamByName("lista_valor_liquidado").SetAsString(dialogo_.v_lista_valor_liquidado);
    };
    for (auto* r : {&ppReport1, &ppReport2, &ppReport3, &ppReport4, &ppReport5, &ppRLayout_F}) {
        r->SetDataSet(r == &ppReport4 ? &Q_Recibo_layoutA : &Q_Recibo);
        r->SetPrintIfEmpty(false);
        r->Page().leftMargin = r->Page().rightMargin = r->Page().topMargin = r->Page().bottomMargin = 8;
        if (r != &ppReport4) r->BeforePrint = [this, r](print::Report&, bool&) { CarregaLogotipos(*r); };
    }
    MontaLayoutB(ppReport1, false, false);
    MontaLayoutB(ppReport2, true, false);
    MontaLayoutD();
    MontaLayoutA();
    MontaLayoutB(ppReport5, false, true);
    MontaLayoutF();
}

RecibosPagar::~RecibosPagar() = default;

core::Variant RecibosPagar::DataFiltro() const {
    if (dialogo_.data_pagamento->IsEmpty()) return core::Variant();
    const core::DateTime d = dialogo_.data_pagamento->Date();
    if (!DataReciboValida(d, DataServidor())) return core::Variant();
    return core::Variant(core::DateTime(std::floor(d.Value())));
}

print::Report& RecibosPagar::Relatorio(const std::string& layout) {
    if (layout == "LAYOUT_B") return ppReport1;
    if (layout == "LAYOUT_C") return ppReport2;
    if (layout == "LAYOUT_D") return ppReport3;
    if (layout == "LAYOUT_E") return ppReport5;
    if (layout == "LAYOUT_F") return ppRLayout_F;
    return ppReport4;
}

void RecibosPagar::AbreConsultas(const std::string& layout, const core::Variant& empresa) {
    layout_ = layout;
    for (db::Query* q : {&Q_Empresa_Report, &Q_Firma}) {
        q->Close();
        q->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
        q->Open();
    }
    // Each layout reads only its own receipt query.
    Q_Recibo.Close();
    Q_Recibo_layoutA.Close();
    (&Relatorio(layout) == &ppReport4 ? Q_Recibo_layoutA : Q_Recibo).Open();
    AbrePagamentos();
}

void RecibosPagar::AbrePagamentos() {
    const bool semRecibo = !Q_Recibo.Active() || (Q_Recibo.Bof() && Q_Recibo.Eof());
    const core::Variant data = ReciboPorData(layout_) ? DataFiltro() : core::Variant();
    for (db::Query* q : {&Q_Pagamento, &Q_FormaPagamento, &Q_HistoricoPagamento}) {
        q->Close();
        // The history serves layouts C and D, the payment lines layout F.
        if ((q == &Q_HistoricoPagamento && !ReciboPorData(layout_)) || (q == &Q_FormaPagamento && layout_ != "LAYOUT_F"))
            continue;
        q->ParamByName("CODIGO_FORNECEDOR").SetValue(semRecibo ? core::Variant() : Q_Recibo.FieldByName("CODIGO").Value());
        q->ParamByName("TIPO_FAVORECIDO")
            .SetValue(semRecibo ? core::Variant() : Q_Recibo.FieldByName("TIPO_FAVORECIDO").Value());
        q->ParamByName("Data").SetValue(q == &Q_HistoricoPagamento ? DataFiltro() : data);
        q->Open();
    }
}

double RecibosPagar::ValorPagoPrimeiro() {
    if (!Q_Recibo.Active() || (Q_Recibo.Bof() && Q_Recibo.Eof())) return 0;
    Q_Recibo.First();
    AbrePagamentos();
    return Q_Pagamento.FieldByName("VALOR_PAGO").AsFloat();
}

core::Variant RecibosPagar::UltimoPagamento(const core::Variant& titulo) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SetSQLText(
        "SELECT MAX(D) ULTIMA FROM (SELECT P.DATA D FROM ORVEX_FIN.PAGAMENTO_TITULO P, ORVEX_FIN.TIPO_BAIXA B "
        "WHERE P.SEQUENCIAL_TITULO_PAGAR = :T AND B.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA AND B.PAGAR = 1 "
        "AND B.TIPO IN ('B', 'C', 'D') UNION ALL SELECT P.DATA FROM ORVEX_FIN.PAGAMENTO_FATURA P, ORVEX_FIN.TIPO_BAIXA B "
        "WHERE P.SEQUENCIAL_TITULO_PAGAR = :T AND B.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA AND B.PAGAR = 1 "
        "AND B.TIPO IN ('B', 'C', 'D'))");
    q.ParamByName("T").SetValue(titulo);
    q.Open();
    return q.FieldByName("ULTIMA").Value();
}

// The logo is read once per dialog; a logo that cannot be read leaves the image empty.
void RecibosPagar::CarregaLogotipos(print::Report& r) {
    print::ReportBand* banda = r.FindBand(print::BandType::Detail);
    if (!banda) return;
    for (const auto& e : banda->Elements()) {
        auto* img = dynamic_cast<print::ReportImage*>(e.get());
        if (!img || !img->Enabled() || img->Name().rfind("Logo", 0) != 0 || !logosCarregados_.insert(img).second) continue;
        try {
            ++leiturasLogo_;
            auto logo = LogotipoEmpresa();
            if (logo) img->SetPicture(logo->Data());
        } catch (const std::exception&) {
        }
    }
}

void RecibosPagar::MontaLayoutB(print::Report& r, bool formas, bool vencimentos) {
    print::ReportBand& b = r.Band(print::BandType::Detail);
    b.SetHeight(280);
    for (int via = 1; via <= 2; ++via) {
        Desenho d{b, std::to_string(via), (via - 1) * 140.0};
        Cabecalho(d, &Q_Empresa_Report);
        Negrito(d.Rotulo("Via", via == 1 ? "1ª Via" : "2ª Via", 170, 2, 24));
        Importancia(d, &Q_Recibo);
        d.Rotulo("Referente", "referente ao pagamento do(s):", 2, 48, 100);
        d.Rotulo("LabelTitulos", "Título(s):", 2, 53, 22);
        d.Campo(&Q_Recibo, "NUMERO_TITULO", 24, 53, 170).SetWordWrap(true);
        d.Rotulo("LabelEmissoes", "Emissão(ões):", 2, 58, 22);
        d.Campo(&Q_Recibo, "EMISSAO", 24, 58, 170).SetWordWrap(true);
        double y = 63;
        if (vencimentos) {
            d.Rotulo("LabelVencimentos", "Vencimento(s):", 2, y, 22);
            d.Campo(&Q_Recibo, "VENCIMENTO", 24, y, 170).SetWordWrap(true);
            y += 5;
        }
        if (formas) {
            d.Rotulo("LabelFormas", "Através das formas de pagamento:", 2, y, 60).SetEnabled(false);
            d.Memo("MemoFormas", 2, y + 4.5, 120, 18).SetEnabled(false);
            d.Rotulo("LabelObservacoes", "Observações:", 124, y, 40).SetEnabled(false);
            d.Memo("MemoTitulos", 124, y + 4.5, 28, 18).SetEnabled(false);
            d.Memo("MemoObs", 152, y + 4.5, 42, 18).SetEnabled(false);
            y += 23;
        }
        d.Rotulo("LabelFecho",
                 "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo "
                 "a receber.",
                 2, y + 2, 192, 9)
            .SetWordWrap(true);
        Assinatura(d, &Q_Recibo, y + 12);
        d.Rotulo("LabelEndereco", "Endereço:", 2, y + 35.5, 18);
        d.Campo(&Q_Recibo, "ENDERECO", 20, y + 35.5, 174);
        d.Rotulo("LabelCidade", "Cidade:", 2, y + 40, 18);
        d.Rotulo("Cidade", "", 20, y + 40, 100);
        d.Rotulo("LabelCgc", "CPF/CNPJ:", 122, y + 40, 20);
        d.Campo(&Q_Recibo, "CGC", 142, y + 40, 52);
    }
    b.BeforePrint = [this, &b, formas](print::ReportBand&, bool&) {
        AbrePagamentos();
        double valor = Q_Pagamento.FieldByName("VALOR_PAGO").AsFloat();
        double porExtenso = Q_Recibo.FieldByName("VALOR_TITULO").AsFloat();
        if (formas) {
            PreencheFormas(b, true, 4);
            valor = porExtenso = dialogo_.v_valor_titulo;
        }
        Extenso1.SetValor(porExtenso);
        for (const char* via : {"1", "2"}) {
            const std::string s = via;
            Elemento<print::ReportLabel>(b, "ValorRecebido" + s).SetCaption(Moeda(valor));
            Elemento<print::ReportLabel>(b, "ValorLiquido" + s).SetCaption(Moeda(valor));
            Elemento<print::ReportLabel>(b, "Extenso" + s).SetCaption("(" + Extenso1.Texto() + ")");
            if (!formas) Elemento<print::ReportLabel>(b, "Referente" + s).SetCaption("referente ao pagamento do(s):");
            Elemento<print::ReportLabel>(b, "DataCidade" + s)
                .SetCaption(Q_Recibo.FieldByName("CIDADE_EMPRESA").AsString() + ", " +
                            Q_Recibo.FieldByName("ATUAL_EMISSAO").AsString());
            Elemento<print::ReportLabel>(b, "Cidade" + s)
                .SetCaption(Q_Recibo.FieldByName("CIDADE").AsString() + " - " + Q_Recibo.FieldByName("UF").AsString());
        }
    };
}

// Layouts C and D: the history of the payee's payments of the date sets the sentence, the
// amount and the payment lines (at most `limite` of them, 0 for all).
void RecibosPagar::PreencheFormas(print::ReportBand& b, bool duasVias, int limite) {
    const std::vector<std::string> vias = duasVias ? std::vector<std::string>{"1", "2"} : std::vector<std::string>{"1"};
    std::string formas, titulos, observacoes;
    std::string frase;
    db::Query& h = Q_HistoricoPagamento;
    if (!(h.Bof() && h.Eof())) {
        h.First();
        frase = FraseReferenciaRecibo(static_cast<int>(h.FieldByName("QTD_BAIXAS").AsFloat()),
                                      h.FieldByName("DATA_BAIXA").Value(), h.FieldByName("DATA_PAGAMENTO").Value());
        dialogo_.v_valor_titulo = h.FieldByName("TOTAL_VALOR_LIQUIDO").AsFloat();
        int linhas = 0, obs = 0;
        std::string ultimoTitulo;
        for (; !h.Eof(); h.Next()) {
            if (limite == 0 || linhas < limite) {
                formas += (formas.empty() ? "" : "\n") + h.FieldByName("DESCRICAO").AsString();
                ++linhas;
            }
            if (!duasVias || h.FieldByName("OBSERVACAO").IsNull() || obs >= 4) continue;
            const std::string titulo = h.FieldByName("NUMERO_TITULO").AsString();
            titulos += (obs ? "\n" : "") + (titulo != ultimoTitulo ? titulo : std::string(" "));
            ultimoTitulo = titulo;
            observacoes += (obs ? "\n" : "") + h.FieldByName("OBSERVACAO").AsString();
            ++obs;
        }
    }
    for (const auto& s : vias) {
        Elemento<print::ReportLabel>(b, "Referente" + s).SetCaption(frase);
        Elemento<print::ReportLabel>(b, "LabelFormas" + s).SetEnabled(true);
        Elemento<print::ReportLabel>(b, "MemoFormas" + s).SetEnabled(true);
        Elemento<print::ReportLabel>(b, "MemoFormas" + s).SetCaption(formas);
        if (!duasVias) continue;
        for (const char* nome : {"LabelObservacoes", "MemoTitulos", "MemoObs"})
            Elemento<print::ReportLabel>(b, nome + s).SetEnabled(true);
        Elemento<print::ReportLabel>(b, "MemoTitulos" + s).SetCaption(titulos);
        Elemento<print::ReportLabel>(b, "MemoObs" + s).SetCaption(observacoes);
    }
}

void RecibosPagar::MontaLayoutD() {
    print::ReportBand& b = ppReport3.Band(print::BandType::Detail);
    b.SetHeight(140);
    Desenho d{b, "1", 0};
    Cabecalho(d, &Q_Empresa_Report);
    Importancia(d, &Q_Recibo);
    d.Rotulo("Referente", "", 2, 48, 100);
    d.Rotulo("LabelTitulos", "Título(s):", 2, 53, 22);
    d.Campo(&Q_Recibo, "NUMERO_TITULO", 24, 53, 170).SetWordWrap(true);
    d.Rotulo("LabelFormas", "Através das formas de pagamento:", 2, 60, 60).SetEnabled(false);
    d.Memo("MemoFormas", 2, 64.5, 192, 36).SetEnabled(false);
    Assinatura(d, &Q_Recibo, 104);
    d.Rotulo("LabelCgc", "CPF/CNPJ:", 2, 127.5, 20);
    d.Campo(&Q_Recibo, "CGC", 22, 127.5, 52);
    b.BeforePrint = [this, &b](print::ReportBand&, bool&) {
        AbrePagamentos();
        PreencheFormas(b, false, 0);
        Extenso1.SetValor(dialogo_.v_valor_titulo);
        Elemento<print::ReportLabel>(b, "ValorRecebido1").SetCaption(Moeda(dialogo_.v_valor_titulo));
        Elemento<print::ReportLabel>(b, "ValorLiquido1").SetCaption(Moeda(dialogo_.v_valor_titulo));
        Elemento<print::ReportLabel>(b, "Extenso1").SetCaption("(" + Extenso1.Texto() + ")");
        Elemento<print::ReportLabel>(b, "DataCidade1")
            .SetCaption(Q_Recibo.FieldByName("CIDADE_EMPRESA").AsString() + ", " +
                        Q_Recibo.FieldByName("ATUAL_EMISSAO").AsString());
    };
}

void RecibosPagar::MontaLayoutF() {
    print::ReportBand& b = ppRLayout_F.Band(print::BandType::Detail);
    b.SetHeight(280);
    for (int via = 1; via <= 2; ++via) {
        Desenho d{b, std::to_string(via), (via - 1) * 140.0};
        d.Logo(2, 2);
        Negrito(d.Campo(&Q_Empresa_Report, "RAZAO_SOCIAL", 35, 2, 120, "Empresa"), 11);
        d.Campo(&Q_Empresa_Report, "FILIAL", 35, 7, 120);
        d.Rotulo("LabelCnpj", "CNPJ:", 35, 11.5, 12);
        d.Campo(&Q_Empresa_Report, "CNPJ_FORMATADO", 47, 11.5, 45);
        d.Rotulo("LabelInscr", "Inscr. Est.:", 94, 11.5, 20);
        d.Campo(&Q_Empresa_Report, "INSCRICAO_ESTADUAL", 114, 11.5, 40);
        Negrito(d.Rotulo("Via", via == 1 ? "1ª Via" : "2ª Via", 170, 2, 24));
        d.Linha("Linha", 0, 18, 194);
        d.Rotulo("LabelDeclaro", "DECLARO, para os devidos fins de direito, ter recebido da empresa", 2, 21, 115);
        Negrito(d.Campo(&Q_Recibo, "EMPRESA", 117, 21, 77));
        d.Rotulo("LabelImportancia", "a importância líquida de R$", 2, 26, 48);
        d.Rotulo("ValorLiquido", "", 50, 26, 28);
        d.Memo("Extenso", 78, 26, 116, 9);
        d.Rotulo("LabelTitulos", "Título(s):", 2, 36, 22);
        d.Campo(&Q_Recibo, "NUMERO_TITULO", 24, 36, 170).SetWordWrap(true);
        d.Rotulo("LabelEmissao", "Data de Emissão:", 2, 41, 30);
        d.Campo(&Q_Recibo, "EMISSAO", 32, 41, 162);
        d.Rotulo("LabelObservacao", "Observação:", 2, 46, 22);
        d.Campo(&Q_Recibo, "OBSERVACAO", 24, 46, 170).SetWordWrap(true);
        d.Rotulo("LabelFormas", "Através das formas de Pagamento:", 2, 52, 80);
        d.Memo("MemoFormas", 2, 56.5, 192, 30);
        d.Rotulo("LabelFecho", "", 2, 88, 192, 9).SetWordWrap(true);
        Assinatura(d, &Q_Recibo, 100);
        d.Rotulo("LabelCgc", "CPF/CNPJ:", 2, 123.5, 20);
        d.Campo(&Q_Recibo, "CGC", 22, 123.5, 52);
    }
    b.BeforePrint = [this, &b](print::ReportBand&, bool&) {
        AbrePagamentos();
        const std::string fecho =
            Q_Recibo.FieldByName("BAIXA_LIQUIDADA").AsString() != "0"
                ? "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a "
                  "receber. "
                : "Por ser verdade, firmo o presente recibo. ";
        std::string formas;
        for (Q_FormaPagamento.First(); !Q_FormaPagamento.Eof(); Q_FormaPagamento.Next()) {
            formas += (formas.empty() ? "" : "\n");
            for (const char* c : {"TIPO", "DOCUMENTO", "DATA", "VALOR"})
                formas += Q_FormaPagamento.FieldByName(c).AsString() + (std::string(c) == "VALOR" ? "" : "  ");
        }
        Extenso1.SetValor(Q_Recibo.FieldByName("VALOR_TITULO").AsFloat());
        for (const char* via : {"1", "2"}) {
            const std::string s = via;
            Elemento<print::ReportLabel>(b, "LabelFecho" + s).SetCaption(fecho);
            Elemento<print::ReportLabel>(b, "MemoFormas" + s).SetCaption(formas);
            Elemento<print::ReportLabel>(b, "ValorLiquido" + s)
                .SetCaption(Moeda(Q_Pagamento.FieldByName("VALOR_PAGO").AsFloat()));
            Elemento<print::ReportLabel>(b, "Extenso" + s).SetCaption("(" + Extenso1.Texto() + ")");
            Elemento<print::ReportLabel>(b, "DataCidade" + s)
                .SetCaption(Q_Empresa_Report.FieldByName("CIDADE_UF").AsString() + ", " +
                            Q_Recibo.FieldByName("ATUAL_EMISSAO").AsString());
        }
    };
}

void RecibosPagar::MontaLayoutA() {
    print::ReportBand& b = ppReport4.Band(print::BandType::Detail);
    b.SetHeight(135);
    Desenho d{b, "", 0};
    Negrito(d.Rotulo("LabelRecibo", "R E C I B O", 8, 8, 60), 16);
    d.Linha("Linha1", 2, 18, 192);
    const std::pair<const char*, const char*> parcelas[] = {{"VALOR .....................", "VALOR"},
                                                            {"ACRÉSCIMOS..........", "ACRESCIMOS"},
                                                            {"DESCONTOS...........", "DESCONTOS"},
                                                            {"LÍQUIDO...................", "VALOR_LIQUIDO"}};
    double y = 22;
    for (const auto& [rotulo, campo] : parcelas) {
        d.Rotulo(std::string("Label") + campo, rotulo, 12, y, 45);
        d.Rotulo(std::string("RS") + campo, "R$", 57, y, 8);
        d.Rotulo(std::string("Valor") + campo, "", 65, y, 28).SetAlignment(print::Alignment::Right);
        y += 6;
    }
    d.Linha("Linha2", 2, 47, 192);
    d.Campo(&Q_Recibo_layoutA, "RECEBEMOS_DE", 6, 51, 188);
    d.Rotulo("LabelImportancia", "A Importância de :", 6, 57, 40);
    d.Memo("Extenso", 46, 57, 148, 12);
    d.Rotulo("LabelReferente", "Referente a:", 6, 71, 26);
    d.Campo(&Q_Recibo_layoutA, "NUMERO_TITULO", 32, 71, 100);
    d.Rotulo("LabelBanco", "BANCO", 6, 77, 18);
    d.Campo(&Q_Recibo_layoutA, "BANCO", 24, 77, 20);
    d.Rotulo("LabelAgencia", "AGENCIA", 46, 77, 20);
    d.Campo(&Q_Recibo_layoutA, "AGENCIA", 66, 77, 25);
    d.Rotulo("LabelConta", "C/ CORRENTE", 93, 77, 25);
    d.Campo(&Q_Recibo_layoutA, "CONTA", 118, 77, 40);
    d.Campo(&Q_Recibo_layoutA, "DATA_VENCIMENTO_DESC", 94, 84, 100);
    d.Linha("LinhaAssinatura", 94, 97, 100);
    d.Campo(&Q_Recibo_layoutA, "NOME", 94, 99, 100);
    d.Campo(&Q_Recibo_layoutA, "ENDERECO", 94, 104, 100);
    d.Campo(&Q_Recibo_layoutA, "CIDADE", 94, 109, 70);
    d.Campo(&Q_Recibo_layoutA, "UF", 166, 109, 10);
    d.Rotulo("LabelCgc", "CNPJ/CPF:", 94, 114, 20);
    d.Campo(&Q_Recibo_layoutA, "CGC", 114, 114, 50);
    d.Rotulo("LabelFone", "FONE:", 94, 119, 14);
    d.Campo(&Q_Recibo_layoutA, "FONE", 108, 119, 50);
    b.BeforePrint = [this, &b](print::ReportBand&, bool&) {
        for (const char* c : {"VALOR", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"})
            Elemento<print::ReportLabel>(b, std::string("Valor") + c)
                .SetCaption(Moeda(Q_Recibo_layoutA.FieldByName(c).AsFloat()));
        Extenso1.SetValor(Q_Recibo_layoutA.FieldByName("VALOR").AsFloat());
        Elemento<print::ReportLabel>(b, "Extenso").SetCaption("(" + Extenso1.Texto() + ")");
    };
}

}  // namespace pagar
