#include "host/windows/EnviarPagamentoBanco.h"

#include <string>

#include "platform/core/Text.h"

namespace {

std::string Digitos(const std::string& texto) {
    std::string d;
    for (char c : texto)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

bool Repetido(const std::string& d) { return d.find_first_not_of(d[0]) == std::string::npos; }

// Check digit of the weighted sum, modulo 11: remainders 0 and 1 give 0.
int DigitoPesos(const std::string& d, const int* pesos, size_t n) {
    int soma = 0;
    for (size_t i = 0; i < n; ++i) soma += (d[i] - '0') * pesos[i];
    int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// Where the item statement's expressions for a document without punctuation sit: all but
// its last two characters right-padded with "0" to 13, then its last two characters.
std::string Cpf13(const std::string& coluna) {
    std::string d = "REPLACE(REPLACE(REPLACE(" + coluna + ", '-', ''), '.', ''), '/', '')";
    return "RPAD(SUBSTR(" + d + ", 1, LENGTH(" + d + ") - 2), 13, '0') || SUBSTR(" + d + ", LENGTH(" + d + ") - 1, 2)";
}

// The favoured party: for banks 399, 341 and 1 the modality's value or the supplier's.
std::string Favorecido(const std::string& modalidade, const std::string& fornecedor) {
    return "DECODE(M.CODIGO_BANCO, 399, NVL(" + modalidade + ", " + fornecedor + "), 341, NVL(" + modalidade + ", " +
           fornecedor + "), 1, NVL(" + modalidade + ", " + fornecedor + "), " + modalidade + ")";
}

std::string SqlItens() {
    const std::string dvo = "T.DATA_VENCIMENTO_ORIGINAL";
    // Day of the week as 0 = Saturday, 1 = Sunday, 2 = Monday ...
    auto diaSemana = [](const std::string& data) {
        return "MOD(TRUNC(" + data + ") - TO_DATE('30/12/1899', 'DD/MM/YYYY'), 7)";
    };
    const std::string atraso =
        "NVL(DECODE(" + diaSemana(":DATA_PAGAMENTO") + ", 2, TRUNC(:DATA_PAGAMENTO) - (TRUNC(" + dvo + ") + DECODE(" +
        diaSemana(dvo) + ", 0, 2, 1, 1, 0)), TRUNC(:DATA_PAGAMENTO) - TRUNC(" + dvo + ")), 0)";
    const std::string digConta = "TRIM(M.DIGITO_CONTA_CORRENTE)";
    const std::string cnpjFav = Favorecido("M.CNPJ_FAVORECIDO", "F.CGC");
    std::string titulos =
        "SELECT 'D' TIPO, T.CODIGO_EMPRESA, I.SEQUENCIAL_ITEM_PAGAMENTO, T.SEQUENCIAL_TITULO_PAGAR,\n"
        "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CGC CGC_EMPRESA, E.INSCRICAO_ESTADUAL INSCRICAO_EMPRESA,\n"
        "       T.NUMERO_TITULO, M.NUMERO_TITULO_BANCO, T.DATA_EMISSAO DATA_EMISSAO_SEM_FORMATO,\n"
        "       TO_CHAR(T.DATA_EMISSAO, 'YYYYMMDD') DATA_EMISSAO, T.DATA_VENCIMENTO DATA_VENCIMENTO_SEM_FORMATO,\n"
        "       DECODE(M.CODIGO_BANCO, 399, TO_CHAR(T.DATA_VENCIMENTO, 'DDMMYYYY'), TO_CHAR(T.DATA_VENCIMENTO, 'YYYYMMDD')) DATA_VENCIMENTO,\n"
        "       TO_CHAR(T.DATA_DESCONTO, 'YYYYMMDD') DATA_DESCONTO, T.DATA_DESCONTO DATA_DESCONTO1,\n"
        "       T.DATA_VENCIMENTO_ORIGINAL, T.TIPO_DESCONTO, NVL(T.DESCONTO, 0) DESCONTO,\n"
        "       NVL(T.DESCONTO_DIARIO, 0) DESCONTO_DIARIO, NVL(T.DESPESAS, 0) DESPESAS, NVL(T.ABATIMENTO, 0) ABATIMENTO,\n"
        "       NVL(T.MULTA, 0) MULTA, NVL(T.MORA_DIARIA, 0) MORA_DIARIA, M.TIPO_DOCUMENTO, M.DIGITO_CODIGO_BARRA,\n"
        "       M.DATA_VENCIMENTO_BOLETO, M.DATA_PAGAMENTO_BOLETO, DECODE(M.CODIGO_INDICE, 1, 9, M.CODIGO_INDICE) CODIGO_INDICE,\n"
        "       M.CODIGO_INDICE CODIGO_MOEDA, M.VALOR_DOCUMENTO, " + atraso + " DIAS_ATRASO,\n"
        "       M.CARTEIRA, M.NOSSO_NUMERO, M.FATOR_VENCIMENTO, M.MODALIDADE_PAGAMENTO, MP.DESCRICAO DESCRICAO_MODALIDADE,\n"
        "       M.CAMPO_LIVRE, M.INSTRUCAO, TO_CHAR(M.FINALIDADE_DOC) FINALIDADE_DOC, M.TIPO_CONTA TIPO_CONTA_TITULO_PAGAR,\n"
        "       F.TIPO_PESSOA, F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, F.ENDERECO ENDERECO_FORNECEDOR,\n"
        "       F.BAIRRO BAIRRO_FORNECEDOR, F.CIDADE CIDADE_FORNECEDOR, F.CEP CEP_FORNECEDOR, F.CGC CGC_FORNECEDOR,\n"
        "       F.UF UF_FORNECEDOR, " + Cpf13("F.CGC") + " CPF_FORNECEDOR,\n"
        "       DECODE(M.CODIGO_BANCO, 33, M.TIPO_CONTA, DECODE(M.TIPO_CONTA, 'CC', '1', 'PP', '2', TO_CHAR(TO_NUMBER(M.TIPO_CONTA)))) TIPO_CONTA,\n"
        "       M.CODIGO_BANCO CODIGO_BANCO_FORNECEDOR, M.CODIGO_AGENCIA CODIGO_AGENCIA_FORNECEDOR,\n"
        "       M.DIGITO_AGENCIA DIGITO_AGENCIA_FORNECEDOR, M.CONTA_CORRENTE,\n"
        "       DECODE(LENGTH(" + digConta + "), 2, M.CONTA_CORRENTE || SUBSTR(" + digConta + ", 1, 1), M.CONTA_CORRENTE) CONTA_CORRENTE_HSBC,\n"
        "       M.DIGITO_CONTA_CORRENTE, DECODE(LENGTH(" + digConta + "), 2, SUBSTR(" + digConta + ", 2, 1), " + digConta + ") DIGITO_CONTA_CORRENTE_HSBC,\n"
        "       " + Favorecido("M.RAZAO_SOCIAL_FAVORECIDO", "F.RAZAO_SOCIAL") + " RAZAO_SOCIAL_FAVORECIDO,\n"
        "       " + Favorecido("M.TIPO_PESSOA_FAVORECIDO", "F.TIPO_PESSOA") + " TIPO_PESSOA_FAVORECIDO,\n"
        "       TRIM(" + cnpjFav + ") CNPJ_FAVORECIDO, " + Cpf13(cnpjFav) + " CPF_FAVORECIDO,\n"
        "       TO_CHAR(M.HORA_CONSULTA_SALDO, 'HH24MI') HORA_CONSULTA_SALDO, M.VALOR VALOR_BRUTO, M.CODIGO_COMPENSACAO,\n"
        "       M.CODIGO_PARAMETRO_PAG_INSS, M.TIPO_CONTRIBUINTE, M.ID_CONTRIBUINTE, M.NOME_CONTRIBUINTE,\n"
        "       M.CODIGO_RECEITA_TRIBUTO, M.NUMERO_REFERENCIA_TRIBUTO, M.CODIGO_DIVIDA_ATIVA, M.INSCRICAO_ESTADUAL_TRIBUTO,\n"
        "       M.NUMERO_PARCELA_NOTIFICACAO, M.EXERCICIO, M.RENAVAM, M.NOVO_RENAVAM, M.UNIDADE_FEDERATIVA,\n"
        "       M.CODIGO_MUNICIPIO, M.PLACA, M.VALOR_RECEITA_BRUTA_ACUMULADA, M.PAGAMENTO_FGTS, M.ID_FGTS,\n"
        "       M.NUMERO_LACRE_CONECT_SOCIAL, M.DIGITO_LACRE_CONECT_SOCIAL, BF.NOME NOME_BANCO_FORNECEDOR,\n"
        "       F.CODIGO_FILIAL, F.E_MAIL EMAIL_FORNECEDOR, F.FONE FONE_FORNECEDOR, M.LINHA_DIGITAVEL_BOLETO,\n"
        "       M.CODIGO_BARRA_BOLETO, M.VALOR_HONORARIO, M.TAXA_BOLETO, M.VALOR_NOMINAL_TITULO, M.VALOR_OUTRAS_ENTIDADES,\n"
        "       T.ORIGEM, M.CODIGO_RASTREAMENTO, M.CODIGO_MOTIVO_ALEGACAO, M.RECONHECIMENTO_DIVIDA, M.MOEDA,\n"
        "       M.RAZAO_SOCIAL_PAGADOR, M.TIPO_PESSOA_PAGADOR, M.CNPJ_CPF_PAGADOR, M.RAZAO_SOCIAL_SACADOR,\n"
        "       M.TIPO_PESSOA_SACADOR, M.CNPJ_CPF_SACADOR, M.TIPO_CHAVE, M.CHAVE_PIX, M.PIX_QRCODE, BF.CODIGO_ISPB,\n"
        "       DECODE(M.MODALIDADE_PAGAMENTO, '45', 1, '47', 1, 0) REMESSA_PIX,\n"
        "       LPAD(REPLACE(REPLACE(REPLACE(M.CNPJ_FAVORECIDO, '-', ''), '.', ''), '/', ''), 14, '0') || BF.CODIGO_ISPB || M.TIPO_CONTA INFORMACAO_PIX,\n"
        "       M.COMP_TIPO_SERVICO, :DATA_PAGAMENTO DATA_PAGAMENTO_SEM_FORMATO, M.OBSERVACAO_PAGFOR,\n"
        "       M.INDICATIVO_FORMA_PAGAMENTO\n"
        "  FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO I, ORVEX_FIN.TITULO_PAGAR T, ORVEX_FIN.TITULO_PAGAR_MODALIDADE M,\n"
        "       ORVEX_MAT.FORNECEDOR F, ORVEX_FIS.EMPRESA E, ORVEX_FIN.BANCO BF, ORVEX_FIN.MODALIDADE_PAGAMENTO MP\n"
        " WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO\n"
        "   AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR\n"
        "   AND M.SEQUENCIAL_MODALIDADE = I.SEQUENCIAL_MODALIDADE\n"
        "   AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        "   AND E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
        "   AND BF.CODIGO_BANCO (+) = M.CODIGO_BANCO\n"
        "   AND MP.MODALIDADE_PAGAMENTO (+) = M.MODALIDADE_PAGAMENTO\n";
    // Transfers pay the company's own destination account: the "supplier" is that company.
    const std::string digDestino = "TRIM(CD.DIGITO_CONTA)";
    std::string transferencias =
        "SELECT 'T' TIPO, P.CODIGO_EMPRESA, X.SEQUENCIAL_ITEM_PAGAMENTO, 0 SEQUENCIAL_TITULO_PAGAR,\n"
        "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CGC CGC_EMPRESA, E.INSCRICAO_ESTADUAL INSCRICAO_EMPRESA,\n"
        "       SUBSTR(X.DOCUMENTO || '/' || X.COMPLEMENTO, 1, 35) NUMERO_TITULO, NULL NUMERO_TITULO_BANCO,\n"
        "       P.DATA_PAGAMENTO DATA_EMISSAO_SEM_FORMATO, TO_CHAR(P.DATA_PAGAMENTO, 'YYYYMMDD') DATA_EMISSAO,\n"
        "       P.DATA_PAGAMENTO DATA_VENCIMENTO_SEM_FORMATO, TO_CHAR(P.DATA_PAGAMENTO, 'YYYYMMDD') DATA_VENCIMENTO,\n"
        "       NULL DATA_DESCONTO, NULL DATA_DESCONTO1, P.DATA_PAGAMENTO DATA_VENCIMENTO_ORIGINAL, NULL TIPO_DESCONTO,\n"
        "       0 DESCONTO, 0 DESCONTO_DIARIO, 0 DESPESAS, 0 ABATIMENTO, 0 MULTA, 0 MORA_DIARIA, '01' TIPO_DOCUMENTO,\n"
        "       NULL DIGITO_CODIGO_BARRA, NULL DATA_VENCIMENTO_BOLETO, NULL DATA_PAGAMENTO_BOLETO, 9 CODIGO_INDICE,\n"
        "       9 CODIGO_MOEDA, X.VALOR VALOR_DOCUMENTO, 0 DIAS_ATRASO, NULL CARTEIRA, NULL NOSSO_NUMERO,\n"
        "       NULL FATOR_VENCIMENTO, X.MODALIDADE_PAGAMENTO, MP.DESCRICAO DESCRICAO_MODALIDADE, NULL CAMPO_LIVRE,\n"
        "       NULL INSTRUCAO, TO_CHAR(X.FINALIDADE_DOC) FINALIDADE_DOC, 'CC' TIPO_CONTA_TITULO_PAGAR, 'J' TIPO_PESSOA,\n"
        "       ED.CODIGO_EMPRESA CODIGO_FORNECEDOR, ED.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,\n"
        "       ED.ENDERECO || ' ' || ED.NUMERO ENDERECO_FORNECEDOR, ED.BAIRRO BAIRRO_FORNECEDOR, ED.CIDADE CIDADE_FORNECEDOR,\n"
        "       ED.CEP CEP_FORNECEDOR, ED.CGC CGC_FORNECEDOR, ED.UF UF_FORNECEDOR, " + Cpf13("ED.CGC") + " CPF_FORNECEDOR,\n"
        "       '1' TIPO_CONTA, CD.CODIGO_BANCO CODIGO_BANCO_FORNECEDOR, CD.CODIGO_AGENCIA CODIGO_AGENCIA_FORNECEDOR,\n"
        "       AG.DIGITO_AGENCIA DIGITO_AGENCIA_FORNECEDOR, CD.NUMERO_CONTA CONTA_CORRENTE,\n"
        "       DECODE(LENGTH(" + digDestino + "), 2, CD.NUMERO_CONTA || SUBSTR(" + digDestino + ", 1, 1), CD.NUMERO_CONTA) CONTA_CORRENTE_HSBC,\n"
        "       CD.DIGITO_CONTA DIGITO_CONTA_CORRENTE, DECODE(LENGTH(" + digDestino + "), 2, SUBSTR(" + digDestino + ", 2, 1), " + digDestino + ") DIGITO_CONTA_CORRENTE_HSBC,\n"
        "       ED.RAZAO_SOCIAL RAZAO_SOCIAL_FAVORECIDO, 'J' TIPO_PESSOA_FAVORECIDO, TRIM(ED.CGC) CNPJ_FAVORECIDO,\n"
        "       " + Cpf13("ED.CGC") + " CPF_FAVORECIDO, NULL HORA_CONSULTA_SALDO, X.VALOR VALOR_BRUTO,\n"
        "       NULL CODIGO_COMPENSACAO, NULL CODIGO_PARAMETRO_PAG_INSS, NULL TIPO_CONTRIBUINTE, NULL ID_CONTRIBUINTE,\n"
        "       NULL NOME_CONTRIBUINTE, NULL CODIGO_RECEITA_TRIBUTO, NULL NUMERO_REFERENCIA_TRIBUTO,\n"
        "       NULL CODIGO_DIVIDA_ATIVA, NULL INSCRICAO_ESTADUAL_TRIBUTO, NULL NUMERO_PARCELA_NOTIFICACAO,\n"
        "       NULL EXERCICIO, NULL RENAVAM, NULL NOVO_RENAVAM, NULL UNIDADE_FEDERATIVA, NULL CODIGO_MUNICIPIO,\n"
        "       NULL PLACA, NULL VALOR_RECEITA_BRUTA_ACUMULADA, NULL PAGAMENTO_FGTS, NULL ID_FGTS,\n"
        "       NULL NUMERO_LACRE_CONECT_SOCIAL, NULL DIGITO_LACRE_CONECT_SOCIAL, BD.NOME NOME_BANCO_FORNECEDOR,\n"
        "       NULL CODIGO_FILIAL, NULL EMAIL_FORNECEDOR, ED.FONE FONE_FORNECEDOR, NULL LINHA_DIGITAVEL_BOLETO,\n"
        "       NULL CODIGO_BARRA_BOLETO, NULL VALOR_HONORARIO, NULL TAXA_BOLETO, NULL VALOR_NOMINAL_TITULO,\n"
        "       NULL VALOR_OUTRAS_ENTIDADES, 'X' ORIGEM, NULL CODIGO_RASTREAMENTO, NULL CODIGO_MOTIVO_ALEGACAO,\n"
        "       NULL RECONHECIMENTO_DIVIDA, NULL MOEDA, NULL RAZAO_SOCIAL_PAGADOR, NULL TIPO_PESSOA_PAGADOR,\n"
        "       NULL CNPJ_CPF_PAGADOR, NULL RAZAO_SOCIAL_SACADOR, NULL TIPO_PESSOA_SACADOR, NULL CNPJ_CPF_SACADOR,\n"
        "       NULL TIPO_CHAVE, NULL CHAVE_PIX, NULL PIX_QRCODE, BD.CODIGO_ISPB, 0 REMESSA_PIX,\n"
        "       LPAD(REPLACE(REPLACE(REPLACE(ED.CGC, '-', ''), '.', ''), '/', ''), 14, '0') || BD.CODIGO_ISPB || '1' INFORMACAO_PIX,\n"
        "       NULL COMP_TIPO_SERVICO, :DATA_PAGAMENTO DATA_PAGAMENTO_SEM_FORMATO, NULL OBSERVACAO_PAGFOR,\n"
        "       '1' INDICATIVO_FORMA_PAGAMENTO\n"
        "  FROM ORVEX_FIN.ITEM_PAGAMENTO_TRANSFERENCIA X, ORVEX_FIN.PAGAMENTO_ELETRONICO P, ORVEX_FIS.EMPRESA E,\n"
        "       ORVEX_FIN.CONTA_CORRENTE CD, ORVEX_FIS.EMPRESA ED, ORVEX_FIN.BANCO BD, ORVEX_FIN.AGENCIA AG,\n"
        "       ORVEX_FIN.MODALIDADE_PAGAMENTO MP\n"
        " WHERE X.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO\n"
        "   AND P.SEQUENCIAL_PAGAMENTO = X.SEQUENCIAL_PAGAMENTO\n"
        "   AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
        "   AND CD.SEQUENCIAL_CONTA_CORRENTE = X.SEQUENCIAL_CONTA_DESTINO\n"
        "   AND ED.CODIGO_EMPRESA = CD.CODIGO_EMPRESA\n"
        "   AND BD.CODIGO_BANCO (+) = CD.CODIGO_BANCO\n"
        "   AND AG.CODIGO_BANCO (+) = CD.CODIGO_BANCO\n"
        "   AND AG.CODIGO_AGENCIA (+) = CD.CODIGO_AGENCIA\n"
        "   AND MP.MODALIDADE_PAGAMENTO (+) = X.MODALIDADE_PAGAMENTO\n";
    return "SELECT V.*, DECODE(SIGN(V.DIAS_ATRASO), 1, V.DIAS_ATRASO * V.MORA_DIARIA, 0) VALOR_MORA,\n"
           "       COUNT(1) OVER () QTD_PAGAMENTOS, SUM(V.VALOR_BRUTO) OVER () VALOR_TOTAL\n"
           "  FROM (\n" +
           titulos + "UNION ALL\n" + transferencias + ") V";
}

}  // namespace

void TCheckCGC::SetCGC(const std::string& cgc) {
    cgc_ = cgc;
    std::string d = Digitos(cgc);
    static const int p1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int p2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    valid_ = d.size() == 14 && !Repetido(d) && DigitoPesos(d, p1, 12) == d[12] - '0' && DigitoPesos(d, p2, 13) == d[13] - '0';
}

void TCheckCPF::SetCPF(const std::string& cpf) {
    cpf_ = cpf;
    std::string d = Digitos(cpf);
    static const int p1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int p2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    valid_ = d.size() == 11 && !Repetido(d) && DigitoPesos(d, p1, 9) == d[9] - '0' && DigitoPesos(d, p2, 10) == d[10] - '0';
}

TF_Enviar_Pagamento_Banco::TF_Enviar_Pagamento_Banco(ui::Component* owner) : ui::Form(owner) {
    SetName("F_Enviar_Pagamento_Banco");
    SetCaption("Enviar Pagamento Eletrônico para o Banco");
    for (auto* q : {&Q_Pagamento, &Q_Parametro, &Q_Arquivo, &Q_Remessa, &Q_Lote, &Q_Titulo}) q->SetDatabaseName("Data_Base");
    Q_Pagamento.SetSQLText(
        "SELECT V.*, TO_CHAR(V.DATA_PAGAMENTO, 'YYYYMMDD') DATA_PAGAMENTO_ARQUIVO\n"
        "  FROM ORVEX_FIN.V_PAGAMENTO_ELETRONICO V\n"
        " WHERE V.SITUACAO = :situacao\n"
        "   AND V.TIPO = 'E'\n"
        " ORDER BY V.SEQUENCIAL_PAGAMENTO");
    Q_Parametro.SetSQLText(
        "SELECT P.QUANTIDADE_APROVACAO, P.CODIGO_TIPO_BAIXA, P.SEQUENCIAL_CONTA_CORRENTE, P.CODIGO_ESPECIE_MOVIMENTO,\n"
        "       P.CODIGO_HISTORICO_BANCARIO, P.DIRETORIO_ARQUIVO_REMESSA, P.DIRETORIO_ARQUIVO_RETORNO,\n"
        "       NULL NUMERO_PAGAMENTO, P.SEQUENCIAL_PAGA_ELETRONICO, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
        "       C.CODIGO_BANCO, B.NOME BANCO, C.CODIGO_AGENCIA, A.DIGITO_AGENCIA, A.NOME AGENCIA,\n"
        "       A.ENDERECO ENDERECO_AGENCIA, C.NUMERO_CONTA,\n"
        "       DECODE(LENGTH(TRIM(C.DIGITO_CONTA)), 2, C.NUMERO_CONTA || SUBSTR(TRIM(C.DIGITO_CONTA), 1, 1), C.NUMERO_CONTA) NUMERO_CONTA_HSBC,\n"
        "       DECODE(LENGTH(TRIM(C.DIGITO_CONTA)), 2, C.NUMERO_CONTA || SUBSTR(TRIM(C.DIGITO_CONTA), 1, 1), C.NUMERO_CONTA) NUMERO_CONTA_BRASIL,\n"
        "       C.DIGITO_CONTA,\n"
        "       DECODE(LENGTH(TRIM(C.DIGITO_CONTA)), 2, SUBSTR(TRIM(C.DIGITO_CONTA), 2, 1), TRIM(C.DIGITO_CONTA)) DIGITO_CONTA_HSBC,\n"
        "       DECODE(LENGTH(TRIM(C.DIGITO_CONTA)), 2, SUBSTR(TRIM(C.DIGITO_CONTA), 2, 1), TRIM(C.DIGITO_CONTA)) DIGITO_CONTA_BRASIL,\n"
        "       C.NOME_CONTA, C.IDENTIFICACAO_EMPRESA, C.CODIGO_CONVENIO_PAGFOR CODIGO_CONVENIO_PAGAMENTO,\n"
        "       C.CONTA_COMPLEMENTAR, DECODE(E.TIPO_PESSOA, 'J', '02', '01') TIPO_INSCRICAO_EMPRESA, E.CGC CNPJ_EMPRESA,\n"
        "       H.DESCRICAO HISTORICO, S.TIPO_ESPECIE, T.DESCRICAO DESCRICAO_BAIXA,\n"
        "       E.ENDERECO || ' ' || E.NUMERO ENDERECO, E.CIDADE, REPLACE(SUBSTR(E.CEP, 1, 5), '-', '') CEP,\n"
        "       REPLACE(SUBSTR(E.CEP, 6, 4), '-', '') COMPLEMENTO_CEP, E.UF,\n"
        "       SUBSTR(C.CODIGO_BANCO, 1, 3) || SUBSTR(C.CODIGO_AGENCIA, 1, 5) || LPAD(C.IDENTIFICACAO_EMPRESA, 12, '0') CODIGO_CONVENIO_SANTANDER,\n"
        "       B.VERSAO_LEIAUTE_ARQUIVO_PAGFOR, B.DENSIDADE_GRAVACAO_PAGFOR\n"
        "  FROM ORVEX_FIN.PARAMETRO_PAGAMENTO_ELETRONICO P, ORVEX_FIS.EMPRESA E, ORVEX_FIN.CONTA_CORRENTE C,\n"
        "       ORVEX_FIN.BANCO B, ORVEX_FIN.AGENCIA A, ORVEX_FIN.HISTORICO_BANCARIO H, ORVEX_FIN.ESPECIE_MOVIMENTO S,\n"
        "       ORVEX_FIN.TIPO_BAIXA T\n"
        " WHERE P.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE\n"
        "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
        "   AND C.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE\n"
        "   AND B.CODIGO_BANCO (+) = C.CODIGO_BANCO\n"
        "   AND A.CODIGO_BANCO (+) = C.CODIGO_BANCO\n"
        "   AND A.CODIGO_AGENCIA (+) = C.CODIGO_AGENCIA\n"
        "   AND H.CODIGO_HISTORICO_BANCARIO (+) = P.CODIGO_HISTORICO_BANCARIO\n"
        "   AND S.CODIGO_ESPECIE_MOVIMENTO (+) = P.CODIGO_ESPECIE_MOVIMENTO\n"
        "   AND T.CODIGO_TIPO_BAIXA (+) = P.CODIGO_TIPO_BAIXA");
    SQLArquivoOriginal = SqlItens();
    SQLBaseArquivo = SQLArquivoOriginal;
    Q_Arquivo.SetSQLText(SQLArquivoOriginal);
    Q_Remessa.SetSQLText(
        "select nvl((max(substr(nome_arquivo,length(nome_arquivo)-1,2))+1),0) remessa\n"
        "  from orvex_fin.pagamento_eletronico\n"
        " where trunc(data_pagamento) = :data");
    Q_Lote.SetSQLText(
        "SELECT ROWNUM NUMERO_LOTE, L.FINALIDADE_DOC, L.MODALIDADE_PAGAMENTO, COUNT(1) OVER () QTDE_LOTES\n"
        "  FROM (SELECT DISTINCT TO_CHAR(M.FINALIDADE_DOC) FINALIDADE_DOC, M.MODALIDADE_PAGAMENTO\n"
        "          FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO I, ORVEX_FIN.TITULO_PAGAR_MODALIDADE M\n"
        "         WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO\n"
        "           AND M.SEQUENCIAL_MODALIDADE = I.SEQUENCIAL_MODALIDADE\n"
        "           AND M.FINALIDADE_DOC IS NOT NULL\n"
        "        UNION\n"
        "        SELECT DISTINCT TO_CHAR(X.FINALIDADE_DOC) FINALIDADE_DOC, X.MODALIDADE_PAGAMENTO\n"
        "          FROM ORVEX_FIN.ITEM_PAGAMENTO_TRANSFERENCIA X\n"
        "         WHERE X.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO\n"
        "           AND X.FINALIDADE_DOC IS NOT NULL\n"
        "         ORDER BY 2, 1) L");
    Q_Titulo.SetSQLText("SELECT * FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR");
}

TF_Enviar_Pagamento_Banco::~TF_Enviar_Pagamento_Banco() = default;

TF_Enviar_Pagamento_Banco_Senha::TF_Enviar_Pagamento_Banco_Senha(ui::Component* owner)
    : ui::Form(owner),
      OpenDialog1(new ui::OpenDialog(this)),
      CheckCGC1(new TCheckCGC(this)),
      CheckCPF1(new TCheckCPF(this)) {
    SetName("F_Enviar_Pagamento_Banco_Senha");
    OpenDialog1->SetName("OpenDialog1");
    OpenDialog1->SetDefaultExt("REM");
    CheckCGC1->SetName("CheckCGC1");
    CheckCPF1->SetName("CheckCPF1");
    Q_Banco.SetDatabaseName("Data_Base");
    Q_Banco.SetSQLText(
        "SELECT TRIM(REMESSA_PAGAMENTO_ELETRONICO) REMESSA_PAGAMENTO_ELETRONICO\n"
        "  FROM ORVEX_FIN.BANCO\n"
        " WHERE CODIGO_BANCO = :CODIGO_BANCO");
}

TF_Enviar_Pagamento_Banco_Senha::~TF_Enviar_Pagamento_Banco_Senha() = default;

bool MontaEnviarPagamentoBanco(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha,
                               double sequencialPagamento) {
    // The window lists the runs of one situation: that of the chosen run.
    db::Query situacao;
    situacao.SetDatabaseName("Data_Base");
    situacao.SetSQLText("SELECT SITUACAO FROM ORVEX_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = :S");
    situacao.ParamByName("S").SetAsFloat(sequencialPagamento);
    situacao.Open();
    if (situacao.IsEmpty()) return false;
    auto& q = pagamento.Q_Pagamento;
    q.Close();
    q.ParamByName("situacao").SetAsString(situacao.FieldByName("SITUACAO").AsString());
    q.Open();
    if (!q.Locate("SEQUENCIAL_PAGAMENTO", core::Variant(sequencialPagamento))) return false;
    auto& p = pagamento.Q_Parametro;
    p.Close();
    p.ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetAsFloat(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat());
    p.ParamByName("CODIGO_EMPRESA").SetAsFloat(q.FieldByName("CODIGO_EMPRESA").AsFloat());
    p.Open();
    senha.Q_Banco.Close();
    senha.Q_Banco.ParamByName("CODIGO_BANCO").SetAsFloat(q.FieldByName("CODIGO_BANCO").AsFloat());
    senha.Q_Banco.Open();
    return true;
}
