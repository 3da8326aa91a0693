-- Instalments of a payment condition: the NF-e payment indicator of a note that no
-- settlement pays reads their days.
CREATE TABLE ORVEX_VEN.PARCELA_CONDICAO (
  CODIGO_CONDICAO_PAGAMENTO  NUMBER(6) NOT NULL,
  PARCELA                    NUMBER(3) NOT NULL,
  QUANTIDADE_DIAS            NUMBER(4),
  CONSTRAINT PK_PARCELA_CONDICAO PRIMARY KEY (CODIGO_CONDICAO_PAGAMENTO, PARCELA)
);
