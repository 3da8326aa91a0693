-- The driver's licence number the freight bills show.
ALTER TABLE ORVEX_RH.FUNCIONARIO ADD CNH VARCHAR2(20);
