-- Per-company finance parameters.
-- OBRIG_APROV_RECEBER_MANUAIS 1: receivable titles typed by hand wait for approval;
-- CODIGO_ESPECIE_COBRANCA 0: the company has no default charge species.
-- ALTERA_TITULO_PAGAR 0 keeps approved or seen payable titles from being changed; the day limits
-- bound due dates of new titles.
-- IMPRIMIR_VALOR_EXTENSO not 0 repeats a cheque's amount in figures before its amount in words;
-- PRORROGACAO_VENCIMENTO_PAGAR 0 keeps a converted payable title's due date in the conversion's
-- month; EMPENHO_CONVERSAO_PAGAR is the commitment of the cost rows of converted titles (empty or
-- 0 keeps the origin's).
CREATE TABLE ORVEX_FIN.PARAMETROS (
  CODIGO_EMPRESA                  NUMBER(4) NOT NULL,
  ID_PARAMETRO                    NUMBER(10),
  CODIGO_ESPECIE_COBRANCA         NUMBER(6),
  JUROS_MORA                      NUMBER(9,4),
  OBRIG_APROV_RECEBER_MANUAIS     NUMBER(1) DEFAULT 0,
  OBRIGATORIO_OBJETO_CUSTO        NUMBER(1) DEFAULT 0,
  ENVIAR_EMAIL_BOLETO             NUMBER(1) DEFAULT 0,
  ID_AUTO_TEXTO                   NUMBER(10),
  ALTERA_TITULO_PAGAR             NUMBER(1) DEFAULT 0,
  CODIGO_EMPRESA_LOCAL_TIT_PAGAR  NUMBER(4),
  DIAS_VENCIMENTO_FUTURO_PAGAR    NUMBER(4) DEFAULT 0,
  DIAS_MINIMO_VENCIMENTO          NUMBER(4) DEFAULT 0,
  OCORRENCIA_ADIANTAMENTO         NUMBER(10),
  IMPRIMIR_VALOR_EXTENSO          NUMBER(1),
  PRORROGACAO_VENCIMENTO_PAGAR    NUMBER(1),
  EMPENHO_CONVERSAO_PAGAR         NUMBER(10),
  CONSTRAINT PK_PARAMETROS_FIN PRIMARY KEY (CODIGO_EMPRESA)
);
-- Slips: whether they carry the delivery receipt, and where the outside slip component finds
-- its images.
ALTER TABLE ORVEX_FIN.PARAMETROS ADD (
  IMPRIME_COMPROVANTE_ENTREGA  NUMBER(1),
  CAMINHO_IMAGENS_COBREBEMX    VARCHAR2(200)
);
-- Collection instructions: the highest code the instructions window offers (empty: all), and
-- the instructions a merchandise return books, by scope and whether the charge species is
-- electronic (the deposit ones when it is not).
ALTER TABLE ORVEX_FIN.PARAMETROS ADD (
  CODIGO_INSTRUCAO_COBRANCA      NUMBER(6),
  CODIGO_INSTRUCAO_PARCIAL       NUMBER(6),
  CODIGO_INSTRUCAO_INTEGRAL      NUMBER(6),
  INSTRUCAO_PARCIAL_DEPOSITO     NUMBER(6),
  INSTRUCAO_INTEGRAL_DEPOSITO    NUMBER(6),
  CLASSIFICACAO_SEM_ENVIO        NUMBER(6),
  CLASSIFICACAO_COM_ENVIO        NUMBER(6),
  DEVOLUCAO_OUTRA_VENDA_C_ENVIO  NUMBER(6),
  DEVOLUCAO_OUTRA_VENDA_S_ENVIO  NUMBER(6)
);
