-- 1 turns the export tab of manual invoice items off whatever the category says.
ALTER TABLE ORVEX.CONFIG_ORVEX ADD UTILIZA_EXPORTACAO NUMBER(1) DEFAULT 0;
