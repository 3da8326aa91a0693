-- The blocking history of a customer: the latest row (by DATA, then ID_HISTORICO_BLOQUEIO)
-- tells whether it is blocked (TIPO "B") or released ("L").
CREATE TABLE ORVEX_FIN.HISTORICO_BLOQUEIO_CLIENTE (
  ID_HISTORICO_BLOQUEIO  NUMBER(10) NOT NULL,
  CODIGO_CLIENTE         NUMBER(10) NOT NULL,
  DATA                   DATE,
  TIPO                   VARCHAR2(1),
  OBSERVACAO             VARCHAR2(200),
  CONSTRAINT PK_HISTORICO_BLOQUEIO_CLIENTE PRIMARY KEY (ID_HISTORICO_BLOQUEIO)
);
-- Who made a collection instruction of a title: "A" the system (rebuilt with its titles when
-- an invoice's value changes), "M" a person (the value may then not change).
ALTER TABLE ORVEX_FIN.INSTRUCAO_TITULO ADD ORIGEM VARCHAR2(1);
