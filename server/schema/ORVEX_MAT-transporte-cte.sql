-- The time zone of a state ("-03:00"), which the CT-e's issue date and its cancellation carry.
ALTER TABLE ORVEX_MAT.ESTADO ADD FUSO_HORARIO VARCHAR2(6);
