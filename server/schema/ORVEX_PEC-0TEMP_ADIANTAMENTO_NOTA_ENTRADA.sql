-- The advances a settlement is about to deduct, while the clerk picks them; each session
-- sees only its own rows.
CREATE GLOBAL TEMPORARY TABLE ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA (
  ID_ORDEM_COMPRA_GADO         NUMBER(10),
  ID_ADIANTAMENTO_COMPRA_GADO  NUMBER(10),
  VALOR                        NUMBER(15,2),
  -- the most the pick may deduct: the advance's balance less its open reimbursement
  VALOR_MAXIMO                 NUMBER(15,2),
  -- the commitment and kind of the advance; TITULO_PAGAR 1 when the key names a payable title
  CODIGO_EMPENHO               VARCHAR2(20),
  TIPO                         VARCHAR2(20),
  TITULO_PAGAR                 NUMBER(1)
) ON COMMIT PRESERVE ROWS;
