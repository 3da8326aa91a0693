-- What an advance of an order pays and to whom: its date (also the due date of its payable),
-- the payee and his bank account, the title species and the company that pays.
ALTER TABLE ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO ADD (
  DATA_PAGAMENTO             DATE,
  FAVORECIDO                 VARCHAR2(100),
  CNPJ_CPF_FAVORECIDO        VARCHAR2(19),
  TIPO_PESSOA_FAVORECIDO     VARCHAR2(1),
  CODIGO_BANCO               NUMBER(4),
  AGENCIA                    VARCHAR2(15),
  DIGITO_AGENCIA             VARCHAR2(3),
  CONTA_CORRENTE             VARCHAR2(20),
  DIGITO_CONTA_CORRENTE      VARCHAR2(3),
  TIPO_CONTA                 NUMBER(1),
  SEQUENCIAL_ESPECIE_TITULO  NUMBER(10),
  CODIGO_EMPRESA_LOCAL       NUMBER(4)
);
