-- Materials parameters of a company: COMPLEMENTO_TITULO is the text that payable titles of
-- incoming invoices carry after the invoice number.
CREATE TABLE ORVEX_MAT.PARAMETRO_MATERIAIS (
  CODIGO_EMPRESA      NUMBER(4) NOT NULL,
  COMPLEMENTO_TITULO  VARCHAR2(10),
  CONSTRAINT PK_PARAMETRO_MATERIAIS PRIMARY KEY (CODIGO_EMPRESA)
);
