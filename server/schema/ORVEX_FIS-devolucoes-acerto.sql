-- Taxation rows of outgoing invoices take their keys from here.
CREATE SEQUENCE ORVEX_FIS.SQ_TRIBUTACAO_SAIDA START WITH 10001;
