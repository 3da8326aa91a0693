-- What the e-document manager's "Documentos" reads besides the notes' titles.
-- A return taken as credit (OPCAO_CREDITO 'C') leaves the customer a voucher, printed with the
-- return's incoming note (ID_NOTA_FISCAL) until it is spent on a later sale (DATA_UTILIZACAO).
CREATE TABLE ORVEX_VEN.VOUCHER_DEVOLUCAO (
  ID_VOUCHER_DEVOLUCAO  NUMBER(10) NOT NULL,
  ID_NOTA_FISCAL        NUMBER(10) NOT NULL,
  CODIGO_CLIENTE        NUMBER(10),
  OPCAO_CREDITO         VARCHAR2(1),
  VALOR                 NUMBER(15,2),
  DATA_EMISSAO          DATE,
  DATA_UTILIZACAO       DATE,
  CONSTRAINT PK_VOUCHER_DEVOLUCAO PRIMARY KEY (ID_VOUCHER_DEVOLUCAO)
);
CREATE INDEX ORVEX_VEN.IX_VOUCHER_DEVOLUCAO_NOTA ON ORVEX_VEN.VOUCHER_DEVOLUCAO (ID_NOTA_FISCAL);
-- A company that prints the reminder (IMPRIME_CANHOTO_PENDENTE_FAT 1) lists, with the documents
-- of a customer's notes, that customer's receipts still missing CANHOTO_PENDENTE_DIAS days after
-- the goods left.
ALTER TABLE ORVEX_VEN.PARAMETROS ADD (
  CANHOTO_PENDENTE_DIAS         NUMBER(4),
  IMPRIME_CANHOTO_PENDENTE_FAT  NUMBER(1)
);
