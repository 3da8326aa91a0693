-- ICMS rate of the cattle bought in a state (percent), read by the purchase-order totals.
ALTER TABLE ORVEX_MAT.ESTADO ADD (
  ALIQUOTA_ICMS_GADO  NUMBER(7,4)
);
