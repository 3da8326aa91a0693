-- A conversion item of origin "B" joins a title to the complementary or substitute slip's
-- title made from it.
ALTER TABLE ORVEX_FIN.ITEM_CONVERSAO_RECEBER ADD ORIGEM VARCHAR2(1);
