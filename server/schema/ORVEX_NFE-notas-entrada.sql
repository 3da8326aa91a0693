-- Which program emitted an NF-e (0 the plant's own emitter, 1 the record file) and the note
-- it belongs to, whatever its direction: the incoming invoices ask before cancelling.
ALTER TABLE ORVEX_NFE.NOTA_FISCAL ADD (
  EMITENTE         NUMBER(1),
  SEQUENCIAL_NOTA  NUMBER(10)
);
