-- Slip printing on pre-printed forms: the bankdesk entry that prints a bank's slips, and the
-- notes of a title that the cooperative layouts print.
ALTER TABLE ORVEX_FIN.BANCO ADD PROCEDURE_IMPRIME_BOLETO VARCHAR2(100);

CREATE TABLE ORVEX_FIN.TITULO_RECEBER_OBSERVACAO (
  SEQUENCIAL_TITULO_RECEBER  NUMBER(10) NOT NULL,
  OBSERVACAO2                VARCHAR2(400)
);
