-- Slip printing on pre-printed forms: the bankdesk entry that prints a bank's slips, and the
-- notes of a title that the cooperative layouts print.
ALTER TABLE ORVEX_FIN.BANCO ADD PROCEDURE_IMPRIME_BOLETO VARCHAR2(100);

CREATE TABLE ORVEX_FIN.TITULO_RECEBER_OBSERVACAO (
  SEQUENCIAL_TITULO_RECEBER     NUMBER(10) NOT NULL,
  OBSERVACAO2                   VARCHAR2(400),
  ID_TITULO_RECEBER_OBSERVACAO  NUMBER(10),
  OBSERVACAO1                   VARCHAR2(400),
  OBSERVACAO3                   VARCHAR2(400),
  OBSERVACAO4                   NUMBER(15,2)
);

-- Counter sales; a sale of a producer's cattle names the rural property it came from.
CREATE TABLE ORVEX_FIN.VENDA_PDV (
  ID_VENDA_PDV          NUMBER(10) NOT NULL,
  ID_PROPRIEDADE_RURAL  NUMBER(10),
  CONSTRAINT PK_VENDA_PDV PRIMARY KEY (ID_VENDA_PDV)
);
ALTER TABLE ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER ADD ID_VENDA_PDV NUMBER(10);
