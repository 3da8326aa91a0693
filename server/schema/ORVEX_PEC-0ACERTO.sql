-- Settlements of an order; CANCELADO 1 leaves one out of every check.
CREATE TABLE ORVEX_PEC.ACERTO (
  ID_ACERTO             NUMBER(10) NOT NULL,
  ID_ORDEM_COMPRA_GADO  NUMBER(10) NOT NULL,
  CANCELADO             NUMBER(1) DEFAULT 0,
  CONSTRAINT PK_ACERTO PRIMARY KEY (ID_ACERTO)
);
CREATE SEQUENCE ORVEX_PEC.SQ_ACERTO START WITH 10001;
-- Invoices of a settlement; TIPO_NOTA 'C' marks a complementary one.
CREATE TABLE ORVEX_PEC.ACERTO_NOTA_FISCAL (
  ID_ACERTO                NUMBER(10) NOT NULL,
  SEQUENCIAL_NOTA_ENTRADA  NUMBER(10) NOT NULL,
  TIPO_NOTA                VARCHAR2(1),
  CONSTRAINT PK_ACERTO_NOTA_FISCAL PRIMARY KEY (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA)
);
-- ENCERRADO 1: the settlement is closed and its lots may no longer change.
ALTER TABLE ORVEX_PEC.ACERTO ADD (
  ENCERRADO  NUMBER(1) DEFAULT 0
);
-- The advances deducted from the settlement.
ALTER TABLE ORVEX_PEC.ACERTO ADD VALOR_ADIANTAMENTO NUMBER(15,2);
-- What a settlement's incoming invoice prints: ICMS paid at the origin and the Funrural withheld;
-- the farm the settlement is for.
ALTER TABLE ORVEX_PEC.ACERTO ADD (
  ID_PROPRIEDADE_RURAL  NUMBER(10),
  ICMS_ORIGEM           NUMBER(15,2),
  VALOR_FUNRURAL        NUMBER(15,2)
);
-- What the settlement list and editor keep on a settlement: its dates, the values of its
-- calculation (gross, net, Funrural, bonuses, incentive, funds), the invoice it produced and
-- whether it rests on invoices the seller issued (ACERTO_PESSOA_JURIDICA 1).
ALTER TABLE ORVEX_PEC.ACERTO ADD (
  DATA                          DATE,
  DATA_ENTRADA                  DATE,
  USUARIO                       VARCHAR2(30),
  SITUACAO_ACERTO               VARCHAR2(1) DEFAULT 'C',
  SEQUENCIAL_NOTA_ENTRADA       NUMBER(10),
  SEQUENCIAL_NOTA_COMPLEMENTO   NUMBER(10),
  SEQUENCIAL_CATEGORIA_ENTRADA  NUMBER(6),
  ACERTO_PESSOA_JURIDICA        NUMBER(1) DEFAULT 0,
  VALOR_BRUTO                   NUMBER(15,2),
  ICMS_ORIGEM_FRETE             NUMBER(15,2),
  ALIQUOTA_FUNRURAL             NUMBER(9,4),
  VALOR_LIQUIDO                 NUMBER(15,2),
  VALOR_DESPESAS                NUMBER(15,2),
  ADIANTAMENTO_COMPRA           NUMBER(15,2),
  SUBTOTALIZA                   NUMBER(1) DEFAULT 0,
  DEVOLUCAO_FINANCEIRA          VARCHAR2(2),
  VALOR_BONUS_FIDELIDADE        NUMBER(15,2),
  VALOR_BONUS_QUALIDADE         NUMBER(15,2),
  BONUS_FIDELIDADE              NUMBER(9,4),
  BONUS_QUALIDADE               NUMBER(9,4),
  VALOR_INCENTIVO               NUMBER(15,4),
  ALIQUOTA_FUNDEPEC             NUMBER(9,4),
  VALOR_FUNDEPEC                NUMBER(15,2),
  ALIQUOTA_FUNDEINFRA           NUMBER(9,4),
  VALOR_FUNDEINFRA              NUMBER(15,2),
  VALOR_FUNDESA                 NUMBER(15,2),
  ID_NOTA_FISCAL_PRODUTOR       NUMBER(10),
  CODIGO_ENTIDADE               NUMBER(10)
);
CREATE INDEX ORVEX_PEC.IX_ACERTO_ORDEM ON ORVEX_PEC.ACERTO (ID_ORDEM_COMPRA_GADO);
-- The producer invoices a settlement's ICMS of origin rests on (their numbers, comma-separated)
-- and where, when and of what kind the ICMS statement was made.
ALTER TABLE ORVEX_PEC.ACERTO ADD (
  NOTA_FISCAL_PRODUTOR  VARCHAR2(4000),
  DATA_ICMS             DATE,
  CIDADE_ICMS           VARCHAR2(60),
  ESPECIE_ICMS          VARCHAR2(30)
);
-- The value of a settlement's invoice row, as the invoice says.
ALTER TABLE ORVEX_PEC.ACERTO_NOTA_FISCAL ADD VALOR NUMBER(15,2);
-- The series and text of a settlement's ICMS statement.
ALTER TABLE ORVEX_PEC.ACERTO ADD (
  SERIE_ICMS            VARCHAR2(10),
  DOCUMENTO_ICMS        VARCHAR2(2000)
);
-- The outgoing note that returns a settlement's cattle, and the incoming note that took them back
-- from a natural-person seller.
ALTER TABLE ORVEX_PEC.ACERTO ADD (
  SEQ_NOTA_SAIDA_DEVOLUCAO    NUMBER(10),
  SEQ_NOTA_ENTRADA_DEVOLUCAO  NUMBER(10)
);
-- The producer invoice a seller's invoice row was picked from.
ALTER TABLE ORVEX_PEC.ACERTO_NOTA_FISCAL ADD ID_NOTA_FISCAL_PRODUTOR NUMBER(10);
-- The Fundesa per head the settlement charged, read back by the seller's statement.
ALTER TABLE ORVEX_PEC.ACERTO ADD VALOR_FUNDESA_CABECA NUMBER(15,4);
-- The incoming invoices of a settlement, by either link: its own invoice (ACERTO) and its
-- invoice rows. Whatever finds a settlement from an invoice reads this one link.
CREATE VIEW ORVEX_PEC.V_ACERTO_NOTA_ENTRADA AS
  SELECT ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_PEC.ACERTO_NOTA_FISCAL
  UNION
  SELECT ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_PEC.ACERTO WHERE SEQUENCIAL_NOTA_ENTRADA IS NOT NULL;
