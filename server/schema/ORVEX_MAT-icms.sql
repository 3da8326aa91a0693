-- What the ICMS rules read of a nature of operation: its name, and OPERACAO "S" for an
-- outgoing one ("E" incoming); TIPO_NATUREZA "DE" marks one inside the state.
ALTER TABLE ORVEX_MAT.NATUREZA_OPERACAO ADD (
  NOME      VARCHAR2(100),
  OPERACAO  VARCHAR2(1)
);
