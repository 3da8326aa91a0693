-- Returns of a settlement: by heads at a unit value (C) or a bare value (V); the return's
-- species, taxes and operation nature on the incoming devolution invoice's items; what a
-- return takes off each payment line.
ALTER TABLE ORVEX_PEC.ACERTO_DEVOLUCAO ADD TIPO VARCHAR2(1);
ALTER TABLE ORVEX_PEC.ITEM_DESCRICAO_NOTA ADD (
  ID_ESPECIE_GADO           NUMBER(6),
  CODIGO_NATUREZA_OPERACAO  NUMBER(6,1),
  SITUACAO_TRIBUTARIA_ICMS  NUMBER(3),
  ICMS_DIFERIDO             NUMBER(15,2)
);
ALTER TABLE ORVEX_PEC.ACERTO_FORMA_PAGAMENTO ADD VALOR_ABATIMENTO_DEV NUMBER(15,2);
