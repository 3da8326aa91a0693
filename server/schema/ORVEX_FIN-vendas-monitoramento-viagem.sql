-- Where a delivery place is, by the code the fleet-tracking service knows it under.
ALTER TABLE ORVEX_FIN.LOCAL_ENTREGA ADD (
  CODIGO_LOCAL  VARCHAR2(20),
  LATITUDE      NUMBER(12,8),
  LONGITUDE     NUMBER(12,8)
);
-- Where a customer's own address is.
ALTER TABLE ORVEX_FIN.CLIENTE ADD (
  LATITUDE   NUMBER(12,8),
  LONGITUDE  NUMBER(12,8)
);
-- How the trip's customers reach a sales representative.
ALTER TABLE ORVEX_FIN.REPRESENTANTE ADD (
  FONE    VARCHAR2(20),
  E_MAIL  VARCHAR2(100)
);
