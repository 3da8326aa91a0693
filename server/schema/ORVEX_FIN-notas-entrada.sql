-- Delivery places of customers' orders, printed as the NF-e delivery record.
CREATE TABLE ORVEX_FIN.LOCAL_ENTREGA (
  SEQUENCIAL_LOCAL_ENTREGA  NUMBER(10) NOT NULL,
  CODIGO_CLIENTE            NUMBER(10),
  ENDERECO                  VARCHAR2(100),
  NUMERO                    VARCHAR2(10),
  BAIRRO                    VARCHAR2(60),
  CIDADE                    VARCHAR2(60),
  UF                        VARCHAR2(2),
  CEP                       VARCHAR2(9),
  CONSTRAINT PK_LOCAL_ENTREGA PRIMARY KEY (SEQUENCIAL_LOCAL_ENTREGA)
);
-- Commission types of representatives: COMPOSICAO 'R' is paid on receipt, and its titles stay
-- out of an invoice's billing records.
CREATE TABLE ORVEX_FIN.TIPO_COMISSAO (
  CODIGO_TIPO_COMISSAO  NUMBER(2) NOT NULL,
  DESCRICAO             VARCHAR2(60),
  COMPOSICAO            VARCHAR2(1),
  CONSTRAINT PK_TIPO_COMISSAO_FIN PRIMARY KEY (CODIGO_TIPO_COMISSAO)
);
