-- What the service invoice's RPS reads of each service line: the municipal ISS rate as sent in
-- the e-document, and the fiscal document's item the line became.
ALTER TABLE ORVEX_MAT.ITEM_NOTA_SERVICO ADD (
  ALIQUOTA_ISSQN_NFE  NUMBER(7,4),
  ID_ITEM_NOTA        NUMBER(10)
);
