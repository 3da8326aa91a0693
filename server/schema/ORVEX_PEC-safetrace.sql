-- What the traceability record tells of an animal and its farm: the teeth counted at slaughter
-- and the farm's federal land register number.
ALTER TABLE ORVEX_PEC.REGISTRO_ABATE ADD NUMERO_DENTES NUMBER(2);
ALTER TABLE ORVEX_PEC.PROPRIEDADE_RURAL ADD NIRF VARCHAR2(20);
