-- The entity code a promissory note names as its emitter unless the clerk types another.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD EMITENTE_DEFAULT NUMBER(10);
