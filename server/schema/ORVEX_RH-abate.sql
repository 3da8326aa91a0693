-- An employee's situation: 'A' while active.
ALTER TABLE ORVEX_RH.FUNCIONARIO ADD (
  SITUACAO  VARCHAR2(1) DEFAULT 'A'
);
