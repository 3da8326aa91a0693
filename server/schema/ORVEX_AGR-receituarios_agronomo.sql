-- Where the agronomist who signs a prescription is found: district, city and state printed
-- under the name.
ALTER TABLE ORVEX_AGR.AGRONOMO ADD (
  BAIRRO  VARCHAR2(60),
  CIDADE  VARCHAR2(60),
  UF      VARCHAR2(2)
);
