-- Schema ORVEX_RH: employees.

-- Employees; the rights kept per employee are columns of its row, found by the
-- database user name.
CREATE TABLE ORVEX_RH.FUNCIONARIO (
  CODIGO_FUNCIONARIO    NUMBER(8) NOT NULL,
  NOME                  VARCHAR2(100) NOT NULL,
  USERNAME              VARCHAR2(30),
  CTE_PERMITIR_FATURAR  NUMBER(1),
  LIBERAR_ACERTO        NUMBER(1),
  CONSTRAINT PK_FUNCIONARIO PRIMARY KEY (CODIGO_FUNCIONARIO)
);
