-- Catalogue of collection instructions a title can carry to the bank.
-- CAMPO_MODIFICACAO names the title data the instruction changes: 'L' local company,
-- 'T' discount, 'I' collection species, 'V' value. COMPLEMENTO 1: the instruction takes a
-- complement, typed as TIPO_COMPLEMENTO says ('D' date, 'N' number, 'C' text, 'V' none).
-- TIPO_MODIFICACAO 'S': a numeric complement lowers the rebate instead of raising it.
CREATE TABLE ORVEX_FIN.INSTRUCAO_COBRANCA (
  CODIGO_INSTRUCAO_COBRANCA  NUMBER(6) NOT NULL,
  DESCRICAO                  VARCHAR2(100),
  NECESSITA_APROVACAO        NUMBER(1) DEFAULT 0,
  CAMPO_MODIFICACAO          VARCHAR2(1),
  ATUALIZA_TITULO            NUMBER(1) DEFAULT 0,
  COMPLEMENTO                NUMBER(1) DEFAULT 0,
  TIPO_COMPLEMENTO           VARCHAR2(1),
  TIPO_MODIFICACAO           VARCHAR2(1),
  VISIVEL_TITULO_RECEBER     NUMBER(1) DEFAULT 1,
  GERA_REMESSA               NUMBER(1) DEFAULT 1,
  CONSTRAINT PK_INSTRUCAO_COBRANCA PRIMARY KEY (CODIGO_INSTRUCAO_COBRANCA)
);
