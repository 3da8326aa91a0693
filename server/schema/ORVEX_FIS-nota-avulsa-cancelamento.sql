-- The database link to a company kept in a database of its own (Null when it shares this one);
-- a transfer invoice to it cannot be cancelled once that database has entered it.
ALTER TABLE ORVEX_FIS.EMPRESA ADD DBLINK VARCHAR2(30);
