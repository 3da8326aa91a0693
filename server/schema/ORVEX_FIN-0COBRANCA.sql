-- Charge species: how a receivable title is collected, with the bank's default daily interest
-- (JUROS, percent a month) and fine (MULTA, percent) of the titles it collects.
-- TIPO_INTEGRACAO_API 1 charges through the card checkout API of ID_INTEGRACAO_API;
-- PREC_ACRESC_PRE_AUTORIZADO is the percentage added to the amount pre-authorised on the card.
-- Collection species of receivable titles: below VALOR_MINIMO_BOLETO a slip carries the fee
-- TAXA_ADICIONAL; OBSERVACAO is printed on the slip.
CREATE TABLE ORVEX_FIN.ESPECIE_COBRANCA (
  ID_ESPECIE_COBRANCA         NUMBER(6) NOT NULL,
  CODIGO                      VARCHAR2(5),
  DESCRICAO                   VARCHAR2(60),
  TIPO                        VARCHAR2(2),
  CODIGO_BANCO                NUMBER(4),
  JUROS                       NUMBER(9,4),
  MULTA                       NUMBER(9,4),
  TIPO_INTEGRACAO_API         NUMBER(2),
  ID_INTEGRACAO_API           NUMBER(6),
  PREC_ACRESC_PRE_AUTORIZADO  NUMBER(7,4),
  ID_AUTO_TEXTO_INTEGRACAO    NUMBER(10),
  PARCELAS                    NUMBER(3),
  VALOR_MINIMO_BOLETO         NUMBER(15,2),
  TAXA_ADICIONAL              NUMBER(15,2),
  OBSERVACAO                  VARCHAR2(200),
  CONSTRAINT PK_ESPECIE_COBRANCA PRIMARY KEY (ID_ESPECIE_COBRANCA)
);
CREATE SEQUENCE ORVEX_FIN.SQ_ESPECIE_COBRANCA START WITH 10001;

-- How a species' slips print: NAO_EMITE_BOLETO_FATURAMENTO 1 keeps billing from sending or
-- printing them; IMPRESSAO_VENCIMENTO_FAT 'O' prints the original due date; CODIGO_CARTEIRA is
-- the bank portfolio; PERCENTUAL_MORA_DIARIA the daily interest in percent.
ALTER TABLE ORVEX_FIN.ESPECIE_COBRANCA ADD (
  NAO_EMITE_BOLETO_FATURAMENTO  NUMBER(1),
  PERCENTUAL_MORA_DIARIA        NUMBER(9,4),
  IMPRESSAO_VENCIMENTO_FAT      VARCHAR2(1),
  CODIGO_CARTEIRA               VARCHAR2(5),
  TIPO_IDENTIFICADOR_BOLETO     NUMBER(2),
  COBRANCA_REGISTRADA           NUMBER(1)
);
-- COBRANCA_ELETRONICA 1: the bank is told of the species' titles through remittance files.
ALTER TABLE ORVEX_FIN.ESPECIE_COBRANCA ADD COBRANCA_ELETRONICA NUMBER(1) DEFAULT 0;
